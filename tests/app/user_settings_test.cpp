// The window of a system-wide install: its program folder cannot be
// written, so its settings go to the user's own folder. The place is chosen
// once a run, so one program folder, read-only, and one user folder serve
// every test of this process.

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "window/settings_file.h"
#include "platform/message_box.h"
#include "platform/places.h"
#include "support/box_texts.h"
#include "support/temp_dir.h"
#include "words/application_title.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

// Lays out a program folder and a place for settings under one temporary root. The process learns
// of them in two ways: the path of the executable, and XDG_CONFIG_HOME in the environment. Both
// must be set before the first window is made.
class Install {
public:
    Install()
    {
        fs::create_directories(Program());
        // Written while the folder still has its write bits; after the chmod to 0555 below,
        // nothing more can be created in it. It is the one file a test may find there after a
        // window has closed.
        std::ofstream(Program() / "Nalo_ja.csv", std::ios::binary) << "NewYear,1,d1,1900,\r\n";
        ::chmod(Program().c_str(), 0555);
        ::setenv("XDG_CONFIG_HOME", (root_.path() / "config").c_str(), 1);
        // Only the path is given. No such executable is created, and the first test relies on that
        // when it lists the folder.
        SetAppExecutablePath((Program() / "TWNalo").string());
    }
    // The write bit comes back so that the entries can be removed. The body of a destructor runs
    // before the members are destroyed, so root_ still exists here and finds a writable folder
    // when its turn comes.
    ~Install() { ::chmod(Program().c_str(), 0755); }

    fs::path Program() const { return root_.path() / "usr/lib/twnalo"; }
    // Not created here, so that a test can tell whether a save made it.
    fs::path UserFolder() const { return root_.path() / "config/twnalo"; }

private:
    testing_support::TempDir root_;
};

const Install& TheInstall()
{
    // A local static is built on the first call and kept to the end of the process. SetUp makes
    // that call, so the environment is ready before the body of a test makes a window.
    static const Install install;
    return install;
}


class UserSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path user = TheInstall().UserFolder();
        // Entries cannot be removed from a folder without its write bit, so the bits come back
        // before the removal.
        if (fs::exists(user)) {
            ::chmod(user.c_str(), 0700);
        }
        // Takes away the parent too, so each test starts without even the config folder.
        fs::remove_all(user.parent_path());
        SetApplicationTitle(kApplicationTitle);
    }
    // Undoes the 0555 of the last test. Where no folder was made, chmod only returns an error,
    // which is not looked at.
    void TearDown() override
    {
        ::chmod(TheInstall().UserFolder().c_str(), 0700);
    }

    // A close that cannot save asks; the boxes answer キャンセル, the window kept.
    testing_support::BoxTexts boxes_;
    // A reference, so a box shown later in the test appears here as well. It must stay below
    // boxes_, since members are initialized in the order of their declaration.
    const std::vector<std::string>& messages_ = boxes_.Texts();

private:
};

TEST_F(UserSettingsTest, ClosedWindowReopensAtItsPlaceFromTheUsersFolder)
{
    const fs::path file = TheInstall().UserFolder() / "TWNalo.ini";
    QRect saved;
    {
        TfrmTWHoliday form;
        EXPECT_EQ(GetIniFile().FileName(), file.string());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.move(120, 80);
        form.resize(300, 400);
        // A move or a resize may take effect only through events, so they are processed before the
        // geometry is read.
        QApplication::processEvents();
        // The frame may be larger than the 300 by 400 asked for, as it includes the window's
        // decorations. The expected text is therefore built from what is read here.
        saved = form.frameGeometry();
        EXPECT_FALSE(fs::exists(TheInstall().UserFolder())) << "created by the first save, not before";
        ASSERT_TRUE(form.close());
    }
    EXPECT_EQ(testing_support::FileNames(TheInstall().Program()), std::vector<std::string>{"Nalo_ja.csv"});
    struct stat folder {};
    ASSERT_EQ(::stat(TheInstall().UserFolder().c_str(), &folder), 0);
    // The mask drops the file type from st_mode and keeps the nine permission bits.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    const std::string text = testing_support::ReadFileBytes(file);
    EXPECT_EQ(text, "[Window]\r\nLeft=" + std::to_string(saved.x()) + "\r\nTop=" + std::to_string(saved.y()) +
                        "\r\nWidth=" + std::to_string(saved.width()) +
                        "\r\nHeight=" + std::to_string(saved.height()) + "\r\n");

    TfrmTWHoliday again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QApplication::processEvents();
    EXPECT_EQ(again.frameGeometry(), saved);
    // A save that failed would have shown a box.
    EXPECT_TRUE(messages_.empty());
}

