/*
 * Checks how a year's listing drives the list view, which reasons it keeps for the rows, and how a
 * position becomes a year. Each listing test writes a rule file into a temporary folder and runs
 * WindowListing on it with a RecordingList, which is passed twice: once as the view and once as
 * the update bracket. Rows, boxes and bracket calls thus land in one log that is compared whole.
 * The reasons are then asked of the WindowListing itself, by row index, and belong to the last
 * listing that could read its file.
 */
#include "window/window_listing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calendar/rule_file.h"
#include "platform/exception.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;
using Log = std::vector<std::string>;

// A list that writes down what is done to it, its bracket and the message
// boxes shown meanwhile, in one log: the order between them is what matters.
class RecordingList : public HolidayListView, public ListUpdateBracket {
public:
    void BeginUpdate() override { log.push_back("begin"); }
    void EndUpdate() override { log.push_back("end"); }
    void ClearRows() override { log.push_back("clear"); }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        log.push_back("row " + date_text + " " + name);
    }
    void ShowMessage(const std::string& text, std::uint32_t flags) override
    {
        log.push_back("box " + std::to_string(flags) + ": " + text);
        // Runs inside ShowMessage, so while the listing is still under way: a test can look at the
        // WindowListing as a user could with the box open.
        if (on_box) {
            on_box();
        }
    }

    Log log;
    std::function<void()> on_box;  // what the user does while a box shows
};

class WindowListingTest : public testing::Test {
protected:
    // Weekday names that do not hang on the machine's locales.
    const ScopedEnv locale_{"LC_ALL", "C"};
    const TempDir dir_{"twnalo-window"};
    const std::string file_ = (dir_.path() / "Nalo_ja.csv").string();
};

