// The page written to the temporary folder and handed to the desktop's
// opener, here a stand-in xdg-open on PATH that records its arguments.

#include "calendar_page/open_year_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar_page/page_html.h"
#include "platform/open_document.h"
#include "support/scoped_env.h"
#include "support/stand_in_opener.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::ScopedEnv;

class OpenYearPageTest : public ::testing::Test {
protected:
    twnalo::testing_support::StandInOpener opener_;
    const fs::path& dir_ = opener_.Folder();
    const fs::path& temporary_ = opener_.Temporary();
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
    EXPECT_EQ(opener_.Recorded(), path.string() + '\0');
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
    EXPECT_EQ(opener_.Recorded(), path.string() + '\0');
    for (const char* made : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(fs::exists(made)) << made;
        EXPECT_FALSE(fs::exists(temporary_ / made)) << made;
    }
}

TEST_F(OpenYearPageTest, FailuresAreToldApart)
{
    {
        // No opener on PATH: the page is written all the same, to name it.
        ScopedEnv path("PATH", (dir_ / "nothing").c_str());
        const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
        ASSERT_TRUE(opened.path);
        EXPECT_TRUE(fs::exists(*opened.path));
        EXPECT_FALSE(opened.opened);
    }
    {
        // An opener that cannot be run is none.
        fs::permissions(opener_.Opener(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(twnalo::OpenDocument((temporary_ / "x.html").string()));
        fs::permissions(opener_.Opener(), fs::perms::owner_all);
    }
    {
        ScopedEnv tmpdir("TMPDIR", (dir_ / "missing").c_str());
        const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
        EXPECT_FALSE(opened.path);
        EXPECT_FALSE(opened.opened);
        EXPECT_FALSE(opener_.Ran());
    }
    {
        // xdg-open with no program for the file: "no method available".
        const twnalo::testing_support::StandInOpener refusing(3);
        const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
        ASSERT_TRUE(opened.path);
        EXPECT_FALSE(opened.opened);
        EXPECT_EQ(refusing.Recorded(), *opened.path + '\0');
    }
}

// An opener that stays (a browser run in the foreground) is no failure: the
// print returns while it runs on, and fails only should it fail in time.
TEST_F(OpenYearPageTest, AnOpenerStillRunningAfterAMomentIsTakenAsOpening)
{
    std::ofstream(opener_.Opener(), std::ios::trunc) << "#!/bin/sh\nexec /bin/sleep 5\n";
    const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
    EXPECT_TRUE(opened.opened);
}

// Each print removes the pages of runs that have ended, and nothing else.
TEST_F(OpenYearPageTest, PagesOfEarlierRunsAreRemoved)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child);
    const std::string running = std::to_string(::getpid());
    const std::vector<std::string> removed = {"twnalo-2026-" + ended + "-a1B2c3.html",
                                              "twnalo-1999-" + ended + "-zZ9yY8.html"};
    const std::vector<std::string> kept = {
        "twnalo-2026-" + running + "-a1B2c3.html",  // this run's
        "twnalo-2026-" + ended + "-a1B2c3.htm",     // another extension
        "twnalo-notes-" + ended + "-a1B2c3.html",   // no stem of ours
        "twnalo-20261-" + ended + "-a1B2c3.html",
        "twnalo-2026-" + ended + ".html",            // no unique part
        "twnalo-2026-x" + ended + "-a1B2c3.html",    // no process id
        "twnalo-2026-" + ended + "-a1.2c3.html",
        "notes.html",
    };
    for (const std::string& name : removed) {
        twnalo::testing_support::WriteFileBytes(temporary_ / name, "page");
    }
    for (const std::string& name : kept) {
        twnalo::testing_support::WriteFileBytes(temporary_ / name, "kept");
    }
    // No regular file: a folder, and a link to a file elsewhere.
    fs::create_directory(temporary_ / ("twnalo-2026-" + ended + "-folder.html"));
    twnalo::testing_support::WriteFileBytes(dir_ / "target", "target");
    fs::create_symlink(dir_ / "target", temporary_ / ("twnalo-2026-" + ended + "-link00.html"));

    const twnalo::OpenedYearPage opened = twnalo::OpenYearPage(2026, {});
    ASSERT_TRUE(opened.path);
    for (const std::string& name : removed) {
        EXPECT_FALSE(fs::exists(temporary_ / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(ReadFileBytes(temporary_ / name), "kept") << name;
    }
    EXPECT_TRUE(fs::is_directory(temporary_ / ("twnalo-2026-" + ended + "-folder.html")));
    EXPECT_TRUE(fs::is_symlink(temporary_ / ("twnalo-2026-" + ended + "-link00.html")));
    EXPECT_EQ(ReadFileBytes(dir_ / "target"), "target");
    EXPECT_TRUE(fs::exists(*opened.path)) << "the new page stays";
}

}  // namespace
