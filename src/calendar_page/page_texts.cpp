/*
 * Builds the calendar page's short Japanese texts, each by joining plain decimal numbers to fixed
 * words.
 */
#include "calendar_page/page_texts.h"

namespace twnalo {

std::string PageTitle(std::int32_t year)
{
    return std::to_string(year) + "年 日本の祝日";
}

std::string MonthTitle(unsigned month)
{
    return std::to_string(month) + "月";
}

std::string MonthDaysOffText(std::int64_t days)
{
    return "休日 " + std::to_string(days) + "日";
}

std::string YearDaysOffText(std::int64_t days)
{
    return "年間の休日 " + std::to_string(days) + "日（土曜・日曜と祝日）";
}

std::string ShortDate(const std::chrono::year_month_day& date)
{
    // chrono's month and day convert to unsigned only explicitly; neither number is padded with a
    // zero.
    return std::to_string(static_cast<unsigned>(date.month())) + "/" + std::to_string(static_cast<unsigned>(date.day()));
}

}  // namespace twnalo
