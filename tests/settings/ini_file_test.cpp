#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/exception.h"
#include "platform/places.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::set<std::string> entries(const std::string& dir)
{
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

struct stat stat_of(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// The message of the Exception that writing value under key in section
// Window throws, or "no error".
std::string write_error(const TIniFile& file, const std::string& key, int value)
{
    try {
        file.WriteInteger("Window", key, value);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

// A folder of its own for each test, or for each case of a table (Fresh),
// removed with it, write permissions given back first.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    void Fresh()
    {
        temp_.reset();
        temp_.emplace("ini_file_test");
        dir_ = temp_->path().string();
        path_ = dir_ + "/TWNalo.ini";
    }

    std::optional<testing_support::TempDir> temp_;
    std::string dir_;
    std::string path_;
};

constexpr const char* kMessy =
    "; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 3\r\n\r\n; \x83\x5D\x83\x41\n[Last]\r\nA=\"x\"";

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

// A file past the bound is no settings file of ours: read as absent, and
// never rewritten from a part of it. The bound itself is read and written.
TEST_F(IniFileTest, FileLargerThanTheBoundGivesDefaultsAndIsLeftAlone)
{
    const std::string head = "[Window]\r\nLeft=3\r\n";
    const std::string at_bound = head + std::string(kMaxSettingsFileBytes - head.size(), ';');
    write_bytes(path_, at_bound);
    const TIniFile file(path_);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 3);
    file.WriteInteger("Window", "Left", 4);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 4);

    const std::string past_bound = head + std::string(kMaxSettingsFileBytes + 1 - head.size(), ';');
    write_bytes(path_, past_bound);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 287);
    EXPECT_EQ(write_error(file, "Left", 5), path_ + " に書き込めません");
    EXPECT_EQ(read_bytes(path_), past_bound);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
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

TEST_F(IniFileTest, KeepsEveryOtherByteAndThePermissions)
{
    write_bytes(path_, kMessy);
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    const TIniFile file(path_);
    file.WriteInteger("Window", "Left", 512);
    file.WriteInteger("Window", "Top", 172);
    file.WriteInteger("New", "Width", 280);
    EXPECT_EQ(read_bytes(path_),
              "; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 512\r\nTop=172\r\n\r\n; \x83\x5D\x83\x41\n"
              "[Last]\r\nA=\"x\"\r\n[New]\r\nWidth=280\r\n");
    EXPECT_EQ(stat_of(path_).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

TEST_F(IniFileTest, WriteThatChangesNothingLeavesTheFileAlone)
{
    write_bytes(path_, kMessy);
    const struct timespec long_ago[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), long_ago, 0), 0);
    const struct stat before = stat_of(path_);
    // Read-only too: a write with nothing to change has nothing to fail at.
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    TIniFile(path_).WriteInteger("window", "left", 3);
    const struct stat after = stat_of(path_);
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
    ASSERT_EQ(::symlink("real/settings.ini", path_.c_str()), 0);

    TIniFile(path_).WriteInteger("Window", "Left", 2);

    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_), "real/settings.ini");
    EXPECT_EQ(read_bytes(target), "[Window]\r\nLeft=2\r\n");
    EXPECT_EQ(stat_of(target).st_mode & 07777, 0604u);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"TWNalo.ini", "real"}));
    EXPECT_EQ(entries(dir_ + "/real"), std::set<std::string>{"settings.ini"});
}

