/*
 * Runs the check of the main rule file and puts its findings into words. RunCheck reads the rule
 * files, has the first of them checked over the covered years, and writes the one string that
 * CheckReport builds. CheckReport asks FindingText for the words of each finding, sets the path
 * and line number before them, and ends with a summary. FindingText picks a message by the
 * finding's kind and fills it through a Wording, which holds the file, for turning its bytes into
 * UTF-8, and the language. Nothing is kept between calls.
 */
#include "cli/check.h"

#include "calendar/covered_years.h"
#include "calendar/iso_date.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "platform/code_page.h"

namespace twnalo::cli {
namespace {

using Kind = RuleFinding::Kind;
using Field = RuleFinding::Field;

// Words one finding in one language.
class Wording {
public:
    Wording(const RuleFile& file, UiLanguage language) : file_(file), language_(language) {}

    // The arguments are views, often of std::to_string temporaries. These live until the whole
    // calling expression ends, so they hold during this call but must not be stored.
    std::string operator()(MessageId id, std::initializer_list<std::string_view> args = {}) const
    {
        return MessageText(id, language_, args);
    }

    // A field of the file in UTF-8; the catalogue shows it as text output
    // shows names.
    std::string field(std::string_view bytes) const { return file_.Utf8(bytes); }

    std::string years(int count) const
    {
        // Only 1 takes the singular, which has no number to fill in; 0 would take the plural with
        // "0".
        return count == 1 ? (*this)(MessageId::kCheckYear) : (*this)(MessageId::kCheckYears, {std::to_string(count)});
    }

