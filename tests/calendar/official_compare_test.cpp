/*
 * Checks the comparison of an official list of days with the holidays that rule lines give. Each
 * test builds a RuleFile from text, makes HolidayListings from it and passes them with the
 * official days to CompareWithOfficial. The resulting rows are flattened into strings, so that one
 * vector comparison covers their kind, date, names and order.
 */
#include "calendar/official_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twnalo {
namespace {

using namespace std::chrono;
using Kind = ComparisonRow::Kind;

// The last member is 0 because row_text prints no more of an official day than its name.
OfficialDay official(year_month_day date, std::string name)
{
    return {date, std::move(name), 0};
}

// A row as "kind date ours|theirs", the names of each side joined by "/".
std::string row_text(const ComparisonRow& row)
{
    // The enumerator's value is the index, so these words must stay in the order of Kind, and a
    // new kind needs a word here.
    const char* kinds[] = {"missing", "extra", "name"};
    std::string s = std::string(kinds[static_cast<int>(row.kind)]) + " " +
                    std::to_string(static_cast<int>(row.date.year())) + "-" +
                    std::to_string(static_cast<unsigned>(row.date.month())) + "-" +
                    std::to_string(static_cast<unsigned>(row.date.day())) + " ";
    // Every name is followed by "/", the last one too, and a side without names adds nothing: an
    // extra day ends in "/|".
    for (const ListedHoliday& h : row.ours) {
        s += h.name + "@" + std::to_string(h.line_number) + "/";
    }
    s += "|";
    for (const OfficialDay& o : row.theirs) {
        s += o.name + "/";
    }
    return s;
}

std::vector<std::string> rows_text(const OfficialComparison& c)
{
    std::vector<std::string> rows;
    for (const ComparisonRow& row : c.rows) {
        rows.push_back(row_text(row));
    }
    return rows;
}

TEST(CompareWithOfficial, MissingExtraAndOtherNamesInDateOrder)
{
    const RuleFile file(
        "元日,1,d1,2019,\n"              // 1: on both sides
        "会社創立記念日,6,d1,2019,2019\n"  // 2: ours alone
        "振替休日,5,d6,2019,2019\n"        // 3: "休日" there
        "こどもの日,5,d5,2019,2019\n"      // 4: on both sides
        "おまけ,5,d6,2019,2019\n");       // 5: a second name here on 6 May
    HolidayListings listings(file);
    // The days are out of date order on purpose: 6 May comes first here, yet its row is expected
    // after that of 14 January.
    const std::vector<OfficialDay> days = {
        official(2019y / 5 / 6, "休日"),   official(2019y / 1 / 1, "元日"), official(2019y / 5 / 5, "こどもの日"),
        official(2019y / 1 / 14, "成人の日"), official(2020y / 1 / 1, "元日"),
    };
    const OfficialComparison c = CompareWithOfficial(days, listings);
    // The 元日 rule has no last year, so 2020 comes from the official days. Without that bound, 1
    // January of later years would turn up as extra.
    EXPECT_EQ(c.first_year, 2019);
    EXPECT_EQ(c.last_year, 2020);
    // 元日 and こどもの日 agree on both sides and give no row. On 6 May neither of our two names is 休日,
    // so both go into a single row, in line order.
    EXPECT_EQ(rows_text(c), (std::vector<std::string>{
                        "missing 2019-1-14 |成人の日/",
                        "name 2019-5-6 振替休日@3/おまけ@5/|休日/",
                        "extra 2019-6-1 会社創立記念日@2/|",
                    }));
    EXPECT_EQ(c.Count(Kind::kMissing), 1);
    EXPECT_EQ(c.Count(Kind::kExtra), 1);
    EXPECT_EQ(c.Count(Kind::kOtherName), 1);
}

// One row a date: a date given twice, or two holidays on one date, count
// as one day.
TEST(CompareWithOfficial, OneRowADate)
{
    const RuleFile file(
        "元日,1,d1,2019,\n"               // 1
        "会社創立記念日,6,d1,2019,2019\n"  // 2: ours alone,
        "創業者の日,6,d1,2019,2019\n"      // 3: with another name
        "振替休日,5,d6,2019,2019\n");      // 4: "休日" there, twice
    HolidayListings listings(file);
    // The second 元日 is not next to the first, so repeats need not be adjacent to count as one day.
    const std::vector<OfficialDay> days = {
        official(2019y / 1 / 1, "元日"),     official(2019y / 1 / 14, "成人の日"), official(2019y / 1 / 14, "成人の日"),
        official(2019y / 2 / 11, "建国記念の日"), official(2019y / 2 / 11, "休日"),  official(2019y / 5 / 6, "休日"),
        official(2019y / 5 / 6, "休日"),     official(2019y / 1 / 1, "元日"),
    };
    const OfficialComparison c = CompareWithOfficial(days, listings);
    // A name repeated on one date is written once, as on 14 January, while different names are
    // kept, as on 11 February.
    EXPECT_EQ(rows_text(c), (std::vector<std::string>{
                        "missing 2019-1-14 |成人の日/",
                        "missing 2019-2-11 |建国記念の日/休日/",
                        "name 2019-5-6 振替休日@4/|休日/",
                        "extra 2019-6-1 会社創立記念日@2/創業者の日@3/|",
                    }));
    // Count works by rows: four official entries on two dates make 2 missing days.
    EXPECT_EQ(c.Count(Kind::kMissing), 2);
    EXPECT_EQ(c.Count(Kind::kExtra), 1);
    EXPECT_EQ(c.Count(Kind::kOtherName), 1);
}

TEST(CompareWithOfficial, OneNameInCommonIsEnough)
{
    // 振替休日 has no counterpart in the official list, but 休日 on the same date matches, so the date
    // gives no row.
    const RuleFile file("振替休日,5,d6,2019,2019\n休日,5,d6,2019,2019\n");
    HolidayListings listings(file);
    const OfficialComparison c = CompareWithOfficial({official(2019y / 5 / 6, "休日")}, listings);
    EXPECT_TRUE(c.rows.empty());
}

}  // namespace
}  // namespace twnalo
