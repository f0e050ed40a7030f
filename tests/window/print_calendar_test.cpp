// カレンダーを印刷: the year's page handed to the desktop's opener, here a
// stand-in xdg-open on PATH that records its arguments, and each failure
// shown with what it could not do.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar_page/page_html.h"
#include "calendar_page/year_page.h"
#include "settings/ini_file.h"
#include "platform/places.h"
#include "support/scoped_env.h"
#include "support/stand_in_opener.h"
#include "support/temp_dir.h"
#include "window/main_window.h"
#include "quiet_shell.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Each test gets its own opener, folder and window, on 2026, the year QuietShell starts with.
// Declaration order matters: dir_ and temporary_ are references into opener_, and settings_ builds
// its path from dir_, so opener_ has to stay first.
class PrintCalendarTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The rule file goes beside this path and has to be there before ListYear runs. The path
        // outlives the fixture, hence TearDown takes it back.
        SetAppExecutablePath(Utf8Path(dir_ / "TWNalo"));
        WriteFileBytes(dir_ / "Nalo_ja.csv", "元日,1,d1,1949,\n憲法記念日,5,d3,1949,\n");
        logic_.ListYear();
    }
    void TearDown() override { SetAppExecutablePath(std::nullopt); }

    StandInOpener opener_;
    const fs::path& dir_ = opener_.Folder();
    const fs::path& temporary_ = opener_.Temporary();
    const TIniFile settings_{Utf8Path(dir_ / "TWNalo.ini")};  // the page reads and writes none
    QuietShell shell_;
    MainWindowLogic logic_{shell_, settings_};
};

TEST_F(PrintCalendarTest, OpensThePageOfTheYearListed)
{
    logic_.Choose(MenuCommand::kPrintCalendar, 0);
    const std::vector<std::string> files = FileNames(temporary_);
    ASSERT_EQ(files.size(), 1u);
    const fs::path page = temporary_ / files[0];
    // The record ends the argument with a NUL, so equality also proves that the opener got the
    // path as one argument and nothing more.
    EXPECT_EQ(opener_.Recorded(), Utf8Path(page) + '\0');
    const std::vector<ListedHoliday> holidays = {{std::chrono::year{2026} / 1 / 1, "元日", 1},
                                                 {std::chrono::year{2026} / 5 / 3, "憲法記念日", 2}};
    EXPECT_EQ(ReadFileBytes(page), YearPageHtml(MakeYearPage(2026, holidays)));
    EXPECT_TRUE(shell_.boxes.empty());
}

TEST_F(PrintCalendarTest, EachFailureIsShown)
{
    {
        // This folder is never made, so no opener is found. The page has been written by then, and
        // the box names it for opening by hand.
        ScopedEnv path("PATH", (dir_ / "nothing").c_str());
        logic_.PrintCalendar();
        const std::vector<std::string> files = FileNames(temporary_);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(shell_.boxes, std::vector<std::string>{"カレンダーのページ " + PathAsShown(Utf8Path(temporary_ / files[0])) +
                                                   " を開けません。ブラウザーで開くと印刷できます。"});
    }
    shell_.boxes.clear();
    {
        // An opener that says it cannot open the page, as xdg-open without a browser.
        const StandInOpener refusing(3);
        // Set after refusing is built, so that the page goes to the fixture's folder, where the
        // counts before and after are taken.
        ScopedEnv tmpdir("TMPDIR", temporary_.c_str());
        const std::vector<std::string> before = FileNames(temporary_);
        logic_.PrintCalendar();
        std::vector<std::string> files = FileNames(temporary_);
        ASSERT_EQ(files.size(), before.size() + 1);
        // The folder still holds the first block's page, so the new one is known by the recorded
        // argument. Cutting the folder and its slash leaves the file name with the closing NUL,
        // which size() - 1 below drops.
        const std::string page = Utf8Path(temporary_ / refusing.Recorded().substr(temporary_.string().size() + 1));
        EXPECT_EQ(shell_.boxes, std::vector<std::string>{"カレンダーのページ " + PathAsShown(page.substr(0, page.size() - 1)) +
                                                   " を開けません。ブラウザーで開くと印刷できます。"});
    }
    shell_.boxes.clear();
    {
        const fs::path missing = dir_ / "missing";
        ScopedEnv tmpdir("TMPDIR", missing.c_str());
        logic_.PrintCalendar();
        EXPECT_EQ(shell_.boxes, std::vector<std::string>{PathAsShown(TemporaryFolder()) +
                                                   " にカレンダーのページを書き込めません。"});
        // Holds for the whole test: the first block found no opener, the second ran refusing, and
        // this one has no page to open.
        EXPECT_FALSE(opener_.Ran());
    }
}

}  // namespace
}  // namespace twnalo
