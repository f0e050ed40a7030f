// nalo's usage errors and help, as a process.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"

namespace {

using namespace twnalo::nalo_test;

// Runs nalo through RunCommand or ExpectOutcomes and checks exit status, output and error text, so
// the wording of messages and help is part of what the tests fix. The usage table pairs argument
// lists with status 2 and a message built by UsageError. The help tests take the --help output as
// one string and search it for options, for terms of the platform the test was compiled on, and
// for an example in several encodings. Each test starts its own runs and shares no state with the
// others.
TEST(NaloUsage, ErrorsAreOneLineAndStatus2)
{
    ExpectOutcomes({
        {"not a year", {"abc"}, 2, "", UsageError("not a year: 'abc'")},
        {"a year beyond 16 bits", {"40000"}, 2, "", UsageError("year out of range (1 to 9999): '40000'")},
        {"a year beyond four digits", {"10000"}, 2, "", UsageError("year out of range (1 to 9999): '10000'")},
        {"--file without a path", {"--file"}, 2, "", UsageError("--file needs a path")},
        {"unknown option", {"--form", "2003"}, 2, "", UsageError("unknown option '--form'")},
        {"a range's year that is no number", {"--from", "2003", "--to", "20O5"}, 2, "",
         UsageError("--to: not a year: '20O5'")},
        {"an inverted range", {"--from", "2005", "--to", "2003"}, 2, "",
         UsageError("inverted range: --from 2005 is after --to 2003")},
        {"a day that does not exist", {"--date", "2003-02-29"}, 2, "", UsageError("no such day: '2003-02-29'")},
        {"an unknown format", {"--format", "xml"}, 2, "", UsageError("unknown format 'xml' (text, csv, json, ics, html or svg)")},
        {"an unknown encoding", {"--encoding", "shift_jis"}, 2, "",
         UsageError("unknown encoding 'shift_jis' (utf-8, utf-8-bom or cp932)")},
        {"annotate keeps its input's encoding", {"annotate", "--encoding", "utf-8"}, 2, "",
         UsageError("annotate writes in its input's encoding, as every byte of the input comes out as it went in; "
                     "--encoding is for the other commands")},
        {"check with a year", {"check", "2003"}, 2, "", UsageError("check takes nothing but --file and --encoding")},
        // What the user typed is shown as names are: it drives no terminal
        // and breaks no line.
        {"an argument's control characters are shown escaped", {"--date", "2026-01-01\x1b[2J"}, 2, "",
         UsageError("not a date (YYYY-MM-DD): '2026-01-01\\x1b[2J'")},
        {"a line break in an argument: still one line", {"20\n26"}, 2, "", UsageError("not a year: '20\\n26'")},
        {"a C1 control in an argument", {"--format", "\xC2\x9B" "2J"}, 2, "",
         UsageError("unknown format '\\u009b2J' (text, csv, json, ics, html or svg)")},
        {"an option's name", {"--\x1b[2J"}, 2, "", UsageError("unknown option '--\\x1b[2J'")},
        // The order of the arguments never changes the exit status.
        {"--version before a usage error", {"--version", "--bogus"}, 2, "", UsageError("unknown option '--bogus'")},
        {"--version after it", {"--bogus", "--version"}, 2, "", UsageError("unknown option '--bogus'")},
        {"--help before a usage error", {"--help", "--from", "2005", "--to", "2000"}, 2, "",
         UsageError("inverted range: --from 2005 is after --to 2000")},
        {"-h after a word that is no year", {"abc", "-h"}, 2, "", UsageError("not a year: 'abc'")},
        {"annotate's --roll without a rolled column", {"annotate", "--roll", "following"}, 2, "",
         UsageError("--roll goes with annotate's rolled column (--add rolled)")},
        {"--roll with next-workday only", {"annotate", "--add", "next-workday", "--roll", "preceding"}, 2, "",
         UsageError("--roll goes with annotate's rolled column (--add rolled)")},
    });
}

TEST(NaloHelp, ExplainsEveryOption)
{
    const Outcome o = RunCommand(kNalo, {"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // Entries are matched as exact substrings, so a phrase such as "--from YEAR --to YEAR" also
    // fixes the spacing and order of its words.
    for (const char* option : {"YEAR", "--file PATH", "--from YEAR --to YEAR", "--date YYYY-MM-DD",
                               "--format FORMAT", "text", "csv", "json", "ics", "--lang LANG", "check",
                               "why YYYY-MM-DD", "compare OFFICIAL.csv", "--names", "--help", "--version",
                               "workdays --from DAY --to DAY", "workday DAY", "+N", "--weekend DAYS",
                               "--also PATH", "--roll ROLL", "breaks [YEAR]", "--min N", "Examples:",
                               "Exit status"}) {
        // EXPECT lets the loop go on after a miss, so one run reports every absent entry by name.
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
    }
    // Wherever it stands among good arguments, and beside a command that is
    // given no word yet (a usage error beside it wins: see
    // NaloUsage.ErrorsAreOneLineAndStatus2).
    const std::vector<std::vector<std::string>> besides = {
        {"why", "--help"}, {"-h", "workday"}, {"--file", "x.csv", "2026", "--help"}, {"compare", "--names", "-h"}};
    // Comparing with the first run's whole output means that help asked for beside a command must
    // be the same general text, not a shorter one for that command.
    for (const std::vector<std::string>& args : besides) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const Outcome beside = RunCommand(kNalo, args);
        EXPECT_EQ(beside.status, 0);
        EXPECT_EQ(beside.out, o.out);
        EXPECT_EQ(beside.err, "");
    }
}

// What differs between the systems is named as the system names it.
TEST(NaloHelp, DescribesTheSystemItRunsOn)
{
#ifdef _WIN32
    // The last entry spans line breaks and indentation, so the script example must keep its layout
    // as well as its words.
    const std::vector<std::string> names = {"%APPDATA%\\twnalo\\Nalo_ja.csv", "the regional format of Windows",
                                            "the UI language of Windows", "console's code",
                                            "\n  nalo --date 2025-05-05 >nul\n  if errorlevel 2 (echo no answer)"};
    const std::vector<std::string> not_here = {"XDG_CONFIG_HOME", "LC_TIME", "LC_MESSAGES", "$?", "/dev/null"};
#else
    const std::vector<std::string> names = {"$XDG_CONFIG_HOME/twnalo/Nalo_ja.csv (~/.config/twnalo/)", "(LC_TIME)",
                                            "(LC_ALL, LC_MESSAGES, LANG)", "By default UTF-8.",
                                            "/dev/null; then echo holiday;\n  elif [ $? -eq 1 ]; then"};
    // These are searched for in the entire help, so a single mention of Windows in text shared by
    // both systems fails the test here.
    const std::vector<std::string> not_here = {"APPDATA", "Windows", "errorlevel"};
#endif
    const Outcome o = RunCommand(kNalo, {"--help"});
    EXPECT_EQ(o.status, 0);
    // The names are plain ASCII, whose bytes are the same in UTF-8 and cp932, so the search needs
    // no --encoding argument.
    for (const std::string& name : names) {
        EXPECT_NE(o.out.find(name), std::string::npos) << name;
    }
    for (const std::string& name : not_here) {
        EXPECT_EQ(o.out.find(name), std::string::npos) << name;
    }
}

// The help is nalo's own text: every encoding holds it whole, the example of
// breaks with the dash that breaks writes in it.
TEST(NaloHelp, IsWholeInEveryEncoding)
{
    // The dash is U+2013, and two spaces stand before the day count; both must match the help
    // exactly.
    const std::string example = "2026-09-19 \u2013 2026-09-23  5日";
    // The expected text differs by encoding because cp932 has no U+2013: its row expects U+FF5E in
    // that place, converted to cp932 bytes. The BOM row can reuse the UTF-8 text, since a BOM
    // stands only at the start of the output.
    const struct {
        const char* encoding;
        std::string example;
    } cases[] = {
        {"utf-8", example},
        {"utf-8-bom", example},
        {"cp932", ToCp932("2026-09-19 \uFF5E 2026-09-23  5日")},
    };
    // This run serves only as the reference for the number of lines.
    const std::string whole = RunCommand(kNalo, {"--help"}).out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        const Outcome o = RunCommand(kNalo, {"--help", "--encoding", c.encoding});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_NE(o.out.find(c.example), std::string::npos);
        // Line counts are compared because byte lengths differ between encodings: 日 takes three
        // bytes in UTF-8 and two in cp932. The byte 0x0A is never part of a multibyte character in
        // either, so counting it is exact, and help cut short at a character that cannot be
        // encoded would show fewer lines.
        EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), std::count(whole.begin(), whole.end(), '\n'));
    }
}

}  // namespace
