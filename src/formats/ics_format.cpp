/*
 * Begin opens the calendar, AppendRow adds one event a row and End closes it. key_of reduces a row
 * to its day number and name hash, counts_ turns that key into an occurrence number, and uid_of
 * spells the UID that append_event writes. The counts live on between calls, so a repeated name's
 * UID depends on the rows before it; IcsUid and IcsAllDayEvent use the same helpers without
 * touching the counts.
 */
#include "formats/ics_format.h"

#include "formats/ics_lines.h"

#include <cstdint>

#include "calendar/iso_date.h"
#include "platform/code_page.h"

namespace twnalo {
namespace {

std::uint64_t fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would extend its sign into the upper bits and
        // change the hash, and with it the UID.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}


std::string uid_of(const std::chrono::year_month_day& date, std::uint64_t name_hash, int occurrence)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uid = IsoBasicDate(date);
    uid += '-';
    // From the highest four bits down, so leading zeros are kept and the hash takes 16 digits
    // whatever its value.
    for (int shift = 60; shift >= 0; shift -= 4) {
        uid += kHex[(name_hash >> shift) & 0xF];
    }
    if (occurrence > 1) {
        uid += '-';
        uid += std::to_string(occurrence);
    }
    uid += "@twnalo.invalid";
    return uid;
}

void append_event(std::string& event, std::string_view uid, const std::chrono::year_month_day& first,
                  const std::chrono::year_month_day& last, std::string_view summary, std::string_view description)
{
    // Appended to in order: a listing writes an event a row.
    event += "BEGIN:VEVENT\r\n";
    std::string line = "UID:";
    line += uid;
    AppendFoldedIcsLine(event, line);
    event += "DTSTAMP:19700101T000000Z\r\nDTSTART;VALUE=DATE:";
    event += IsoBasicDate(first);
    // The day after 9999-12-31 has no DATE form; an event then says by its
    // length where it ends.
    const std::chrono::sys_days after_last = std::chrono::sys_days{last} + std::chrono::days{1};
    // DTEND names the first day after the event: one on 2024-12-31 alone ends at 20250101.
    const std::chrono::year_month_day next{after_last};
    if (next.year() <= std::chrono::year{9999}) {
        event += "\r\nDTEND;VALUE=DATE:";
        event += IsoBasicDate(next);
    } else {
        event += "\r\nDURATION:P";
        // An event of 9999-12-31 alone gives P1D.
        event += std::to_string((after_last - std::chrono::sys_days{first}).count());
        event += 'D';
    }
    event += "\r\n";
    line = "SUMMARY:";
    AppendIcsText(line, summary);
    AppendFoldedIcsLine(event, line);
    if (!description.empty()) {
        line = "DESCRIPTION:";
        AppendIcsText(line, description);
        AppendFoldedIcsLine(event, line);
    }
    event += "TRANSP:TRANSPARENT\r\n"
             "END:VEVENT\r\n";
}

}  // namespace

std::string IcsUid(const std::chrono::year_month_day& date, std::string_view name, int occurrence)
{
    return uid_of(date, fnv1a64(name), occurrence);
}

std::string IcsFormat::Begin()
{
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Tarnwick//Holiday Ver.1.0//JA\r\n"
           "CALSCALE:GREGORIAN\r\n";
}

std::string IcsAllDayEvent(std::string_view uid, const std::chrono::year_month_day& first,
                           const std::chrono::year_month_day& last, std::string_view summary,
                           std::string_view description)
{
    std::string event;
    append_event(event, uid, first, last, summary, description);
    return event;
}

void IcsFormat::enter_year(const std::chrono::year_month_day& date)
{
    if (date.year() != year_) {
        counts_.clear();
        year_ = date.year();
    }
}

IcsFormat::Key IcsFormat::key_of(const ListedHoliday& row)
{
    enter_year(row.date);
    return {std::chrono::sys_days{row.date}.time_since_epoch().count(), fnv1a64(row.name)};
}

void IcsFormat::Repeat(const std::vector<ListedHoliday>& rows, int times)
{
    // Each of the day's names counts its rows once for every earlier time.
    for (const ListedHoliday& row : rows) {
        // Zeroed in a pass of its own, so that the sums replace the old counts. Two rows of one
        // name with times 3 give 0 + 3 + 3 = 6, and the next such row is occurrence 7.
        counts_[key_of(row)] = 0;
    }
    for (const ListedHoliday& row : rows) {
        counts_[key_of(row)] += times;
    }
}

void IcsFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    // Taken before counts_ is touched, as key_of empties the map when the year changes. The count
    // is raised before use, so a first row is occurrence 1 and its UID has no suffix.
    const Key key = key_of(row);
    append_event(text, uid_of(row.date, key.second, ++counts_[key]), row.date, row.date, row.name, {});
}

std::string IcsFormat::End()
{
    return "END:VCALENDAR\r\n";
}

}  // namespace twnalo
