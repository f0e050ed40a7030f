/*
 * Builds the English pieces of a holiday's rule and reason, each from a fmt pattern. A rule's text
 * is two pieces joined with nothing between them: a day piece such as "5 May", then a years piece
 * that brings its own leading comma. The reason pieces take their days as finished text.
 */
#include "words/reason_pieces.h"

#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "words/names.h"

namespace twnalo::en {
namespace {

constexpr std::array<std::string_view, 5> kOrdinals = {"first", "second", "third", "fourth", "fifth"};

}  // namespace

std::string FixedDayRule(unsigned month, unsigned day)
{
    return fmt::format("{} {}", day, EnglishMonthName(month));
}

std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday)
{
    // nth counts from 1, so 2 reads index 1, "second". The remainder keeps the index inside the
    // table, and 6 would start again at "first"; nth is meant to be 1 to 5.
    return fmt::format("the {} {} of {}", kOrdinals[static_cast<std::size_t>(nth - 1) % kOrdinals.size()],
                       EnglishWeekdayName(weekday), EnglishMonthName(month));
}

std::string EquinoxRule(unsigned month)
{
    return fmt::format("the {} equinox day by the equinox formula", month == 3 ? "vernal" : "autumnal");
}

std::string OtherDayRule(unsigned month, std::string_view rule_field)
{
    return fmt::format("the day rule '{}' in {}", rule_field, EnglishMonthName(month));
}

std::string RuleYearsOnly(std::int32_t year)
{
    return fmt::format(", in {} only", year);
}

std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year)
{
    return last_year ? fmt::format(", every year from {} to {}", first_year, *last_year)
                     : fmt::format(", every year from {}", first_year);
}

std::string SubstituteReason(std::string_view holiday, std::string_view day)
{
    // Sunday is part of the pattern and is not worked out from day, so the replaced holiday must
    // fall on one.
    return fmt::format("in place of {} ({}, a Sunday)", holiday, day);
}

std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day)
{
    return fmt::format("a day between two holidays: {} ({}) and {} ({})", before, before_day, after, after_day);
}

}  // namespace twnalo::en
