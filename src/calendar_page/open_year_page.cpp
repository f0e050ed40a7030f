/*
 * Makes the year's page, writes it to a temporary file and hands that file to the desktop.
 */
#include "calendar_page/open_year_page.h"

#include "calendar_page/page_html.h"
#include "calendar_page/year_page.h"
#include "platform/open_document.h"

namespace twnalo {

OpenedYearPage OpenYearPage(std::int32_t year, const std::vector<ListedHoliday>& holidays)
{
    OpenedYearPage result;
    result.path = WriteTemporaryDocument("twnalo-" + std::to_string(year), ".html",
                                         YearPageHtml(MakeYearPage(year, holidays)));
    // Without a path the && stops before the dereference, and opened is false.
    result.opened = result.path && OpenDocument(*result.path);
    return result;
}

}  // namespace twnalo
