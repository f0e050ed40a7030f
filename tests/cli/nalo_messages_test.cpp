// What nalo says about a rule file and in which language, as a process: a
// message for every mistake, never an answer after an error, no control
// character let through.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::TempDir;

// A company day on 29 February, added among the February lines as users do,
// ends the listing of every common year at that line: the commands that
// answer a question must not answer it from what came before.
TEST(NaloMessages, AnErrorIsNeverAnAnswer)
{
    const std::string feb29 = Fixture("company_day_feb29.csv");
    // In 2026 the listing stops at 29 February, before it reaches 5 May. Answering from the rows
    // so far would call 2026-05-05 no holiday, though the file names it one, so the question
    // commands print nothing and end with 2. Only the plain listing shows its partial result. For
    // a step the expected messages run 2026, 2025, 2027: the day's own year first, then its
    // neighbours.
    ExpectOutcomes({
        {"a leap year lists them all", {"--file", feb29, "2024"}, 0,
         "2024/01/01(Mon)\t元日\n2024/02/29(Thu)\t会社記念日\n2024/05/05(Sun)\tこどもの日\n", ""},
        {"a listing prints what it has and fails", {"--file", feb29, "2026"}, 2, "2026/01/01(Thu)\t元日\n",
         NoFeb29(2026)},
        {"--date: no answer", {"--file", feb29, "--date", "2026-05-05"}, 2, "", NoFeb29(2026)},
        {"why: no answer", {"why", "--file", feb29, "2026-05-05"}, 2, "", NoFeb29(2026)},
        // The working-day commands list every covered year: the first that fails is named.
        {"workday: no answer", {"--file", feb29, "workday", "2026-05-05"}, 2, "", NoFeb29(2026)},
        // A step lists the year of its day and the years beside it first.
        {"workday step: no answer", {"--file", feb29, "workday", "2026-05-01", "+1"}, 2, "",
         NoFeb29(2026) + NoFeb29(2025) + NoFeb29(2027)},
        {"workdays: no count", {"--file", feb29, "workdays", "--from", "2026-01-01", "--to", "2026-12-31"}, 2, "",
         NoFeb29(2026)},
    });
#ifndef _WIN32
    // The README's idiom, which tells an error from "no holiday".
    const std::string idiom = "if \"$0\" --file \"$1\" --date \"$2\" >/dev/null; then echo holiday; "
                              "elif [ $? -eq 1 ]; then echo 'no holiday'; else echo 'no answer'; fi";
    // With sh -c, the arguments after the script fill $0, $1 and $2: here the program, the rule
    // file and the date. The elif reads $? straight after the failed condition, so it still holds
    // nalo's status: 0 is a holiday, 1 is none, and 2 falls through to "no answer".
    const Outcome error = RunCommand("/bin/sh", {"-c", idiom, kNalo.string(), feb29, "2026-05-05"});
    EXPECT_EQ(error.out, "no answer\n");
    // The idiom sends only standard output to /dev/null, so the reason for the error still reaches
    // the user.
    EXPECT_EQ(error.err, NoFeb29(2026));
    // 2024 is a leap year, so the same file lists without an error and 5 May is found: status 0.
    const Outcome holiday = RunCommand("/bin/sh", {"-c", idiom, kNalo.string(), feb29, "2024-05-05"});
    EXPECT_EQ(holiday.out, "holiday\n");
    // The day after is no holiday, which gives status 1 and takes the middle branch. Together the
    // three runs cover every branch of the idiom.
    const Outcome none = RunCommand("/bin/sh", {"-c", idiom, kNalo.string(), feb29, "2024-05-06"});
    EXPECT_EQ(none.out, "no holiday\n");
#endif
}

