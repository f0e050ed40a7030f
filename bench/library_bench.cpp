// The C library's costs, through its contract as a program calls it:
// opening the shipped rules (every covered year listed, the Monday-to-
// Friday calendar made), twnalo_is_holiday over 10 million days and
// twnalo_busday_offset over a million, the same days and offsets that
// busday_numpy.py hands numpy.busday_offset (scripts/bench.sh compares).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <twnalo.h>

namespace {

constexpr std::int64_t kCoveredDays = TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1;

twnalo_rules* open_shipped()
{
    twnalo_rules* rules = nullptr;
    if (twnalo_open(&rules, nullptr, nullptr, 0, 0) != TWNALO_OK) {
        std::abort();
    }
    return rules;
}

void Open(benchmark::State& state)
{
    for (auto _ : state) {
        twnalo_rules* rules = open_shipped();
        benchmark::DoNotOptimize(rules);
        twnalo_close(rules);
    }
}
BENCHMARK(Open)->Name("Library/Open")->Unit(benchmark::kMicrosecond);

// 10 million days spread over the covered ones, as a column of dates is.
void IsHoliday(benchmark::State& state)
{
    twnalo_rules* rules = open_shipped();
    constexpr std::size_t kDays = 10'000'000;
    std::vector<std::int64_t> days(kDays);
    for (std::size_t i = 0; i < kDays; ++i) {
        days[i] = TWNALO_FIRST_DAY + static_cast<std::int64_t>(i * 7919 % kCoveredDays);
    }
    std::vector<std::uint8_t> out(kDays);
    for (auto _ : state) {
        if (twnalo_is_holiday(rules, days.data(), days.size(), out.data()) != TWNALO_OK) {
            std::abort();
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDays));
    twnalo_close(rules);
}
BENCHMARK(IsHoliday)->Name("Library/IsHoliday/10M")->Unit(benchmark::kMillisecond);

// A million days of 2000 to 2089 and offsets of -30 to 30, rolled forward,
// Monday to Friday: busday_numpy.py makes the same.
void BusdayOffset(benchmark::State& state)
{
    twnalo_rules* rules = open_shipped();
    constexpr std::size_t kDays = 1'000'000;
    std::vector<std::int64_t> days(kDays), offsets(kDays), out(kDays);
    for (std::size_t i = 0; i < kDays; ++i) {
        days[i] = 10957 + static_cast<std::int64_t>(i * 7919 % 32872);
        offsets[i] = static_cast<std::int64_t>(i * 31 % 61) - 30;
    }
    for (auto _ : state) {
        if (twnalo_busday_offset(rules, days.data(), offsets.data(), kDays, TWNALO_ROLL_FORWARD,
                                 TWNALO_WEEKMASK_MON_FRI, out.data()) != TWNALO_OK) {
            std::abort();
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDays));
    twnalo_close(rules);
}
BENCHMARK(BusdayOffset)->Name("Library/BusdayOffset/1M")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
