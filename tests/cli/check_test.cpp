/*
 * Checks the wording of what is wrong in a rule file, in English and Japanese. A text is parsed
 * into a RuleFile, CheckRuleFile turns that into findings, and FindingText words each one, using
 * the file again to quote the field concerned. CheckReport puts the path and line before each
 * finding and adds a summary. The tests compare whole texts, so a finding too many or in another
 * order fails them as surely as a changed word.
 */
#include "cli/check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/rule_mistakes.h"

namespace twnalo::cli {
namespace {

// The findings of text, worded as nalo check words them: "line: text" lines.
std::string findings_of(std::string_view text, std::int32_t first = 1900, std::int32_t last = 2099)
{
    // Braces are needed here: with round brackets this line would declare a function taking a
    // std::string named text.
    const RuleFile file{std::string(text)};
    std::string out;
    // The range given here is the one passed on to FindingText; the two must agree, because the
    // wording names the range that was checked.
    for (const RuleFinding& f : CheckRuleFile(file, first, last)) {
        out += std::to_string(f.line_number) + ": " + FindingText(file, f, first, last) + "\n";
    }
    return out;
}

TEST(FindingText, EachKindOfMistakeInWords)
{
    const std::string text = testing_support::kEachKindOfMistake;
    // The counts of years cover the checked range. For 29 February from 1949, the years to 2099
    // are 151, of which 37 are leap years, which leaves 114 without that day. The other counts
    // show that one year is worded "1 year".
    EXPECT_EQ(findings_of(text),
              "4: fewer than five fields (name,month,day rule,first year,last year)\n"
              "5: first year out of range: '99999999999'\n"
              "6: last year out of range: '99999999999'\n"
              "7: month out of range: '99999999999'\n"
              "8: day out of range: 'd99999999999'\n"
              "9: asks for 1949-02-29, a day that does not exist, first in 1949 (114 years in all)\n"
              "10: asks for 2000-04-31, a day that does not exist, first in 2000 (14 years in all)\n"
              "11: asks for 2003-13-01, a day that does not exist, first in 2003 (1 year in all)\n"
              "12: never holds: first year 2005 is after last year 2000\n"
              "13: never holds: the day rule 'W2D2' is none of d<day>, w<n>d<weekday> and eqx; 'w2d2' is meant, perhaps\n"
              "14: never holds: eqx needs month 3 or 9, not '6'\n"
              "15: never holds in 1900 to 2099 (first year 1800, last year 1850)\n"
              "16: never holds in 1900 to 2099 (first year 2150)\n"
              "17: gives 1990-01-01 as line 3 does, first in 1990 (6 years in all)\n"
              "20: gives 2000-05-07 as line 19 does, first in 2000 (1 year in all)\n"
              "21: gives 2000-05-07 as line 19 does, first in 2000 (1 year in all)\n"
              "22: fewer than five fields (name,month,day rule,first year,last year)\n");
}

TEST(FindingText, NamesTheFieldInUtf8AndTheRange)
{
    // The day rule is given as Shift_JIS bytes for a full-width d and 5. The finding has to show
    // them in UTF-8, and the full-width form is not taken for d5.
    EXPECT_EQ(findings_of("A,1,\x82\x84\x82\x54,1948,\n"),
              "1: never holds: the day rule 'ｄ５' is none of d<day>, w<n>d<weekday> and eqx\n");
    // This range ends before it begins, so even a rule without a last year holds nowhere in it.
    // The rule's own years are not to blame, and the text does not quote them.
    EXPECT_EQ(findings_of("A,1,d1,1948,\n", 2004, 2003), "1: never holds in 2004 to 2003\n");
}

// The findings are made by hand, which keeps this test to the layout of the report.
TEST(CheckReport, PathLineTextAndASummary)
{
    // The comment line is not counted, but the line "B" is, although it cannot be read: three
    // definition lines out of four.
    const RuleFile lines("# c\nA,1,d1,1948,\nB\nC,1,d1,1800,1800\n");
    // kind is left at its default, under which the finding is worded from its cause.
    RuleFinding bad;
    bad.line_number = 3;
    bad.cause = HolidayDefCause::kFewerThanFiveFields;
    RuleFinding never;
    never.kind = RuleFinding::Kind::kOutsideRange;
    never.line_number = 4;
    never.first_year = never.last_year = 1800;
    // The file does hold mistakes, yet the report says "no problems": CheckReport words the
    // findings it is given and does not look for more.
    EXPECT_EQ(CheckReport("r.csv", lines, {}, 1900, 2099), "r.csv: 3 definition lines, 1900 to 2099: no problems\n");
    EXPECT_EQ(CheckReport("r.csv", lines, {bad}, 1900, 2099),
              "r.csv:3: fewer than five fields (name,month,day rule,first year,last year)\n"
              "r.csv: 3 definition lines, 1900 to 2099: 1 problem\n");
    // Findings are printed in the order given, and the summary turns from "1 problem" to "2
    // problems".
    EXPECT_EQ(CheckReport("r.csv", lines, {bad, never}, 1900, 2099),
              "r.csv:3: fewer than five fields (name,month,day rule,first year,last year)\n"
              "r.csv:4: never holds in 1900 to 2099 (first year 1800, last year 1800)\n"
              "r.csv: 3 definition lines, 1900 to 2099: 2 problems\n");
}

// Each lenient reading in words, in both languages: the exact text of the
// field (escaped as text output shows it) and what it is read as.
TEST(FindingText, EachLenientReadingInBothLanguages)
{
    struct Case {
        const char* what;
        std::string text;
        std::string english, japanese;
    };
    // A month is reduced to 16 bits, so 65537 is read as 65537 - 65536 = 1 and -1 as 65535. The
    // row with a NUL gives its length, 14, because the literal would otherwise end at the NUL.
    // Years are taken as written: 26 is the year 26, not 2026, and so lies before the range. In
    // the last row the UTF-8 bytes E4 BC 9A are read as Shift_JIS: the first two make one
    // character and the third, left without a partner, becomes U+FFFD.
    const Case cases[] = {
        {"an unknown rule with the one meant", "A,3,EQX,1948,\n",
         "1: never holds: the day rule 'EQX' is none of d<day>, w<n>d<weekday> and eqx; 'eqx' is meant, perhaps\n",
         "1: 祝日になりません: 日の規則 'EQX' は d<日>、w<週>d<曜日>、eqx のどれでもありません。'eqx' "
         "のことでしょうか\n"},
        {"a wrapped month, never shown wrapped as a date", "A,65537,d1,1948,\n",
         "1: the month '65537' lies outside 0 to 65535 and wraps round: it is read as 1\n",
         "1: 月 '65537' は 0 から 65535 の外にあり、一周して 1 と読まれます\n"},
        {"a month of -1 asks for no day shown as 65535-01", "A,-1,d1,2026,2026\n",
         "1: the month '-1' lies outside 0 to 65535 and wraps round: it is read as 65535\n",
         "1: 月 '-1' は 0 から 65535 の外にあり、一周して 65535 と読まれます\n"},
        {"trailing text", "A,1,w1d1x,1948,\n", "1: the day rule 'w1d1x' is no plain number: it is read as w1d1\n",
         "1: 日の規則 'w1d1x' は数だけではありません: w1d1 と読まれます\n"},
        {"a NUL, escaped", std::string("A,1,d1\0,1948,\n", 14),
         "1: the day rule 'd1\\x00' is no plain number: it is read as d1\n",
         "1: 日の規則 'd1\\x00' は数だけではありません: d1 と読まれます\n"},
        {"no number", "A,1,d1,abc,\n", "1: the first year 'abc' is no number: it is read as 0\n",
         "1: 最初の年 'abc' が数ではありません: 0 と読まれます\n"},
        {"a weekday out of range", "A,1,w1d8,1948,\n",
         "1: the day rule 'w1d8' needs w<n>d<weekday> with n from 1 to 5 and weekday from 1 (Sunday) to 7 "
         "(Saturday)\n",
         "1: 日の規則 'w1d8' は w<週>d<曜日> で、週は 1 から 5、曜日は 1 (日曜) から 7 (土曜) です\n"},
        {"an ESC in a name, escaped", "\x1b[2J,1,d1,1948,\n", "1: the name '\\x1b[2J' holds control characters\n",
         "1: 名前 '\\x1b[2J' に制御文字があります\n"},
        {"an empty name", ",1,d1,1948,\n", "1: the name is empty\n", "1: 名前が空です\n"},
        {"a name of blanks", "\u3000,1,d1,1948,\n", "1: the name '\u3000' is blanks only\n",
         "1: 名前 '\u3000' が空白だけです\n"},
        {"a negative year", "A,1,d1,-1948,\n", "1: the first year '-1948' is a negative year: '1948' is meant, perhaps\n",
         "1: 最初の年 '-1948' は負の年です: '1948' のことでしょうか\n"},
        {"a blank before #", " #A,1,d1,1948,\n",
         "1: a blank stands before '#', so this line is no comment: it gives a holiday named ' #A'; remove the blank\n",
         "1: '#' の前に空白があるため、この行はコメントではなく、名前 ' #A' の祝日になります。空白を取り除いてください\n"},
        {"an English name not ASCII, escaped", "A,1,d1,1948,,\u3000\x1b\n",
         "1: the English name '\u3000\\x1b' is not ASCII\n", "1: 英語名 '\u3000\\x1b' が ASCII ではありません\n"},
        {"an English name not ASCII", "A,1,d1,1948,,元日\n", "1: the English name '元日' is not ASCII\n",
         "1: 英語名 '元日' が ASCII ではありません\n"},
        {"an English name of blanks", "A,1,d1,1948,, \n", "1: the English name ' ' is blanks only\n",
         "1: 英語名 ' ' が空白だけです\n"},
        {"fields after the English name", "A,1,d1,1948,,Day,x,y\n",
         "1: more than six fields: 'x,y' after the English name is not read (an English name holds no comma)\n",
         "1: 項目が 6 つより多くあります: 英語名の後の 'x,y' は読まれません (英語名にコンマは使えません)\n"},
        {"an equinox in February, a reversed and an early line", "A,2,eqx,1948,\nB,1,d1,2049,1949\nC,1,d1,26,26\n",
         "1: never holds: eqx needs month 3 or 9, not '2'\n"
         "2: never holds: first year 2049 is after last year 1949\n"
         "3: never holds in 1900 to 2099 (first year 26, last year 26)\n",
         "1: 祝日になりません: eqx の月は 3 か 9 です ('2' ではなく)\n"
         "2: 祝日になりません: 最初の年 2049 が最後の年 1949 より後です\n"
         "3: 1900 年から 2099 年に祝日になりません (最初の年 26、最後の年 26)\n"},
        {"UTF-8 appended to a code page 932 file", "\x8c\xb3\x93\xfa,1,d1,1948,\n\xe4\xbc\x9a,6,d1,2025,\n",
         "2: this line is UTF-8 in a file of code page 932 (Shift_JIS): its name reads '莨\xef\xbf\xbd'; save the "
         "line in Shift_JIS\n",
         "2: この行は Shift_JIS (コードページ 932) のファイルの中の UTF-8 です: 名前は '莨\xef\xbf\xbd' "
         "と読まれます。Shift_JIS で保存してください\n"},
    };
    // The findings of a text are joined before they are compared, so each row also shows that
    // nothing else is reported. The month of -1, for one, must not be reported a second time as a
    // day that does not exist.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RuleFile file{c.text};
        std::string english, japanese;
        // Both languages are worded from the same finding, so they cannot differ in number or
        // order, only in text.
        for (const RuleFinding& f : CheckRuleFile(file, 1900, 2099)) {
            const std::string line = std::to_string(f.line_number) + ": ";
            english += line + FindingText(file, f, 1900, 2099, UiLanguage::kEnglish) + "\n";
            japanese += line + FindingText(file, f, 1900, 2099, UiLanguage::kJapanese) + "\n";
        }
        EXPECT_EQ(english, c.english);
        EXPECT_EQ(japanese, c.japanese);
    }
}

// An empty file has no line to point at, so the path is followed directly by the text. The finding
// still counts as a problem in the summary, beside 0 definition lines.
TEST(CheckReport, AFindingAboutTheWholeFileHasNoLine)
{
    const RuleFile empty("");
    const std::vector<RuleFinding> findings = CheckRuleFile(empty, 1900, 2099);
    // Without a language the report is in English.
    EXPECT_EQ(CheckReport("r.csv", empty, findings, 1900, 2099),
              "r.csv: the file holds no definition line, so it gives no holiday at all\n"
              "r.csv: 0 definition lines, 1900 to 2099: 1 problem\n");
    // The language applies to the summary line as well as to the findings; the path and the colon
    // after it stay the same.
    EXPECT_EQ(CheckReport("r.csv", empty, findings, 1900, 2099, UiLanguage::kJapanese),
              "r.csv: 定義の行が 1 つもないため、祝日が 1 つもありません\n"
              "r.csv: 定義 0 行、1900 年から 2099 年: 問題 1 件\n");
}

}  // namespace
}  // namespace twnalo::cli
