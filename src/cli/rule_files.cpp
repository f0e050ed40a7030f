/*
 * Turns the command line's file options into a set of rule files, and whatever goes wrong with
 * those files into messages on standard error. ReadRuleFiles comes first, since the reporting
 * functions need the set it returns or problems found with it. The message builders only return
 * text, while the functions that report pass it to Report. Several of these return a count, which
 * a command can hand to Finish, where a count above 0 gives kExitError.
 */
#include "cli/rule_files.h"

#include <algorithm>

#include "calendar/covered_years.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "platform/places.h"

namespace twnalo::cli {

std::string FileReadMessage(FileRead read, const std::string& shown, UiLanguage language)
{
    switch (read) {
    case FileRead::kMissing:
        return MessageText(MessageId::kFileMissing, language, {shown});
    case FileRead::kDenied:
        return MessageText(MessageId::kFileDenied, language, {shown});
    case FileRead::kFolder:
        return MessageText(MessageId::kFileFolder, language, {shown});
    case FileRead::kNotRegular:
        return MessageText(MessageId::kFileNotRegular, language, {shown});
    case FileRead::kTooLarge:
        return MessageText(MessageId::kFileTooLarge, language, {shown, std::to_string(kMaxHolidayFileBytes)});
    case FileRead::kCannotOpen:
    case FileRead::kRead:
        break;
    }
    // Reached for kCannotOpen, and for kRead, which is no failure and has no text of its own: a
    // caller should ask only about a read that failed.
    return MessageText(MessageId::kFileCannotOpen, language, {shown});
}

// The overloads without a language answer in MessageLanguage(); the others let the caller choose
// it.
std::string FileReadMessage(FileRead read, const std::string& shown)
{
    return FileReadMessage(read, shown, MessageLanguage());
}

std::string BadLineMessage(const NamedRuleFile& source, std::int64_t line_number, UiLanguage language)
{
    return MessageText(MessageId::kBadLine, language, {source.shown, std::to_string(line_number)});
}

std::string BadLineMessage(const NamedRuleFile& source, std::int64_t line_number)
{
    return BadLineMessage(source, line_number, MessageLanguage());
}

std::string NoSuchDayMessage(const NamedRuleFile& source, const HolidayListing::NoSuchDay& day)
{
    return NoSuchDayMessage(source, day, MessageLanguage());
}

std::string NoSuchDayMessage(const NamedRuleFile& source, const HolidayListing::NoSuchDay& day, UiLanguage language)
{
    const std::string line = std::to_string(day.line_number);
    const auto index = static_cast<std::size_t>(day.line_number - 1);
    const HolidayDef def =
        index < source.file.Lines().size() ? ParseHolidayDef(source.file.Lines()[index]) : HolidayDef();
    // A month of no calendar is named as the file writes it: its 16 bits as
    // the encoder took them would be a number the user never wrote.
    if (day.month < 1 || day.month > 12) {
        return MessageText(MessageId::kNoSuchMonth, language,
                           {source.shown, line, source.file.Utf8(def.month_field)});
    }
    const std::string month = MonthText(day.month, language);
    // A weekday rule is quoted as the file writes it, because what failed is the rule as a whole;
    // other rules are named by the day number.
    if (def.day_rule.form == DayRuleForm::kNthWeekday) {
        return MessageText(MessageId::kNoSuchWeekday, language,
                           {source.shown, line, std::to_string(day.year), month, source.file.Utf8(def.rule_field)});
    }
    return MessageText(MessageId::kNoSuchDay, language,
                       {source.shown, line, std::to_string(day.year), month, std::to_string(day.day)});
}

std::string MainRuleFilePath(const Options& options)
{
    return options.file ? *options.file : HolidayFilePath();
}

std::optional<RuleFileSet> ReadRuleFiles(const Options& options)
{
    std::vector<RuleFilePath> paths = {{MainRuleFilePath(options), ""}};
    for (const std::string& also : options.also) {
        paths.push_back({also, ""});
    }
    // A path the user typed is shown as typed; the one nalo found, as the
    // user knows the place.
    for (RuleFilePath& path : paths) {
        // Compares addresses, so the loop must go by reference: a copy would never be the front
        // element. Only the first path can be the found one, and only without a file option.
        const bool found = &path == &paths.front() && !options.file;
        path.shown = ShownText(found ? PathAsShown(path.path) : path.path);
    }
    const NameField names = options.language == Language::kEn ? NameField::kEnglish : NameField::kFirst;
    RuleFileSetRead read = RuleFileSet::Read(paths, names, options.action != Action::kCheck);
    for (const RuleFileNote& note : read.notes) {
        // note.path is an index into paths, so the order built above must stay as it was when Read
        // was called.
        const RuleFilePath& path = paths[note.path];
        switch (note.kind) {
        case RuleFileNote::Kind::kReadAlready:
            Report(Message(MessageId::kFileReadAlready, {path.path}));
            break;
        case RuleFileNote::Kind::kCannotRead:
            Report(FileReadMessage(note.read, path.shown));
            break;
        case RuleFileNote::Kind::kHasFindings:
            Report(Message(MessageId::kFileHasFindings, {path.shown}));
            break;
        case RuleFileNote::Kind::kDoubtfulReading:
            Report(Message(MessageId::kDoubtfulReading, {path.shown}));
            break;
        }
    }
    if (read.set) {
        NoteUnwritableNames(*read.set);
    }
    // A member of a local is not moved implicitly on return; without std::move the whole set would
    // be copied.
    return std::move(read.set);
}

void SayIfBeyondCoveredRules(const RuleFileSet& rules, std::int32_t first_year, std::int32_t last_year)
{
    for (const NamedRuleFile& source : rules.Sources()) {
        const std::optional<CoveredSpan>& span = source.file.Covers();
        if (!span) {
            continue;
        }
        const std::string first = std::to_string(span->first), last = std::to_string(span->last);
        // Both ends of the span count as covered. With a span of 2000 to 2030, asking for 1990 to
        // 2040 reports both messages, and asking for 2000 to 2030 neither.
        if (first_year < span->first) {
            Report(Message(MessageId::kRulesCoverBefore, {source.shown, first, last}));
        }
        if (last_year > span->last) {
            Report(Message(MessageId::kRulesCoverAfter, {source.shown, first, last}));
        }
    }
}

void SayIfBeyondCoveredRules(const RuleFileSet& rules, const std::vector<std::chrono::year_month_day>& days)
{
    // Without days, minmax_element returns the end iterator, which must not be dereferenced below.
    if (days.empty()) {
        return;
    }
    const auto [first, last] = std::minmax_element(days.begin(), days.end());
    SayIfBeyondCoveredRules(rules, static_cast<int>(first->year()), static_cast<int>(last->year()));
}

std::string ProblemMessage(const RuleFileProblem& problem, UiLanguage language)
{
    if (const auto* bad = std::get_if<BadHolidayLine>(&problem.what)) {
        return BadLineMessage(*problem.source, bad->line_number, language);
    }
    // std::get throws when the problem holds another alternative, so a new kind of problem needs
    // its own branch above.
    return NoSuchDayMessage(*problem.source, std::get<HolidayListing::NoSuchDay>(problem.what), language);
}

std::string ProblemMessage(const RuleFileProblem& problem)
{
    return ProblemMessage(problem, MessageLanguage());
}

namespace {

int report_all(const std::vector<RuleFileProblem>& problems)
{
    for (const RuleFileProblem& problem : problems) {
        Report(ProblemMessage(problem));
    }
    return static_cast<int>(problems.size());
}

}  // namespace

// Doubts() is added to the count but not reported here, so the result can exceed the number of
// messages this call writes.
int ReportListed(const RuleFileSet& rules, const YearLister& lister)
{
    return rules.Doubts() + report_all(lister.Problems());
}

std::optional<CoveredRules> ReadCoveredDays(const Options& options)
{
    std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return std::nullopt;
    }
    CoveredDays days = CoverDays(*rules, options.workday.weekend);
    // Counted before the return, because the braces there are evaluated from left to right and
    // would have moved rules and days away by the time the count was made.
    const int messages = rules->Doubts() + report_all(days.problems);
    return CoveredRules{std::move(*rules), std::move(days), messages};
}

// The row callback does nothing, so the replay serves only for its messages and its count.
int ReportProblems(const NamedRuleFile& source, const HolidayListing& listing)
{
    return ReplayFile(source, listing, [](const ListedHoliday&) {}, Report);
}

}  // namespace twnalo::cli
