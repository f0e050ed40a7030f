// The whole listing on any file bytes. Input: the year as 2 bytes,
// little-endian (the window's 16-bit year), then the file's bytes.
//
// The listing is held against the file's reading rules, worked out here on
// their own: the text ended by Ctrl-Z, a byte-order mark skipped in a text
// that is valid UTF-8, CR bytes dropped, lines cut at LF and counted from 1,
// empty and "#" lines skipped, every other line handed to EvalHolidayDef
// once in file order. So each holiday comes from a line that holds, each bad
// line is a malformed one, and a day that does not exist ends the listing.
// Names are the file's bytes, converted from code page 932 unless the whole
// text is UTF-8. A second listing of the same file must give the same.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/exception.h"

namespace twnalo {
namespace {

using Log = std::vector<std::string>;

std::string iso(const std::chrono::year_month_day& date)
{
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(static_cast<unsigned>(date.month())) +
           "-" + std::to_string(static_cast<unsigned>(date.day()));
}

Log expected_listing(std::string file, std::int32_t year)
{
    file = file.substr(0, file.find('\x1A'));
    bool utf8 = IsValidUtf8(file);
    if (file.starts_with("\xEF\xBB\xBF") && IsValidUtf8(file.substr(3))) {
        file.erase(0, 3);
        utf8 = true;
    }
    Log log;
    std::string line;
    std::int64_t number = 1;
    // Handles one line; false when it ends the listing.
    const auto handle = [&]() {
        if (!line.empty() && line.front() != '#') {
            std::string name;
            TDateTime date = 0;
            try {
                const int result = EvalHolidayDef(year, line, name, date);
                if (result > 0) {
                    log.push_back(std::to_string(number) + " " + iso(DecodeDate(date)) + " " +
                                  (utf8 ? name : ConvertToUtf8(name, "CP932")));
                } else if (result < 0) {
                    log.push_back(std::to_string(number) + " bad");
                }
            } catch (const EConvertError&) {
                log.push_back(std::to_string(number) + " no such day");
                return false;
            }
        }
        line.clear();
        ++number;
        return true;
    };
    for (const char c : file) {
        if (c == '\n') {
            if (!handle()) {
                return log;
            }
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    if (!line.empty()) {
        handle();  // a last line without LF
    }
    return log;
}

Log listed(const RuleFile& file, std::int32_t year)
{
    const HolidayListing listing = ListHolidays(file, year);
    FUZZ_CHECK(listing.year == year);
    Log log;
    for (const HolidayListing::Entry& entry : listing.entries) {
        if (const auto* h = std::get_if<ListedHoliday>(&entry)) {
            log.push_back(std::to_string(h->line_number) + " " + iso(h->date) + " " + h->name);
        } else {
            log.push_back(std::to_string(std::get<BadHolidayLine>(entry).line_number) + " bad");
        }
    }
    if (listing.no_such_day) {
        log.push_back(std::to_string(listing.no_such_day->line_number) + " no such day");
    }
    return log;
}

void check(std::int16_t year, const std::string& bytes)
{
    const Log expected = expected_listing(bytes, year);
    try {
        const RuleFile file(bytes);
        FUZZ_CHECK(listed(file, year) == expected);
        FUZZ_CHECK(listed(file, year) == expected);  // names kept from the first
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        fuzz::CheckFailed("a listing throws nothing", __FILE__, __LINE__);
    }
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const auto year = static_cast<std::int16_t>(std::uint16_t{data[0]} | std::uint16_t{data[1]} << 8);
    twnalo::check(year, std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    return 0;
}
