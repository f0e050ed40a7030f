/*
 * Checks the way from raw bytes to rule definitions. A RuleFile cuts its bytes into lines, takes
 * those that are neither empty nor comments as definitions, and settles one encoding and at most
 * one span of covered years for the whole file. ReadRuleFile comes before that: it takes a path
 * and yields either a RuleFile or the reason for refusing it.
 */
#include "calendar/rule_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using Lines = std::vector<std::string_view>;

TEST(RuleFile, CutsLinesAsTheDefinitionFileIsRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    };
    // The literal holding Ctrl-Z and then a is in two pieces because a hex escape would swallow
    // the a as another digit. The NUL case passes its length, 4, since a std::string built from
    // the literal alone would stop at the NUL.
    const Case cases[] = {
        {"empty", "", {}},
        {"CR LF and LF alike", "a\r\nb\nc", {"a", "b", "c"}},
        {"a final LF adds no line", "a\n", {"a"}},
        {"empty lines count", "\n\na\n\n", {"", "", "a", ""}},
        {"CR alone is dropped, inside a line too", "a\rb\r\rc\r", {"abc"}},
        {"a last line of CRs alone is no line", "a\n\r\r", {"a"}},
        {"Ctrl-Z ends the text", "a\nb\x1A\nc\n", {"a", "b"}},
        {"Ctrl-Z first", "\x1A" "a\n", {}},
        {"comments and blanks are kept in place", "# c\n \n#\nA", {"# c", " ", "#", "A"}},
        {"a NUL byte is a byte like any other", std::string("a\0b\n", 4), {std::string_view("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RuleFile(c.bytes).Lines(), c.lines);
    }
}

TEST(RuleFile, DefinitionsAreTheLinesNeitherEmptyNorComments)
{
    const RuleFile file("# c\r\n\r\nA,1,d1,2000,\r\n #B,1,d2,2000,\r\n#C\r\nfew\r\n");
    std::vector<std::int64_t> numbers;
    for (const RuleFile::Definition& d : file.Definitions()) {
        numbers.push_back(d.line_number);
    }
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{3, 4, 6}));
    EXPECT_EQ(file.Definitions()[0].def.name, "A");
    // A line that cannot be parsed stays in the list with well_formed false instead of being
    // dropped.
    EXPECT_FALSE(file.Definitions()[2].def.well_formed);
    EXPECT_TRUE(RuleFile().Lines().empty());
}

