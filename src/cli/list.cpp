#include "cli/list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/format_choice.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "cli/years_asked.h"

namespace twnalo::cli {

int RunList(const Options& options)
{
    const auto years = YearsAsked(options);
    if (!years) {
        return kExitError;
    }
    const auto [first, last] = *years;
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    SayIfBeyondCoveredRules(*rules, first, last);
    const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format);
    // A calendar without a component is no iCalendar object: its head waits
    // for the first event, and without one nothing is written. Every other
    // piece is written as it is made, so that memory stays the same for any
    // range.
    const bool needs_row = options.format == Format::kIcs;
    std::string head = format->Begin();
    if (!needs_row) {
        WriteOut(head);
    }
    int messages = rules->Doubts();
    std::int64_t rows = 0;
    // A malformed line is malformed in every year: said once, in the first
    // year that meets it, so that two hundred years of a file of bad lines
    // are not two hundred times its lines on standard error. A day that does
    // not exist is said for each year, which its message names.
    std::vector<std::vector<bool>> said;  // by file, then by line (from 1)
    for (const NamedRuleFile& source : rules->Sources()) {
        said.emplace_back(source.file.Lines().size() + 1);
    }
    const auto first_time = [&](const NamedRuleFile& source, std::int64_t line) {
        auto seen = said[static_cast<std::size_t>(&source - rules->Sources().data())][static_cast<std::size_t>(line)];
        return !seen && (seen = true);
    };
    std::string row;  // each row's text in turn, in one string
    for (std::int32_t year = first; year <= last; ++year) {
        // Rows and messages in the order of their lines, as a terminal
        // that shows both would show them.
        messages += ReplayYear(
            rules->ListYear(year),
            [&](const ListedHoliday& holiday) {
                if (rows++ == 0 && needs_row) {
                    WriteOut(head);
                }
                row.clear();
                format->AppendRow(row, holiday);
                WriteOut(row);
            },
            Report, first_time);
    }
    if (needs_row && rows == 0) {
        Report(Message(MessageId::kNoHolidayForIcs, {std::to_string(first), std::to_string(last)}));
        return Finish(false, messages);
    }
    WriteOut(format->End());
    // The rows listed stand; the status tells that some may be missing.
    return Finish(true, messages);
}

}  // namespace twnalo::cli
