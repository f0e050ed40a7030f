// The window of an install whose settings file beside the program cannot be
// written (Program Files): its settings go to %APPDATA%\twnalo. The place is chosen once a
// run, so these cases run in a process of their own, with the program folder
// that tests/win32/run_window_tests.sh made read-only for them
// (TWNALO_READONLY_PROGRAM) and APPDATA pointed at a folder of the test.

#include "win32/main_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/places.h"
#include "support/box_texts.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"
#include "window/settings_file.h"
#include "words/application_title.h"

#include <windows.h>

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using testing_support::FileNames;
using testing_support::ReadFileBytes;
using testing_support::Utf8Path;

class Install {
public:
    Install()
    {
        if (const wchar_t* program = ::_wgetenv(L"TWNALO_READONLY_PROGRAM")) {
            program_ = program;
            ::_wputenv_s(L"APPDATA", root_.path().wstring().c_str());
            SetAppExecutablePath(Utf8FromWide((program_ / L"TWNalo.exe").wstring()));
        }
    }

    bool Present() const { return !program_.empty(); }
    const fs::path& Program() const { return program_; }
    fs::path UserFolder() const { return root_.path() / "twnalo"; }

private:
    testing_support::TempDir root_{"twnalo-appdata"};
    fs::path program_;
};

const Install& TheInstall()
{
    static const Install install;
    return install;
}




RECT WindowRect(const TfrmTWHoliday& form)
{
    RECT rect{};
    ::GetWindowRect(form.Handle(), &rect);
    return rect;
}

void Pump()
{
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool Close(TfrmTWHoliday& form)
{
    ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    Pump();
    return !form.IsOpen();
}

class UserSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!TheInstall().Present()) {
            GTEST_SKIP() << "needs the read-only program folder of run_window_tests.sh";
        }
        ASSERT_FALSE(FileCanBeWritten(Utf8Path(TheInstall().Program() / "TWNalo.ini")));
        fs::permissions(TheInstall().UserFolder(), fs::perms::owner_all, fs::perm_options::add, ignored_);
        fs::remove_all(TheInstall().UserFolder());
        SetApplicationTitle(kApplicationTitle);
    }
    // A close that cannot save asks; the boxes answer キャンセル, the window kept.
    testing_support::BoxTexts boxes_;
    const std::vector<std::string>& messages_ = boxes_.Texts();

private:
    std::error_code ignored_;
};

TEST_F(UserSettingsTest, ClosedWindowReopensAtItsPlaceFromTheUsersFolder)
{
    const fs::path file = TheInstall().UserFolder() / "TWNalo.ini";
    RECT saved{};
    {
        TfrmTWHoliday form;
        EXPECT_EQ(GetIniFile().FileName(), Utf8Path(file));
        form.Show(SW_SHOWNORMAL);
        Pump();
        // The read-only file beside the program, while the user's folder
        // holds no file yet.
        const RECT first = WindowRect(form);
        EXPECT_EQ(first.left, 140);
        EXPECT_EQ(first.top, 90);
        EXPECT_EQ(first.right - first.left, 320);
        EXPECT_EQ(first.bottom - first.top, 420);
        ::SetWindowPos(form.Handle(), nullptr, 120, 80, 300, 400, SWP_NOZORDER);
        Pump();
        saved = WindowRect(form);
        EXPECT_FALSE(fs::exists(TheInstall().UserFolder())) << "created by the first save, not before";
        ASSERT_TRUE(Close(form));
    }
    EXPECT_EQ(FileNames(TheInstall().Program()), (std::vector<std::string>{"Nalo_ja.csv", "TWNalo.ini"}));
    EXPECT_EQ(ReadFileBytes(TheInstall().Program() / "TWNalo.ini"),
              "[Window]\r\nLeft=140\r\nTop=90\r\nWidth=320\r\nHeight=420\r\n")
        << "left as it was";
    EXPECT_EQ(ReadFileBytes(file), "[Window]\r\nLeft=" + std::to_string(saved.left) + "\r\nTop=" + std::to_string(saved.top) +
                        "\r\nWidth=" + std::to_string(saved.right - saved.left) +
                        "\r\nHeight=" + std::to_string(saved.bottom - saved.top) + "\r\n");

    // The user's file holds the newer save: it is the one read now.
    TfrmTWHoliday again;
    again.Show(SW_SHOWNORMAL);
    Pump();
    const RECT reopened = WindowRect(again);
    EXPECT_EQ(reopened.left, saved.left);
    EXPECT_EQ(reopened.top, saved.top);
    EXPECT_EQ(reopened.right, saved.right);
    EXPECT_EQ(reopened.bottom, saved.bottom);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(UserSettingsTest, UsersFolderThatCannotBeWrittenKeepsTheWindowOpen)
{
    // A file where the folder should be: no folder, and no file in it.
    std::ofstream(TheInstall().UserFolder(), std::ios::binary) << "not a folder";
    TfrmTWHoliday form;
    form.Show(SW_SHOWNORMAL);
    Pump();

    EXPECT_FALSE(Close(form));
    EXPECT_TRUE(::IsWindowVisible(form.Handle()));
    const std::string file = Utf8Path(TheInstall().UserFolder() / "TWNalo.ini");
    EXPECT_EQ(messages_, std::vector<std::string>{file +
                                                  " に書き込めません。フォルダーがないか、フォルダーに書き込めません。\n"
                                                  "ウィンドウの位置と大きさを保存せずに閉じますか。"});
    fs::remove(TheInstall().UserFolder());
}

}  // namespace
}  // namespace twnalo
