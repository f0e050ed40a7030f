#include "calendar/number_parse.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

TEST(ParseSigned32, FollowsStrtolAt32Bits)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"2003", 2003},
        {" \t\n\v\f\r42", 42},       // every C white space is skipped
        {"+7", 7},
        {"-8", -8},
        {"12ab", 12},                // digits then other bytes: the digits alone
        {"2003 ", 2003},
        {"", 0},                     // no digits is 0, not an error
        {"abc", 0},
        {"-", 0},
        {" ", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"000000000000000000002147483647", 2147483647},  // leading zeros do not count
        {"99999999999999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSigned32(c.text), c.value);
    }
}

TEST(ParseUnsigned32, FollowsStrtoulAt32Bits)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value;
    };
    const Case cases[] = {
        {"21", 21u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"-1", 4294967295u},          // "-" negates modulo 2^32
        {"-4294967295", 1u},
        {"-4294967296", std::nullopt},
        {"", 0u},
        {" 5x", 5u},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseUnsigned32(c.text), c.value);
    }
}

TEST(ScanWeekdayRule, ReadsLikeScanfAndSaturatesHugeNumbers)
{
    struct Case {
        const char* text;
        std::int32_t n, k;
    };
    const Case cases[] = {
        {"w3d2", 3, 2},
        {"w 3d 2", 3, 2},           // %d skips white space
        {"w-1d+2", -1, 2},
        {"w3", 3, 0},               // k not reached
        {"w3x2", 3, 0},             // no literal d: the scan stops
        {"w3 d2", 3, 0},            // a blank is no d
        {"wd2", 0, 0},              // n needs a digit
        {"w+d2", 0, 0},
        {"w", 0, 0},
        {"w2d", 2, 0},
        {"w2d2junk", 2, 2},
        {"w99999999999d2", INT32_MAX, 2},
        {"w-99999999999d99999999999", INT32_MIN, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WeekdayRule r = ScanWeekdayRule(c.text);
        EXPECT_EQ(r.n, c.n);
        EXPECT_EQ(r.k, c.k);
    }
}

}  // namespace
}  // namespace twnalo
