// nalo's output in each --encoding, as a process.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::TempDir;

// text with breaks' en dash, which code page 932 lacks, as the Japanese
// range "～" that nalo writes there.
std::string as_in_cp932(std::string text)
{
    for (std::size_t at = text.find("\u2013"); at != std::string::npos; at = text.find("\u2013", at)) {
        text.replace(at, 3, "\uFF5E");
    }
    return text;
}

// Every command that writes text writes it in --encoding: UTF-8 as it is,
// UTF-8 after one byte-order mark (over a range too), or code page 932,
// with the same exit status; "振替休日" in code page 932 is 90 55 91 D6 8B 78
// 93 FA.
TEST(NaloEncoding, EveryCommandWritesInTheEncodingAsked)
{
    const std::string furikae_cp932 = "\x90\x55\x91\xD6\x8B\x78\x93\xFA";
    const std::string shipped = kShipped.string();
    const std::vector<std::vector<std::string>> commands = {
        {"2026"},
        {"--format", "csv", "--from", "2025", "--to", "2026"},
        {"--format", "json", "2026"},
        {"--format", "ics", "2026"},
        {"--date", "2026-05-06", "--date", "2026-05-07"},
        {"why", "2026-09-22", "2026-05-06", "2026-05-07"},
        {"why", "--format", "json", "2026-05-06"},
        {"check"},
        {"compare", Fixture("official_differences.csv")},
        {"workday", "2026-05-06"},
        {"workday", "2026-09-26"},
        {"workday", "2026-05-02", "+1"},
        {"workdays", "--from", "2026-04-01", "--to", "2026-05-31"},
        {"breaks", "2026"},
        {"breaks", "--format", "csv", "2026"},
    };
    for (const char* locale : {"C", "ja_JP.UTF-8"}) {
        for (std::vector<std::string> args : commands) {
            args.insert(args.begin(), {"--file", shipped});
            const Outcome utf8 = RunCommand(kNalo, args, {.locale = locale});
            SCOPED_TRACE(std::string(locale) + ": " + utf8.out.substr(0, 40));
            ASSERT_FALSE(utf8.out.empty() && utf8.status == 0);
            struct Asked {
                const char* encoding;
                std::string out;
            };
            const Asked asked[] = {
                {"utf-8", utf8.out},
                {"utf-8-bom", utf8.out.empty() ? "" : "\xEF\xBB\xBF" + utf8.out},
                {"cp932", ToCp932(as_in_cp932(utf8.out))},
            };
            for (const Asked& a : asked) {
                SCOPED_TRACE(a.encoding);
                std::vector<std::string> with = args;
                with.insert(with.begin(), {"--encoding", a.encoding});
                const Outcome o = RunCommand(kNalo, with, {.locale = locale});
                EXPECT_EQ(o.status, utf8.status);
                EXPECT_EQ(o.out, a.out);
                EXPECT_EQ(o.err, utf8.err);
            }
        }
    }
    const Outcome why = RunCommand(kNalo, {"--encoding", "cp932", "--file", shipped, "why", "2026-05-06"});
    EXPECT_NE(why.out.find(furikae_cp932), std::string::npos) << why.out;
}

// A name that code page 932 cannot hold stops the output at its row, with
// the rows before it written, and names the holiday and its rule line:
// never a '?' in its place.
TEST(NaloEncoding, ANameThatTheEncodingCannotHoldIsAnError)
{
    TempDir dir;
    const std::string rules =
        dir.write("rules.csv", "元日,1,d1,2000,,New Year's Day\n会社😀の日,6,d1,2026,2026,Company Day\n"
                               "海の日,7,w3d2,2003,,Marine Day\n")
            .string();
    const std::string error = "nalo: line 2 of " + rules +
                              ": the name '会社😀の日' holds a character that code page 932, the output's "
                              "encoding, lacks (--encoding utf-8 writes it)\n";
    ExpectOutcomes({
        {"a listing stops at the row", {"--encoding", "cp932", "--file", rules, "2026"}, 2,
         ToCp932("2026/01/01(Thu)\t元日\n"), error},
        {"over a range, the years before it stand", {"--encoding", "cp932", "--file", rules, "--from", "2025",
         "--to", "2026", "--format", "csv"}, 2,
         ToCp932("date,name\r\n2025-01-01,元日\r\n2025-07-21,海の日\r\n2026-01-01,元日\r\n"), error},
        {"a year without it is written whole", {"--encoding", "cp932", "--file", rules, "2025"}, 0,
         ToCp932("2025/01/01(Wed)\t元日\n2025/07/21(Mon)\t海の日\n"), ""},
        {"its English name fits", {"--encoding", "cp932", "--lang", "en", "--file", rules, "--date", "2026-06-01"},
         0, "Company Day\n", ""},
        {"why quotes the rule line", {"--encoding", "cp932", "--file", rules, "why", "2026-06-01"}, 2, "", error},
        {"--date", {"--encoding", "cp932", "--file", rules, "--date", "2026-06-01"}, 2, "", error},
        {"UTF-8 holds it", {"--encoding", "utf-8", "--file", rules, "--date", "2026-06-01"}, 0, "会社😀の日\n", ""},
    });
}

}  // namespace