TEST(RuleFile, TheWholeFileDecidesItsEncoding)
{
    const std::string kUmi932 = "\x8a\x43\x82\xcc\x93\xfa";  // 海の日
    struct Case {
        const char* what;
        std::string bytes;
        bool cp932;  // else UTF-8
        std::string first_name;
    };
    // One line that is not valid UTF-8 turns the whole file to code page 932. In the first ﾎｼ case
    // that name alone would pass as UTF-8, but the 0x8a on the second line cannot begin a UTF-8
    // character, so both names are read as code page 932.
    const Case cases[] = {
        {"code page 932", kUmi932 + ",7,w3d2,2003,\r\n", true, "海の日"},
        {"UTF-8", "海の日,7,w3d2,2003,\n", false, "海の日"},
        {"ASCII", "Marine Day,7,w3d2,2003,\n", false, "Marine Day"},
        {"UTF-8 with a byte-order mark, skipped", "\xEF\xBB\xBF" "海の日,7,w3d2,2003,\n", false, "海の日"},
        // Short code page 932 names that happen to be valid UTF-8 on their own.
        {"ﾎｼ among code page 932", "\xce\xbc,1,d1,2003,\n" + kUmi932 + ",7,w3d2,2003,\n", true, "ﾎｼ"},
        {"ﾃｽﾃｽ among code page 932", "\xc3\xbd\xc3\xbd,1,d1,2003,\n" + kUmi932 + ",7,w3d2,2003,\n", true, "ﾃｽﾃｽ"},
        {"ﾎｼｶ", "\xce\xbc\xb6,1,d1,2003,\n", true, "ﾎｼｶ"},
        {"a comment in code page 932 decides for a UTF-8-looking name",
         "# \x8f\x6a\x93\xfa\r\n\xce\xbc,1,d1,2003,\r\n", true, "ﾎｼ"},
        {"nothing after Ctrl-Z decides", "Marine,7,w3d2,2003,\n\x1A\x8f\x6a", false, "Marine"},
        {"a byte of neither becomes U+FFFD", "\x8f\x6a\xff,1,d1,2003,\n", true, "祝\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RuleFile file(c.bytes);
        // Any text of the file is read in the file's encoding.
        EXPECT_EQ(file.Utf8(kUmi932), c.cp932 ? "海の日" : kUmi932);
        ASSERT_FALSE(file.Definitions().empty());
        EXPECT_EQ(file.Utf8(file.Definitions()[0].def.name), c.first_name);
    }
}

TEST(RuleFile, ALineAfterAByteOrderMarkIsReadAsItStands)
{
    // Were the mark left on, the first line would not start with '#' and would count as a
    // definition, giving two instead of one.
    const RuleFile file("\xEF\xBB\xBF# comment\nA,1,d1,2000,\n");
    EXPECT_EQ(file.Lines(), (Lines{"# comment", "A,1,d1,2000,"}));
    EXPECT_EQ(file.Definitions().size(), 1u);
}

// The covers line has one form: anything near it is a comment like any
// other, and a file says its years once, in its first such line.
TEST(RuleFile, TheCoversLineSaysTheYearsOfItsRules)
{
    struct Case {
        const char* what;
        std::string text;
        // Empty when no line has the exact form; a near miss is not reported as an error.
        std::optional<CoveredSpan> covers;
    };
    const Case cases[] = {
        {"the shipped file's", "# title\r\n# covers: 1900-2099\r\n元日,1,d1,1949,\r\n", CoveredSpan{1900, 2099}},
        {"one year", "# covers: 2026-2026\n", CoveredSpan{2026, 2026}},
        {"the first of two", "# covers: 1948-2030\n# covers: 1900-2099\n", CoveredSpan{1948, 2030}},
        {"none", "元日,1,d1,1949,\n", std::nullopt},
        {"the first year after the last", "# covers: 2099-1900\n", std::nullopt},
        {"years of other than four digits", "# covers: 900-2099\n# covers: 1900-20999\n", std::nullopt},
        {"text after the years", "# covers: 1900-2099 and more\n", std::nullopt},
        {"no blank after the colon", "# covers:1900-2099\n", std::nullopt},
        {"another word", "# Covers: 1900-2099\n", std::nullopt},
        {"a blank before '#' makes a definition, not a comment", " # covers: 1900-2099\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RuleFile(c.text).Covers(), c.covers);
    }
    // The round trip ties writer and reader to one form: a change to either alone fails here.
    EXPECT_EQ(ReadCoversLine(CoversLine({1900, 2099})), (CoveredSpan{1900, 2099})) << "written as it is read";
}

TEST(ReadRuleFile, ReadsARegularFileAndRefusesEverythingElse)
{
    const TempDir dir;
    // The text after Ctrl-Z must not show up in the lines read back below.
    const fs::path good = dir.write("Nalo_ja.csv", "A,1,d1,1948,\r\n\x1A rest");
    fs::create_directory(dir.path() / "folder.csv");
#ifdef _WIN32
    // Windows keeps named pipes out of its folders; its device NUL stands in
    // for both the pipe and the endless device.
    const fs::path fifo = "NUL";
    const fs::path device = "NUL";
#else
    const fs::path fifo = dir.path() / "pipe.csv";
    // Nothing opens the pipe for writing, so a plain blocking open for reading would hang the test
    // rather than fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = "/dev/zero";
#endif
    // Past the bound by one byte, and sparse: nothing of it is ever written.
    const fs::path huge = dir.write("huge.csv", "");
    fs::resize_file(huge, kMaxHolidayFileBytes + 1);
    const fs::path at_bound = dir.write("bound.csv", "");
    // One byte less than huge: the largest size still accepted.
    fs::resize_file(at_bound, kMaxHolidayFileBytes);

    const RuleFileRead read = ReadRuleFile(good.string());
    ASSERT_TRUE(read.file.has_value());
    EXPECT_EQ(read.file->Lines(), Lines{"A,1,d1,1948,"});

    struct Case {
        const char* what;
        fs::path path;
        FileRead read;
    };
    // The path below good uses a regular file as if it were a folder; nothing can exist there, so
    // it counts as missing.
    const Case cases[] = {
        {"absent", dir.path() / "absent.csv", FileRead::kMissing},
        {"a folder", dir.path() / "folder.csv", FileRead::kFolder},
        {"below a file", good / "Nalo_ja.csv", FileRead::kMissing},
        {"a named pipe, which would block", fifo, FileRead::kNotRegular},
        {"a device that never ends", device, FileRead::kNotRegular},
        {"larger than the bound", huge, FileRead::kTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RuleFileRead refused = ReadRuleFile(c.path.string());
        EXPECT_FALSE(refused.file.has_value());
        EXPECT_EQ(refused.read, c.read);
        // The path and the bound are filled in for each refusal, also where size was not the
        // reason.
        EXPECT_EQ(refused.path, c.path.string());
        EXPECT_EQ(refused.max_bytes, kMaxHolidayFileBytes);
    }
    EXPECT_TRUE(ReadRuleFile(at_bound.string()).file.has_value()) << "the bound itself is read";
}

}  // namespace
}  // namespace twnalo
