/*
 * Puts the structured rule and reason of a holiday into Japanese by choosing a phrase function for
 * each form or kind and passing it the numbers. HolidayReasonTextJa joins the source line, the
 * rule and any reason into one text.
 */
#include "calendar/holiday_reason_ja.h"

#include "words/reasons.h"

namespace twnalo {
namespace {

using namespace std::chrono;

// The day with its year when that is not year.
std::string day_text(const year_month_day& date, int year)
{
    const int its_year = static_cast<int>(date.year());
    return ja::DayText(its_year != year ? std::optional<int>(its_year) : std::nullopt,
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace

std::string HolidayRuleTextJa(const HolidayRule& rule)
{
    std::string s;
    switch (rule.form) {
    case DayRuleForm::kFixedDay:
        s = ja::FixedDayRule(rule.month, rule.day);
        break;
    case DayRuleForm::kNthWeekday:
        // The rule counts weekdays from 1 = Sunday, chrono from 0 = Sunday: 2 becomes 1, Monday. A
        // weekday of 0 would wrap around, so this form needs one in [1, 7].
        s = ja::NthWeekdayRule(rule.month, rule.nth, weekday{static_cast<unsigned>(rule.weekday - 1)});
        break;
    case DayRuleForm::kEquinox:
        s = ja::EquinoxRule(rule.month);
        break;
    case DayRuleForm::kOther:
        s = ja::OtherDayRule(rule.month, rule.rule_field);
        break;
    }
    // A rule from 2026 to 2026 takes the single-year wording; an open-ended one has no last_year
    // and takes the other.
    return s + (rule.one_year() ? ja::RuleYearsOnly(rule.first_year) : ja::RuleYears(rule.first_year, rule.last_year));
}

std::string HolidayReasonLineJa(const HolidayReason& reason, int year)
{
    switch (reason.kind) {
    case HolidayReason::Kind::kSubstitute:
        return ja::SubstituteReason(reason.first.name, day_text(reason.first.date, year),
                                    weekday{sys_days{reason.first.date}}, kSubstituteHolidayName);
    case HolidayReason::Kind::kCitizensDay:
        return ja::CitizensDayReason(reason.first.name, day_text(reason.first.date, year), reason.second.name,
                                     day_text(reason.second.date, year));
    case HolidayReason::Kind::kRuleOnly:
        break;
    }
    return "";
}

std::string HolidayReasonTextJa(const HolidayExplanation& e, std::string_view file_name)
{
    std::string s = ja::ReasonRuleLine(file_name, e.holiday.line_number, e.line);
    s += '\n';
    s += HolidayRuleTextJa(e.rule);
    // The line feed is added along with the reason, so a text without one does not end in an empty
    // line.
    if (e.reason.kind != HolidayReason::Kind::kRuleOnly) {
        s += '\n';
        s += HolidayReasonLineJa(e.reason, static_cast<int>(e.holiday.date.year()));
    }
    return s;
}

}  // namespace twnalo
