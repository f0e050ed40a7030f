#pragma once
// The decimal number reads of a definition line, with the 32-bit ranges of
// the C runtime the file format was made for (a 64-bit long would accept
// values the format treats as errors).

#include <cstdint>
#include <optional>
#include <string_view>

namespace twnalo {

// strtol's rules at 32 bits: leading white space, an optional sign, then the
// digits that stand there; no digits reads as 0. Empty optional on a value
// outside [-2147483648, 2147483647].
std::optional<std::int32_t> ParseSigned32(std::string_view text);

// strtoul's rules at 32 bits: as ParseSigned32, but the range is
// [0, 4294967295] and a leading "-" negates modulo 2^32.
std::optional<std::uint32_t> ParseUnsigned32(std::string_view text);

// True when text is ASCII decimal digits, one at least, and nothing else.
bool AllDigits(std::string_view text);

// True when ParseSigned32 and ParseUnsigned32 find digits in text: false
// for a text they read as 0 for want of any.
bool ReadsDigits(std::string_view text);

// The two numbers of an n-th weekday rule, as sscanf(text, "w%dd%d") reads
// them: each number skips white space and needs at least one digit after
// its optional sign; a number not reached stays 0. A number beyond the
// 32-bit range saturates at its end, as strtol would.
struct WeekdayRule {
    std::int32_t n = 0;  // which occurrence
    std::int32_t k = 0;  // weekday, 1 = Sunday
};
WeekdayRule ScanWeekdayRule(std::string_view text);

}  // namespace twnalo
