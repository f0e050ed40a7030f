/*
 * Drives the reading and writing of integers in INI text, first as functions from text to result,
 * then through TIniFile on real files. Tables of short texts fix how names, values, line ends and
 * double-byte characters are read and what text a write yields; a sweep reads back what it wrote.
 * The file tests set up permissions, links and folders around a settings file, then check its
 * bytes, mode and inode and the names in its folder. Failures come from permissions, unusual paths
 * or a substitute write function handed to TIniFile.
 */
#include "platform/ini_file.h"
#include "platform/places.h"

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
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

TEST(ParseIniInteger, NumberForms)
{
    struct Case {
        const char* what;
        const char* text;
        // Nothing means that the text as a whole is refused. A number out of range is not clamped:
        // 2147483648 gives nothing, not INT_MAX.
        std::optional<int> expected;
    };
    // The five hex prefixes mean the same, 0x200 being 2 * 256 = 512. $FFFFFFFF counts as
    // 4294967295, which is past INT_MAX, and so does not turn into -1. A sign goes with decimal
    // digits only, and blanks are allowed around the number but not within it.
    const Case cases[] = {
        {"decimal", "300", 300},
        {"blanks around", " \t300 \t", 300},
        {"negative", "-8", -8},
        {"plus sign", "+5", 5},
        {"minus zero", "-0", 0},
        {"leading zeros", "000000000000000000000042", 42},
        {"largest", "2147483647", INT_MAX},
        {"smallest", "-2147483648", INT_MIN},
        {"one past the largest", "2147483648", std::nullopt},
        {"one below the smallest", "-2147483649", std::nullopt},
        {"far too many digits", "99999999999999999999999999999", std::nullopt},
        {"0x", "0x200", 512},
        {"0X", "0X200", 512},
        {"dollar", "$200", 512},
        {"x", "x200", 512},
        {"X", "X200", 512},
        {"hex digits in either case", "0xaBcD", 0xABCD},
        {"largest hex", "$7FFFFFFF", INT_MAX},
        {"hex one past the largest", "0x80000000", std::nullopt},
        {"$FFFFFFFF is a value, not a bit pattern", "$FFFFFFFF", std::nullopt},
        {"minus before a hex prefix", "-0x10", std::nullopt},
        {"minus before dollar", "-$10", std::nullopt},
        {"minus after a hex prefix", "0x-10", std::nullopt},
        {"plus after a hex prefix", "$+10", std::nullopt},
        {"plus then minus", "+-5", std::nullopt},
        {"two minus signs", "--5", std::nullopt},
        {"sign apart from digits", "- 5", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"plus alone", "+", std::nullopt},
        {"prefix alone", "0x", std::nullopt},
        {"dollar alone", "$", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"number then letters", "12abc", std::nullopt},
        {"number, blank, number", "1 2", std::nullopt},
        {"bad hex digit", "0x1G", std::nullopt},
        {"fraction", "1.5", std::nullopt},
        {"exponent", "1e3", std::nullopt},
        {"quotes are the reader's, not the number's", "\"5\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseIniInteger(c.text), c.expected);
    }
}

TEST(ReadIniInteger, ReadingRules)
{
    struct Case {
        const char* what;
        std::string text;
        const char* section;
        const char* key;
        int expected;  // -1: absent
    };
    // In the double-byte cases 0x83 is a lead byte and takes the next byte with it. So 0x5D after
    // it is not a closing bracket, and 0x61 after it is not an "a" to be matched with "A", while
    // the "x" after a whole character is folded. C1 and A1 differ by 0x20, the distance between
    // ASCII upper and lower case, so folding that ignored the ASCII range would mix them up.
    const Case cases[] = {
        {"CR LF lines", "[Window]\r\nLeft=5\r\n", "Window", "Left", 5},
        {"LF lines", "[Window]\nLeft=5\n", "Window", "Left", 5},
        {"CR-only lines", "[Window]\rLeft=5\r", "Window", "Left", 5},
        {"mixed line ends", "[Other]\r\nLeft=1\n[Window]\rTop=2\r\nLeft=5\n", "Window", "Left", 5},
        {"no final newline", "[Window]\r\nLeft=5", "Window", "Left", 5},
        {"blanks around line, names and value", " \t[ Window ] \t\r\n \tLeft \t= \t5 \t\r\n", "Window", "Left", 5},
        {"section name runs to the last ]", "[Win]dow]\r\nLeft=5\r\n", "Win]dow", "Left", 5},
        {"text after the last ] is no name", "[Window] ; note\r\nLeft=5\r\n", "Window", "Left", 5},
        {"a header without ] still starts a section", "[Window\r\nLeft=5\r\n", "Window", "Left", 5},
        {"a header without ] ends the section before",
         "[Window]\r\n[Other\r\nLeft=5\r\n", "Window", "Left", -1},
        {"section and key in other cases", "[WINDOW]\r\nleft=5\r\n", "Window", "Left", 5},
        {"split at the first =", "[Window]\r\nLeft=5=6\r\n", "Window", "Left", -1},
        {"comment line", "[Window]\r\n;Left=5\r\nLeft=6\r\n", "Window", "Left", 6},
        {"comment line after blanks", "[Window]\r\n  ;Left=5\r\nLeft=6\r\n", "Window", "Left", 6},
        {"no inline comment", "[Window]\r\nLeft=5 ; five\r\n", "Window", "Left", -1},
        {"double quotes", "[Window]\r\nLeft=\"5\"\r\n", "Window", "Left", 5},
        {"single quotes", "[Window]\r\nLeft='5'\r\n", "Window", "Left", 5},
        {"blanks inside quotes", "[Window]\r\nLeft=\" 5 \"\r\n", "Window", "Left", 5},
        {"quotes that do not match", "[Window]\r\nLeft=\"5'\r\n", "Window", "Left", -1},
        {"one quote", "[Window]\r\nLeft=\"5\r\n", "Window", "Left", -1},
        {"only one pair of quotes goes", "[Window]\r\nLeft=\"\"5\"\"\r\n", "Window", "Left", -1},
        {"empty value", "[Window]\r\nLeft=\r\n", "Window", "Left", -1},
        {"line without = is no key", "[Window]\r\nLeft\r\nLeft=5\r\n", "Window", "Left", 5},
        {"only the first section of a name", "[Window]\r\nTop=1\r\n[window]\r\nLeft=5\r\n", "Window", "Left", -1},
        {"only the first key of a name", "[Window]\r\nLeft=5\r\nLEFT=6\r\n", "Window", "Left", 5},
        {"a bad first key hides a good second", "[Window]\r\nLeft=x\r\nLeft=5\r\n", "Window", "Left", -1},
        {"key of another section", "[Other]\r\nLeft=5\r\n[Window]\r\nTop=1\r\n", "Window", "Left", -1},
        {"key before any section", "Left=5\r\n[Window]\r\n", "Window", "Left", -1},
        {"empty text", "", "Window", "Left", -1},
        {"empty key name is never found", "[Window]\r\n=5\r\n", "Window", "", -1},
        {"double-byte name, same bytes", "[\x83\x41]\r\nLeft=5\r\n", "\x83\x41", "Left", 5},
        {"second byte of a double-byte character is not folded", "[\x83\x61]\r\nLeft=5\r\n", "\x83\x41", "Left", -1},
        {"ASCII after a double-byte character is folded", "[\x83\x41x]\r\nLeft=5\r\n", "\x83\x41X", "Left", 5},
        {"bytes from 0x80 compare exactly", "[\xC1]\r\nLeft=5\r\n", "\xA1", "Left", -1},
        {"] as a second byte closes nothing", "[\x83\x5D\r\nLeft=5\r\n", "\x83\x5D", "Left", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The default passed is -1, which no text in the table holds as a value, so -1 shows that
        // the key was absent or its value unreadable. The two are not told apart.
        EXPECT_EQ(ReadIniInteger(c.text, c.section, c.key, -1), c.expected);
    }
}

TEST(WithIniInteger, WriteCases)
{
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        int value;
        std::string after;
    };
    // Line ends already there stay as they are, while an added line ends in CR LF whatever the
    // rest uses. A last line without a line end is given CR LF first, or the new line would run
    // into it. A new key goes after the last key of its section, ahead of blank lines and comments
    // that may belong to the next one; without keys it goes right under the header.
    const Case cases[] = {
        {"empty text", "", "Window", "Left", 5, "[Window]\r\nLeft=5\r\n"},
        {"replace in place keeping spelling and blanks", "[window]\n  lEFT = 300 \n", "Window", "Left", 5,
         "[window]\n  lEFT = 5 \n"},
        {"replace a quoted value", "[Window]\r\nLeft='300'\r\n", "Window", "Left", 5, "[Window]\r\nLeft=5\r\n"},
        {"replace an empty value", "[Window]\r\nLeft=\r\n", "Window", "Left", 5, "[Window]\r\nLeft=5\r\n"},
        {"negative", "", "Window", "Left", -8, "[Window]\r\nLeft=-8\r\n"},
        {"smallest", "", "Window", "Left", INT_MIN, "[Window]\r\nLeft=-2147483648\r\n"},
        {"same value changes nothing", "[Window]\nLeft=5", "Window", "Left", 5, "[Window]\nLeft=5"},
        {"new key after the last key line of its section",
         "[Window]\r\nLeft=1\r\n\r\n; next\r\n[Other]\r\nA=1\r\n", "Window", "Top", 5,
         "[Window]\r\nLeft=1\r\nTop=5\r\n\r\n; next\r\n[Other]\r\nA=1\r\n"},
        {"new key in a section without keys", "[Window]\n;Left=1\n[Other]\n", "Window", "Left", 5,
         "[Window]\nLeft=5\r\n;Left=1\n[Other]\n"},
        {"new key after a last line without newline", "[Window]\r\nLeft=1", "Window", "Top", 5,
         "[Window]\r\nLeft=1\r\nTop=5\r\n"},
        {"new key in a CR-only file", "[Window]\rLeft=1\r", "Window", "Top", 5, "[Window]\rLeft=1\rTop=5\r\n"},
        {"new section at the end", "[Other]\nA=1\n", "Window", "Left", 5, "[Other]\nA=1\n[Window]\r\nLeft=5\r\n"},
        {"new section after a last line without newline", "; c", "Window", "Left", 5,
         "; c\r\n[Window]\r\nLeft=5\r\n"},
        {"new section after a CR-only end", "[Other]\r", "Window", "Left", 5, "[Other]\r[Window]\r\nLeft=5\r\n"},
        {"keys before any section stay apart", "Left=1\r\n", "Window", "Left", 5,
         "Left=1\r\n[Window]\r\nLeft=5\r\n"},
        {"only the first section of a name", "[Window]\r\nTop=1\r\n[Window]\r\nLeft=1\r\n", "Window", "Left", 5,
         "[Window]\r\nTop=1\r\nLeft=5\r\n[Window]\r\nLeft=1\r\n"},
        {"only the first key of a name", "[Window]\r\nLeft=1\r\nLeft=2\r\n", "Window", "Left", 5,
         "[Window]\r\nLeft=5\r\nLeft=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is the whole new text. A refusal would be nothing, which equals no string, so
        // it fails here as well.
        EXPECT_EQ(WithIniInteger(c.before, c.section, c.key, c.value), c.after);
    }
}

TEST(WithIniInteger, RefusesNamesThatCannotBeReadBack)
{
    struct Case {
        const char* what;
        const char* section;
        const char* key;
    };
    // Each name would be read back as something else: blanks around names are dropped, "Le=ft=5"
    // splits into the key "Le" with the value "ft=5", and a key that starts with ";" or "[" makes
    // its line a comment or a header.
    const Case cases[] = {
        {"empty section", "", "Left"},
        {"empty key", "Window", ""},
        {"blank before the section", " Window", "Left"},
        {"blank after the key", "Window", "Left\t"},
        {"line end in the section", "Win\ndow", "Left"},
        {"CR in the key", "Window", "Le\rft"},
        {"= in the key", "Window", "Le=ft"},
        {"key like a comment", "Window", ";Left"},
        {"key like a header", "Window", "[Left"},
        // Found by fuzzing: "[Window\x81]" reads as the section "Window\x81]".
        {"section ending in a lead byte", "Window\x81", "Left"},
        {"section ending in a lead byte after a double-byte character", "\x83\x41\xE0", "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text already has a section and a key of the usual names, so the refusal must come
        // from the names passed in.
        EXPECT_EQ(WithIniInteger("[Window]\r\nLeft=1\r\n", c.section, c.key, 5), std::nullopt);
    }
}

// Knows nothing of double-byte characters. That suits the names in the sweep, whose second bytes
// 0x5D and 0x41 are no lower-case letters; a second byte such as 0x61 would be changed and make
// another name.
std::string ascii_upper(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

TEST(WithIniInteger, RoundTripSweep)
{
    const std::string sections[] = {"Window", "Other", "\x83\x5D\x83\x41"};
    const std::string keys[] = {"Left", "Top", "Height"};
    const int values[] = {INT_MIN, -1, 0, 1, 512, 2099, INT_MAX};
    // Starts with mixed line ends, a comment and a value that is no number, so that the writes
    // have something to leave alone.
    std::string text = "; kept\n[Other]\rA='x'\n\n";
    // Keyed by the first spelling of the names, so a write in capitals must replace the earlier
    // value instead of adding a second key.
    std::map<std::pair<std::string, std::string>, int> expected;
    int round = 0;
    for (int value : values) {
        for (const std::string& section : sections) {
            for (const std::string& key : keys) {
                // Alternate the spelling so that writes also find names in other cases.
                const bool upper = (++round % 2) == 0;
                const std::string s = upper ? ascii_upper(section) : section;
                const std::string k = upper ? ascii_upper(key) : key;
                const std::optional<std::string> next = WithIniInteger(text, s, k, value);
                ASSERT_TRUE(next);
                text = *next;
                expected[{section, key}] = value;
                for (const auto& [name, v] : expected) {
                    // After each write the names written so far are read again, to catch a write
                    // that harms a neighbour. The default 7 is not among the values, so a lost key
                    // cannot pass as a right one.
                    ASSERT_EQ(ReadIniInteger(text, ascii_upper(name.first), name.second, 7), v)
                        << name.first << '/' << name.second << " after writing " << value << '\n'
                        << text;
                }
                // A='x' is no number, so the default comes back as long as no write has touched
                // that line.
                ASSERT_EQ(ReadIniInteger(text, "Other", "A", 7), 7);
            }
        }
    }
    // Keys added to [Other] go after the A line, so the start of the text keeps its bytes through
    // 63 writes.
    EXPECT_TRUE(text.starts_with("; kept\n[Other]\rA='x'\n")) << text;
}

// ---- The file ----

std::string read_bytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, which then differs from the text a
    // test expects.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Creates the file or empties an existing one. Tests that depend on the mode set it afterwards
// with chmod, because a new file's mode follows the umask.
void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives bare names, folders and links included. Comparing the whole set shows whether a write left
// a temporary file behind.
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
    // stat follows symbolic links, so a link gives the data of its target. On failure the test is
    // marked failed and zeros are returned.
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// A folder of its own for each test, or for each case of a table (Fresh),
// removed with it, write permissions given back first.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    void Fresh()
    {
        // The old folder goes first, so files and permissions from one case cannot reach the next.
        temp_.reset();
        temp_.emplace("ini_file_test");
        dir_ = temp_->path().string();
        // This is only a name; no file exists until a test writes one.
        path_ = dir_ + "/TWNalo.ini";
    }

    // Optional so that Fresh can end one TempDir and make another within the same test.
    std::optional<testing_support::TempDir> temp_;
    std::string dir_;
    std::string path_;
};

// Mixes CR LF, LF and CR, a lower-case section, a padded key in capitals, a double-byte comment
// and a last line without a line end. [Other] has a Left too, so a search that ignores sections
// would find 1 instead of 3.
constexpr const char* kMessy =
    "; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 3\r\n\r\n; \x83\x5D\x83\x41\n[Last]\r\nA=\"x\"";

TEST_F(IniFileTest, ReadsWhatIsThereAndDefaultsOtherwise)
{
    const TIniFile file(path_);
    EXPECT_EQ(file.FileName(), path_);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 287);  // no file
    // The file appears after the object was made and read once; the next read must see it, so
    // TIniFile may not hold on to an earlier state.
    write_bytes(path_, kMessy);
    EXPECT_EQ(file.ReadInteger("Window", "Left", 287), 3);
    EXPECT_EQ(file.ReadInteger("Window", "Top", 172), 172);
    EXPECT_EQ(TIniFile(dir_).ReadInteger("Window", "Left", 287), 287);  // a folder
}

TEST_F(IniFileTest, CreatesAMissingFile)
{
    const TIniFile file(path_);
    file.WriteInteger("Window", "Left", 287);
    // The second write must start from what the first one left on disk, or Left would be lost.
    file.WriteInteger("Window", "Top", -8);
    EXPECT_EQ(read_bytes(path_), "[Window]\r\nLeft=287\r\nTop=-8\r\n");
    EXPECT_EQ(file.ReadInteger("WINDOW", "top", 0), -8);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

TEST_F(IniFileTest, KeepsEveryOtherByteAndThePermissions)
{
    write_bytes(path_, kMessy);
    // Set explicitly, so that the check below does not depend on the umask.
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    const TIniFile file(path_);
    file.WriteInteger("Window", "Left", 512);
    file.WriteInteger("Window", "Top", 172);
    file.WriteInteger("New", "Width", 280);
    // 512 replaces 3 and keeps the spelling and blanks of that line. Top follows it, before the
    // blank line, and ends in CR LF. The last line had no line end and gets one before [New] is
    // added.
    EXPECT_EQ(read_bytes(path_),
              "; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 512\r\nTop=172\r\n\r\n; \x83\x5D\x83\x41\n"
              "[Last]\r\nA=\"x\"\r\n[New]\r\nWidth=280\r\n");
    // Holds whether the file is rewritten or replaced: a replacement has to take over the old
    // mode.
    EXPECT_EQ(stat_of(path_).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir_), std::set<std::string>{"TWNalo.ini"});
}

TEST_F(IniFileTest, WriteThatChangesNothingLeavesTheFileAlone)
{
    write_bytes(path_, kMessy);
    // A time well in the past makes a rewrite visible. With a fresh time, a rewrite within the
    // same second would leave tv_sec equal and go unnoticed.
    const struct timespec long_ago[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), long_ago, 0), 0);
    const struct stat before = stat_of(path_);
    // Read-only too: a write with nothing to change has nothing to fail at.
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    TIniFile(path_).WriteInteger("window", "left", 3);
    const struct stat after = stat_of(path_);
    // An unchanged inode rules out a new file put in its place, an unchanged time rules out
    // writing into the old one.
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
    // The link is relative and is resolved from the folder it lies in, not from the working
    // directory, so the writer has to do the same.
    ASSERT_EQ(::symlink("real/settings.ini", path_.c_str()), 0);

    TIniFile(path_).WriteInteger("Window", "Left", 2);

    // Renaming a new file over the link's own path would turn the link into a plain file and leave
    // the target with its old value.
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_), "real/settings.ini");
    EXPECT_EQ(read_bytes(target), "[Window]\r\nLeft=2\r\n");
    EXPECT_EQ(stat_of(target).st_mode & 07777, 0604u);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"TWNalo.ini", "real"}));
    // The folder of the target is checked as well, since a temporary file could have been left
    // there.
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
    // The old text has 28 bytes and the one with Left=7 has 26, so the file must also be cut:
    // otherwise its last two old bytes would stay behind the new text. The other two cases make
    // the file grow.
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
        // Without write permission on the folder no new file can be made in it and renamed over
        // the old one, which leaves writing into the existing file.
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
    // By default a missing folder is an error, and the failed attempt must not leave part of the
    // path behind.
    EXPECT_THROW(TIniFile(path).WriteInteger("Window", "Left", 1), Exception);
    EXPECT_FALSE(fs::exists(dir_ + "/config"));

    // The nullptr stands where a test could pass its own write function. The second write finds
    // the folders already there and must accept them.
    const TIniFile file(path, nullptr, IniMissingFolder::create);
    file.WriteInteger("Window", "Left", 1);
    file.WriteInteger("Window", "Top", 2);
    EXPECT_EQ(read_bytes(path), "[Window]\r\nLeft=1\r\nTop=2\r\n");
    // Both new levels are checked, since the mode has to hold for each folder made and not just
    // for the last.
    EXPECT_EQ(stat_of(dir_ + "/config").st_mode & 07777, 0700u);
    EXPECT_EQ(stat_of(dir_ + "/config/twnalo").st_mode & 07777, 0700u);

    // A file where a folder should be: nothing to create, the write fails.
    write_bytes(dir_ + "/plain", "");
    const std::string blocked = dir_ + "/plain/twnalo/TWNalo.ini";
    try {
        TIniFile(blocked, nullptr, IniMissingFolder::create).WriteInteger("Window", "Left", 1);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The message names the path as it was given, not the part of it that stood in the way.
        EXPECT_EQ(e.Message(), blocked + " に書き込めません");
    }
}

