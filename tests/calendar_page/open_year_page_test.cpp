// The page written to the temporary folder and handed to the desktop's
// opener, here a stand-in xdg-open on PATH that records its arguments.

#include "calendar_page/open_year_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "calendar_page/page_html.h"
#include "platform/open_document.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::ScopedEnv;
using twnalo::testing_support::TempDir;

class OpenYearPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir_.path() / "bin");
        fs::create_directories(temporary_);
        // Its arguments, each ended by a NUL, in a file that appears whole.
        std::ofstream(opener_) << "#!/bin/sh\n"
                                  "for a; do printf '%s\\0' \"$a\"; done > '" << record_.string() << ".part'\n"
                                  "/bin/mv '" << record_.string() << ".part' '" << record_.string() << "'\n";
        fs::permissions(opener_, fs::perms::owner_all);
    }

    // What the opener was handed, once it has run (it runs on its own, not
    // waited for).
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
};

TEST_F(OpenYearPageTest, WritesThePageToANewFileAndHandsItsPathOverAlone)
{
    const std::vector<twnalo::ListedHoliday> holidays = {
        {std::chrono::year{2026} / 1 / 1, "元日", 1}};
    const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, holidays);
    ASSERT_TRUE(opened.path);
    EXPECT_TRUE(opened.opened);
    const fs::path path = *opened.path;
    EXPECT_EQ(path.parent_path(), temporary_);
    EXPECT_EQ(path.filename().string().rfind("twnalo-2026-", 0), 0u);
    EXPECT_EQ(path.extension(), ".html");
    EXPECT_EQ(ReadFileBytes(path), twnalo::YearPageHtml(twnalo::MakeYearPage(2026, holidays)));
    EXPECT_EQ(recorded(), path.string() + '\0');
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);  // the user's alone

    // A second page is a file of its own: the first may still be open.
    const twnalo::OpenedYearPage again = twnalo::OpenYearPage(2026, holidays);
    ASSERT_TRUE(again.path);
    EXPECT_NE(*again.path, *opened.path);
}

TEST_F(OpenYearPageTest, APathIsOneArgumentWhateverItHolds)
{
    const fs::path path = temporary_ / "a b; touch pwned $(touch pwned2) `touch pwned3` 'q\" \\.html";
    std::ofstream(path) << "x";
    ASSERT_TRUE(twnalo::OpenDocument(path.string()));
    EXPECT_EQ(recorded(), path.string() + '\0');
    for (const char* made : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(fs::exists(made)) << made;
        EXPECT_FALSE(fs::exists(temporary_ / made)) << made;
    }
}

TEST_F(OpenYearPageTest, FailuresAreToldApart)
{
    {
        // No opener on PATH: the page is written all the same, to name it.
        ScopedEnv path("PATH", (dir_.path() / "nothing").c_str());
        const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
        ASSERT_TRUE(opened.path);
        EXPECT_TRUE(fs::exists(*opened.path));
        EXPECT_FALSE(opened.opened);
    }
    {
        // An opener that cannot be run is none.
        fs::permissions(opener_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(twnalo::OpenDocument((temporary_ / "x.html").string()));
        fs::permissions(opener_, fs::perms::owner_all);
    }
    {
        ScopedEnv tmpdir("TMPDIR", (dir_.path() / "missing").c_str());
        const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
        EXPECT_FALSE(opened.path);
        EXPECT_FALSE(opened.opened);
        EXPECT_FALSE(fs::exists(record_));
    }
}

}  // namespace