// A rule file as users edit it: every reading the listing makes without a
// word is named by check (exit 1), and every listing command reading it
// says so in one line; where a holiday may be lost or moved it ends with 2
// and a question gets no answer.
TEST(NaloMessages, EveryEditedFileMistakeIsNamed)
{
    struct EditCase {
        const char* what;
        // The bare fixture name; the loop turns it into the path, which must equal the one built
        // into the expected messages.
        const char* file;
        std::vector<std::string> args;  // after --file FILE
        int status;
        // The findings of check belong in out, because they are its answer. The one-line pointer
        // of the other commands belongs in err, so it never mixes with rows or documents.
        std::string out, err;
    };
    // Puts together the whole output of check: the findings, which bring their own line ends, then
    // one summary line led by the path. With no findings the summary stands alone, as for the CR
    // CR LF file.
    const auto check_of = [](const std::string& path, const std::string& findings, const std::string& summary) {
        return findings + path + ": " + summary + "\n";
    };
    // The form names are matched by case, so 'EQX' fits none of the three and the rule never
    // holds. The equinox is then lost, which is why six commands are tried on this file: none may
    // report an ordinary day or a plain count. The csv listing still prints its header before it
    // ends with 2.
    const std::string eqx = Fixture("upper_case_eqx.csv");
    // Months are kept in 16 bits: 65537 - 65536 = 1, so the rule lands in January. The listing
    // prints that row, but the status is 2 because the holiday may stand on the wrong day.
    const std::string month = Fixture("wrapped_month.csv");
    // Weekdays run from 1 for Sunday to 7 for Saturday, so 8 names no day. The question is about
    // 2026-01-12, the second Monday of January, and it must not be called a working day on the
    // strength of this file.
    const std::string weekday = Fixture("weekday_out_of_range.csv");
    // The number is read up to the first character that is no digit, so 'd1x' becomes d1. A date
    // comes out, but it may not be the one meant, hence status 2 beside a complete json array.
    const std::string trailing = Fixture("trailing_text.csv");
    // The finding is about the file as a whole, so it has no line number. A query would otherwise
    // end with 1, a firm "no", although the file says nothing about any day.
    const std::string comments = Fixture("comments_only.csv");
    // One cause gives two findings here: the whole file is a single line, and that line defines
    // nothing. Both are counted, so the summary says 2 problems.
    const std::string cr_only = Fixture("cr_only.csv");
    // The counterpart to the CR-only file: the doubled CR does no harm, so check ends with 0 and
    // the query answers without a word on standard error.
    const std::string cr_cr_lf = Fixture("cr_cr_lf.csv");
    const std::string utf16 = Fixture("utf16.csv");
    // The bytes of a UTF-8 name read as code page 932 give other characters, while the ASCII
    // fields for month and day read the same either way. The day is therefore right, so the
    // garbled name is printed with status 0 and a request to mend the file.
    const std::string utf8 = Fixture("utf8_in_cp932.csv");
    const std::string latin1 = Fixture("stray_latin1.csv");
    // An empty name still makes a holiday. The query prints an empty line and ends with 0, so a
    // caller has to go by the status and not by whether there is text.
    const std::string empty_name = Fixture("empty_name.csv");
    // The equinox formula covers months 3 and 9 only, so a rule with month 2 holds in no year.
    // Asking about 2026-03-20 must end with 2 and not 1, since the rule was probably meant for
    // that time.
    const std::string february = Fixture("equinox_in_february.csv");
    // No year is both 2049 or later and 1949 or earlier, so the rule never holds. Both years are
    // valid alone; only comparing them shows the mistake.
    const std::string reversed = Fixture("first_year_after_last.csv");
    // Years are taken as written: 26 is the year 26, not 2026, and it lies before 1900. The rule
    // holds in none of the covered years, so the 2026 listing is empty and doubtful.
    const std::string two_digits = Fixture("two_digit_years.csv");
    // A first year of -2026 lies before every covered year, so the rule starts too early rather
    // than never. That is why 2025 is asked about: the day would be reported as a holiday one year
    // before the likely start.
    const std::string negative = Fixture("negative_first_year.csv");
    // A comma inside the English name splits it, and the rest becomes a seventh field. The name
    // before the comma is still used, so the answer is "New Year's Day" with status 0.
    const std::string seven = Fixture("seven_fields.csv");
    // Three lines with one finding each. The ideographic space U+3000 counts as a blank just as
    // the ASCII one does. The query prints the names unchanged, and the Japanese text in the
    // English field is accepted as it stands.
    const std::string blanks = Fixture("blank_names.csv");
    // Only a '#' in the first column begins a comment. With a blank before it the line is a rule,
    // and the mistake adds a holiday instead of losing one, so even a "yes" for 2026-02-27 is
    // withheld.
    const std::string hash = Fixture("blank_before_hash.csv");
    // The mark is the bytes EF BB BF in UTF-8. It stays part of the name, so the expected output
    // spells those bytes out: the day is right, but a comparison by name would fail.
    const std::string bom_inside = Fixture("byte_order_mark_inside.csv");
    // Here the mark hides the '#', so the line is read as a rule and turns out malformed. The
    // listing therefore gives the bad-line message in place of the general pointer, still prints
    // both January rows, and ends with 2. check counts the line among its 3 definition lines.
    const std::string bom_comment = Fixture("byte_order_mark_before_comment.csv");
    // Shared by the fixtures that hold one rule and one mistake. The wording keeps the plural
    // "lines" even for 1.
    const std::string one_problem = "1 definition lines, 1900 to 2099: 1 problem";
    // The status follows from what a mistake can do to the answer. If a holiday may be lost, added
    // or moved, the expected message is Doubtful and the status 2. If only a name is affected, it
    // is ToMend and the answer keeps its usual status. check ends with 1 for either kind, and with
    // 0 only when it finds nothing. A new case has to pick its side by this rule.
    const EditCase cases[] = {
        {"EQX: check names it and the form meant", "upper_case_eqx.csv", {"check"}, 1,
         check_of(eqx,
                  eqx + ":2: never holds: the day rule 'EQX' is none of d<day>, w<n>d<weekday> and eqx; 'eqx' is "
                        "meant, perhaps\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"EQX: the listing loses the equinox, says so, ends with 2", "upper_case_eqx.csv", {"2026"}, 2, "",
         Doubtful(eqx)},
        {"EQX: --date gives no answer", "upper_case_eqx.csv", {"--date", "2026-03-20"}, 2, "", Doubtful(eqx)},
        {"EQX: workdays gives no count", "upper_case_eqx.csv",
         {"workdays", "--from", "2026-03-01", "--to", "2026-03-31"}, 2, "", Doubtful(eqx)},
        {"EQX: why gives no answer", "upper_case_eqx.csv", {"why", "2026-03-20"}, 2, "", Doubtful(eqx)},
        {"EQX: csv prints what it has", "upper_case_eqx.csv", {"--format", "csv", "2026"}, 2, "date,name\r\n",
         Doubtful(eqx)},
        {"a month that wraps: never shown as a wrapped date", "wrapped_month.csv", {"check"}, 1,
         check_of(month, month + ":2: the month '65537' lies outside 0 to 65535 and wraps round: it is read as 1\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"a month that wraps: the listing", "wrapped_month.csv", {"2026"}, 2, "2026/01/01(Thu)\t元日\n",
         Doubtful(month)},
        {"weekday 8", "weekday_out_of_range.csv", {"check"}, 1,
         check_of(weekday,
                  weekday + ":2: the day rule 'w2d8' needs w<n>d<weekday> with n from 1 to 5 and weekday from 1 "
                            "(Sunday) to 7 (Saturday)\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"weekday 8: workday gives no answer", "weekday_out_of_range.csv", {"workday", "2026-01-12"}, 2, "",
         Doubtful(weekday)},
        {"text after a day", "trailing_text.csv", {"check"}, 1,
         check_of(trailing, trailing + ":2: the day rule 'd1x' is no plain number: it is read as d1\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"text after a day: json prints what it has", "trailing_text.csv", {"--format", "json", "2026"}, 2,
         "[\n  {\"date\": \"2026-01-01\", \"name\": \"元日\"}\n]\n", Doubtful(trailing)},
        {"comments only: no holiday at all", "comments_only.csv", {"check"}, 1,
         check_of(comments, comments + ": the file holds no definition line, so it gives no holiday at all\n",
                  "0 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"comments only: --date is no \"no\"", "comments_only.csv", {"--date", "2026-01-01"}, 2, "",
         Doubtful(comments)},
        {"CR-only line ends", "cr_only.csv", {"check"}, 1,
         check_of(cr_only,
                  cr_only + ": the lines end in CR alone, so the file reads as one line: save it with LF or CR LF "
                            "line ends\n" +
                      cr_only + ": the file holds no definition line, so it gives no holiday at all\n",
                  "0 definition lines, 1900 to 2099: 2 problems"),
         ""},
        {"CR-only line ends: the listing", "cr_only.csv", {"2026"}, 2, "", Doubtful(cr_only)},
        {"CR CR LF: read as the lines are, clean", "cr_cr_lf.csv", {"check"}, 0,
         check_of(cr_cr_lf, "", "2 definition lines, 1900 to 2099: no problems"), ""},
        {"CR CR LF: --date answers", "cr_cr_lf.csv", {"--date", "2026-05-05"}, 0, "B\n", ""},
        {"UTF-16: one finding, not one a line", "utf16.csv", {"check"}, 1,
         check_of(utf16,
                  utf16 + ": the file is UTF-16, which nalo does not read: save it as UTF-8 or as Shift_JIS (code "
                          "page 932)\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"UTF-16: the listing", "utf16.csv", {"2026"}, 2, "", Doubtful(utf16) + BadLine(utf16, 2)},
        {"UTF-8 appended to a code page 932 file", "utf8_in_cp932.csv", {"check"}, 1,
         check_of(utf8,
                  utf8 + ":2: this line is UTF-8 in a file of code page 932 (Shift_JIS): its name reads "
                         "'莨夂､ｾ蜑ｵ遶玖ｨ伜ｿｵ譌･'; save the line in Shift_JIS\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"UTF-8 appended: a garbled name is no wrong day", "utf8_in_cp932.csv", {"--date", "2026-06-01"}, 0,
         "莨夂､ｾ蜑ｵ遶玖ｨ伜ｿｵ譌･\n", ToMend(utf8)},
        {"a stray Latin-1 byte in a UTF-8 file", "stray_latin1.csv", {"check"}, 1,
         check_of(latin1,
                  latin1 + ":2: this line is not UTF-8, so the whole file is read as code page 932 (Shift_JIS) and "
                           "its names are garbled; save it as UTF-8\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"an empty name", "empty_name.csv", {"check"}, 1,
         check_of(empty_name, empty_name + ":1: the name is empty\n", "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"an empty name: the answer stands", "empty_name.csv", {"--date", "2026-01-01"}, 0, "\n", ToMend(empty_name)},
        {"an equinox in February", "equinox_in_february.csv", {"check"}, 1,
         check_of(february, february + ":2: never holds: eqx needs month 3 or 9, not '2'\n", one_problem), ""},
        {"an equinox in February: --date is no \"no\"", "equinox_in_february.csv", {"--date", "2026-03-20"}, 2, "",
         Doubtful(february)},
        {"an equinox in February: workdays gives no count", "equinox_in_february.csv",
         {"workdays", "--from", "2026-03-01", "--to", "2026-03-31"}, 2, "", Doubtful(february)},
        {"the first year after the last", "first_year_after_last.csv", {"check"}, 1,
         check_of(reversed, reversed + ":2: never holds: first year 2049 is after last year 1949\n", one_problem), ""},
        {"the first year after the last: --date is no \"no\"", "first_year_after_last.csv", {"--date", "2026-06-01"},
         2, "", Doubtful(reversed)},
        {"two-digit years", "two_digit_years.csv", {"check"}, 1,
         check_of(two_digits, two_digits + ":2: never holds in 1900 to 2099 (first year 26, last year 26)\n",
                  one_problem),
         ""},
        {"two-digit years: the listing ends with 2", "two_digit_years.csv", {"2026"}, 2, "", Doubtful(two_digits)},
        {"a negative first year", "negative_first_year.csv", {"check"}, 1,
         check_of(negative, negative + ":2: the first year '-2026' is a negative year: '2026' is meant, perhaps\n",
                  one_problem),
         ""},
        {"a negative first year holds in 2025: no answer", "negative_first_year.csv", {"why", "2025-06-01"}, 2, "",
         Doubtful(negative)},
        {"a seventh field", "seven_fields.csv", {"check"}, 1,
         check_of(seven,
                  seven + ":2: more than six fields: ' 1 January' after the English name is not read (an English "
                          "name holds no comma)\n",
                  one_problem),
         ""},
        {"a seventh field: the answer stands", "seven_fields.csv", {"--lang", "en", "--date", "2026-01-01"}, 0,
         "New Year's Day\n", ToMend(seven)},
        {"names of blanks, an English name not ASCII", "blank_names.csv", {"check"}, 1,
         check_of(blanks,
                  blanks + ":2: the name '\u3000' is blanks only\n" + blanks +
                      ":3: the English name ' ' is blanks only\n" + blanks +
                      ":4: the English name '元日' is not ASCII\n",
                  "3 definition lines, 1900 to 2099: 3 problems"),
         ""},
        {"names of blanks: the answers stand", "blank_names.csv",
         {"--lang", "en", "--date", "2026-01-01", "--date", "2026-01-02", "--date", "2026-01-03"}, 0,
         "2026-01-01\t\u3000\n2026-01-02\t \n2026-01-03\t元日\n", ToMend(blanks)},
        // As cat of two files, each with its mark, makes it: a file that
        // begins with the mark is UTF-8, the one after the first is text.
        {"a byte-order mark inside", "byte_order_mark_inside.csv", {"check"}, 1,
         check_of(bom_inside,
                  bom_inside + ":3: the name '会社創立記念日' holds a byte-order mark (U+FEFF), which does not show but "
                               "makes it another name, as a file put after another with cat leaves it: remove the "
                               "mark\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"a byte-order mark inside: the day stands, said", "byte_order_mark_inside.csv", {"--date", "2026-06-01"}, 0,
         "\xef\xbb\xbf会社創立記念日\n", ToMend(bom_inside)},
        {"a byte-order mark before a comment's #", "byte_order_mark_before_comment.csv", {"check"}, 1,
         check_of(bom_comment,
                  bom_comment + ":2: this line begins with a byte-order mark (U+FEFF), which does not show, as a file "
                                "put after another with cat leaves it: its '#' begins no comment, so the line is read "
                                "as a rule; remove the mark\n",
                  "3 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"a byte-order mark before a comment's #: the listing", "byte_order_mark_before_comment.csv", {"1990"}, 2,
         "1990/01/01(Mon)\t元日\n1990/01/15(Mon)\t成人の日\n", BadLine(bom_comment, 2)},
        {"a blank before #", "blank_before_hash.csv", {"check"}, 1,
         check_of(hash,
                  hash + ":2: a blank stands before '#', so this line is no comment: it gives a holiday named ' #X'; "
                         "remove the blank\n",
                  one_problem),
         ""},
        {"a blank before #: the holiday it makes is no answer", "blank_before_hash.csv", {"--date", "2026-02-27"}, 2,
         "", Doubtful(hash)},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The option goes before the command word, so check, why and workday are all reached as
        // "--file FILE check" and the like.
        std::vector<std::string> args = {"--file", Fixture(c.file)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunCommand(kNalo, args);
        EXPECT_EQ(o.status, c.status);
        // The two streams are compared apart and in full, so a message that strays into the rows,
        // or one message too many, fails the case.
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

// The user's language: Japanese under a Japanese locale, the old Japanese
// texts standing with the file and the line added; English otherwise.
#ifndef _WIN32
// Not on Windows, where the language is the user's UI language, not
// the environment's.
TEST(NaloMessages, InTheUsersLanguage)
{
    // Each case carries its own locale, because the language is chosen by the environment the
    // process is started with.
    struct LanguageCase {
        const char* what;
        std::vector<std::string> args;
        const char* locale;
        int status;
        std::string out, err;
    };
    const std::string feb29 = Fixture("company_day_feb29.csv");
    // This path serves the Japanese message, its English counterpart under C.UTF-8, and a variant
    // with an escape sequence at its end, which has to come out as visible text.
    const std::string absent = Fixture("absent.csv");
    // The pointer comes first in each of these cases, and another message may follow it. It also
    // decides the status: an ics listing without a holiday ends with 1 for a sound file, but with
    // 2 here.
    const std::string eqx = Fixture("upper_case_eqx.csv");
    const std::string no_such_official = Fixture("official_no_such_day.csv");
    // The roll is made before the step, and each has to stay within 1900-01-01 to 2099-12-31. With
    // Monday as the weekend, 1900-01-01 rolls back to 1899, which is an error even though the step
    // +1 would lead forward again. From 2099-12-30 one covered day is left, so +5 cannot be
    // reached. Usage errors are the exception to the language rule: they stay English under the
    // Japanese locale.
    const LanguageCase cases[] = {
        {"no such day", {"--file", feb29, "--date", "2026-05-05"}, "ja_JP.UTF-8", 2, "",
         "nalo: 日付に変換できない値が渡されました. (2026 年 2 月 29 日、" + feb29 + " の 3 行)\n"},
        {"--lang en names holidays only", {"--file", feb29, "--lang", "en", "--date", "2026-05-05"}, "ja_JP.UTF-8", 2,
         "", "nalo: 日付に変換できない値が渡されました. (2026 年 2 月 29 日、" + feb29 + " の 3 行)\n"},
        {"a missing file", {"--file", absent, "2026"}, "ja_JP.UTF-8", 2, "",
         "nalo: 祝日定義ファイルが存在しません。(" + absent + ")\n"},
        {"a bad line", {"--file", kBadLines, "--date", "2003-01-01"}, "ja_JP.UTF-8", 2, "",
         "nalo: 祝日定義ファイル 3 行の祝日定義に誤りがありました。(" + kBadLines +
             ")\nnalo: 祝日定義ファイル 5 行の祝日定義に誤りがありました。(" + kBadLines + ")\n"},
        {"the pointer at check", {"--file", eqx, "2026"}, "ja_JP.UTF-8", 2, "",
         "nalo: " + eqx + " に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file " + eqx +
             " を参照してください\n"},
        {"check", {"check", "--file", eqx}, "ja_JP.UTF-8", 1,
         eqx + ":2: 祝日になりません: 日の規則 'EQX' は d<日>、w<週>d<曜日>、eqx のどれでもありません。'eqx' "
               "のことでしょうか\n" +
             eqx + ": 定義 1 行、1900 年から 2099 年: 問題 1 件\n",
         ""},
        // nalo's other messages speak the same language as the pointer before them.
        {"an ics without a holiday", {"--file", eqx, "--format", "ics", "1900"}, "ja_JP.UTF-8", 2, "",
         "nalo: " + eqx + " に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file " + eqx +
             " を参照してください\nnalo: 1900 年から 1900 年に祝日がありません。iCalendar ファイルには予定が 1 "
             "つ以上要るため、書き出しません\n"},
        {"a file read already", {"--file", eqx, "--also", eqx, "1900"}, "ja_JP.UTF-8", 2, "",
         "nalo: " + eqx + " に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file " + eqx +
             " を参照してください\nnalo: " + eqx + " は読み込み済みです。その祝日は一度だけ挙げます\n"},
        {"compare on its input's rows", {"compare", "--file", kShipped.string(), no_such_official}, "ja_JP.UTF-8",
         2, "", "nalo: " + no_such_official + ":3: 存在しない日です: '2019/2/29'\n"},
        {"annotate on its input's rows",
         {"--file", kShipped.string(), "annotate", no_such_official, "--column", "日付"}, "ja_JP.UTF-8", 2, "",
         no_such_official + ":1: 見出しに列 '日付' がありません\n"},
        {"a step that leaves the covered days", {"--file", kShipped.string(), "workday", "2099-12-30", "+5"},
         "ja_JP.UTF-8", 2, "",
         "nalo: 2099-12-30 の 5 営業日後は、祝日定義ファイルが扱う最後の日 2099-12-31 より後です\n"},
        {"a roll before the first day, then a step on",
         {"--file", kShipped.string(), "workday", "1900-01-01", "+1", "--roll", "preceding", "--weekend", "mon"},
         "ja_JP.UTF-8", 2, "",
         "nalo: 1900-01-01 を preceding で寄せ、そこから 1 営業日後は、祝日定義ファイルが扱う最初の日 1900-01-01 "
         "より前です\n"},
        {"a roll past the last day, then a step back",
         {"--file", kShipped.string(), "workday", "2099-12-31", "-1", "--roll", "following", "--weekend", "thu"},
         "ja_JP.UTF-8", 2, "",
         "nalo: 2099-12-31 を following で寄せ、そこから 1 営業日前は、祝日定義ファイルが扱う最後の日 2099-12-31 "
         "より後です\n"},
        {"English under C.UTF-8", {"--file", absent, "2026"}, "C.UTF-8", 2, "", kMissing},
        {"a path's control characters, escaped", {"--file", absent + "\x1b[2J", "2026"}, "ja_JP.UTF-8", 2, "",
         "nalo: 祝日定義ファイルが存在しません。(" + absent + "\\x1b[2J)\n"},
        {"a usage error, English and escaped", {"--date", "2026-01-01\x1b[2J"}, "ja_JP.UTF-8", 2, "",
         UsageError("not a date (YYYY-MM-DD): '2026-01-01\\x1b[2J'")},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The locale applies to the started process alone; the test program keeps its own.
        const Outcome o = RunCommand(kNalo, c.args, {.locale = c.locale});
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}
#endif

// A rule file is often someone else's: no byte of it reaches the terminal
// as a control character, nor breaks a tab-separated row.
TEST(NaloMessages, ControlCharactersOfNamesAreShownEscaped)
{
    // Three kinds of control character are covered: a tab, which would add a column to a row; ESC,
    // which starts a terminal sequence; and U+009B, which some terminals take as the start of one.
    const std::string file = Fixture("control_characters.csv");
    // Control characters in names are cosmetic: a pointer at check, and the answer stands.
    const std::string mend = ToMend(file);
    ExpectOutcomes({
        {"a listing", {"--file", file, "2026"}, 0,
         "2026/01/01(Thu)\tタブ\\t入り\n2026/01/02(Fri)\tエスケープ\\x1b[31m赤\n2026/01/03(Sat)\tCSI\\u009b2J\n", mend},
        {"a query", {"--file", file, "--date", "2026-01-02"}, 0, "エスケープ\\x1b[31m赤\n", mend},
        {"why, the line too", {"why", "--file", file, "2026-01-03"}, 0,
         "2026-01-03 CSI\\u009b2J\n  control_characters.csv:4: CSI\\u009b2J,1,d3,2000,\n"
         "  3 January, every year from 2000\n",
         mend},
        {"workday", {"--file", file, "workday", "2026-01-01"}, 1, "タブ\\t入り\n", mend},
        {"json keeps its own escaping", {"--file", file, "--format", "json", "--date", "2026-01-01"}, 0,
         "[\n  {\"date\": \"2026-01-01\", \"name\": \"タブ\\t入り\"}\n]\n", mend},
    });
#ifndef _WIN32  // Windows takes no control character into a file's name
    // The names of files in messages and in the rows of why and compare,
    // an official list's names, an argument that annotate's message names.
    const TempDir dir;
    // Messages show the full path while the rows of why and compare show the bare file name, so
    // the folder is kept apart to build either form.
    const std::string folder = dir.path().string() + "/";
    // The same rules under a file name that itself contains ESC, so that name and contents are
    // tested together.
    const std::string rules = dir.write("ctl\x1b[31m.csv", ReadFileBytes(file)).string();
    // Against the rules for 1, 2 and 3 January this list gives each kind of difference: 1 January
    // has another name, 2 and 3 January are extra, and 4 January is missing. The expected summary
    // counts them as 1 missing, 2 extra and 1 name differs.
    const std::string official =
        dir.write("official\x1b[2J.csv", "日付,名称\n2026/1/1,元日\x1b[2J\n2026/1/4,休日\n").string();
    // The header has the columns d and x, so the column asked for below is absent and its name has
    // to appear in the message.
    const std::string input = dir.write("in\x1b[2J.csv", "d,x\n2026-05-06,1\n").string();
    // The doubled backslash makes this the visible text that nalo prints, not the ESC byte in the
    // real name.
    const std::string rules_shown = folder + "ctl\\x1b[31m.csv";
    ExpectOutcomes({
        {"why names the file escaped", {"why", "--file", rules, "2026-01-03"}, 0,
         "2026-01-03 CSI\\u009b2J\n  ctl\\x1b[31m.csv:4: CSI\\u009b2J,1,d3,2000,\n  3 January, every year from 2000\n",
         ToMend(rules_shown)},
        {"compare: the names of both files and the official list's names", {"compare", "--file", rules, official}, 1,
         "name    2026-01-01 タブ\\t入り here, 元日\\x1b[2J there\n"
         "extra   2026-01-02 エスケープ\\x1b[31m赤 (ctl\\x1b[31m.csv:3, not in the official list)\n"
         "extra   2026-01-03 CSI\\u009b2J (ctl\\x1b[31m.csv:4, not in the official list)\n"
         "missing 2026-01-04 休日 (in the official list, not in ctl\\x1b[31m.csv)\n" +
             folder + "official\\x1b[2J.csv: 2026 to 2026, 2 days: 1 missing, 2 extra, 1 name differs\n",
         ToMend(rules_shown)},
        {"compare: an official list that cannot be opened", {"compare", "--file", kShipped.string(), rules + "x"}, 2,
         "", "nalo: cannot open the official list '" + rules_shown + "x'\n"},
        {"a rule file of --also that cannot be read", {"--also", folder + "a\nb.csv", "2026"}, 2, "",
         CannotRead(folder + "a\\nb.csv", "there is no such file")},
        {"annotate: its input and the column asked for", {"--file", kShipped.string(), "annotate", input, "--column",
                                                          "date\x1b[2J"},
         2, "", folder + "in\\x1b[2J.csv:1: the header has no column 'date\\x1b[2J'\n"},
        {"annotate: an input that cannot be opened", {"--file", kShipped.string(), "annotate", input + "\r"}, 2, "",
         "nalo: cannot open " + folder + "in\\x1b[2J.csv\\r: there is no such file\n"},
        {"annotate: an output that cannot be written", {"--file", kShipped.string(), "annotate", input, "--output",
                                                        folder + "no\x07" "folder/out.csv"},
         2, "", "nalo: cannot write " + folder + "no\\x07folder/out.csv: there is no such folder\n"},
        {"a usage error: a byte of no UTF-8, which an 8-bit terminal may take for CSI", {"--lang", "\x9b" "2J"}, 2,
         "", UsageError("unknown language '\\x9b2J' (ja or en)")},
    });
#endif
}

// The text answers speak the run's language: the user's (the locale here),
// or that of --lang. In Japanese why's rule and reason are the window's
// tooltip's own words; names and formats stay as they are in either.
#ifndef _WIN32
// Not on Windows, where the language is the user's UI language, not
// the environment's.
TEST(NaloMessages, AnswersInTheUsersLanguage)
{
    const std::string reasons = Fixture("reasons.csv");
    const std::string shipped = kShipped.string();
    const TempDir dir;
    // A rule for 2026 alone: after 1 June of that year no holiday is left up to 2099, which brings
    // out the "no next holiday" answer.
    const std::string one_year = (dir.path() / "one_year.csv").string();
    twnalo::testing_support::WriteFileBytes(one_year, "会社記念日,6,d1,2026,2026\n");
    // One run asks about three days: a day between two holidays, a substitute for a Sunday, and an
    // ordinary day that is answered with the next holiday the file gives. The leading dates stay
    // in ISO form; only the explanations use Japanese dates.
    const std::string why_ja =
        "2026-09-22 国民の休日\n"
        "  reasons.csv:7: 国民の休日,9,d22,2026,2026\n"
        "  9月22日、2026年のみ\n"
        "  敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日\n"
        "2026-05-06 振替休日\n"
        "  reasons.csv:5: 振替休日,5,d6,2026,2026\n"
        "  5月6日、2026年のみ\n"
        "  憲法記念日 (5月3日 日曜日) の振替休日\n"
        "2026-12-01: 祝日ではありません\n"
        "  次の祝日: 2027-05-03 憲法記念日\n";
    // The same facts in the same order as the Japanese text, with the quoted rule lines unchanged.
    // Holiday names stay Japanese here too.
    const std::string why_en =
        "2026-09-22 国民の休日\n"
        "  reasons.csv:7: 国民の休日,9,d22,2026,2026\n"
        "  22 September, in 2026 only\n"
        "  a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)\n"
        "2026-05-06 振替休日\n"
        "  reasons.csv:5: 振替休日,5,d6,2026,2026\n"
        "  6 May, in 2026 only\n"
        "  in place of 憲法記念日 (2026-05-03, a Sunday)\n"
        "2026-12-01: no holiday\n"
        "  next: 2027-05-03 憲法記念日\n";
    // 2026-12-01 is no holiday, so the whole run ends with 1 even though the other two days are.
    // The case with three holidays ends with 0.
    const std::vector<std::string> why = {"why", "--file", reasons, "2026-09-22", "2026-05-06", "2026-12-01"};
    const std::vector<std::string> why_json = {"why", "--file", reasons, "--format", "json", "2026-05-06"};
    // A program reads this, so the words must not change with the locale. The reason also carries
    // its kind, date and name as separate fields, so no one has to take the sentence apart.
    const std::string json =
        "[\n  {\"date\": \"2026-05-06\", \"name\": \"振替休日\", \"file\": \"reasons.csv\", \"line\": 5, "
        "\"text\": \"振替休日,5,d6,2026,2026\", \"rule\": {\"words\": \"6 May, in 2026 only\", \"form\": "
        "\"fixed day\", \"month\": 5, \"day\": 6, \"first_year\": 2026, \"last_year\": 2026}, \"reason\": "
        "{\"kind\": \"substitute\", \"words\": \"in place of 憲法記念日 (2026-05-03, a Sunday)\", \"for\": "
        "{\"date\": \"2026-05-03\", \"name\": \"憲法記念日\"}}}\n]\n";
    // Both expected breaks are exactly 5 days, the smallest length --min lets through: Saturday 2
    // May to Wednesday 6 May, and Saturday 19 to Wednesday 23 September.
    const std::vector<std::string> breaks = {"--file", shipped, "breaks", "2026", "--min", "5"};
    // 1900-01-01 is a Monday, here the weekend, and it is the first covered day. The break may
    // have begun earlier, so its true length is unknown: it is listed in spite of --min 9, with an
    // ellipsis before the date and "or more" after the length.
    const std::vector<std::string> cut = {"--file", shipped, "breaks", "1900", "--weekend", "mon", "--min", "9"};
    // There is no field for standard error, because every one of these runs must leave it empty.
    struct AnswerCase {
        const char* what;
        std::vector<std::string> args;
        const char* locale;
        int status;
        std::string out;
    };
    // The pairs cross locale and --lang, and the option wins in both directions. For workday, 0
    // means a working day and 1 a weekend day or holiday. The step from Friday 2026-09-18 skips
    // the weekend and the holidays of the 21st to 23rd, and so lands on the 24th. September 2026
    // has 30 days, less 8 weekend days and 3 holidays: 19.
    const AnswerCase cases[] = {
        {"why in Japanese", why, "ja_JP.UTF-8", 1, why_ja},
        {"why in English", why, "C", 1, why_en},
        {"why, --lang en under a Japanese locale", With(why, {"--lang", "en"}), "ja_JP.UTF-8", 1, why_en},
        {"why, --lang ja under C", With(why, {"--lang", "ja"}), "C", 1, why_ja},
        {"why: each rule form in Japanese",
         {"why", "--file", reasons, "2026-05-03", "2026-09-21", "2026-09-23"}, "ja_JP.UTF-8", 0,
         "2026-05-03 憲法記念日\n  reasons.csv:2: 憲法記念日,5,d3,1949,\n  5月3日、1949年から毎年\n"
         "2026-09-21 敬老の日\n  reasons.csv:6: 敬老の日,9,w3d2,2003,\n  9月の第3月曜日、2003年から毎年\n"
         "2026-09-23 秋分の日\n  reasons.csv:8: 秋分の日,9,eqx,1948,\n  秋分日 (計算式による)、1948年から毎年\n"},
        {"why: no next holiday", {"why", "--file", one_year, "2026-06-02"}, "ja_JP.UTF-8", 1,
         "2026-06-02: 祝日ではありません\n  次の祝日: 2099 年までありません\n"},
        {"why: no next holiday in English", {"why", "--file", one_year, "2026-06-02"}, "C", 1,
         "2026-06-02: no holiday\n  next: none by 2099\n"},
        {"why: json's words stay English", why_json, "ja_JP.UTF-8", 0, json},
        {"workday: a weekend day", {"--file", shipped, "workday", "2026-09-26"}, "ja_JP.UTF-8", 1, "土曜日\n"},
        {"workday: a weekend day in English", {"--file", shipped, "workday", "2026-09-26"}, "C", 1, "Saturday\n"},
        {"workday: --lang en", {"--file", shipped, "workday", "2026-09-27", "--lang", "en"}, "ja_JP.UTF-8", 1,
         "Sunday\n"},
        {"workday: a working day", {"--file", shipped, "workday", "2026-09-24"}, "ja_JP.UTF-8", 0, "営業日\n"},
        {"workday: --lang ja", {"--file", shipped, "workday", "2026-09-24", "--lang", "ja"}, "C", 0, "営業日\n"},
        {"workday: a holiday, by its name", {"--file", shipped, "workday", "2026-09-22", "--lang", "en"},
         "ja_JP.UTF-8", 1, "Citizens' Holiday\n"},
        {"workday: a step is a date", {"--file", shipped, "workday", "2026-09-18", "+1"}, "ja_JP.UTF-8", 0,
         "2026-09-24\n"},
        {"workdays: a count", {"--file", shipped, "workdays", "--from", "2026-09-01", "--to", "2026-09-30"},
         "ja_JP.UTF-8", 0, "19\n"},
        {"breaks in Japanese", breaks, "ja_JP.UTF-8", 0,
         "2026-05-02 \u2013 2026-05-06  5日  憲法記念日, みどりの日, こどもの日, 振替休日\n"
         "2026-09-19 \u2013 2026-09-23  5日  敬老の日, 国民の休日, 秋分の日\n"},
        {"breaks, --lang en: English names and lengths", With(breaks, {"--lang", "en"}), "ja_JP.UTF-8", 0,
         "2026-05-02 \u2013 2026-05-06  5 days  Constitution Memorial Day, Greenery Day, Children's Day, "
         "Substitute Holiday\n"
         "2026-09-19 \u2013 2026-09-23  5 days  Respect for the Aged Day, Citizens' Holiday, Autumnal Equinox Day\n"},
        {"breaks cut at the first day, in Japanese", cut, "ja_JP.UTF-8", 0,
         "\u20261900-01-01 \u2013 1900-01-01  1日以上\n"},
        {"breaks cut at the first day, --lang en", With(cut, {"--lang", "en"}), "ja_JP.UTF-8", 0,
         "\u20261900-01-01 \u2013 1900-01-01  1 day or more\n"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = RunCommand(kNalo, c.args, {.locale = c.locale});
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        // Also shows that the rule files used here raise no pointer at check, which would
        // otherwise appear in this stream.
        EXPECT_EQ(o.err, "");
    }
}
#endif

}  // namespace
