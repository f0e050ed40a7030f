/*
 * Turns a holiday's rule and reason, given as values, into text in English or Japanese. RuleWords
 * picks a day piece by the rule's form and appends a years piece; ReasonWords picks a piece by the
 * kind of reason and gives "" where there is none. HolidayReasonTextJa uses both in Japanese,
 * after the rule file's own line. No state is kept between calls.
 */
#include "words/reasons/reason_words.h"

#include <chrono>
#include <optional>

#include "calendar/iso_date.h"
#include "words/words.h"

namespace twnalo {
namespace {

using namespace std::chrono;

std::string reason_en(const HolidayReason& reason)
{
    switch (reason.kind) {
    case HolidayReason::Kind::kSubstitute:
        return en::SubstituteReason(reason.first.name, IsoDate(reason.first.date));
    case HolidayReason::Kind::kCitizensDay:
        return en::CitizensDayReason(reason.first.name, IsoDate(reason.first.date), reason.second.name,
                                     IsoDate(reason.second.date));
    case HolidayReason::Kind::kRuleOnly:
        break;
    }
    return "";
}

// The day with its year when that is not year.
std::string day_text_ja(const year_month_day& date, std::int32_t year)
{
    // With year 2026, 2025-09-21 becomes "2025年9月21日"; with year 2025 it is "9月21日".
    const int its_year = static_cast<int>(date.year());
    return ja::DayText(its_year != year ? std::optional<int>(its_year) : std::nullopt,
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string reason_ja(const HolidayReason& reason, std::int32_t year)
{
    switch (reason.kind) {
    case HolidayReason::Kind::kSubstitute:
        return ja::SubstituteReason(reason.first.name, day_text_ja(reason.first.date, year),
                                    weekday{sys_days{reason.first.date}}, kSubstituteHolidayName);
    case HolidayReason::Kind::kCitizensDay:
        return ja::CitizensDayReason(reason.first.name, day_text_ja(reason.first.date, year), reason.second.name,
                                     day_text_ja(reason.second.date, year));
    case HolidayReason::Kind::kRuleOnly:
        break;
    }
    return "";
}

}  // namespace

std::string RuleWords(const HolidayRule& rule, UiLanguage language)
{
    const bool in_ja = language == UiLanguage::kJapanese;
    const unsigned month = rule.month;
    std::string s;
    switch (rule.form) {
    case DayRuleForm::kFixedDay:
        s = in_ja ? ja::FixedDayRule(month, rule.day) : en::FixedDayRule(month, rule.day);
        break;
    case DayRuleForm::kNthWeekday: {
        // The rule counts weekdays from 1 for Sunday and std::chrono from 0, so a rule's 2 becomes
        // 1, Monday.
        const weekday day{static_cast<unsigned>(rule.weekday - 1)};
        s = in_ja ? ja::NthWeekdayRule(month, rule.nth, day) : en::NthWeekdayRule(month, rule.nth, day);
        break;
    }
    case DayRuleForm::kEquinox:
        // The Japanese piece is a view and the English one a string; the conversion makes both
        // arms a string that owns its text.
        s = in_ja ? std::string(ja::EquinoxRule(month)) : en::EquinoxRule(month);
        break;
    case DayRuleForm::kOther:
        s = in_ja ? ja::OtherDayRule(month, rule.rule_field) : en::OtherDayRule(month, rule.rule_field);
        break;
    }
    // Tested before RuleYears, which has no wording for a single year: first and last both 2026
    // would read ", every year from 2026 to 2026".
    if (rule.one_year()) {
        return s + (in_ja ? ja::RuleYearsOnly(rule.first_year) : en::RuleYearsOnly(rule.first_year));
    }
    const std::optional<std::int32_t> last = rule.last_year;
    return s + (in_ja ? ja::RuleYears(rule.first_year, last) : en::RuleYears(rule.first_year, last));
}

std::string ReasonWords(const HolidayReason& reason, std::int32_t year, UiLanguage language)
{
    return language == UiLanguage::kJapanese ? reason_ja(reason, year) : reason_en(reason);
}

std::string HolidayReasonTextJa(const HolidayExplanation& e, std::string_view file_name)
{
    std::string s = ja::ReasonRuleLine(file_name, e.holiday.line_number, e.line);
    s += '\n';
    s += RuleWords(e.rule, UiLanguage::kJapanese);
    // The LF is added only together with a reason. ReasonWords gives "" for a rule alone, so
    // without this test the text would end in an empty line.
    if (e.reason.kind != HolidayReason::Kind::kRuleOnly) {
        s += '\n';
        // The year is that of the holiday explained, so the days in the reason show a year only
        // when theirs is another.
        s += ReasonWords(e.reason, static_cast<int>(e.holiday.date.year()), UiLanguage::kJapanese);
    }
    return s;
}

}  // namespace twnalo
