// The settings file where Windows has the fault: the read-only attribute,
// a file another program holds open without sharing, paths past MAX_PATH
// and folders whose names code page 932 cannot hold.

#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "platform/file_read.h"
#include "platform/wide_text.h"
#include "settings/ini_file_fixture.h"

namespace twnalo::ini_file_test {
namespace {

// Another program's handle on a file, opened without sharing.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path)
        : handle_(::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (valid()) {
            ::CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE handle_;
};

// The attribute is what Explorer's "Read-only" box sets.
TEST_F(IniFileTest, ReadOnlyAttributeFailsTheWriteAndStays)
{
    write_bytes(path_, kMessy);
    ASSERT_TRUE(::SetFileAttributesW(WidePathFromUtf8(path_).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(write_error(TIniFile(path_), "Left", 640), path_ + " に書き込めません。" + kSaveFileCannotBeWrittenReason);
    EXPECT_EQ(read_bytes(path_), kMessy);
    EXPECT_EQ(::GetFileAttributesW(WidePathFromUtf8(path_).c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
    ::SetFileAttributesW(WidePathFromUtf8(path_).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(IniFileTest, FolderWhereTheSettingsFileShouldBe)
{
    ASSERT_TRUE(fs::create_directory(path_of(path_)));
    EXPECT_EQ(write_error(TIniFile(path_), "Left", 640), path_ + " に書き込めません。" + kSaveFileCannotBeWrittenReason);
    EXPECT_TRUE(fs::is_directory(path_of(path_)));
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

// Busy, not read-only: the save fails while the other program holds the
// file, keeps the file byte for byte, and goes through once it lets go.
TEST_F(IniFileTest, FileHeldOpenWithoutSharingFailsCleanlyUntilLetGo)
{
    write_bytes(path_, kMessy);
    HeldOpen holder(path_);
    ASSERT_TRUE(holder.valid());
    const TIniFile file(path_);
    EXPECT_EQ(write_error(file, "Left", 640), path_ + " に書き込めません。" + kSaveWriteFailedReason);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"}) << "no temporary left behind";
    holder.release();
    EXPECT_EQ(read_bytes(path_), kMessy);
    file.WriteInteger("Window", "Left", 640);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 0), 640);
}

// Saved, read back and replaced again where the path is past MAX_PATH or
// holds characters outside code page 932.
TEST_F(IniFileTest, SavesInFoldersOfLongOrWideNames)
{
    std::string long_folder = dir_;
    while (long_folder.size() < 300) {
        long_folder += "/folder-of-forty-characters-in-its-name-x";
    }
    struct Case {
        const char* what;
        std::string folder;
    };
    const Case cases[] = {
        {"past MAX_PATH", long_folder},
        {"outside code page 932", dir_ + "/Zoë😀"},
        {"past MAX_PATH and outside code page 932", long_folder + "/Zoë😀"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.folder + "/TWNalo.ini";
        const TIniFile file(path, nullptr, MissingFolder::create);
        file.WriteInteger("Window", "Left", 1);
        file.WriteInteger("Window", "Top", 2);
        EXPECT_EQ(file.ReadInteger("Window", "Left", 0), 1);
        std::string bytes;
        EXPECT_EQ(ReadWholeRegularFile(path, kMaxSettingsFileBytes, bytes), FileRead::kRead);
        EXPECT_EQ(bytes, "[Window]\r\nLeft=1\r\nTop=2\r\n");
    }
}

}  // namespace
}  // namespace twnalo::ini_file_test
