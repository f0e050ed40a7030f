/*
 * Reads decimal numbers in one forward pass. scan_number skips white space, takes a sign and
 * gathers digits into a capped 64-bit magnitude without judging the range. ParseSigned32 and
 * ParseUnsigned32 then refuse a magnitude that does not fit, while ScanWeekdayRule clamps it with
 * saturate_signed. The two parsers ignore text after the digits; AllDigits tests the whole text.
 */
#include "calendar/number_parse.h"

#include <algorithm>
#include <limits>

#include "platform/code_page.h"

namespace twnalo {
namespace {

bool is_c_space(char c)
{
    // isspace would depend on the locale and must not be given a negative char.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The parts of one number as the C runtime reads them. magnitude saturates
// just past 2^32, which is enough to tell every range error.
struct Scanned {
    bool negative = false;
    bool has_digits = false;
    std::uint64_t magnitude = 0;  // [0, 2^32 + 1]
    std::size_t end = 0;          // index after the last byte taken
};

Scanned scan_number(std::string_view text, std::size_t pos)
{
    constexpr std::uint64_t kCap = (std::uint64_t{1} << 32) + 1;
    Scanned s;
    while (pos < text.size() && is_c_space(text[pos])) {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        s.negative = text[pos] == '-';
        ++pos;
    }
    while (pos < text.size() && IsAsciiDigit(text[pos])) {
        s.has_digits = true;
        // Below the cap, ten times the value plus nine stays under 2^36, so 64 bits never
        // overflow: 99999999999 ends at 4294967297. Digits past the cap are still consumed, which
        // keeps end behind the whole number.
        if (s.magnitude < kCap) {
            s.magnitude = std::min<std::uint64_t>(s.magnitude * 10 + static_cast<unsigned>(text[pos] - '0'), kCap);
        }
        ++pos;
    }
    s.end = pos;
    return s;
}

constexpr std::uint64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t saturate_signed(const Scanned& s)
{
    if (s.negative) {
        if (s.magnitude > kInt32Max + 1) {
            return std::numeric_limits<std::int32_t>::min();
        }
        // Negated in 64 bits, because 2^31 has no int32_t form while -2^31 has.
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(s.magnitude));
    }
    if (s.magnitude > kInt32Max) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(s.magnitude);
}

}  // namespace

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

std::optional<std::int32_t> ParseSigned32(std::string_view text)
{
    const Scanned s = scan_number(text, 0);
    // "-2147483648" passes and "2147483648" does not; saturate_signed then has nothing left to
    // clamp.
    if (s.magnitude > (s.negative ? kInt32Max + 1 : kInt32Max)) {
        return std::nullopt;
    }
    return saturate_signed(s);
}

std::optional<std::uint32_t> ParseUnsigned32(std::string_view text)
{
    const Scanned s = scan_number(text, 0);
    if (s.magnitude > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    const auto value = static_cast<std::uint32_t>(s.magnitude);
    // The range was tested before the sign: "-1" gives 4294967295, "-4294967296" no value.
    return s.negative ? static_cast<std::uint32_t>(0u - value) : value;
}

bool ReadsDigits(std::string_view text)
{
    return scan_number(text, 0).has_digits;
}

WeekdayRule ScanWeekdayRule(std::string_view text)
{
    WeekdayRule rule;
    if (text.empty() || text[0] != 'w') {
        return rule;
    }
    const Scanned first = scan_number(text, 1);
    if (!first.has_digits) {
        return rule;
    }
    rule.n = saturate_signed(first);
    // "w2" keeps n = 2 with k = 0, and so does "w2 d1": the "d" must touch the first number.
    if (first.end >= text.size() || text[first.end] != 'd') {
        return rule;
    }
    const Scanned second = scan_number(text, first.end + 1);
    if (second.has_digits) {
        rule.k = saturate_signed(second);
    }
    return rule;
}

}  // namespace twnalo
