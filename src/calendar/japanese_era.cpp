#include "calendar/japanese_era.h"

#include <chrono>

namespace twnalo {
namespace {

using namespace std::chrono;

struct EraStart {
    JapaneseEra era;
    year_month_day first_day;
};

// Each era's first day. 明治 is counted from the start of 1868, to which
// its proclamation was applied; the page covers years from 1900 alone.
constexpr EraStart kEraStarts[] = {
    {JapaneseEra::kMeiji, year{1868} / January / 1},     {JapaneseEra::kTaisho, year{1912} / July / 30},
    {JapaneseEra::kShowa, year{1926} / December / 25},  {JapaneseEra::kHeisei, year{1989} / January / 8},
    {JapaneseEra::kReiwa, year{2019} / May / 1},
};

}  // namespace

std::vector<EraYear> ErasOfYear(std::int32_t y)
{
    const year_month_day new_year = year{y} / January / 1;
    const year_month_day new_years_eve = year{y} / December / 31;
    std::vector<EraYear> eras;
    for (const EraStart& start : kEraStarts) {
        const bool held_on_new_year = start.first_day <= new_year;
        const bool began_in_year = start.first_day > new_year && start.first_day <= new_years_eve;
        if (held_on_new_year) {
            // The era of 1 January is the last one to have begun by then.
            eras.clear();
        }
        if (held_on_new_year || began_in_year) {
            eras.push_back({start.era, y - static_cast<std::int32_t>(start.first_day.year()) + 1});
        }
    }
    return eras;
}

}  // namespace twnalo
