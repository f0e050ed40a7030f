#pragma once
// The rule file that the tests of a holiday's explanation and of its words
// share: its cases name its lines by number.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "calendar/holiday_reason.h"

namespace twnalo::holiday_reason_test {

// A few years of the national holidays, and days of a user's own.
inline const std::string kRules =
    "元日,1,d1,1949,\n"                        // 1
    "振替休日,1,d2,2023,2023\n"                 // 2: 1 January 2023 is a Sunday
    "振替休日,1,d2,2029,2029\n"                 // 3: after a Sunday in the year before
    "国民の休日,1,d1,2031,2031\n"               // 4: between years
    "正月二日,1,d2,2031,2031\n"                 // 5
    "昭和の日,4,d29,2007,\n"                    // 6
    "国民の休日,4,d30,2019,2019\n"              // 7
    "即位の日,5,d1,2019,2019\n"                 // 8
    "国民の休日,5,d2,2019,2019\n"               // 9
    "憲法記念日,5,d3,1949,\n"                   // 10
    "みどりの日,5,d4,2007,\n"                   // 11
    "こどもの日,5,d5,1949,\n"                   // 12
    "振替休日,5,d6,2008,2008\n"                 // 13: みどりの日 on Sunday 4 May
    "振替休日,5,d6,2019,2019\n"                 // 14: こどもの日 on Sunday 5 May
    "振替休日,5,d6,2026,2026\n"                 // 15: 憲法記念日 on Sunday 3 May
    "振替休日,6,d1,2026,2026\n"                 // 16: a user's line: 31 May is no holiday
    "海の日,7,w3d2,2003,\n"                     // 17
    "振替休日,7,d21,2026,2026\n"                // 18: a Monday holiday, then a Sunday that is none
    "敬老の日,9,w3d2,2003,\n"                   // 19
    "国民の休日,9,d22,2026,2026\n"              // 20
    "国民の休日,9,d24,2026,2026\n"              // 21: a user's line: 25 September is no holiday
    "秋分の日,9,eqx,1948,\n"                    // 22
    "敬老の日,9,d15,1966,2002\n"                // 23
    "大晦日,12,d31,2028,2028\n"                 // 24: a Sunday
    "大晦日,12,d31,2030,2030\n";                // 25

inline ListedHoliday holiday_at(HolidayListings& listings, std::int64_t line, std::chrono::year_month_day date)
{
    for (const ListedHoliday& h : listings.Of(static_cast<int>(date.year())).holidays()) {
        if (h.line_number == line && h.date == date) {
            return h;
        }
    }
    ADD_FAILURE() << "line " << line << " lists no such day";
    return {};
}

}  // namespace twnalo::holiday_reason_test