TEST_F(IniFileTest, FileInAReadOnlyFolderIsRewrittenInPlace)
{
    struct Case {
        const char* what;
        const char* key;
        int value;
        std::string expected;
    };
    const std::string old_text = "[Window]\r\nLeft=100\r\nTop=50\r\n";
    const Case cases[] = {
        {"longer value", "Left", -12345, "[Window]\r\nLeft=-12345\r\nTop=50\r\n"},
        {"shorter value", "Left", 7, "[Window]\r\nLeft=7\r\nTop=50\r\n"},
        {"new key", "Width", 280, "[Window]\r\nLeft=100\r\nTop=50\r\nWidth=280\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        write_bytes(path_, old_text);
        ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
        ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
        const ino_t inode = stat_of(path_).st_ino;

        TIniFile(path_).WriteInteger("Window", c.key, c.value);

        EXPECT_EQ(read_bytes(path_), c.expected);
        EXPECT_EQ(stat_of(path_).st_ino, inode) << "the same file, not a new one";
        EXPECT_EQ(stat_of(path_).st_mode & 07777, 0640u);
        EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
    }
}

TEST_F(IniFileTest, CreatesTheMissingFoldersWhenAsked)
{
    const std::string path = dir_ + "/config/twnalo/TWNalo.ini";
    EXPECT_THROW(TIniFile(path).WriteInteger("Window", "Left", 1), Exception);
    EXPECT_FALSE(fs::exists(dir_ + "/config"));

    const TIniFile file(path, nullptr, MissingFolder::create);
    file.WriteInteger("Window", "Left", 1);
    file.WriteInteger("Window", "Top", 2);
    EXPECT_EQ(read_bytes(path), "[Window]\r\nLeft=1\r\nTop=2\r\n");
    EXPECT_EQ(stat_of(dir_ + "/config").st_mode & 07777, 0700u);
    EXPECT_EQ(stat_of(dir_ + "/config/twnalo").st_mode & 07777, 0700u);

    // A file where a folder should be: nothing to create, the write fails.
    write_bytes(dir_ + "/plain", "");
    const std::string blocked = dir_ + "/plain/twnalo/TWNalo.ini";
    const TIniFile creating(blocked, nullptr, MissingFolder::create);
    EXPECT_EQ(write_error(creating, "Left", 1), blocked + " に書き込めません");
}

// The question the window asks before it settles where its settings go.
// Read-only means no write bits, so the answers hold for root as well.
TEST_F(IniFileTest, CanBeWrittenAsAWriteWouldFind)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& dir, const std::string& path)> prepare;
        bool writable;
    };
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
        EXPECT_EQ(FileCanBeWritten(path_), c.writable);
        bool written = true;
        try {
            TIniFile(path_).WriteInteger("Window", "Left", 1);
        } catch (const Exception&) {
            written = false;
        }
        EXPECT_EQ(written, c.writable) << "the answer is what a write finds";
        ::mkdir(dir_.c_str(), 0700);
    }
}

// Feigns a disk that fills up after four bytes of the new file.
ssize_t write_until_full(int fd, const void* data, std::size_t size)
{
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at < 0 || at >= 4) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, std::min<std::size_t>(size, static_cast<std::size_t>(4 - at)));
}

// Never makes progress; a writer that kept retrying would never end.
ssize_t write_nothing(int, const void*, std::size_t)
{
    static int calls = 0;
    if (++calls > 100) {
        ADD_FAILURE() << "the writer retries a write that makes no progress";
        errno = EIO;
        return -1;
    }
    return 0;
}

TEST_F(IniFileTest, FailedWriteNamesThePathAndKeepsTheOldFile)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& dir, const std::string& path)> prepare;
        FileWriteFunction write;
        std::string path;  // as given to TIniFile; empty: the settings file
    };
    const Case cases[] = {
        {"read-only settings file", [](const std::string&, const std::string& p) { ::chmod(p.c_str(), 0444); },
         nullptr, ""},
        {"read-only settings file in a read-only folder",
         [](const std::string& d, const std::string& p) {
             ::chmod(p.c_str(), 0444);
             ::chmod(d.c_str(), 0555);
         },
         nullptr, ""},
        {"disk full in a read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); },
         &write_until_full, ""},
        {"write without progress in a read-only folder",
         [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); }, &write_nothing, ""},
        {"no file in a read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); },
         nullptr, "new.ini"},
        {"disk full", [](const std::string&, const std::string&) {}, &write_until_full, ""},
        {"write without progress", [](const std::string&, const std::string&) {}, &write_nothing, ""},
        {"read-only target of a symbolic link",
         [](const std::string& d, const std::string& p) {
             ::symlink("TWNalo.ini", (d + "/link.ini").c_str());
             ::chmod(p.c_str(), 0444);
         },
         nullptr, "link.ini"},
        {"symbolic link to nothing",
         [](const std::string& d, const std::string&) { ::symlink("gone.ini", (d + "/link.ini").c_str()); }, nullptr,
         "link.ini"},
        {"a folder in the file's place",
         [](const std::string& d, const std::string&) { ::mkdir((d + "/folder.ini").c_str(), 0700); }, nullptr,
         "folder.ini"},
        {"missing folder", [](const std::string&, const std::string&) {}, nullptr, "missing/TWNalo.ini"},
    };
    const std::string old_text = kMessy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        write_bytes(path_, old_text);
        c.prepare(dir_, path_);
        const std::set<std::string> names = entries(dir_);
        const std::string path = c.path.empty() ? path_ : dir_ + "/" + c.path;
        const TIniFile file(path, c.write);
        EXPECT_EQ(write_error(file, "Left", 640), path + " に書き込めません");
        EXPECT_EQ(read_bytes(path_), old_text);
        EXPECT_EQ(entries(dir_), names);
    }
}

TEST_F(IniFileTest, NameThatCannotBeReadBackIsAFailedWrite)
{
    write_bytes(path_, kMessy);
    EXPECT_EQ(write_error(TIniFile(path_), "Le=ft", 1), path_ + " に書き込めません");
    EXPECT_EQ(read_bytes(path_), kMessy);
}

}  // namespace
}  // namespace twnalo
