// カレンダーを印刷: the year's page handed to the desktop's opener, here a
// stand-in xdg-open on PATH that records its arguments, and each failure
// shown with what it could not do.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "calendar_page/page_html.h"
#include "calendar_page/year_page.h"
#include "platform/message_box.h"
#include "platform/places.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "window/main_window.h"
#include "quiet_shell.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

class PrintCalendarTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetAppExecutablePath(Utf8Path(dir_.path() / "TWNalo"));
        fs::create_directories(dir_.path() / "bin");
        fs::create_directories(temporary_);
        WriteFileBytes(dir_.path() / "Nalo_ja.csv", "元日,1,d1,1949,\n憲法記念日,5,d3,1949,\n");
        std::ofstream(opener_) << "#!/bin/sh\n"
                                  "for a; do printf '%s\\0' \"$a\"; done > '" << record_.string() << ".part'\n"
                                  "/bin/mv '" << record_.string() << ".part' '" << record_.string() << "'\n";
        fs::permissions(opener_, fs::perms::owner_all);
        previous_ = SetMessageBoxHandler(
            [this](const std::string& text, const std::string&, std::uint32_t) { boxes_.push_back(text); });
        logic_.ListYear();
    }
    void TearDown() override
    {
        SetMessageBoxHandler(std::move(previous_));
        SetAppExecutablePath(std::nullopt);
    }

    // What the opener was handed, once it has run (it is not waited for).
    std::string recorded()
    {
        for (int i = 0; i < 1000 && !fs::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(record_) ? ReadFileBytes(record_) : "(the opener never ran)";
    }

    TempDir dir_;
    const fs::path temporary_ = dir_.path() / "tmp";
    const fs::path opener_ = dir_.path() / "bin" / "xdg-open";
    const fs::path record_ = dir_.path() / "record";
    ScopedEnv path_{"PATH", (dir_.path() / "bin").c_str()};
    ScopedEnv tmpdir_{"TMPDIR", temporary_.c_str()};
    QuietShell shell_;
    MainWindowLogic logic_{shell_};
    std::vector<std::string> boxes_;

private:
    MessageBoxHandler previous_;
};

TEST_F(PrintCalendarTest, OpensThePageOfTheYearListed)
{
    logic_.Choose(MenuCommand::kPrintCalendar, 0);
    const std::vector<std::string> files = FileNames(temporary_);
    ASSERT_EQ(files.size(), 1u);
    const fs::path page = temporary_ / files[0];
    EXPECT_EQ(recorded(), Utf8Path(page) + '\0');
    const std::vector<ListedHoliday> holidays = {{std::chrono::year{2026} / 1 / 1, "元日", 1},
                                                 {std::chrono::year{2026} / 5 / 3, "憲法記念日", 2}};
    EXPECT_EQ(ReadFileBytes(page), YearPageHtml(MakeYearPage(2026, holidays)));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(PrintCalendarTest, EachFailureIsShown)
{
    {
        ScopedEnv path("PATH", (dir_.path() / "nothing").c_str());
        logic_.PrintCalendar();
        const std::vector<std::string> files = FileNames(temporary_);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(boxes_, std::vector<std::string>{"カレンダーのページ " + PathAsShown(Utf8Path(temporary_ / files[0])) +
                                                   " を開けません。ブラウザーで開くと印刷できます。"});
    }
    boxes_.clear();
    {
        const fs::path missing = dir_.path() / "missing";
        ScopedEnv tmpdir("TMPDIR", missing.c_str());
        logic_.PrintCalendar();
        EXPECT_EQ(boxes_, std::vector<std::string>{PathAsShown(TemporaryFolder()) +
                                                   " にカレンダーのページを書き込めません。"});
        EXPECT_FALSE(fs::exists(record_));
    }
}

}  // namespace
}  // namespace twnalo
