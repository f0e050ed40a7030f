// The holiday calendar's costs: one definition line of each rule form, the
// listing of the shipped file for one year (as the window reads and lists
// it) and for every year the window offers (as nalo does), reading the
// file alone, and reading and parsing it, the floor no listing from the file
// can beat.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/holiday_def.h"
#include "calendar/holiday_list.h"
#include "calendar/rule_file.h"
#include "platform/file_read.h"

namespace twnalo {
namespace {

// The shipped rule file, as the build found it.
const std::string kShippedFile = TWNALO_HOLIDAY_FILE;

// Year of the single-year figures: an ordinary one, 16 rows.
constexpr std::int32_t kYear = 2025;

// One line of each form, as the shipped file holds them (names in code page
// 932), evaluated for kYear.
struct RuleCase {
    const char* what;
    std::string line;
    int result;  // what EvalHolidayDef must answer
};

const std::vector<RuleCase>& rule_cases()
{
    static const std::vector<RuleCase> cases = {
        {"fixed_day", "\x8c\xb3\x93\xfa,1,d1,1949,", kHolidayDefHolds},                        // 元日
        {"nth_weekday", "\x90\xac\x90\x6c\x82\xcc\x93\xfa,1,w2d2,2000,", kHolidayDefHolds},      // 成人の日
        {"equinox", "\x8f\x74\x95\xaa\x82\xcc\x93\xfa,3,eqx,1949,", kHolidayDefHolds},          // 春分の日
        {"out_of_years", "\x90\x55\x91\xd6\x8b\x78\x93\xfa,1,d2,1978,1978", kHolidayDefNothing},  // 振替休日
        {"malformed", "\x8c\xb3\x93\xfa,1,d1,1949", kHolidayDefMalformed},  // a field short
    };
    return cases;
}

void BM_EvalHolidayDef(benchmark::State& state, const RuleCase& c)
{
    std::string name;
    TDateTime date = 0;
    if (EvalHolidayDef(kYear, c.line, name, date) != c.result) {
        state.SkipWithError("unexpected result");
        return;
    }
    for (auto _ : state) {
        const int result = EvalHolidayDef(kYear, c.line, name, date);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(date);
    }
}

// The floor: read the file and cut it into lines by the same rules as a
// listing of the file does, picking the lines a listing evaluates, and
// evaluating none.
void BM_ReadShippedFile(benchmark::State& state)
{
    std::size_t definitions = 0;
    std::string bytes;
    for (auto _ : state) {
        if (ReadRegularFile(kShippedFile, kMaxHolidayFileBytes, bytes) != FileRead::kRead) {
            state.SkipWithError("cannot read the shipped file");
            return;
        }
        definitions = 0;
        for (const std::string_view line : CutIntoLines(bytes)) {
            if (IsDefinitionLine(line)) {
                ++definitions;
                benchmark::DoNotOptimize(line.data());
            }
        }
    }
    state.counters["lines"] = static_cast<double>(definitions);
}

// The shipped file read as every listing reads it; none, the run marked as
// failed, when it cannot be.
std::optional<RuleFile> read_shipped_rules(benchmark::State& state)
{
    RuleFileRead read = ReadRuleFile(kShippedFile);
    if (!read.file) {
        state.SkipWithError("cannot read the shipped file");
    }
    return std::move(read.file);
}

// The work every listing from the file does before it lists a day: read the
// file, cut it into lines, decide its encoding and parse every definition
// line (each line's years decide whether it holds in a year).
void BM_ReadRuleFile(benchmark::State& state)
{
    std::size_t definitions = 0;
    for (auto _ : state) {
        const std::optional<RuleFile> file = read_shipped_rules(state);
        if (!file) {
            return;
        }
        definitions = file->Definitions().size();
        benchmark::DoNotOptimize(file->Definitions().data());
    }
    state.counters["lines"] = static_cast<double>(definitions);
}

// What the window does for a change of the year: read the file, list the year.
void BM_ListYear(benchmark::State& state)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::optional<RuleFile> file = read_shipped_rules(state);
        if (!file) {
            return;
        }
        const HolidayListing listing = ListHolidays(*file, kYear);
        if (listing.holidays().size() != listing.entries.size() || listing.no_such_day) {
            state.SkipWithError("the shipped file has a bad line");
            return;
        }
        rows = listing.entries.size();
        benchmark::DoNotOptimize(listing.entries.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// What nalo does for every year the window offers: read the file once, list
// each year.
void BM_ListAllYears(benchmark::State& state)
{
    std::size_t total = 0;
    for (auto _ : state) {
        const std::optional<RuleFile> file = read_shipped_rules(state);
        if (!file) {
            return;
        }
        total = 0;
        for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
            const HolidayListing listing = ListHolidays(*file, year);
            total += listing.entries.size();
            benchmark::DoNotOptimize(listing.entries.data());
        }
    }
    state.counters["rows"] = static_cast<double>(total);
}

}  // namespace
}  // namespace twnalo

int main(int argc, char** argv)
{
    // The date text is in the user's locale; fixed to the program's users'
    // one, so that figures compare across machines and runs.
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    for (const auto& c : twnalo::rule_cases()) {
        benchmark::RegisterBenchmark((std::string("EvalHolidayDef/") + c.what).c_str(), twnalo::BM_EvalHolidayDef, c);
    }
    benchmark::RegisterBenchmark("ReadShippedFile", twnalo::BM_ReadShippedFile)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadRuleFile", twnalo::BM_ReadRuleFile)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ListYear", twnalo::BM_ListYear)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ListAllYears", twnalo::BM_ListAllYears)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
