#pragma once
// iCalendar (RFC 5545) for calendar programs: one VCALENDAR with an all-day
// VEVENT a row.
//
// The output is byte for byte the same for the same rows, so that a
// calendar that imports it again updates its events instead of doubling
// them: each UID is made from the date and the name (and a count when the
// same holiday stands twice on one day), and every DTSTAMP is the fixed
// 19700101T000000Z, as the events have no time of making of their own.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "formats/row_format.h"

namespace twnalo {

// The UID of the occurrence-th (from 1) row with this date and name:
// "YYYYMMDD-<16 hex digits of the name's FNV-1a hash>[-occurrence]@twnalo.invalid".
std::string IcsUid(const std::chrono::year_month_day& date, std::string_view name, int occurrence);

// One all-day VEVENT from first to last, both included, so that a calendar
// shows it as one bar: its UID, the fixed DTSTAMP, the days, the summary
// and the description when there is one (UTF-8, escaped and folded here)
// and TRANSP:TRANSPARENT.
std::string IcsAllDayEvent(std::string_view uid, const std::chrono::year_month_day& first,
                           const std::chrono::year_month_day& last, std::string_view summary,
                           std::string_view description = {});

// The rows of one date and name are counted for their UIDs within the
// year: a listing gives each year whole, the --also files' rows after the
// main file's, so a row of another year ends every count, and the counts
// held are never more than one year's rows.
class IcsFormat : public RowFormat {
public:
    std::string Begin() override;
    void AppendRow(std::string& text, const ListedHoliday& row) override;
    std::string End() override;
    void Repeat(const std::vector<ListedHoliday>& rows, int times) override;

private:
    // A row's date (days since 1970) and the hash of its name: what its
    // first UID is made of, so rows with the same first UID count together.
    using Key = std::pair<std::int64_t, std::uint64_t>;

    // Starts the counts afresh when date lies in another year than the rows so far.
    void enter_year(const std::chrono::year_month_day& date);
    // row's key, in the year of row.
    Key key_of(const ListedHoliday& row);

    std::chrono::year year_{0};
    std::map<Key, int> counts_;  // the rows so far of each first UID of year_
};

}  // namespace twnalo
