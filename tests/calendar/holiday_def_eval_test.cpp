#include "calendar/holiday_def.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/exception.h"

namespace twnalo {
namespace {

using enum HolidayDefVerdict;
using enum HolidayDefReason;

// Compares the evaluation for year of def, line read once for many years,
// with what EvalHolidayDef does with the line; returns the disagreement, or
// "" when they agree.
std::string disagreement(std::int32_t year, const std::string& line, const HolidayDef& def)
{
    std::string name;
    TDateTime date = -1;
    HolidayDefVerdict expected = kNothing;
    try {
        const int result = EvalHolidayDef(year, line, name, date);
        expected = result > 0 ? kHolds : result < 0 ? kMalformed : kNothing;
    } catch (const EConvertError&) {
        expected = kNoSuchDay;
    }
    const HolidayDefDiagnosis d = EvaluateHolidayDef(def, year);
    const std::string where = "'" + line + "' in " + std::to_string(year) + ": ";
    if (OutsideItsYears(def, year) != (d.reason == kBeforeFirstYear || d.reason == kAfterLastYear)) {
        return where + "OutsideItsYears does not tell what the evaluation tells";
    }
    if (d.verdict != expected) {
        return where + "verdict " + std::to_string(static_cast<int>(d.verdict)) + ", EvalHolidayDef's " +
               std::to_string(static_cast<int>(expected));
    }
    if (expected == kHolds) {
        if (d.name != name) {
            return where + "name '" + std::string(d.name) + "', EvalHolidayDef's '" + name + "'";
        }
        if (EncodeDate(d.year, d.month, d.day) != date) {
            return where + "another date";
        }
    }
    return "";
}

// Runs every line for every year and fails with the first few disagreements.
void expect_agreement(const std::vector<std::string>& lines, const std::vector<std::int32_t>& years)
{
    int failures = 0;
    for (const std::string& line : lines) {
        const HolidayDef def = ParseHolidayDef(line);
        for (const std::int32_t year : years) {
            const std::string problem = disagreement(year, line, def);
            if (!problem.empty() && ++failures <= 10) {
                ADD_FAILURE() << problem;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

std::vector<std::int32_t> years_between(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> years;
    for (std::int32_t y = first; y <= last; ++y) {
        years.push_back(y);
    }
    return years;
}

// Lines whose answer turns with the year: bounds, leap days, weekdays that
// a month has in some years only, equinoxes, widths and the encoder's range.
const std::vector<std::string> kYearDependentLines = {
    "A,1,d1,1948,",          "A,5,d5,2000,2005",      "A,2,d29,1900,",       "A,2,d29,1900,2099",
    "A,9,w5d2,1900,",        "A,9,w4d2,1900,",        "A,3,eqx,1900,",       "A,9,eqx,1900,",
    "A,9,eqxyz,1900,",       "A,6,eqx,1900,",         "A,1,w0d2,1900,",      "A,1,w1d0,1900,",
    "A,1,w1d7,1900,",        "A,1,w1d8,1900,",        "A,1,w-1d2,1900,",     "A,1,w99999999999d2,1900,",
    "A,65539,d3,1900,",      "A,259,d1,1900,",        "A,3,d257,1900,",      "A,3,d65537,1900,",
    "A,13,w2d2,1900,",       "A,0,d1,1900,",          "A,99999999999,d1,2000,2005",
    "A,1,d99999999999,2000,2005",                     "A,2,d30,2003,2003",   "A,4,d31,2000,2010",
    "A,7,w3d2,2003,",        "A,1,d1,2005,2000",      "A,1,d1, ,",           "A,1,d1,x,",
    "A,1,d1,2000, ",         "A,1,d1,2000,2001,2099", "A,1,d1,2000,,2001",   ",1,d1,2000,",
    "A,1,D5,1900,",          "A,1, d5,1900,",         "A,1,,1900,",          "A,1,d1,2000",
    "A,1,d1,99999999999,",   "A,1,d1,2000,99999999999",
};

TEST(EvaluateHolidayDef, ALineReadOnceAnswersEveryYearAsEvalHolidayDef)
{
    std::vector<std::int32_t> years = years_between(1899, 2100);
    years.insert(years.end(), {-32768, -1, 0, 1, 9999, 10000, 32767});
    expect_agreement(kYearDependentLines, years);
}

TEST(EvaluateHolidayDef, AgreesWithEvalHolidayDefOnEveryCombination)
{
    const char* const months[] = {"1", "2", "3", "9", "0", "13", "65539", "259", "99999999999", " 7", "x", "-1"};
    const char* const rules[] = {"d1",  "d29", "d31", "d0",   "d",    "d65537", "d99999999999", "d-1", "w2d2",
                                 "w5d2", "w0d2", "w1d0", "w2", "w",   "eqx",    "eqxz",         "D5",  " d5",
                                 "",     "W2D2", "EQX",  "w 2d 3"};
    const char* const firsts[] = {"1900", "2000", "99999999999", "", " x", "-5"};
    const char* const lasts[] = {"", "2005", "1999", "99999999999", " "};
    std::vector<std::string> lines;
    for (const char* m : months)
        for (const char* r : rules)
            for (const char* f : firsts)
                for (const char* l : lasts)
                    lines.push_back(std::string("名,") + m + "," + r + "," + f + "," + l);
    lines.insert(lines.end(), {"x", "a,b", "a,b,c", "a,b,c,d", ",,,,", "#,1,d1,2000,", " ", "a,1,d1,2000,,,,,"});
    expect_agreement(lines, {-32768, 0, 1, 1899, 1900, 1999, 2000, 2003, 2005, 2006, 2099, 2100, 9999, 10000, 32767});
}

TEST(EvaluateHolidayDef, AgreesWithEvalHolidayDefOnTheShippedFile)
{
    const char* dir = std::getenv("TWNALO_SOURCE_DIR");
    ASSERT_NE(dir, nullptr) << "TWNALO_SOURCE_DIR is set by add_twnalo_test";
    std::ifstream in(std::filesystem::path(dir) / "data" / "Nalo_ja.csv", std::ios::binary);
    ASSERT_TRUE(in.is_open());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#') {
            lines.push_back(line);
        }
    }
    ASSERT_GT(lines.size(), 100u);
    expect_agreement(lines, years_between(1900, 2099));
}

TEST(DiagnoseHolidayDef, ReasonsAndTheDateAskedFor)
{
    struct Case {
        const char* what;
        std::int32_t year;
        const char* line;
        HolidayDefVerdict verdict;
        HolidayDefReason reason;
        const char* field = "";
        int y = 0, m = 0, d = 0;  // the date asked for, when there is one
    };
    const Case cases[] = {
        {"holds", 2003, "海の日,7,w3d2,2003,", kHolds, kNone, "", 2003, 7, 21},
        {"four fields", 2003, "A,1,d1,2000", kMalformed, kFewerThanFiveFields},
        {"first year too large", 2003, "A,1,d1,99999999999,", kMalformed, kFirstYearOutOfRange, "99999999999"},
        {"last year too large", 2003, "A,1,d1,2000,99999999999", kMalformed, kLastYearOutOfRange, "99999999999"},
        {"month too large", 2003, "A,99999999999,d1,2000,", kMalformed, kMonthOutOfRange, "99999999999"},
        {"day too large", 2003, "A,1,d99999999999,2000,", kMalformed, kDayOutOfRange, "d99999999999"},
        {"a bad month unseen before the first year", 1999, "A,99999999999,d1,2000,", kNothing, kBeforeFirstYear,
         "2000"},
        {"after the last year", 2006, "A,1,d1,2000,2005", kNothing, kAfterLastYear, "2005"},
        {"first year after last year, before both", 2003, "A,1,d1,2005,2000", kNothing, kBeforeFirstYear, "2005"},
        {"first year after last year, after both", 2006, "A,1,d1,2005,2000", kNothing, kAfterLastYear, "2000"},
        {"unknown rule", 2003, "A,1,W2D2,2000,", kNothing, kUnknownDayRule, "W2D2"},
        {"equinox in June", 2003, "A,6,eqx,2000,", kNothing, kEquinoxMonth, "6"},
        {"29 February of a common year", 2003, "A,2,d29,2000,", kNoSuchDay, kNone, "", 2003, 2, 29},
        {"fifth Monday of a 30-day month that begins on a Wednesday", 2009, "A,4,w5d2,2000,", kNoSuchDay, kNone,
         "", 2009, 4, 34},
        {"n-th weekday in month 13: the first of it", 2003, "A,13,w2d2,2000,", kNoSuchDay, kNone, "", 2003, 13, 1},
        {"16-bit month", 2003, "A,65539,d3,2000,", kHolds, kNone, "", 2003, 3, 3},
        {"month 259 is no March", 2003, "A,259,d3,2000,", kNoSuchDay, kNone, "", 2003, 259, 3},
        {"a year past the encoder", 10000, "A,1,d1,2000,", kNoSuchDay, kNone, "", 10000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HolidayDefDiagnosis d = DiagnoseHolidayDef(c.year, c.line);
        EXPECT_EQ(d.verdict, c.verdict);
        EXPECT_EQ(d.reason, c.reason);
        EXPECT_EQ(d.field, c.field);
        if (c.verdict == kHolds || c.verdict == kNoSuchDay) {
            EXPECT_EQ(d.year, c.y);
            EXPECT_EQ(d.month, c.m);
            EXPECT_EQ(d.day, c.d);
        }
    }
}

TEST(DiagnoseHolidayDef, TellsTheYearsItRead)
{
    const HolidayDefDiagnosis open_ended = DiagnoseHolidayDef(1990, "A,1,d1,2000,");
    EXPECT_EQ(open_ended.first_year, 2000);
    EXPECT_EQ(open_ended.last_year, std::nullopt);
    const HolidayDefDiagnosis closed = DiagnoseHolidayDef(1990, "A,1,d1,2005,2000");
    EXPECT_EQ(closed.first_year, 2005);
    EXPECT_EQ(closed.last_year, 2000);
}

}  // namespace
}  // namespace twnalo
