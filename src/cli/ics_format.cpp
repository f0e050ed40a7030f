/*
 * Builds iCalendar text in pieces: a head, an all-day event for each row and a foot, each returned
 * as a string for the caller to write. Free text is escaped before it is folded, so added
 * backslashes count towards a line's length. The formatter counts UIDs across its rows, so one
 * object serves one calendar.
 */
#include "cli/ics_format.h"

#include <cstdint>
#include <cstdio>


namespace twnalo::cli {
namespace {

constexpr std::size_t kMaxLineOctets = 75;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool is_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// "YYYYMMDD", the form of a DATE value.
std::string ics_date(const std::chrono::year_month_day& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The hash becomes part of a UID, so it must stay the same from run to run, which std::hash does
// not promise. The cast keeps octets above 0x7F from sign-extending where char is signed.
std::uint64_t fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

}  // namespace

std::string IcsText(std::string_view text)
{
    std::string s;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == ';' || c == ',') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            s += kReplacement;
        } else {
            s += c;
        }
    }
    return s;
}

// Lengths are in octets, the line break not counted: 160 ASCII octets become pieces of 75, 74 and
// 11, while 75 stay whole.
std::string FoldIcsLine(std::string_view line)
{
    std::string folded;
    std::size_t room = kMaxLineOctets;  // a continuation line's space takes one
    while (line.size() > room) {
        // line[cut] would open the next line. After "SUMMARY:", with three-octet characters, index
        // 75 is inside a character and 74 begins one, so the cut moves to 74.
        std::size_t cut = room;
        while (cut > 0 && is_continuation_byte(line[cut])) {
            --cut;  // end the line before the character that would be split
        }
        // A cut of 0 would remove nothing, and the loop would never end.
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
    return folded;
}

std::string IcsUid(const std::chrono::year_month_day& date, std::string_view name, int occurrence)
{
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a64(name)));
    std::string uid = ics_date(date) + '-' + hash;
    if (occurrence > 1) {
        uid += '-' + std::to_string(occurrence);
    }
    return uid + "@twnalo.invalid";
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
    // The day after 9999-12-31 has no DATE form; an event then says by its
    // length where it ends.
    const std::chrono::sys_days after_last = std::chrono::sys_days{last} + std::chrono::days{1};
    // DTEND is exclusive: an event on 2024-01-01 alone ends at 20240102. One on 9999-12-31 alone
    // gets DURATION:P1D.
    const std::chrono::year_month_day next{after_last};
    const std::string end =
        next.year() <= std::chrono::year{9999}
            ? "DTEND;VALUE=DATE:" + ics_date(next)
            : "DURATION:P" + std::to_string((after_last - std::chrono::sys_days{first}).count()) + "D";
    // The fixed DTSTAMP lets equal arguments give equal text.
    return "BEGIN:VEVENT\r\n" + FoldIcsLine("UID:" + std::string(uid)) +
           "DTSTAMP:19700101T000000Z\r\n"
           "DTSTART;VALUE=DATE:" + ics_date(first) + "\r\n" + end + "\r\n" +
           FoldIcsLine("SUMMARY:" + IcsText(summary)) +
           (description.empty() ? "" : FoldIcsLine("DESCRIPTION:" + IcsText(description))) +
           "TRANSP:TRANSPARENT\r\n"
           "END:VEVENT\r\n";
}

std::string IcsFormat::Row(const ListedHoliday& row)
{
    const std::string first_uid = IcsUid(row.date, row.name, 1);
    // Counted by UID, not by name, so two names of one day whose hashes collide still get
    // different UIDs.
    const int occurrence = ++uids_[first_uid];
    const std::string uid = occurrence == 1 ? first_uid : IcsUid(row.date, row.name, occurrence);
    return IcsAllDayEvent(uid, row.date, row.date, row.name);
}

std::string IcsFormat::End()
{
    return "END:VCALENDAR\r\n";
}

}  // namespace twnalo::cli
