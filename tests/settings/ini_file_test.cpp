// The settings file on every system: read, created, rewritten byte for
// byte, and every failure of a write the same one message.

#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "settings/ini_file_fixture.h"

namespace twnalo::ini_file_test {
namespace {

TEST_F(IniFileTest, ReadsWhatIsThereAndDefaultsOtherwise)
{
    const TIniFile file(path_);
    EXPECT_EQ(file.FileName(), path_);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 287);  // no file
    write_bytes(path_, kMessy);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 3);
    EXPECT_EQ(file.ReadInteger("Window", "Top", 172), 172);
    EXPECT_EQ(TIniFile(dir_).ReadInteger("Window", "Left", 287), 287);  // a folder
}

// The read-only file beside the program stands in for the user's file until
// the first save makes it; it is never written, and only a missing file
// makes way for it.
TEST_F(IniFileTest, ReadsTheFileInsteadWhileItsOwnIsMissing)
{
    const std::string beside = dir_ + "/beside.ini";
    write_bytes(beside, "[Window]\r\nLeft=5\r\nTop=6\r\n");
    const std::string user = dir_ + "/user/TWNalo.ini";
    const TIniFile file(user, nullptr, MissingFolder::create, beside);
    EXPECT_EQ(file.FileName(), user);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 5);

    file.WriteInteger("Window", "Left", 40);
    EXPECT_EQ(read_bytes(user), "[Window]\r\nLeft=40\r\n") << "nothing of the other file taken over";
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 40);
    EXPECT_EQ(file.ReadInteger("Window", "Top", 172), 172) << "the user's file alone, once it exists";
    EXPECT_EQ(read_bytes(beside), "[Window]\r\nLeft=5\r\nTop=6\r\n");

    write_bytes(path_, "");
    EXPECT_EQ(TIniFile(path_, nullptr, MissingFolder::fail, beside).ReadInteger("Window", "Left", 287), 287)
        << "an empty file is a file";
    EXPECT_EQ(TIniFile(dir_, nullptr, MissingFolder::fail, beside).ReadInteger("Window", "Left", 287), 287)
        << "so is a folder that cannot be read as one";
}

// A file past the bound is no settings file of ours: read as absent, and
// never rewritten from a part of it. The bound itself is read and written.
TEST_F(IniFileTest, FileLargerThanTheBoundGivesDefaultsAndIsLeftAlone)
{
    const std::string head = "[Window]\r\nLeft=3\r\n";
    const std::string at_bound = head + std::string(kMaxSettingsFileBytes - head.size(), ';');
    write_bytes(path_, at_bound);
    const TIniFile file(path_);
    EXPECT_EQ(file.TooLargeFile(), std::nullopt);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 3);
    file.WriteInteger("Window", "Left", 4);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 4);

    const std::string past_bound = head + std::string(kMaxSettingsFileBytes + 1 - head.size(), ';');
    write_bytes(path_, past_bound);
    EXPECT_EQ(file.TooLargeFile(), path_);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 287);
    EXPECT_EQ(write_error(file, "Left", 5),
              path_ + " に書き込めません。ファイルが 1 MiB (1048576 バイト) を超えていて、設定ファイルとして扱えません。");
    EXPECT_EQ(read_bytes(path_), past_bound);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});

    // The file read in its place is the one told, while its own is missing.
    const TIniFile missing(dir_ + "/missing.ini", nullptr, MissingFolder::fail, path_);
    EXPECT_EQ(missing.TooLargeFile(), path_);
    EXPECT_EQ(TIniFile(dir_ + "/missing.ini").TooLargeFile(), std::nullopt);
}

TEST_F(IniFileTest, CreatesAMissingFile)
{
    const TIniFile file(path_);
    file.WriteInteger("Window", "Left", 287);
    file.WriteInteger("Window", "Top", -8);
    EXPECT_EQ(read_bytes(path_), "[Window]\r\nLeft=287\r\nTop=-8\r\n");
    EXPECT_EQ(file.ReadInteger("WINDOW", "top", 0), -8);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

TEST_F(IniFileTest, KeepsEveryOtherByte)
{
    write_bytes(path_, kMessy);
    const TIniFile file(path_);
    file.WriteInteger("Window", "Left", 512);
    file.WriteInteger("Window", "Top", 172);
    file.WriteInteger("New", "Width", 280);
    EXPECT_EQ(read_bytes(path_),
              "; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 512\r\nTop=172\r\n\r\n; \x83\x5D\x83\x41\n"
              "[Last]\r\nA=\"x\"\r\n[New]\r\nWidth=280\r\n");
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

TEST_F(IniFileTest, CreatesTheMissingFoldersWhenAsked)
{
    const std::string path = dir_ + "/config/twnalo/TWNalo.ini";
    EXPECT_THROW(TIniFile(path).WriteInteger("Window", "Left", 1), Exception);
    EXPECT_FALSE(fs::exists(path_of(dir_ + "/config")));

    const TIniFile file(path, nullptr, MissingFolder::create);
    file.WriteInteger("Window", "Left", 1);
    file.WriteInteger("Window", "Top", 2);
    EXPECT_EQ(read_bytes(path), "[Window]\r\nLeft=1\r\nTop=2\r\n");

    // A file where a folder should be: nothing to create, the write fails.
    write_bytes(dir_ + "/plain", "");
    const std::string blocked = dir_ + "/plain/twnalo/TWNalo.ini";
    const TIniFile creating(blocked, nullptr, MissingFolder::create);
    EXPECT_EQ(write_error(creating, "Left", 1), blocked + " に書き込めません。" + kSaveFolderCannotBeWrittenReason);
}

TEST_F(IniFileTest, FailedWriteNamesThePathAndKeepsTheOldFile)
{
    // No write permission: the mode bits on POSIX, the read-only attribute
    // on Windows.
    const auto read_only = [](const std::string&, const std::string& p) {
        fs::permissions(path_of(p), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    };
    ExpectEachWriteFails({
        {"read-only settings file", read_only, nullptr, "", kSaveFileCannotBeWrittenReason},
        {"disk full", [](const std::string&, const std::string&) {}, &write_until_full, "", kSaveDiskFullReason},
        {"write without progress", [](const std::string&, const std::string&) {}, &write_nothing, "",
         kSaveDiskFullReason},
        {"a folder in the file's place",
         [](const std::string& d, const std::string&) { fs::create_directory(path_of(d + "/folder.ini")); }, nullptr,
         "folder.ini", kSaveFileCannotBeWrittenReason},
        {"missing folder", [](const std::string&, const std::string&) {}, nullptr, "missing/TWNalo.ini",
         kSaveFolderCannotBeWrittenReason},
    });
}

TEST_F(IniFileTest, NameThatCannotBeReadBackIsAFailedWrite)
{
    write_bytes(path_, kMessy);
    EXPECT_EQ(write_error(TIniFile(path_), "Le=ft", 1), path_ + " に書き込めません。" + kSaveWriteFailedReason);
    EXPECT_EQ(read_bytes(path_), kMessy);
}

}  // namespace
}  // namespace twnalo::ini_file_test