// A read-only TWNalo.ini beside the program, as an administrator may put
// one there, for as long as the test runs.
class ReadOnlyFileBeside {
public:
    // Opens the program folder to writing just long enough to create the file, so the window meets
    // a read-only file in a read-only folder.
    explicit ReadOnlyFileBeside(const std::string& text) : path_(TheInstall().Program() / "TWNalo.ini")
    {
        ::chmod(TheInstall().Program().c_str(), 0755);
        // The stream is a temporary: it is closed at the end of this statement, before the file
        // turns read-only.
        std::ofstream(path_, std::ios::binary) << text;
        ::chmod(path_.c_str(), 0444);
        ::chmod(TheInstall().Program().c_str(), 0555);
    }
    ~ReadOnlyFileBeside()
    {
        ::chmod(TheInstall().Program().c_str(), 0755);
        // Removing a file needs the write bit of its folder, not its own, so the 0444 can stay.
        fs::remove(path_);
        ::chmod(TheInstall().Program().c_str(), 0555);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST_F(UserSettingsTest, ReadOnlyFileBesideTheProgramIsReadUntilTheUsersFileHoldsASave)
{
    const std::string kept = "[Window]\r\nLeft=140\r\nTop=90\r\nWidth=320\r\nHeight=420\r\n";
    const ReadOnlyFileBeside beside(kept);
    QRect saved;
    {
        TfrmTWHoliday form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        EXPECT_EQ(form.frameGeometry(), QRect(140, 90, 320, 420));
        form.move(160, 100);
        QApplication::processEvents();
        saved = form.frameGeometry();
        ASSERT_TRUE(form.close());
    }
    EXPECT_EQ(testing_support::ReadFileBytes(beside.path()), kept) << "left as it was";
    EXPECT_TRUE(fs::exists(TheInstall().UserFolder() / "TWNalo.ini"));

    // The user's file holds the newer save: it is the one read now.
    TfrmTWHoliday again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QApplication::processEvents();
    EXPECT_EQ(again.frameGeometry(), saved);
    // Guards the check above: had the move to 160, 100 not taken effect, both files would give the
    // same place and either could have been read.
    EXPECT_NE(saved.topLeft(), QPoint(140, 90));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(UserSettingsTest, UsersFolderThatCannotBeWrittenKeepsTheWindowOpen)
{
    // Read-only by its bits: a save fails for root too.
    fs::create_directories(TheInstall().UserFolder());
    ::chmod(TheInstall().UserFolder().c_str(), 0555);
    TfrmTWHoliday form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // close() returns false when the window refuses the close event, as it does after the answer
    // キャンセル.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    const std::string file = (TheInstall().UserFolder() / "TWNalo.ini").string();
    EXPECT_EQ(messages_, std::vector<std::string>{file +
                                                  " に書き込めません。フォルダーがないか、フォルダーに書き込めません。\n"
                                                  "ウィンドウの位置と大きさを保存せずに閉じますか。"});
    // The failed save may leave no partly written file behind either.
    EXPECT_TRUE(testing_support::FileNames(TheInstall().UserFolder()).empty());
}

}  // namespace
}  // namespace twnalo
