#pragma once
// The words of the year's calendar page to print (calendar_page/), in
// Japanese.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "words/era_year.h"

namespace twnalo::ja {

// "2026年（令和8年） 日本の祝日", "1989年（昭和64年・平成元年） 日本の祝日":
// the year with its eras (calendar/japanese_era.h), none left out.
std::string CalendarPageTitle(std::int32_t year, std::span<const EraYear> eras);

// "1月"
std::string CalendarMonthTitle(unsigned month);

// "休日 10日": a month's days off.
std::string CalendarMonthDaysOff(std::int64_t days);

// "年間の休日 118日（土曜・日曜と祝日）": the year's, with what counts.
std::string CalendarYearDaysOff(std::int64_t days);

// "1/12": a holiday's date in the list beside its month.
std::string CalendarShortDate(unsigned month, unsigned day);

// A weekday's head of a month's table: "日" ... "土".
std::string_view CalendarWeekdayHead(std::chrono::weekday day);

}  // namespace twnalo::ja