    std::string field_name(Field which) const
    {
        switch (which) {
        case Field::kMonth:
            return (*this)(MessageId::kFieldMonth);
        case Field::kFirstYear:
            return (*this)(MessageId::kFieldFirstYear);
        case Field::kLastYear:
            return (*this)(MessageId::kFieldLastYear);
        case Field::kDayRule:
        // kNone shares the day rule's name, so a finding that sets no field is still worded. With
        // no default here, a compiler can warn when a new Field lacks a case.
        case Field::kNone:
            break;
        }
        return (*this)(MessageId::kFieldDayRule);
    }

private:
    // A reference, not a copy: the object must not outlive the file. FindingText makes one on its
    // stack for a single finding.
    const RuleFile& file_;
    UiLanguage language_;
};

// The name as the user sees it in an editor: the marks shown would not show.
std::string without_byte_order_marks(std::string text)
{
    // The search goes on from the place of the erased mark, not past it, because the bytes that
    // followed have moved there: with two marks in a row at 0, the second is found at 0 again.
    // Starting beyond that place would leave the second mark in.
    for (std::size_t at = text.find(kUtf8ByteOrderMark); at != std::string::npos;
         at = text.find(kUtf8ByteOrderMark, at)) {
        text.erase(at, kUtf8ByteOrderMark.size());
    }
    return text;
}

std::string malformed_text(const Wording& w, const RuleFinding& f)
{
    switch (f.cause) {
    case HolidayDefCause::kFirstYearOutOfRange:
        return w(MessageId::kCheckFirstYearRange, {w.field(f.field)});
    case HolidayDefCause::kLastYearOutOfRange:
        return w(MessageId::kCheckLastYearRange, {w.field(f.field)});
    case HolidayDefCause::kMonthOutOfRange:
        return w(MessageId::kCheckMonthRange, {w.field(f.field)});
    case HolidayDefCause::kDayOutOfRange:
        return w(MessageId::kCheckDayRange, {w.field(f.field)});
    default:
        break;
    }
    return w(MessageId::kCheckMalformedFields);
}

std::string outside_range_text(const Wording& w, const RuleFinding& f, std::int32_t first_year,
                               std::int32_t last_year)
{
    const std::string first = std::to_string(first_year);
    const std::string last = std::to_string(last_year);
    // The bounds are tested in turn: no first year, then a first year without a last, then both.
    // Each optional is dereferenced only after its test, so the order of the tests must stay.
    if (!f.first_year) {
        return w(MessageId::kCheckNeverInRange, {first, last});  // no year was evaluated
    }
    if (!f.last_year) {
        return w(MessageId::kCheckNeverFrom, {first, last, std::to_string(*f.first_year)});
    }
    return w(MessageId::kCheckNeverFromTo,
             {first, last, std::to_string(*f.first_year), std::to_string(*f.last_year)});
}

}  // namespace

std::string FindingText(const RuleFile& file, const RuleFinding& f, std::int32_t first_year, std::int32_t last_year,
                        UiLanguage language)
{
    const Wording w(file, language);
    switch (f.kind) {
    case Kind::kMalformed:
        return malformed_text(w, f);
    case Kind::kMarkBeforeComment:
        return w(MessageId::kCheckMarkBeforeComment);
    case Kind::kNoSuchDay:
        return w(MessageId::kCheckNoSuchDay,
                 {IsoDateText(f.year, f.month, f.day), std::to_string(f.year), w.years(f.years)});
    case Kind::kFirstAfterLast:
        // value_or keeps a missing year from being dereferenced; it would show as 0.
        return w(MessageId::kCheckFirstAfterLast,
                 {std::to_string(f.first_year.value_or(0)), std::to_string(f.last_year.value_or(0))});
    case Kind::kUnknownDayRule:
        // A non-empty read_as chooses the message that also gives that reading; otherwise only the
        // field is quoted.
        if (!f.read_as.empty()) {
            return w(MessageId::kCheckUnknownRuleMeant, {w.field(f.field), f.read_as});
        }
        return w(MessageId::kCheckUnknownRule, {w.field(f.field)});
    case Kind::kEquinoxMonth:
        return w(MessageId::kCheckEquinoxMonth, {w.field(f.field)});
    case Kind::kOutsideRange:
        return outside_range_text(w, f, first_year, last_year);
    case Kind::kDuplicate:
        return w(MessageId::kCheckDuplicate, {IsoDateText(f.year, f.month, f.day), std::to_string(f.earlier_line),
                                              std::to_string(f.year), w.years(f.years)});
    case Kind::kNotANumber:
        return w(MessageId::kCheckNotANumber, {w.field_name(f.which), w.field(f.field), f.read_as});
    case Kind::kTrailingText:
        return w(MessageId::kCheckTrailingText, {w.field_name(f.which), w.field(f.field), f.read_as});
    case Kind::kNumberWraps:
        return w(MessageId::kCheckNumberWraps, {w.field_name(f.which), w.field(f.field), f.read_as});
    case Kind::kNegativeYear:
        return w(MessageId::kCheckNegativeYear, {w.field_name(f.which), w.field(f.field), f.read_as});
    case Kind::kWeekdayOutOfRange:
        return w(MessageId::kCheckWeekdayRange, {w.field(f.field)});
    case Kind::kCommentAfterBlank:
        return w(MessageId::kCheckCommentAfterBlank, {w.field(f.field)});
    case Kind::kEmptyName:
        return w(MessageId::kCheckEmptyName);
    case Kind::kBlankName:
        return w(MessageId::kCheckBlankName, {w.field(f.field)});
    case Kind::kControlInName:
        return w(MessageId::kCheckControlInName, {w.field(f.field)});
    case Kind::kByteOrderMarkInName:
        // The field is turned into UTF-8 before the marks are cut, since they are searched for as
        // UTF-8 bytes.
        return w(MessageId::kCheckByteOrderMarkInName, {without_byte_order_marks(w.field(f.field))});
    case Kind::kBlankEnglishName:
        return w(MessageId::kCheckBlankEnglishName, {w.field(f.field)});
    case Kind::kEnglishNotAscii:
        return w(MessageId::kCheckEnglishNotAscii, {w.field(f.field)});
    case Kind::kExtraFields:
        return w(MessageId::kCheckExtraFields, {w.field(f.field)});
    case Kind::kUtf8InCp932:
        return w(MessageId::kCheckUtf8InCp932, {w.field(f.field)});
    case Kind::kNotUtf8:
        return w(MessageId::kCheckNotUtf8);
    case Kind::kUtf16:
        return w(MessageId::kCheckUtf16);
    case Kind::kCrOnlyLineEnds:
        return w(MessageId::kCheckCrOnly);
    case Kind::kNoDefinitionLine:
        return w(MessageId::kCheckNoDefinition);
    }
    return "";
}

std::string CheckReport(const std::string& path, const RuleFile& file, const std::vector<RuleFinding>& findings,
                        std::int32_t first_year, std::int32_t last_year, UiLanguage language)
{
    std::string report;
    for (const RuleFinding& f : findings) {
        report += path;
        // A line number of 0 or less stands for the whole file and is left out: 12 gives "path:12:
        // text", 0 gives "path: text".
        if (f.line_number > 0) {
            report += ':' + std::to_string(f.line_number);
        }
        report += ": " + FindingText(file, f, first_year, last_year, language) + '\n';
    }
    const std::string definitions = std::to_string(file.Definitions().size());
    const std::string first = std::to_string(first_year);
    const std::string last = std::to_string(last_year);
    // None, one and several findings have a message each; just the last takes their number, as a
    // fifth argument.
    if (findings.empty()) {
        report += MessageText(MessageId::kCheckSummaryClean, language, {path, definitions, first, last});
    } else if (findings.size() == 1) {
        report += MessageText(MessageId::kCheckSummaryOne, language, {path, definitions, first, last});
    } else {
        report += MessageText(MessageId::kCheckSummaryMany, language,
                              {path, definitions, first, last, std::to_string(findings.size())});
    }
    return report + '\n';
}

int RunCheck(const Options& options)
{
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    // The first source is the main file, the only one checked here. main refers into rules, which
    // must live until the report is written.
    const NamedRuleFile& main = rules->Sources().front();
    const std::vector<RuleFinding> findings = CheckRuleFile(main.file, kFirstCoveredYear, kLastCoveredYear);
    WriteOut(CheckReport(main.shown, main.file, findings, kFirstCoveredYear, kLastCoveredYear, MessageLanguage()));
    return Finish(findings.empty());
}

}  // namespace twnalo::cli
