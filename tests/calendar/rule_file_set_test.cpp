/*
 * Checks how several rule files are read as one set and turned into holidays. Each test writes
 * small files to a temporary folder, passes their paths to RuleFileSet::Read and then inspects the
 * set or lists its years. The set is used only after an assertion that it exists, since one
 * unreadable file leaves it empty.
 */
#include "calendar/rule_file_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace twnalo {
namespace {

using namespace std::chrono;
using Kind = RuleFileNote::Kind;

class RuleFileSetTest : public ::testing::Test {
protected:
    // A rule file of text in the test's folder; its path.
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = (dir_.path() / name).string();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a caller reads the path; binary mode keeps \n from becoming CR LF on Windows.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static RuleFileSetRead read(const std::vector<RuleFilePath>& paths)
    {
        return RuleFileSet::Read(paths, NameField::kFirst, true);
    }

    testing_support::TempDir dir_;
};

TEST_F(RuleFileSetTest, NotesWhatItMetInOrderAndMakesNoSetWhenAFileCannotBeRead)
{
    const std::string main = write("main.csv", "元日,1,d1,1949,\n");
    const std::string lenient = write("lenient.csv", "A,3,EQX,1948,\n");
    const std::vector<RuleFilePath> paths = {
        {main, "main"}, {lenient, "lenient"}, {main, "again"}, {write("also.csv", "元日,1,d1,1949,\n"), "also"},
        {(dir_.path() / "missing.csv").string(), "missing"}};
    // The missing path is left out here. also.csv repeats the text of main.csv under another path
    // and still counts, while the second main.csv does not: three sources from four paths.
    const RuleFileSetRead all = read({paths[0], paths[1], paths[2], paths[3]});
    ASSERT_TRUE(all.set);
    EXPECT_EQ(all.set->Sources().size(), 3u);
    EXPECT_TRUE(all.set->Sources()[1].added);
    ASSERT_EQ(all.notes.size(), 2u);
    // A note's path is an index into the list passed to Read: 1 is lenient.csv, 2 the repeated
    // main.csv, 4 the missing file.
    EXPECT_EQ(all.notes[0].path, 1u);
    EXPECT_NE(all.notes[0].kind, Kind::kReadAlready);
    EXPECT_EQ(all.notes[1].kind, Kind::kReadAlready);
    EXPECT_EQ(all.notes[1].path, 2u);

    const RuleFileSetRead missing = read(paths);
    EXPECT_FALSE(missing.set);
    // The notes made before the failure survive it: the two above, then the missing file.
    ASSERT_EQ(missing.notes.size(), 3u);
    EXPECT_EQ(missing.notes[2].kind, Kind::kCannotRead);
    EXPECT_EQ(missing.notes[2].read, FileRead::kMissing);
    EXPECT_EQ(missing.notes[2].path, 4u);
}

TEST_F(RuleFileSetTest, ListsTheMainFileFirstAndKeepsEachProblemOnce)
{
    // Line 2 is malformed in every year; line 3 names a day that no year
    // has, and each year's listing ends there.
    const std::string main = write("main.csv", "元日,1,d1,1949,\nbad line\n閏日,2,d30,1949,\n");
    const std::string added = write("added.csv", "元日,1,d1,1949,\n");
    const RuleFileSetRead read = RuleFileSet::Read({{main, "main"}, {added, "added"}}, NameField::kFirst, false);
    ASSERT_TRUE(read.set);

    const std::vector<ListedHoliday> on_day =
        HolidaysOnDate(read.set->ListYear(2026), year{2026} / January / 1);
    ASSERT_EQ(on_day.size(), 2u);
    EXPECT_EQ(on_day[0].line_number, 1);

    YearLister lister(*read.set);
    EXPECT_EQ(lister.List(2025).size(), 2u);
    lister.List(2026);
    lister.List(2025);
    const std::vector<RuleFileProblem>& problems = lister.Problems();
    // The malformed line is kept once over three listings, and the impossible day once for each of
    // 2025 and 2026; listing 2025 again adds nothing, so 1 + 2 = 3.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(std::get<BadHolidayLine>(problems[0].what).line_number, 2);
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& day = std::get<HolidayListing::NoSuchDay>(problems[i].what);
        EXPECT_EQ(problems[i].source, &read.set->Sources()[0]);
        EXPECT_EQ(day.line_number, 3);
        EXPECT_EQ(day.year, 2024 + i);
    }
}

TEST_F(RuleFileSetTest, CoveredDaysListEveryCoveredYearAndMakeTheirWorkingDays)
{
    const std::string main = write("main.csv", "元日,1,d1,1949,\n");
    const RuleFileSetRead read = RuleFileSet::Read({{main, "main"}}, NameField::kFirst, false);
    ASSERT_TRUE(read.set);
    const CoveredDays days = CoverDays(*read.set, WeekdaySet{});
    // One 元日 a year from 1949 to 2099 makes 151.
    EXPECT_EQ(days.holidays.size(), 2099u - 1949u + 1u);
    EXPECT_TRUE(days.problems.empty());
    EXPECT_FALSE(days.calendar.Classify(year{2026} / January / 1).workday);
    // 3 January 2026 is a Saturday, but with an empty WeekdaySet it stays a working day.
    EXPECT_TRUE(days.calendar.Classify(year{2026} / January / 3).workday);
}

}  // namespace
}  // namespace twnalo
