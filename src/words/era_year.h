#pragma once
// A year of the Japanese calendar, as a value: the calendar tells which a
// day has, the words name it. A header of its own, so that what includes
// the calendar's eras is not rebuilt for any wording.

#include <cstdint>

namespace twnalo {

// The eras of the Japanese calendar (元号) from 明治, and a year of one,
// 1 for its first (元年); calendar/japanese_era.h tells which a year has.
enum class JapaneseEra { kMeiji, kTaisho, kShowa, kHeisei, kReiwa };
struct EraYear {
    JapaneseEra era;
    std::int32_t year;  // [1, ...]
    friend bool operator==(const EraYear&, const EraYear&) = default;
};

}  // namespace twnalo
