#include "formats/ics_format.h"

#include <cstdint>

#include "calendar/iso_date.h"
#include "platform/code_page.h"

namespace twnalo {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

bool is_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::uint64_t fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

void append_ics_text(std::string& s, std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == ';' || c == ',') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            s += kReplacementCharacter;
        } else {
            s += c;
        }
    }
}

void append_folded(std::string& folded, std::string_view line)
{
    std::size_t room = kMaxLineOctets;  // a continuation line's space takes one
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && is_continuation_byte(line[cut])) {
            --cut;  // end the line before the character that would be split
        }
        if (cut == 0) {
            cut = room;  // no character begins within reach: not UTF-8, cut anyway
        }
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;
    }
    folded.append(line);
    folded += "\r\n";
}

std::string uid_of(const std::chrono::year_month_day& date, std::uint64_t name_hash, int occurrence)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uid = IsoBasicDate(date);
    uid += '-';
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
    append_folded(event, line);
    event += "DTSTAMP:19700101T000000Z\r\nDTSTART;VALUE=DATE:";
    event += IsoBasicDate(first);
    // The day after 9999-12-31 has no DATE form; an event then says by its
    // length where it ends.
    const std::chrono::sys_days after_last = std::chrono::sys_days{last} + std::chrono::days{1};
    const std::chrono::year_month_day next{after_last};
    if (next.year() <= std::chrono::year{9999}) {
        event += "\r\nDTEND;VALUE=DATE:";
        event += IsoBasicDate(next);
    } else {
        event += "\r\nDURATION:P";
        event += std::to_string((after_last - std::chrono::sys_days{first}).count());
        event += 'D';
    }
    event += "\r\n";
    line = "SUMMARY:";
    append_ics_text(line, summary);
    append_folded(event, line);
    if (!description.empty()) {
        line = "DESCRIPTION:";
        append_ics_text(line, description);
        append_folded(event, line);
    }
    event += "TRANSP:TRANSPARENT\r\n"
             "END:VEVENT\r\n";
}

}  // namespace

std::string IcsText(std::string_view text)
{
    std::string s;
    append_ics_text(s, text);
    return s;
}

std::string FoldIcsLine(std::string_view line)
{
    std::string folded;
    append_folded(folded, line);
    return folded;
}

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
        counts_[key_of(row)] = 0;
    }
    for (const ListedHoliday& row : rows) {
        counts_[key_of(row)] += times;
    }
}

void IcsFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    const Key key = key_of(row);
    append_event(text, uid_of(row.date, key.second, ++counts_[key]), row.date, row.date, row.name, {});
}

std::string IcsFormat::End()
{
    return "END:VCALENDAR\r\n";
}

}  // namespace twnalo
