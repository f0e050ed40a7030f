#pragma once
// The Japanese era (元号) of a year, as a Japanese calendar names it beside
// the Western year: 2026 is 令和8年; a year in which an era began has two,
// the old one's last year and the new one's first, 元年 (1989: 昭和64年 and
// 平成元年).

#include <cstdint>
#include <vector>

#include "words/words.h"

namespace twnalo {

// The eras of year in the order they held in it: one, or two where an era
// began after 1 January. Eras from 明治 on; before 1868, none.
std::vector<EraYear> ErasOfYear(std::int32_t year);

}  // namespace twnalo
