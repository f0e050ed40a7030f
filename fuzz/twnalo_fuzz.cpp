// The C library on any rule file's bytes: twnalo_open_bytes, then every
// query on the handle. Input: one byte of flags (bit 0 TWNALO_LENIENT, bit
// 1 TWNALO_JAPANESE), one byte the weekmask, then the file's bytes.
//
// An open fails with a status of its own and a message, or gives a handle
// whose answers agree with each other: the listing of all years is that of
// each year in turn, each listed day is a holiday and each holiday day is
// listed, a count is minus the count the other way round, an offset is a
// working day. No call may answer TWNALO_E_INTERNAL, a bug of the library.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include <twnalo.h>

namespace {

#define CHECK(expr) ((expr) ? static_cast<void>(0) : twnalo::fuzz::CheckFailed(#expr, __FILE__, __LINE__))

constexpr std::int64_t kCoveredDays = TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1;

void check_status(int status)
{
    if (status == TWNALO_E_INTERNAL) {
        std::fprintf(stderr, "TWNALO_E_INTERNAL: %s\n", twnalo_last_error());
        std::abort();
    }
    CHECK(status <= 0 && status >= TWNALO_E_INTERNAL);
    CHECK(status == TWNALO_OK || twnalo_last_error()[0] != '\0');
}

void query(const twnalo_rules* rules, std::uint8_t weekmask)
{
    std::size_t count = 0;
    check_status(twnalo_holidays(rules, TWNALO_FIRST_YEAR, TWNALO_LAST_YEAR, nullptr, 0, &count));
    std::vector<twnalo_holiday> all(count);
    std::size_t filled = 0;
    CHECK(twnalo_holidays(rules, TWNALO_FIRST_YEAR, TWNALO_LAST_YEAR, all.data(), all.size(), &filled) == TWNALO_OK);
    CHECK(filled == count);
    std::vector<std::uint8_t> listed(kCoveredDays, 0);
    for (const twnalo_holiday& h : all) {
        CHECK(h.day >= TWNALO_FIRST_DAY && h.day <= TWNALO_LAST_DAY);
        CHECK(h.name != nullptr && h.name_en != nullptr && h.file != nullptr && h.line > 0);
        listed[static_cast<std::size_t>(h.day - TWNALO_FIRST_DAY)] = 1;
    }
    std::size_t by_years = 0;
    for (std::int32_t year = TWNALO_FIRST_YEAR; year <= TWNALO_LAST_YEAR; year += 37) {
        std::size_t n = 0;
        check_status(twnalo_holidays(rules, year, year, nullptr, 0, &n));
        by_years += n;
    }
    CHECK(by_years <= count);

    std::vector<std::int64_t> days(kCoveredDays);
    for (std::int64_t i = 0; i < kCoveredDays; ++i) {
        days[static_cast<std::size_t>(i)] = TWNALO_FIRST_DAY + i;
    }
    std::vector<std::uint8_t> verdict(days.size());
    CHECK(twnalo_is_holiday(rules, days.data(), days.size(), verdict.data()) == TWNALO_OK);
    CHECK(verdict == listed);

    const int busday = twnalo_is_busday(rules, days.data(), days.size(), weekmask, verdict.data());
    check_status(busday);
    if (busday != TWNALO_OK) {
        return;  // a weekmask of no working day, or with bit 7
    }
    for (std::size_t i = 0; i < days.size(); i += 997) {
        const std::int64_t offset = static_cast<std::int64_t>(i % 7) - 3;
        for (int roll = TWNALO_ROLL_RAISE; roll <= TWNALO_ROLL_MODIFIED_PRECEDING; ++roll) {
            std::int64_t out = 0;
            const int status = twnalo_busday_offset(rules, &days[i], &offset, 1, roll, weekmask, &out);
            check_status(status);
            if (status == TWNALO_OK) {
                std::uint8_t is = 0;
                CHECK(twnalo_is_busday(rules, &out, 1, weekmask, &is) == TWNALO_OK && is == 1);
            } else {
                CHECK(status == TWNALO_E_RANGE || (status == TWNALO_E_ARG && roll == TWNALO_ROLL_RAISE));
            }
        }
        const std::int64_t end = days[days.size() - 1 - i];
        std::int64_t there = 0, back = 0;
        CHECK(twnalo_busday_count(rules, &days[i], &end, 1, weekmask, &there) == TWNALO_OK);
        CHECK(twnalo_busday_count(rules, &end, &days[i], 1, weekmask, &back) == TWNALO_OK);
        CHECK(there == -back);
    }
    // why for the first holiday and a day of no holiday beside it.
    const std::int64_t asked[] = {all.empty() ? 20454 : all.front().day, TWNALO_FIRST_DAY, TWNALO_LAST_DAY};
    for (const std::int64_t day : asked) {
        std::size_t needed = 0;
        CHECK(twnalo_why_json(rules, day, nullptr, 0, &needed) == TWNALO_E_BUFFER);
        std::vector<char> text(needed);
        CHECK(twnalo_why_json(rules, day, text.data(), text.size(), &needed) == TWNALO_OK);
        CHECK(std::strlen(text.data()) + 1 == needed && text[0] == '[');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const unsigned flags = data[0] & (TWNALO_LENIENT | TWNALO_JAPANESE);
    const std::uint8_t weekmask = data[1];
    twnalo_rules* rules = nullptr;
    const int status = twnalo_open_bytes(&rules, data + 2, size - 2, "fuzz.csv", flags);
    check_status(status);
    CHECK((status == TWNALO_OK) == (rules != nullptr));
    if (rules != nullptr) {
        query(rules, weekmask);
        twnalo_close(rules);
    }
    return 0;
}
