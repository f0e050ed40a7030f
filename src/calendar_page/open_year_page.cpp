#include "calendar_page/open_year_page.h"

#include <algorithm>
#include <string_view>

#include "calendar_page/page_html.h"
#include "calendar_page/year_page.h"
#include "platform/open_document.h"

namespace twnalo {

namespace {

constexpr std::string_view kPagePrefix = "twnalo-";
constexpr std::string_view kPageExtension = ".html";

// A year page's stem: "twnalo-" and four digits.
bool is_page_stem(std::string_view stem)
{
    return stem.size() == kPagePrefix.size() + 4 && stem.starts_with(kPagePrefix) &&
           std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(kPagePrefix.size()), stem.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

OpenedYearPage OpenYearPage(std::int32_t year, const std::vector<ListedHoliday>& holidays)
{
    // Without this each print would leave one more page behind for good.
    RemoveEarlierDocuments(is_page_stem, kPageExtension);
    OpenedYearPage result;
    result.path = WriteTemporaryDocument(std::string(kPagePrefix) + std::to_string(year), kPageExtension,
                                         YearPageHtml(MakeYearPage(year, holidays)));
    result.opened = result.path && OpenDocument(*result.path);
    return result;
}

}  // namespace twnalo
