// The window's costs on the offscreen platform: a change of the year until
// the list holds the new year's rows (and until it is painted), and a whole
// window from construction to its first exposure inside a running
// application. The start of a whole process is window_start's, timed from
// outside.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/main_form.h"
#include "app/up_down.h"
#include "calendar/holiday_list.h"
#include "platform/places.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

// The window lists the file beside its executable and reads its settings
// there: a folder of its own holds the shipped file and no settings, so
// that every run starts alike and nothing is written beside the build.
class BenchFolder {
public:
    BenchFolder()
    {
        fs::copy_file(TWNALO_HOLIDAY_FILE, dir_.path() / kHolidayFileName);
        SetAppExecutablePath((dir_.path() / "TWNalo").string());
    }

private:
    const testing_support::TempDir dir_{"twnalo-bench"};
};

std::unique_ptr<TfrmTWHoliday> shown_window()
{
    auto form = std::make_unique<TfrmTWHoliday>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        throw std::runtime_error("the window was never exposed");
    }
    return form;
}

// One step of the year arrows, alternately up and down, so that every step
// changes the year (2025 and 2026 list 16 and 17 rows).
void year_change(benchmark::State& state, bool paint)
{
    const auto form = shown_window();
    form->udYear->setPosition(2025);
    QApplication::processEvents();
    int step = 1;
    for (auto _ : state) {
        form->udYear->stepBy(step);
        if (paint) {
            // The list's repaint is posted; the offscreen platform draws it
            // into the window's backing store.
            QApplication::processEvents();
        }
        step = -step;
        benchmark::DoNotOptimize(form->lvHoliday->topLevelItemCount());
    }
    if (form->lvHoliday->topLevelItemCount() == 0) {
        state.SkipWithError("the list stayed empty");
    }
    state.counters["rows"] = form->lvHoliday->topLevelItemCount();
}

void BM_YearChange(benchmark::State& state)
{
    year_change(state, false);
}

void BM_YearChangePainted(benchmark::State& state)
{
    year_change(state, true);
}

// Construction (settings, the clock's year and its listing), showing and the
// first exposure; the application and its fonts are already there.
void BM_WindowToExposed(benchmark::State& state)
{
    for (auto _ : state) {
        const auto form = shown_window();
        benchmark::DoNotOptimize(form.get());
    }
}

}  // namespace
}  // namespace twnalo

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    const twnalo::BenchFolder folder;
    benchmark::RegisterBenchmark("Window/YearChange", twnalo::BM_YearChange)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Window/YearChangePainted", twnalo::BM_YearChangePainted)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Window/ToExposed", twnalo::BM_WindowToExposed)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
