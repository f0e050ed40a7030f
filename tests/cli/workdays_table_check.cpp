// Checks a table of working-day answers, made by numpy (workdays_numpy_test.py),
// against the working-day calendar nalo answers from, all in one process:
//
//   workdays_table_check TABLE SHIPPED ALSO
//
// Each row of TABLE (CSV, no header) is files,mask,kind,day,arg,roll,expected:
// files "shipped" (the rule file SHIPPED) or "also" (SHIPPED and ALSO, as
// --also adds it); mask numpy's week mask, Monday first, 0 for a weekend day;
// kind
//   count    the working days from day to arg (a date), both included;
//   verdict  1 when day is a working day, else 0;
//   walk     from day, rolled by roll when one is given (nalo's name), then
//            arg working days on (back for arg < 0): the day, or "none" when
//            nalo has none to give (it leaves 1900-2099).
// Prints each row that differs; exits 1 when one does, 2 on a bad table.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/holiday_list.h"
#include "calendar/iso_date.h"
#include "calendar/rule_file.h"
#include "calendar/workdays.h"

namespace {

using namespace twnalo;
using std::chrono::year_month_day;

// The holiday dates of the covered years in every file of paths.
std::vector<year_month_day> holidays_of(const std::vector<std::string>& paths)
{
    std::vector<year_month_day> dates;
    for (const std::string& path : paths) {
        const RuleFileRead read = ReadRuleFile(path);
        if (!read.file) {
            std::cerr << path << ": cannot be read\n";
            std::exit(2);
        }
        for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
            const HolidayListing listing = ListHolidays(*read.file, year);
            for (const ListedHoliday& h : listing.holidays()) {
                dates.push_back(h.date);
            }
        }
    }
    return dates;
}

// numpy's week mask, Monday first, as the weekend it leaves out.
WeekdaySet weekend_of(const std::string& mask)
{
    WeekdaySet weekend;
    for (unsigned i = 0; i < 7 && i < mask.size(); ++i) {
        if (mask[i] == '0') {
            weekend.Add(std::chrono::weekday{(i + 1) % 7});
        }
    }
    return weekend;
}

std::optional<Roll> roll_of(const std::string& name)
{
    static const std::map<std::string, Roll> rolls = {
        {"following", Roll::kFollowing},
        {"forward", Roll::kFollowing},
        {"preceding", Roll::kPreceding},
        {"backward", Roll::kPreceding},
        {"modified-following", Roll::kModifiedFollowing},
        {"modified-preceding", Roll::kModifiedPreceding},
    };
    const auto it = rolls.find(name);
    return it == rolls.end() ? std::nullopt : std::optional(it->second);
}

std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: workdays_table_check TABLE SHIPPED ALSO\n";
        return 2;
    }
    const std::map<std::string, std::vector<year_month_day>> holidays = {
        {"shipped", holidays_of({argv[2]})},
        {"also", holidays_of({argv[2], argv[3]})},
    };
    std::map<std::pair<std::string, std::string>, WorkdayCalendar> calendars;
    std::ifstream table(argv[1]);
    std::int64_t rows = 0, differ = 0;
    for (std::string line; std::getline(table, line); ++rows) {
        const std::vector<std::string> f = fields_of(line);
        const auto day = f.size() == 7 ? ReadIsoDate(f[3]) : std::nullopt;
        if (!day || !holidays.contains(f[0])) {
            std::cerr << "row " << rows + 1 << ": not a row: " << line << "\n";
            return 2;
        }
        auto [it, _] = calendars.try_emplace({f[0], f[1]}, holidays.at(f[0]), weekend_of(f[1]));
        const WorkdayCalendar& calendar = it->second;
        std::string answer;
        if (f[2] == "count") {
            answer = std::to_string(calendar.Count(*day, ReadIsoDate(f[4]).value_or(*day)));
        } else if (f[2] == "verdict") {
            answer = calendar.Classify(*day).workday ? "1" : "0";
        } else if (f[2] == "walk") {
            const WalkEnd end = calendar.Walk(*day, std::stoll(f[4]), f[5].empty() ? std::nullopt : roll_of(f[5]));
            answer = end.day ? IsoDate(*end.day) : "none";
        } else {
            std::cerr << "row " << rows + 1 << ": no such kind: " << f[2] << "\n";
            return 2;
        }
        if (answer != f[6]) {
            std::cout << "row " << rows + 1 << " (" << line << "): nalo's calendar answers " << answer << "\n";
            ++differ;
        }
    }
    std::cout << rows << " rows, " << differ << " differ\n";
    return differ == 0 && rows > 0 ? 0 : 1;
}
