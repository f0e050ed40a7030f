/*
 * Gathers one year's holidays from the rule files, lays them out as a page and writes it as SVG or
 * HTML, each step reached only when the one before gave no error or message.
 */
#include "cli/calendar.h"

#include <optional>
#include <string>
#include <vector>

#include "calendar_page/page_html.h"
#include "calendar_page/page_svg.h"
#include "calendar_page/year_page.h"
#include "cli/output.h"
#include "cli/rule_files.h"
#include "cli/run.h"

namespace twnalo::cli {

int RunCalendar(const Options& options)
{
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    std::vector<ListedHoliday> holidays;
    // options.year must be set before the call: it is dereferenced here untested.
    const int messages = rules->Doubts() + ReplayYear(
                                               rules->ListYear(*options.year),
                                               [&](const ListedHoliday& holiday) { holidays.push_back(holiday); },
                                               Report);
    if (messages > 0) {
        return Finish(false, messages);
    }
    const YearPage page = MakeYearPage(*options.year, holidays);
    // A format other than kSvg, an unset one included, gives HTML.
    if (!WriteDocument(options.output, options.format == Format::kSvg ? YearPageSvg(page) : YearPageHtml(page))) {
        return kExitError;
    }
    return Finish(true);
}

}  // namespace twnalo::cli
