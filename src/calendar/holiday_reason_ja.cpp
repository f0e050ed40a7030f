#include "calendar/holiday_reason_ja.h"

#include <array>

#include "platform/date.h"

namespace twnalo {
namespace {

using namespace std::chrono;

constexpr std::array<const char*, 7> kWeekdays = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                  "木曜日", "金曜日", "土曜日"};

std::string number(long long value)
{
    return std::to_string(value);
}

// "9月21日", with the year in front when it is not year.
std::string day_text(const year_month_day& date, int year)
{
    std::string s;
    if (static_cast<int>(date.year()) != year) {
        s = number(static_cast<int>(date.year())) + "年";
    }
    return s + number(static_cast<unsigned>(date.month())) + "月" + number(static_cast<unsigned>(date.day())) + "日";
}

std::string rule_text(const HolidayRule& rule)
{
    std::string s;
    switch (rule.form) {
    case DayRuleForm::kFixedDay:
        s = number(rule.month) + "月" + number(rule.day) + "日";
        break;
    case DayRuleForm::kNthWeekday:
        s = number(rule.month) + "月の第" + number(rule.nth) + kWeekdays[static_cast<std::size_t>(rule.weekday - 1)];
        break;
    case DayRuleForm::kEquinox:
        s = rule.month == 3 ? "春分日 (計算式による)" : "秋分日 (計算式による)";
        break;
    case DayRuleForm::kOther:
        s = number(rule.month) + "月、日の規則 " + rule.rule_field;
        break;
    }
    if (rule.one_year()) {
        return s + "、" + number(rule.first_year) + "年のみ";
    }
    s += "、" + number(rule.first_year) + "年から";
    if (rule.last_year) {
        s += number(*rule.last_year) + "年まで";
    }
    return s + "毎年";
}

}  // namespace

std::string HolidayReasonTextJa(const HolidayExplanation& e, std::string_view file_name)
{
    // Appended piece by piece: GCC 12 at -O3 takes "literal" + std::string
    // for an overlapping copy (a false -Wrestrict).
    const int year = static_cast<int>(e.holiday.date.year());
    std::string s(file_name);
    s += ' ';
    s += number(e.holiday.line_number);
    s += " 行: ";
    s += e.line;
    s += '\n';
    s += rule_text(e.rule);
    switch (e.reason.kind) {
    case HolidayReason::Kind::kSubstitute:
        s += '\n';
        s += e.reason.first.name;
        s += " (";
        s += day_text(e.reason.first.date, year);
        s += ' ';
        s += kWeekdays[static_cast<std::size_t>(DayOfWeek(e.reason.first.date) - 1)];
        s += ") の";
        s += kSubstituteHolidayName;
        break;
    case HolidayReason::Kind::kCitizensDay:
        s += '\n';
        s += e.reason.first.name;
        s += " (";
        s += day_text(e.reason.first.date, year);
        s += ") と";
        s += e.reason.second.name;
        s += " (";
        s += day_text(e.reason.second.date, year);
        s += ") にはさまれた日";
        break;
    case HolidayReason::Kind::kRuleOnly:
        break;
    }
    return s;
}

}  // namespace twnalo
