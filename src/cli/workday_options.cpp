/*
 * Checks the arguments of the two working-day commands and stores them in a WorkdayOptions, and
 * turns rolls and weekends back into names. Errors travel as text: the parsers return nullopt and
 * fill the caller's string, while the two Take functions return the text itself, empty on success.
 * Command days pass through ParseCoveredDay, so the range check runs before any day is stored. One
 * table per kind of name serves both directions, so its order decides what is printed.
 */
#include "cli/workday_options.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "calendar/number_parse.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "formats/row_format.h"
#include "words/words.h"

namespace twnalo::cli {
namespace {

using en::UsageId;
using en::UsageText;

// The days --weekend names, Monday first, as a working week is read.
constexpr std::array<std::pair<std::string_view, unsigned>, 7> kWeekendDayNames = {{
    {"mon", 1}, {"tue", 2}, {"wed", 3}, {"thu", 4}, {"fri", 5}, {"sat", 6}, {"sun", 0},
}};

// Each name --roll takes; the first of a roll is the one it is written as.
constexpr std::array<std::pair<std::string_view, Roll>, 6> kRollNames = {{
    {"following", Roll::kFollowing},
    {"preceding", Roll::kPreceding},
    {"modified-following", Roll::kModifiedFollowing},
    {"modified-preceding", Roll::kModifiedPreceding},
    {"forward", Roll::kFollowing},
    {"backward", Roll::kPreceding},
}};

// The day of option (--from, --to) or of the word DAY; the error with the
// option's name before it.
std::optional<std::chrono::year_month_day> day_of(std::string_view name, std::string_view text, std::string& error)
{
    const auto day = ParseCoveredDay(text, error);
    // An empty name marks the positional DAY, whose error goes out without an option before it.
    if (!day && !name.empty()) {
        error = UsageText(UsageId::kOfOption, {name, error});
    }
    return day;
}

}  // namespace

std::string TakeWorkdaysArguments(const std::vector<std::string_view>& words, std::optional<std::string_view> from,
                                  std::optional<std::string_view> to, WorkdayOptions& w)
{
    if (!words.empty()) {
        return UsageText(UsageId::kWorkdaysTakesNoWord, {words.front()});
    }
    if (!from || !to) {
        return UsageText(UsageId::kWorkdaysNeedsRange);
    }
    std::string error;
    w.from = day_of("--from", *from, error);
    // --to is parsed only after a good --from, so the first error is not overwritten.
    if (w.from) {
        w.to = day_of("--to", *to, error);
    }
    // The dereferences below rely on a failed parse having left text in error.
    if (!error.empty()) {
        return error;
    }
    // Equal days pass, as a range of one day.
    if (*w.from > *w.to) {
        return UsageText(UsageId::kInvertedRange, {IsoDate(*w.from), IsoDate(*w.to)});
    }
    return "";
}

std::string TakeWorkdayArguments(const std::vector<std::string_view>& words, WorkdayOptions& w)
{
    if (words.empty()) {
        return UsageText(UsageId::kWorkdayNeedsDay);
    }
    if (words.size() > 2) {
        return UsageText(UsageId::kWorkdayTakesTwoWords, {words[2]});
    }
    std::string error;
    w.day = day_of("", words[0], error);
    // With a single word, step stays as the caller left it.
    if (w.day && words.size() == 2) {
        w.step = ParseStep(words[1], error);
    }
    return error;
}

std::string OutsideCoveredDaysText(const std::string& what, bool after, UiLanguage language)
{
    return after ? MessageText(MessageId::kOutsideAfter, language, {what, IsoDate(kLastCoveredDay)})
                 : MessageText(MessageId::kOutsideBefore, language, {what, IsoDate(kFirstCoveredDay)});
}

std::optional<std::chrono::year_month_day> ParseCoveredDay(std::string_view text, std::string& error)
{
    const auto day = ParseIsoDate(text, error);
    if (day && !IsCoveredDay(*day)) {
        // The text has already parsed as a date here, so one comparison picks the message:
        // 2100-01-01 gets the "after" text, 1899-12-31 the "before" text.
        error = OutsideCoveredDaysText(std::string(text), *day > kLastCoveredDay);
        return std::nullopt;
    }
    return day;
}

std::optional<std::int64_t> ParseStep(std::string_view text, std::string& error)
{
    // The sign is mandatory: "5" is refused, "+5" goes on. It is tested first because substr(1)
    // would throw on empty text.
    const bool signed_digits = (text.starts_with('+') || text.starts_with('-')) && AllDigits(text.substr(1));
    if (!signed_digits) {
        error = UsageText(UsageId::kNotAStep, {text});
        return std::nullopt;
    }
    // from_chars takes a "-" but no "+".
    const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
    std::int64_t n = 0;
    // Overflow is caught here: "-9223372036854775808" still fits, "+9223372036854775808" does not.
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) {
        error = UsageText(UsageId::kStepOutOfRange, {text});
        return std::nullopt;
    }
    return n;
}

std::optional<WeekdaySet> ParseWeekend(std::string_view text, std::string& error)
{
    WeekdaySet weekend;
    // Only the whole text counts as "none"; in "none,sat" it is an unknown day.
    if (text == "none") {
        return weekend;
    }
    // The bound includes text.size(), so empty text or the end of "sat," yields an empty name and
    // is refused. For "sat,sun" start goes 0, 4, 8, and 8 exceeds the size of 7.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        const auto* it = std::find_if(kWeekendDayNames.begin(), kWeekendDayNames.end(),
                                      [&](const auto& entry) { return entry.first == name; });
        if (it == kWeekendDayNames.end()) {
            error = UsageText(UsageId::kNotAWeekendDay, {name});
            return std::nullopt;
        }
        const std::chrono::weekday day{it->second};
        if (weekend.Contains(day)) {
            error = UsageText(UsageId::kItemGivenTwice, {"--weekend", name});
            return std::nullopt;
        }
        weekend.Add(day);
        start = comma + 1;
    }
    return weekend;
}

std::optional<Roll> ParseRoll(std::string_view text, std::string& error)
{
    // The match is exact, case included.
    for (const auto& [name, roll] : kRollNames) {
        if (name == text) {
            return roll;
        }
    }
    error = UsageText(UsageId::kUnknownRoll, {text});
    return std::nullopt;
}

std::string_view RollName(Roll roll)
{
    // The first match wins, so an alias must stay below its main name in the table.
    for (const auto& [name, r] : kRollNames) {
        if (r == roll) {
            return name;
        }
    }
    return "";
}

std::vector<std::string_view> WeekendNames(WeekdaySet weekend)
{
    std::vector<std::string_view> names;
    // Walking the table fixes the order: "sun,fri" comes back as fri, sun. The views point at
    // string literals and outlive the call.
    for (const auto& [name, encoding] : kWeekendDayNames) {
        if (weekend.Contains(std::chrono::weekday{encoding})) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace twnalo::cli
