// The holiday calendar's costs: one definition line of each rule form, the
// listing of the shipped file for one year and for every year the window
// offers, and reading the file alone, the floor no listing can beat.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/holiday_def.h"
#include "calendar/holiday_list.h"
#include "calendar/text_line_reader.h"

namespace twnalo {
namespace {

// The shipped rule file, as the build found it.
const std::string kShippedFile = TWNALO_HOLIDAY_FILE;

// Year of the single-year figures: an ordinary one, 16 rows.
constexpr std::int32_t kYear = 2025;

// Keeps the rows as the window does (it owns their texts), so that the
// strings are made and copied, and nothing else.
class RowList : public HolidayListView {
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Clear() override { rows_.clear(); }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        rows_.push_back(date_text);
        rows_.push_back(name);
    }
    std::size_t Rows() const { return rows_.size() / 2; }

private:
    std::vector<std::string> rows_;
};

// The shipped file has no bad line; a message would be a broken benchmark.
class NoMessages : public MessageSink {
public:
    void ShowMessage(const std::string& text, std::uint32_t /*flags*/) override
    {
        throw std::runtime_error("unexpected message: " + text);
    }
};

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

// The floor: open the file and cut it into lines as the listing of a file
// does, with its reader, picking the lines a listing evaluates, and
// evaluating none.
void BM_ReadShippedFile(benchmark::State& state)
{
    std::size_t definitions = 0;
    for (auto _ : state) {
        std::ifstream file(kShippedFile, std::ios::in | std::ios::binary);
        TextLineReader reader(file, TextLineReader::Take::kAhead);
        std::string line;
        definitions = 0;
        while (reader.NextLine(line)) {
            if (!line.empty() && line.front() != '#') {
                ++definitions;
                benchmark::DoNotOptimize(line.data());
            }
        }
    }
    state.counters["lines"] = static_cast<double>(definitions);
}

void BM_ListYear(benchmark::State& state)
{
    RowList rows;
    NoMessages messages;
    for (auto _ : state) {
        if (!ListHolidaysFromFile(kShippedFile, kYear, rows, messages)) {
            state.SkipWithError("cannot open the shipped file");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rows.Rows());
}

// Every year the window offers, one listing each.
void BM_ListAllYears(benchmark::State& state)
{
    RowList rows;
    NoMessages messages;
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (std::int32_t year = 1900; year <= 2099; ++year) {
            ListHolidaysFromFile(kShippedFile, year, rows, messages);
            total += rows.Rows();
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