TEST_F(WindowListingTest, RowsAndMessagesComeInTheOrderOfTheirLines)
{
    struct Case {
        const char* what;
        std::string text;
        Log log;
        const char* error;  // the EConvertError thrown after the log, if any
    };
    // A line holds name, month, day rule, first year and last year. In 2003 w2d2 is the second
    // Monday of January, the 13th, and a rule that ended in 1999 gives no row. 31 April stops the
    // listing with an error: the row before it stays, the equinox after it is not reached, and
    // "end" is still logged, or drawing would stay suspended.
    const Case cases[] = {
        {"rows in file order", "春分の日,3,eqx,1949,\n元日,1,d1,1949,\n",
         {"begin", "clear", "row 2003/03/21(Fri) 春分の日", "row 2003/01/01(Wed) 元日", "end"}, nullptr},
        {"a bad line between rows", "# one\n元日,1,d1,1949,\nno rule here\n成人の日,1,w2d2,2000,\n",
         {"begin", "clear", "row 2003/01/01(Wed) 元日", "box 16: 祝日定義ファイル 3 行の祝日定義に誤りがありました。",
          "row 2003/01/13(Mon) 成人の日", "end"},
         nullptr},
        {"no row this year", "旧,1,d15,1948,1999\n", {"begin", "clear", "end"}, nullptr},
        {"a day that does not exist ends the listing after the redraw",
         "元日,1,d1,1900,\nx,4,d31,1900,\n春分の日,3,eqx,1900,\n",
         {"begin", "clear", "row 2003/01/01(Wed) 元日", "end"}, "日付に変換できない値が渡されました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.write("Nalo_ja.csv", c.text);
        RecordingList list;
        WindowListing listing;
        if (c.error != nullptr) {
            try {
                listing.ListYear(2003, file_, list, list);
                ADD_FAILURE() << "no EConvertError";
            } catch (const EConvertError& error) {
                EXPECT_EQ(error.Message(), c.error);
            }
        } else {
            listing.ListYear(2003, file_, list, list);
        }
        // Compared after the throw too, which is how the closing "end" of the failing case is
        // proved.
        EXPECT_EQ(list.log, c.log);
    }
}

TEST_F(WindowListingTest, FileThatCannotBeReadIsReportedAndTheRowsStay)
{
    dir_.write("Nalo_ja.csv", "元日,1,d1,1949,\n");
    RecordingList list;
    WindowListing listing;
    // Gives the one row that has to outlast the failures below. The log is then cleared, so that
    // it holds nothing of this listing.
    listing.ListYear(2003, file_, list, list);
    list.log.clear();

    // Past the bound by one byte, and sparse: nothing of it is ever written.
    const std::filesystem::path huge = dir_.write("huge.csv", "");
    // 24577 bytes, the smallest size that is refused.
    std::filesystem::resize_file(huge, kMaxHolidayFileBytes + 1);
    std::filesystem::create_directory(dir_.path() / "folder.csv");
    struct Case {
        const char* what;
        std::filesystem::path path;
        const char* box;
    };
    const Case cases[] = {
        {"absent", dir_.path() / "absent.csv", "box 16: 祝日定義ファイルが存在しません。"},
        {"a folder", dir_.path() / "folder.csv", "box 16: 祝日定義ファイルが存在しません。"},
        {"larger than the bound", huge,
         "box 16: 祝日定義ファイルが大きすぎます。読み込めるのは 24 KiB (24576 バイト) までです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.log.clear();
        listing.ListYear(2004, c.path.string(), list, list);
        // The box alone, without "begin" or "clear": the file is found unreadable before the list
        // is touched.
        EXPECT_EQ(list.log, Log{c.box});
        ASSERT_EQ(listing.RowCount(), 1u);
        // Still the 2003 listing's reason, although 2004 was asked for: rows and reasons stay
        // together when a file fails.
        EXPECT_EQ(listing.Reason(0), "Nalo_ja.csv 1 行: 元日,1,d1,1949,\n1月1日、1949年から毎年");
    }
}

TEST_F(WindowListingTest, EachRowHasItsReason)
{
    dir_.write("Nalo_ja.csv", "# rules\r\n憲法記念日,5,d3,1949,\r\nみどりの日,5,d4,2007,\r\nこどもの日,5,d5,1949,\r\n"
                              "振替休日,5,d6,2026,2026,Substitute Holiday\r\n");
    RecordingList list;
    WindowListing listing;
    listing.ListYear(2026, file_, list, list);
    ASSERT_EQ(listing.RowCount(), 4u);
    EXPECT_EQ(listing.Reason(0), "Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,\n5月3日、1949年から毎年");
    const std::string substitute =
        "Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday\n5月6日、2026年のみ\n"
        "憲法記念日 (5月3日 日曜日) の振替休日";
    EXPECT_EQ(listing.Reason(3), substitute);
    // The same text as Reason(3), cut at its line breaks, one menu item a line.
    EXPECT_EQ(listing.ReasonMenuItems(3),
              (std::vector<std::string>{"Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday",
                                        "5月6日、2026年のみ", "憲法記念日 (5月3日 日曜日) の振替休日"}));
}

TEST_F(WindowListingTest, MenuItemsKeepAmpersandsAndTabsAsText)
{
    dir_.write("Nalo_ja.csv", "A&B\tday,1,d1,1949,\n");
    RecordingList list;
    WindowListing listing;
    listing.ListYear(2003, file_, list, list);
    ASSERT_EQ(listing.RowCount(), 1u);
    // In a Windows menu a single & marks the access key and a tab starts the shortcut column, so &
    // is doubled and the tab becomes a space.
    EXPECT_EQ(listing.ReasonMenuItems(0),
              (std::vector<std::string>{"Nalo_ja.csv 1 行: A&&B day,1,d1,1949,", "1月1日、1949年から毎年"}));
}

TEST_F(WindowListingTest, RowsListedBeforeABoxHaveTheirReasonWhileItShows)
{
    dir_.write("Nalo_ja.csv", "元日,1,d1,1949,\nbad\n");
    RecordingList list;
    WindowListing listing;
    std::vector<std::string> seen;
    // A failed ASSERT leaves only this lambda; seen then stays empty and the last check fails as
    // well.
    list.on_box = [&] {
        ASSERT_EQ(listing.RowCount(), 1u);
        seen.push_back(listing.Reason(0));
    };
    listing.ListYear(2003, file_, list, list);
    EXPECT_EQ(seen, Log{"Nalo_ja.csv 1 行: 元日,1,d1,1949,\n1月1日、1949年から毎年"});
}

TEST(YearOfPosition, TakesTheLowerSixteenBits)
{
    struct Case {
        int position;
        int year;
    };
    // The lower half is read as a signed number: 65536 + 2003 leaves 2003, and 40000 becomes 40000
    // - 65536 = -25536.
    const Case cases[] = {{2003, 2003}, {65536 + 2003, 2003}, {40000, -25536}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(YearOfPosition(c.position), c.year);
    }
}

}  // namespace
}  // namespace twnalo
