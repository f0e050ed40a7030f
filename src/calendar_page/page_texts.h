#pragma once
// The calendar page's own texts, in Japanese as the window's are, the same
// for the HTML page and the SVG picture.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace twnalo {

// By column: [0] = Sunday ... [6] = Saturday.
inline constexpr std::array<std::string_view, 7> kPageWeekdays = {"日", "月", "火", "水", "木", "金", "土"};

// "2026年 日本の祝日"
std::string PageTitle(std::int32_t year);

// "1月"
std::string MonthTitle(unsigned month);

// "休日 10日": a month's days off.
std::string MonthDaysOffText(std::int64_t days);

// "年間の休日 118日（土曜・日曜と祝日）": the year's, with what counts.
std::string YearDaysOffText(std::int64_t days);

// "1/12": a holiday's date in the list beside its month.
std::string ShortDate(const std::chrono::year_month_day& date);

}  // namespace twnalo
