// EvalHolidayDef on any line bytes and any year. Input: the year as 4 bytes,
// little-endian, then the line.
//
// The contract checked: the result is 1, 0 or -1, or EConvertError with its
// message and the date left alone; nothing else escapes. A result of 1 names
// the first field and a real date of the year handed in; 0 and -1 write no
// date, and only a line of five fields gets past -1.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>

#include "calendar/holiday_def.h"
#include "fuzz_check.h"
#include "platform/exception.h"

namespace twnalo {
namespace {

constexpr TDateTime kUnset = -7.25;  // no date the encoder makes

void check(std::int32_t year, const std::string& line)
{
    std::string name = "unset";
    TDateTime date = kUnset;
    int result = 0;
    try {
        result = EvalHolidayDef(year, line, name, date);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "日付に変換できない値が渡されました") == 0);
        FUZZ_CHECK(date == kUnset);
        return;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        fuzz::CheckFailed("only EConvertError may escape", __FILE__, __LINE__);
    }
    FUZZ_CHECK(result == kHolidayDefHolds || result == kHolidayDefNothing || result == kHolidayDefMalformed);
    if (result != kHolidayDefMalformed) {
        FUZZ_CHECK(std::count(line.begin(), line.end(), ',') >= 4);
    }
    if (result != kHolidayDefHolds) {
        FUZZ_CHECK(date == kUnset);
        return;
    }
    FUZZ_CHECK(name == line.substr(0, line.find(',')));
    const auto ymd = DecodeDate(date);
    FUZZ_CHECK(ymd.ok());
    // The encoder takes the year's low 16 bits.
    FUZZ_CHECK(static_cast<int>(ymd.year()) == static_cast<std::uint16_t>(year));
    FUZZ_CHECK(EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(unsigned(ymd.month())),
                          static_cast<std::uint16_t>(unsigned(ymd.day()))) == date);
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) {
        return 0;
    }
    const std::uint32_t bits = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
                               std::uint32_t{data[3]} << 24;
    const std::string line(reinterpret_cast<const char*>(data) + 4, size - 4);
    if (line.empty()) {
        return 0;  // a precondition, asserted: the listing skips empty lines
    }
    twnalo::check(static_cast<std::int32_t>(bits), line);
    return 0;
}
