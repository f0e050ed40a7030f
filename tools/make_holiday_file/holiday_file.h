#pragma once
// The shipped holiday definition file Nalo_ja.csv: the holidays of Japan as
// rule lines with their English names, the days off that follow from them,
// the order of the lines and the file's bytes. The program evaluates the file itself, so every
// date here comes from EvaluateHolidayDef, the same evaluation the listing uses.

#include <string>
#include <vector>

#include "calendar/covered_years.h"

namespace twnalo::holiday_file {

// The file covers the covered years (covered_years.h): to 19 July 1948 the
// days that three orders in turn made holidays, from 20 July 1948 those of
// the Act on National Holidays. No line may fail to evaluate in any of them.

// One line of the file, "name,month,rule,first_year,last_year,english name".
// The English name is not a member: one table gives it for each name.
struct HolidayLine {
    std::string name;  // UTF-8
    int month;         // [1, 12]
    std::string rule;  // "d<day>", "w<n>d<weekday>" or "eqx"
    int first_year;
    int last_year;     // 0 leaves the field empty: every year from first_year on
};

// The English name of a holiday's name: printable ASCII without a comma, so
// that it stays one field. Throws std::runtime_error for a name the table
// lacks.
std::string english_name(const std::string& name);

// The line as the file holds it, still in UTF-8, with its English name as
// the sixth field.
std::string line_text(const HolidayLine& line);

// The holidays of the three orders and of the Act, the days moved for 2020
// and 2021 and the one-off holidays of special orders and acts. Lines of several years stand in the order the
// file keeps them within their month.
std::vector<HolidayLine> national_holidays();

// The substitute holidays ("振替休日") and citizens' holidays ("国民の休日")
// that the given national holidays make over the covered years, one
// one-year line each, in date order.
std::vector<HolidayLine> days_off(const std::vector<HolidayLine>& holidays);

// The lines in file order, month by month: the holidays' lines of several
// years in their given order, then their one-year lines put in among them,
// then the days off. Each one-year line goes where its date falls among
// the lines that hold in its year; where that leaves a choice, after the
// fixed-day lines of earlier days and the lines that began before it.
std::vector<HolidayLine> file_order(const std::vector<HolidayLine>& holidays, const std::vector<HolidayLine>& days_off);

// Throws std::runtime_error naming the line and year when a line is
// malformed or names a day that does not exist in some year of the year
// field, or when some year does not list its days in strictly rising order;
// and naming the line when its English name is not one ASCII field.
void check_lines(const std::vector<HolidayLine>& lines);

// The number of days that the lines list over the covered years.
int count_listed_days(const std::vector<HolidayLine>& lines);

// UTF-8 text in code page 932; throws std::runtime_error for text that code
// page 932 cannot hold.
std::string to_cp932(const std::string& utf8);

// All lines of the file in file order, checked (as check_lines).
std::vector<HolidayLine> file_lines();

// The bytes of Nalo_ja.csv: the comment block and file_lines(), code page
// 932, CR LF line ends. Throws std::runtime_error as check_lines does.
std::string make_holiday_file();

}  // namespace twnalo::holiday_file
