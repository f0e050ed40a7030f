#pragma once
// What a twnalo_rules handle holds: the rule files read once, every covered
// year's holidays with their strings, and the working-day calendars of the
// weekmasks asked for. Everything but the calendars is made when the handle
// is opened and never changed; a calendar is made the first time its
// weekmask is asked for and published once (an atomic pointer), so that
// threads sharing a handle never wait on each other.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/rule_file_set.h"
#include "calendar/workdays.h"
#include "library/twnalo.h"
#include "platform/ui_language.h"

namespace twnalo::library {

// The number of covered years, and of covered days (1900-01-01 is day 0).
inline constexpr std::size_t kCoveredYears = kLastCoveredYear - kFirstCoveredYear + 1;
inline constexpr std::int64_t kCoveredDays = TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1;

// The weekmasks there are: 7 bits, Monday first.
inline constexpr std::size_t kWeekmasks = 128;

// numpy's weekmask (bit 0 Monday ... bit 6 Sunday, a set bit a working day)
// as the weekend it leaves out.
WeekdaySet WeekendOf(std::uint8_t weekmask);

// A failure of an open: a status, its message, and the file and line it is about.
struct OpenFailure {
    int status;
    std::string message;
    std::string file;
    std::int64_t line = 0;
};

}  // namespace twnalo::library

struct twnalo_rules {
    twnalo_rules(twnalo::RuleFileSet rules, std::vector<std::string> files, twnalo::UiLanguage language);
    ~twnalo_rules();
    twnalo_rules(const twnalo_rules&) = delete;
    twnalo_rules& operator=(const twnalo_rules&) = delete;

    // Lists every covered year; the first problem met, unless lenient.
    // Called once, by the open, before the handle is handed out.
    std::optional<twnalo::library::OpenFailure> ListCoveredYears(bool lenient);

    // The calendar of weekmask (1 to 127), made now when it is the first
    // time it is asked for.
    const twnalo::WorkdayCalendar& Calendar(std::uint8_t weekmask) const;

    // The holidays of years [first, last], in nalo's order.
    const twnalo_holiday* YearsBegin(std::int32_t first) const;
    const twnalo_holiday* YearsEnd(std::int32_t last) const;

    const twnalo::RuleFileSet rules;
    // The files as twnalo_holiday.file names them, by source.
    const std::vector<std::string> files;
    // The language of every message about this handle.
    const twnalo::UiLanguage language;

private:
    // The strings the holidays point to; a deque, as its strings never move.
    std::deque<std::string> strings_;
    std::vector<twnalo_holiday> holidays_;
    // [y]: the first holiday of covered year y (from 0); one more than years.
    std::array<std::size_t, twnalo::library::kCoveredYears + 1> year_start_{};
    std::vector<std::chrono::year_month_day> dates_;
    mutable std::array<std::atomic<const twnalo::WorkdayCalendar*>, twnalo::library::kWeekmasks> calendars_{};
};
