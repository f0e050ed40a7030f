/*
 * Compares the official list of holidays with the main rule file and prints a row for each
 * difference, then a summary line. RunCompare first reads and parses the official list and ends
 * there when it is unusable, before the rule file is touched. It then lists the rule file for
 * every year the official list spans, reports the messages of those years, and only then lets the
 * comparison hand over its rows one by one to be worded and written. The counts it gets back
 * decide the exit status together with the messages.
 */
#include "cli/compare.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "calendar/covered_years.h"
#include "calendar/official_list.h"
#include "cli/messages.h"
#include "formats/row_format.h"
#include "cli/run.h"
#include "cli/output.h"
#include "cli/rule_files.h"
#include "cli/why.h"
#include "platform/file_read.h"
#include "words/words.h"

namespace twnalo::cli {
namespace {

// The names of rows as text output shows them: the official list is a
// download, and either file may hold control characters.
template <class Row>
std::string names_of(const std::vector<Row>& rows)
{
    std::string s;
    for (const Row& row : rows) {
        // The slash goes before a name once s holds text: two names give "A/B".
        s += (s.empty() ? "" : "/") + ShownText(row.name);
    }
    return s;
}

// Every error goes to standard error as one line; the status is kExitError.
int not_a_list(const std::string& text)
{
    Report(text);
    return kExitError;
}

std::string error_text(const std::string& path, const OfficialList::Error& error)
{
    using Kind = OfficialList::Error::Kind;
    const std::string line = std::to_string(error.line_number);
    const std::string& field = error.field;
    switch (error.kind) {
    case Kind::kNoComma: return Message(MessageId::kOfficialNoComma, {path, line});
    case Kind::kNoName: return Message(MessageId::kOfficialNoName, {path, line});
    case Kind::kNotADate: return Message(MessageId::kOfficialNotADate, {path, line, field});
    case Kind::kNoSuchDay: return Message(MessageId::kOfficialNoSuchDay, {path, line, field});
    case Kind::kYearOutside:
        return Message(MessageId::kOfficialYearOutside, {path, line, field, std::to_string(kFirstCoveredYear),
                                                         std::to_string(kLastCoveredYear)});
    }
    return {};
}

}  // namespace

std::string ComparisonRowText(const ComparisonRow& row, std::string_view rule_file_name)
{
    const std::string file = ShownText(rule_file_name);
    switch (row.kind) {
    case ComparisonRow::Kind::kMissing:
        return en::MissingRow(IsoDate(row.date), names_of(row.theirs), file) + "\n";
    case ComparisonRow::Kind::kExtra: {
        std::string line_numbers;
        for (const ListedHoliday& h : row.ours) {
            line_numbers += (line_numbers.empty() ? "" : "/") + std::to_string(h.line_number);
        }
        return en::ExtraRow(IsoDate(row.date), names_of(row.ours), file, line_numbers) + "\n";
    }
    case ComparisonRow::Kind::kOtherName:
        break;
    }
    return en::OtherNameRow(IsoDate(row.date), names_of(row.ours), names_of(row.theirs)) + "\n";
}

std::string ComparisonSummary(const std::string& official_path, std::size_t days, const OfficialComparison& c)
{
    using Kind = ComparisonRow::Kind;
    return en::ComparisonSummary(ShownText(official_path), c.first_year, c.last_year, days, c.Count(Kind::kMissing),
                                 c.Count(Kind::kExtra), c.Count(Kind::kOtherName)) +
           "\n";
}

int RunCompare(const Options& options)
{
    std::string bytes;
    const FileRead read = ReadRegularFile(options.official, kMaxOfficialListBytes, bytes);
    if (CannotOpen(read)) {
        return not_a_list(Message(MessageId::kOfficialCannotOpen, {options.official}));
    }
    if (read == FileRead::kTooLarge) {
        // Shifting by 20 bits turns bytes into MiB: a limit of 4194304 would show as 4.
        return not_a_list(Message(MessageId::kOfficialTooLarge,
                                  {options.official, std::to_string(kMaxOfficialListBytes >> 20)}));
    }
    const OfficialList official = ReadOfficialList(bytes);
    if (official.error) {
        return not_a_list(error_text(options.official, *official.error));
    }
    // A list without a day has no first and last year, which YearsOf is asked for further down.
    if (official.days.empty()) {
        return not_a_list(Message(MessageId::kOfficialNoDay, {options.official}));
    }
    // A date given twice is one day of the list: said, and counted once.
    std::map<std::chrono::sys_days, std::int64_t> first_lines;
    for (const OfficialDay& day : official.days) {
        const auto [first, fresh] = first_lines.try_emplace(std::chrono::sys_days(day.date), day.line_number);
        if (!fresh) {
            Report(Message(MessageId::kOfficialDateAgain, {options.official, std::to_string(day.line_number),
                                                           IsoDate(day.date), std::to_string(first->second)}));
        }
    }

    // The main file alone: a reason is told from the listings of one file.
    const std::optional<RuleFileSet> files = ReadRuleFiles(options);
    if (!files) {
        return kExitError;
    }
    // main and path refer into files, and listings is built from main.file, so files must stay
    // alive until the function returns.
    const NamedRuleFile& main = files->Sources().front();
    const std::string& path = main.path;
    HolidayListings listings(main.file);
    // The messages of every year first, then the rows as they are found.
    const auto [first_year, last_year] = YearsOf(official.days);
    int messages = files->Doubts();
    for (int year = first_year; year <= last_year; ++year) {
        messages += ReportProblems(main, listings.Of(year));
    }
    const std::string file_name = FileNameOf(path);
    const OfficialComparison c = CompareWithOfficial(
        official.days, listings, [&](const ComparisonRow& row) { WriteOut(ComparisonRowText(row, file_name)); });
    // The map's size counts each date once: ten lines with one date repeated make 9 days, where
    // official.days.size() would give 10.
    WriteOut(ComparisonSummary(options.official, first_lines.size(), c));
    using Kind = ComparisonRow::Kind;
    // Missing and extra dates always break the agreement; differing names do so only when
    // options.names is set.
    const bool agree = c.Count(Kind::kMissing) == 0 && c.Count(Kind::kExtra) == 0 &&
                       (!options.names || c.Count(Kind::kOtherName) == 0);
    return Finish(agree, messages);
}

}  // namespace twnalo::cli
