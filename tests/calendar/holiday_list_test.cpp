#include "calendar/holiday_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/message_box.h"
#include "support/failing_buffer.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Records what the listing does to the list and every message, in one log,
// so the order of rows and messages shows.
class Recorder : public CountedUpdateList, public MessageSink {
public:
    Log log;

    void Clear() override { log.push_back("clear"); }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        log.push_back("row " + date_text + " " + name);
    }
    void ShowMessage(const std::string& text, std::uint32_t flags) override
    {
        log.push_back("message " + std::to_string(flags) + " " + text);
    }

protected:
    void SuspendDrawing() override { log.push_back("suspend"); }
    void ResumeDrawing() override { log.push_back("redraw"); }
};

// The date text follows the user's locale; the tests fix it.
class HolidayListTest : public testing::Test {
protected:
    void SetUp() override { ::setenv("LC_ALL", "C", 1); }
};

Log listed(const std::string& text, std::int32_t year = 2003)
{
    Recorder r;
    std::istringstream in(text);
    ListHolidaysFromStream(in, year, r, r);
    EXPECT_EQ(r.UpdateDepth(), 0);
    return r.log;
}

Log framed(Log inner)
{
    inner.insert(inner.begin(), {"suspend", "clear"});
    inner.push_back("redraw");
    return inner;
}

std::string bad_line(int n)
{
    return "message 16 祝日定義ファイル " + std::to_string(n) + " 行の祝日定義に誤りがありました。";
}

const std::string kMarine = "row 2003/07/21(Mon) Marine";    // A,7,w3d2,2003,
const std::string kNewYear = "row 2003/01/01(Wed) NewYear";  // NewYear,1,d1,1948,

