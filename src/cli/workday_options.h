#pragma once
// The arguments of nalo's working-day commands:
//
//   nalo workdays --from DAY --to DAY [--weekend DAYS]   the working days, both ends included
//   nalo workday DAY [--weekend DAYS]                    is DAY a working day?
//   nalo workday DAY +N|-N [--weekend DAYS]              the day N working days after (before) DAY
//
// Each DAY is YYYY-MM-DD from 1900-01-01 to 2099-12-31, the days the
// holiday file covers.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/workdays.h"
#include "platform/ui_language.h"

namespace twnalo::cli {

struct WorkdayOptions {
    // kWorkdays: from and to, from <= to. kWorkday: day, and step when
    // given. Every day covered.
    std::optional<std::chrono::year_month_day> from, to, day;
    std::optional<std::int64_t> step;
    WeekdaySet weekend = WeekdaySet::SaturdaySunday();
    // --roll: workday DAY [+N|-N] as numpy's busday_offset with that roll.
    std::optional<Roll> roll;
};

// "<what> is before 1900-01-01, the first day the holiday file covers", or
// "... is after 2099-12-31, the last ..." when after; in English, as usage
// errors are, unless language says otherwise.
std::string OutsideCoveredDaysText(const std::string& what, bool after, UiLanguage language = UiLanguage::kEnglish);

// A day as ParseIsoDate takes it, within the covered days; the error text
// otherwise, which names the first or last covered day.
std::optional<std::chrono::year_month_day> ParseCoveredDay(std::string_view text, std::string& error);

// A step: "+" or "-" and decimal digits, within 64 bits; the error text
// otherwise.
std::optional<std::int64_t> ParseStep(std::string_view text, std::string& error);

// A weekend: "none", or a comma list of mon, tue, wed, thu, fri, sat and
// sun, each at most once; the error text otherwise.
std::optional<WeekdaySet> ParseWeekend(std::string_view text, std::string& error);

// A roll as --roll names it: following, preceding, modified-following,
// modified-preceding, or numpy's forward (following) and backward
// (preceding); the error text otherwise.
std::optional<Roll> ParseRoll(std::string_view text, std::string& error);

// The name of roll as --roll takes it (never forward or backward).
std::string_view RollName(Roll roll);

// The days of weekend as --weekend names them, Monday first.
std::vector<std::string_view> WeekendNames(WeekdaySet weekend);

// workdays: the days of --from and --to, and no other word. Returns the
// usage error, empty when the arguments are good.
std::string TakeWorkdaysArguments(const std::vector<std::string_view>& words, std::optional<std::string_view> from,
                                  std::optional<std::string_view> to, WorkdayOptions& options);

// workday: its words, the day and an optional step. Returns the usage
// error, empty when the arguments are good.
std::string TakeWorkdayArguments(const std::vector<std::string_view>& words, WorkdayOptions& options);

}  // namespace twnalo::cli
