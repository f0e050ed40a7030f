#pragma once
// The year's calendar page shown in the user's browser, to print: what the
// window's カレンダーを印刷… does.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"

namespace twnalo {

struct OpenedYearPage {
    std::optional<std::string> path;  // the page's file; nullopt when it could not be written
    bool opened = false;              // the desktop's opener took it (OpenDocument)
};

// Writes the HTML page of year (covered, asserted) from the holidays its
// listing gave to a new file in the user's temporary folder
// ("twnalo-2026-….html", WriteTemporaryDocument) and asks the desktop to
// open it (OpenDocument), once the pages that earlier runs left there are
// removed (RemoveEarlierDocuments). A caller shows a failure with the path, when
// there is one.
OpenedYearPage OpenYearPage(std::int32_t year, const std::vector<ListedHoliday>& holidays);

}  // namespace twnalo
