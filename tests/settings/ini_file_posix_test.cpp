// The settings file where only POSIX has the fault: mode bits, a folder
// without write permission (Windows ignores a folder's read-only
// attribute), symbolic links (which a Windows user seldom may make) and
// inode numbers.

#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/places.h"
#include "settings/ini_file_fixture.h"

namespace twnalo::ini_file_test {
namespace {

// Follows symbolic links, so for a link it describes the target. The word struct is needed because
// the function stat hides the type of the same name.
struct stat stat_of(const std::string& path)
{
    // Zeroed first: a failed call is reported without ending the test, and the caller then
    // compares against zeros.
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

TEST_F(IniFileTest, KeepsThePermissions)
{
    write_bytes(path_, kMessy);
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    TIniFile(path_).WriteInteger("Window", "Left", 512);
    // The mask 07777 drops the file type and keeps the permission, set-id and sticky bits. 0640
    // differs from the 0644 that a plain create gives under a umask of 022, so a file remade
    // without its mode is noticed.
    EXPECT_EQ(stat_of(path_).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

TEST_F(IniFileTest, MadeFoldersAreTheUsersAlone)
{
    TIniFile(dir_ + "/config/twnalo/TWNalo.ini", nullptr, MissingFolder::create).WriteInteger("Window", "Left", 1);
    // Both levels are checked, as a mode given to the innermost folder alone would leave the outer
    // one to the umask, 0755 under 022.
    EXPECT_EQ(stat_of(dir_ + "/config").st_mode & 07777, 0700u);
    EXPECT_EQ(stat_of(dir_ + "/config/twnalo").st_mode & 07777, 0700u);
}

TEST_F(IniFileTest, WriteThatChangesNothingLeavesTheFileAlone)
{
    write_bytes(path_, kMessy);
    // Set far back because the check below compares whole seconds: a rewrite within the same
    // second as the setup would otherwise go unseen.
    const struct timespec long_ago[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), long_ago, 0), 0);
    // Can be taken before the chmod, which changes neither inode nor modification time.
    const struct stat before = stat_of(path_);
    // Read-only too: a write with nothing to change has nothing to fail at.
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    // Finds the existing entry although its letter case differs, and asks for the 3 it already
    // holds.
    TIniFile(path_).WriteInteger("window", "left", 3);
    const struct stat after = stat_of(path_);
    // A new inode would betray a replaced file, a new modification time one rewritten in place
    // with the same bytes.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(read_bytes(path_), kMessy);
}

TEST_F(IniFileTest, ReplacesTheTargetOfASymbolicLink)
{
    ASSERT_EQ(::mkdir((dir_ + "/real").c_str(), 0700), 0);
    const std::string target = dir_ + "/real/settings.ini";
    write_bytes(target, "[Window]\r\nLeft=1\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    // A relative target is resolved from the link's own folder, so this leads to real/settings.ini
    // under dir_.
    ASSERT_EQ(::symlink("real/settings.ini", path_.c_str()), 0);

    TIniFile(path_).WriteInteger("Window", "Left", 2);

    // Renaming a new file onto path_ itself would leave a plain file here and the target
    // unchanged.
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_), "real/settings.ini");
    EXPECT_EQ(read_bytes(target), "[Window]\r\nLeft=2\r\n");
    EXPECT_EQ(stat_of(target).st_mode & 07777, 0604u);
    // Both folders are listed, since a temporary could be left beside the link or beside the
    // target.
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"TWNalo.ini", "real"}));
    EXPECT_EQ(entries(dir_ + "/real"), std::set<std::string>{"settings.ini"});
}