// The question the window asks before it settles where its settings go.
// Read-only means no write bits, so the answers hold for root as well.
TEST_F(IniFileTest, CanBeWrittenAsAWriteWouldFind)
{
    struct Case {
        const char* what;
        // Brings the fresh folder into the state to be judged; it gets the folder first, then the
        // path of the settings file.
        std::function<void(const std::string& dir, const std::string& path)> prepare;
        bool writable;
    };
    const auto make_file = [](const std::string&, const std::string& p) { write_bytes(p, "[Window]\r\n"); };
    const Case cases[] = {
        {"no file in a writable folder", [](const std::string&, const std::string&) {}, true},
        {"file in a writable folder", make_file, true},
        {"writable file in a read-only folder",
         [&](const std::string& d, const std::string& p) {
             // The file has to be made before the folder loses its write bits, as it could not be
             // created afterwards.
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
        // Asked before the write below, which would create a missing file and so change what is
        // being asked about.
        EXPECT_EQ(FileCanBeWritten(path_), c.writable);
        bool written = true;
        try {
            // An actual write is tried on the same state, so the expected value in the table is
            // checked against both functions. The mode bits alone decide in the read-only cases.
            TIniFile(path_).WriteInteger("Window", "Left", 1);
        } catch (const Exception&) {
            written = false;
        }
        // The mkdir that follows puts back the folder removed by the last case; in the other cases
        // the folder exists and the call has no effect.
        EXPECT_EQ(written, c.writable) << "the answer is what a write finds";
        ::mkdir(dir_.c_str(), 0700);
    }
}

// Feigns a disk that fills up after four bytes of the new file.
ssize_t write_until_full(int fd, const void* data, std::size_t size)
{
    // The file position tells how much has been written, so no count has to be kept or reset
    // between cases.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at < 0 || at >= 4) {
        errno = ENOSPC;
        return -1;
    }
    // With ten bytes to write at position 0, the first call writes 4 and returns 4. The writer
    // then has to come back for the other 6 and gets ENOSPC, so both a short write and an error
    // are covered.
    return ::write(fd, data, std::min<std::size_t>(size, static_cast<std::size_t>(4 - at)));
}

// Never makes progress; a writer that kept retrying would never end.
ssize_t write_nothing(int, const void*, std::size_t)
{
    // The count is never reset, so the two cases that use this function share the limit of 100
    // calls.
    static int calls = 0;
    if (++calls > 100) {
        ADD_FAILURE() << "the writer retries a write that makes no progress";
        errno = EIO;
        return -1;
    }
    // Zero is no error by the rules of write and sets no errno, so the writer has to treat the
    // lack of progress as a failure itself.
    return 0;
}

TEST_F(IniFileTest, FailedWriteNamesThePathAndKeepsTheOldFile)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& dir, const std::string& path)> prepare;
        // Null where permissions or the path alone must make the write fail; otherwise the
        // function that takes the place of the real write.
        IniWriteFunction write;
        std::string path;  // as given to TIniFile; empty: the settings file
    };
    // In the disk-full and no-progress cases the folder decides the way taken: a writable one
    // allows a new file beside the old, a read-only one leaves only the old file to write into.
    // Both ways must end with the old bytes in place.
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
        // The settings file is made in each case, even where the write goes to another path, so
        // there is always an old text to compare.
        write_bytes(path_, old_text);
        c.prepare(dir_, path_);
        // Taken after prepare, so that links and folders made there count as already present.
        const std::set<std::string> names = entries(dir_);
        const std::string path = c.path.empty() ? path_ : dir_ + "/" + c.path;
        const TIniFile file(path, c.write);
        try {
            file.WriteInteger("Window", "Left", 640);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // For a link the message gives the path of the link, as handed to TIniFile, and not
            // that of its target.
            EXPECT_EQ(e.Message(), path + " に書き込めません");
        }
        // Where link.ini points to the settings file, this shows that the target was spared.
        EXPECT_EQ(read_bytes(path_), old_text);
        // Equal sets mean that no temporary file stayed behind and that a write through a dangling
        // link did not create gone.ini.
        EXPECT_EQ(entries(dir_), names);
    }
}

TEST_F(IniFileTest, NameThatCannotBeReadBackIsAFailedWrite)
{
    write_bytes(path_, kMessy);
    try {
        // WithIniInteger returns nothing for such a key. A caller sees that as the same exception
        // and message as a failed disk write, so one handler covers both.
        TIniFile(path_).WriteInteger("Window", "Le=ft", 1);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), path_ + " に書き込めません");
    }
    EXPECT_EQ(read_bytes(path_), kMessy);
}

}  // namespace
}  // namespace twnalo
