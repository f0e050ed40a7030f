#include "calendar/date.h"

#include <cmath>

#include "platform/exception.h"

namespace twnalo {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{1899y / December / 30};

sys_days to_days(TDateTime date)
{
    return kEpoch + days{static_cast<days::rep>(std::floor(date))};
}

}  // namespace

std::optional<year_month_day> EncodableDate(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    // year{y} accepts up to 32767, so the upper bound is ours to enforce;
    // month{m} and day{d} keep only a byte (month 259 would pass for 3), so
    // their bounds are checked before they are made.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{m}, day{d}};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return ymd;
}

TDateTime EncodeDate(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    const auto ymd = EncodableDate(y, m, d);
    if (!ymd) {
        throw EConvertError(kDateConvertErrorMessage);
    }
    return DateTimeOf(*ymd);
}

TDateTime DateTimeOf(const year_month_day& date)
{
    return static_cast<TDateTime>((sys_days{date} - kEpoch).count());
}

int DayOfWeek(TDateTime date)
{
    return static_cast<int>(weekday{to_days(date)}.c_encoding()) + 1;
}

int DayOfWeek(const year_month_day& date)
{
    return static_cast<int>(weekday{sys_days{date}}.c_encoding()) + 1;
}

year_month_day DecodeDate(TDateTime date)
{
    return year_month_day{to_days(date)};
}

}  // namespace twnalo