// Without write permission on the folder no file can be added or renamed there, which leaves only
// writing into the existing one.
TEST_F(IniFileTest, FileInAReadOnlyFolderIsRewrittenInPlace)
{
    struct Case {
        const char* what;
        const char* key;
        int value;
        std::string expected;
    };
    // These are 28 bytes. Left=-12345 makes them 31 and Left=7 makes them 26, so the shorter case
    // also needs the file cut: otherwise the last two old bytes, a line end, would remain.
    const std::string old_text = "[Window]\r\nLeft=100\r\nTop=50\r\n";
    const Case cases[] = {
        {"longer value", "Left", -12345, "[Window]\r\nLeft=-12345\r\nTop=50\r\n"},
        {"shorter value", "Left", 7, "[Window]\r\nLeft=7\r\nTop=50\r\n"},
        {"new key", "Width", 280, "[Window]\r\nLeft=100\r\nTop=50\r\nWidth=280\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before left the folder at 0555 and the file rewritten, so this must come
        // before write_bytes.
        Fresh();
        write_bytes(path_, old_text);
        ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
        // Only after the file is made, since creating it needs the folder's write permission.
        ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
        const ino_t inode = stat_of(path_).st_ino;

        TIniFile(path_).WriteInteger("Window", c.key, c.value);

        EXPECT_EQ(read_bytes(path_), c.expected);
        EXPECT_EQ(stat_of(path_).st_ino, inode) << "the same file, not a new one";
        EXPECT_EQ(stat_of(path_).st_mode & 07777, 0640u);
        EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
    }
}

// The question the window asks before it settles where its settings go.
// Read-only means no write bits, so the answers hold for root as well.
TEST_F(IniFileTest, CanBeWrittenAsAWriteWouldFind)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& dir, const std::string& path)> prepare;
        // Expected both of FileCanBeWritten and of the real write that follows it.
        bool writable;
    };
    // The lambdas below hold this by reference, so it has to outlive the loop that runs them.
    const auto make_file = [](const std::string&, const std::string& p) { write_bytes(p, "[Window]\r\n"); };
    const Case cases[] = {
        {"no file in a writable folder", [](const std::string&, const std::string&) {}, true},
        {"file in a writable folder", make_file, true},
        {"writable file in a read-only folder",
         [&](const std::string& d, const std::string& p) {
             make_file(d, p);
             ::chmod(d.c_str(), 0555);
         },
         true},
        {"no file in a read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); },
         false},
        {"read-only file in a read-only folder",
         [&](const std::string& d, const std::string& p) {
             make_file(d, p);
             ::chmod(p.c_str(), 0444);
             ::chmod(d.c_str(), 0555);
         },
         false},
        {"read-only file in a writable folder",
         [&](const std::string& d, const std::string& p) {
             // A rename would succeed here, as POSIX asks only for the folder's permission. The
             // file's own missing write bits still have to refuse the save.
             make_file(d, p);
             ::chmod(p.c_str(), 0444);
         },
         false},
        {"a folder in the file's place", [](const std::string&, const std::string& p) { ::mkdir(p.c_str(), 0700); },
         false},
        {"symbolic link to nothing", [](const std::string&, const std::string& p) { ::symlink("gone.ini", p.c_str()); },
         false},
        {"missing folder", [](const std::string& d, const std::string&) { ::rmdir(d.c_str()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.prepare(dir_, path_);
        // Asked before the write, which may create the file and so change what the question is
        // about.
        EXPECT_EQ(FileCanBeWritten(path_), c.writable);
        bool written = true;
        try {
            // No case holds a Left entry, so there is always something to change. A write that
            // changes nothing succeeds even on a read-only file and would prove nothing.
            TIniFile(path_).WriteInteger("Window", "Left", 1);
        } catch (const Exception&) {
            written = false;
        }
        EXPECT_EQ(written, c.writable) << "the answer is what a write finds";
        ::mkdir(dir_.c_str(), 0700);
    }
}

TEST_F(IniFileTest, FailedWriteInAReadOnlyFolderOrThroughALinkKeepsTheOldFile)
{
    // The reason depends on more than the folder's mode. At 0555, an existing file whose write
    // stalls gives the disk-full reason, while a missing file blames the folder. The disk-full
    // cases matter most here: with no room for a second file in the folder, a write that breaks
    // off threatens the only copy of the text.
    ExpectEachWriteFails({
        {"read-only settings file in a read-only folder",
         [](const std::string& d, const std::string& p) {
             ::chmod(p.c_str(), 0444);
             ::chmod(d.c_str(), 0555);
         },
         nullptr, "", kSaveFileCannotBeWrittenReason},
        {"disk full in a read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); },
         &write_until_full, "", kSaveDiskFullReason},
        {"write without progress in a read-only folder",
         [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); }, &write_nothing, "",
         kSaveDiskFullReason},
        {"no file in a read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); },
         nullptr, "new.ini", kSaveFolderCannotBeWrittenReason},
        {"read-only target of a symbolic link",
         [](const std::string& d, const std::string& p) {
             ::symlink("TWNalo.ini", (d + "/link.ini").c_str());
             ::chmod(p.c_str(), 0444);
         },
         nullptr, "link.ini", kSaveFileCannotBeWrittenReason},
        {"symbolic link to nothing",
         [](const std::string& d, const std::string&) { ::symlink("gone.ini", (d + "/link.ini").c_str()); }, nullptr,
         "link.ini", kSaveWriteFailedReason},
    });
}

}  // namespace
}  // namespace twnalo::ini_file_test