TEST_F(HolidayListTest, ReadsTheTextAsTheDefinitionFileIsRead)
{
    struct Case {
        const char* what;
        std::string text;
        Log inner;  // between clearing and redrawing
    };
    const Case cases[] = {
        {"LF line ends", "Marine,7,w3d2,2003,\nNewYear,1,d1,1948,\n", {kMarine, kNewYear}},
        {"CR LF line ends", "Marine,7,w3d2,2003,\r\nNewYear,1,d1,1948,\r\n", {kMarine, kNewYear}},
        {"CR inside a line is dropped", "Mar\rine,7,w3d2,20\r03,\r\n", {kMarine}},
        {"CR alone ends no line: one line, line 1", "bad\rbad\rbad\r", {bad_line(1)}},
        {"last line without LF", "Marine,7,w3d2,2003,\nNewYear,1,d1,1948,", {kMarine, kNewYear}},
        {"trailing empty lines give nothing", "Marine,7,w3d2,2003,\n\n\r\n\n", {kMarine}},
        {"Ctrl-Z as the last byte", "Marine,7,w3d2,2003,\n\x1A", {kMarine}},
        {"nothing after Ctrl-Z is read", "Marine,7,w3d2,2003,\n\x1A" "NewYear,1,d1,1948,\nbad\n", {kMarine}},
        {"Ctrl-Z ends a line", "Marine,7,w3d2,2003,\x1A" "1999\n", {kMarine}},
        {"line 4 after two comments and an empty line", "# one\n#two\n\nbad\n", {bad_line(4)}},
        {"two bad lines, in order, good lines around",
         "Marine,7,w3d2,2003,\nbad\nNewYear,1,d1,1948,\n#\nbad,1\nMarine,7,w3d2,2003,",
         {kMarine, bad_line(2), kNewYear, bad_line(5), kMarine}},
        {"blank before # and the full-width number sign are definitions",
         " #A,1,d1,2003,\n＃B,1,d2,2003,\n\x81\x94" "C,1,d3,2003,\n",
         {"row 2003/01/01(Wed)  #A", "row 2003/01/02(Thu) ＃B", "row 2003/01/03(Fri) ＃C"}},
        {"a line of blanks is a definition", "   \n", {bad_line(1)}},
        {"duplicates and out-of-order lines keep file order",
         "Marine,7,w3d2,2003,\nNewYear,1,d1,1948,\nMarine,7,w3d2,2003,\n", {kMarine, kNewYear, kMarine}},
        {"code page 932 name shown as UTF-8", "\x8a\x43\x82\xcc\x93\xfa,7,w3d2,2003,", {"row 2003/07/21(Mon) 海の日"}},
        {"UTF-8 name shown as it stands", "海の日,7,w3d2,2003,", {"row 2003/07/21(Mon) 海の日"}},
        {"empty file clears the list", "", {}},
        {"only comments and empty lines", "# a\n\n#b\r\n", {}},
        {"no line holds this year", "Old,1,d15,1948,1999\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(c.text), framed(c.inner));
    }
}

TEST_F(HolidayListTest, ConversionErrorKeepsEarlierRowsReadsNothingLaterAndClosesTheBracket)
{
    Recorder r;
    std::istringstream in("Marine,7,w3d2,2003,\nbad\nFeb30,2,d30,2003,\nNewYear,1,d1,1948,\n");
    try {
        ListHolidaysFromStream(in, 2003, r, r);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "日付に変換できない値が渡されました");
    }
    EXPECT_EQ(r.log, framed({kMarine, bad_line(2)}));
    EXPECT_EQ(r.UpdateDepth(), 0);
    const std::string unread(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(unread, "NewYear,1,d1,1948,\n");

    // A later listing that meets no such line lists in full.
    r.log.clear();
    std::istringstream again("Marine,7,w3d2,2003,\nNewYear,1,d1,1948,\n");
    ListHolidaysFromStream(again, 2003, r, r);
    EXPECT_EQ(r.log, framed({kMarine, kNewYear}));
}

TEST_F(HolidayListTest, NestedBracketsRedrawOnceAtTheOutermostEnd)
{
    Recorder r;
    {
        const UpdateGuard outer(r);
        std::istringstream in("Marine,7,w3d2,2003,\nFeb30,2,d30,2003,\n");
        EXPECT_THROW(ListHolidaysFromStream(in, 2003, r, r), EConvertError);
        EXPECT_EQ(r.UpdateDepth(), 1);
    }
    EXPECT_EQ(r.log, framed({kMarine}));
}

using testing_support::FailingBuffer;

TEST_F(HolidayListTest, ReadErrorCountsAsTheEndWithoutMessage)
{
    FailingBuffer buffer("Marine,7,w3d2,2003,\nNewYear,1,d1,1948,");
    std::istream in(&buffer);
    Recorder r;
    ListHolidaysFromStream(in, 2003, r, r);
    EXPECT_EQ(r.log, framed({kMarine, kNewYear}));
}

TEST_F(HolidayListTest, DateTextFollowsTheUsersLocale)
{
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(listed("\x8a\x43\x82\xcc\x93\xfa,7,w3d2,2003,\n"), framed({"row 2003/07/21(月) 海の日"}))
        << "is the ja_JP.UTF-8 locale generated? (scripts/setup.sh)";
}

TEST(CountedUpdateListDeathTest, EndWithoutBeginIsAnAssertion)
{
    Recorder r;
    EXPECT_EXIT(r.EndUpdate(), testing::ExitedWithCode(3), "Assertion failed: depth_ > 0");
}

using testing_support::TempDir;

TEST_F(HolidayListTest, FileThatCannotBeOpenedLeavesTheListAsItWas)
{
    const TempDir dir;
    const fs::path good = dir.write("Nalo_ja.csv", "Marine,7,w3d2,2003,\r\n");
    fs::create_directory(dir.path() / "folder.csv");
    struct Case {
        const char* what;
        fs::path path;
    };
    const Case cases[] = {
        {"absent", dir.path() / "absent.csv"},
        {"a folder", dir.path() / "folder.csv"},
        {"below a file", good / "Nalo_ja.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        EXPECT_TRUE(ListHolidaysFromFile(good, 2003, r, r));
        r.log.clear();
        EXPECT_FALSE(ListHolidaysFromFile(c.path, 2004, r, r));
        EXPECT_EQ(r.log, Log{"message 16 祝日定義ファイルが存在しません。"});
        EXPECT_EQ(r.UpdateDepth(), 0);
    }
}

// The window's side of a listing: the year control, and otherwise the defaults.
class Host : public HolidayListHost {
public:
    Host(std::int16_t year, std::string exe) : year_(year), exe_(std::move(exe)) {}
    std::int16_t Year() const override { return year_; }
    std::string ExecutablePath() const override { return exe_; }

private:
    std::int16_t year_;
    std::string exe_;
};

TEST_F(HolidayListTest, ListingReadsTheFileBesideTheExecutableAndShowsAppMessages)
{
    const TempDir dir;
    dir.write("Nalo_ja.csv", "NewYear,1,d1,1948,\nbad\n");
    fs::create_directory(dir.path() / "sub");
    dir.write("sub/Nalo_ja.csv", "Marine,7,w3d2,2003,\n");

    Log shown;
    SetApplicationTitle(kApplicationTitle);
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](const std::string& text, const std::string& caption, std::uint32_t flags) {
            shown.push_back(caption + " " + std::to_string(flags) + " " + text);
        });

    Recorder r;
    Host beside_exe(2003, (dir.path() / "TWNalo").string());
    ListHolidays(beside_exe, r);
    Host in_sub(2003, (dir.path() / "sub" / "TWNalo").string());
    ListHolidays(in_sub, r);
    Host no_file(2003, (dir.path() / "nowhere" / "TWNalo").string());
    ListHolidays(no_file, r);

    SetMessageBoxHandler(previous);
    EXPECT_EQ(r.log, (Log{"suspend", "clear", kNewYear, "redraw", "suspend", "clear", kMarine, "redraw"}));
    EXPECT_EQ(shown, (Log{"Tarnwick/Holiday Ver.1.0 16 祝日定義ファイル 2 行の祝日定義に誤りがありました。",
                          "Tarnwick/Holiday Ver.1.0 16 祝日定義ファイルが存在しません。"}));
}

}  // namespace
}  // namespace twnalo
