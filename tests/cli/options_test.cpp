/*
 * Checks how ParseOptions turns a command line into a ParseResult, which holds either filled
 * options or an error text. Two tables drive most of it: one pairs argument lists with the options
 * they must give, the other pairs them with the exact message that refuses them. The compare
 * command fills fields that the first table does not hold, so a test of its own reads them. A
 * sweep then takes each row of CommandOptionsTable and tries a fixed list of options on that
 * command, which keeps table and parser in agreement on those options. The tests share no state
 * and can run in any order.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <map>

namespace twnalo::cli {
namespace {

using namespace std::chrono;

// Runs ParseOptions on each row and compares the result field by field. The rows also fix how
// words are read: --file takes the next word whatever it looks like, so --file --help gives the
// path --help and the action stays kList, while after -- the word 5 is a plain year.
TEST(ParseOptions, GoodArguments)
{
    // The trailing fields have defaults, so a short row still checks them: one that stops at year
    // also demands no range, no dates, kText and no language.
    struct Case {
        const char* what;
        std::vector<std::string_view> args;
        Action action;
        std::optional<std::string> file;
        // Empty means that no YEAR was given. The parser does not fill in the current year itself:
        // the row without arguments expects nullopt here.
        std::optional<std::int16_t> year;
        // These hold years. The days that workdays takes through the same --from and --to are
        // checked through options.workday in the working-day tests.
        std::optional<std::int16_t> from = std::nullopt, to = std::nullopt;
        // Both the --date values and the words after why end up here, in the order given and
        // unsorted: one row expects 2003, 1900, 2099.
        std::vector<year_month_day> dates = {};
        // The calendar row without --format also expects kText, so the html default does not show
        // in this field of the result.
        Format format = Format::kText;
        std::optional<Language> language = std::nullopt;
    };
    // Fields are filled by position, so a row that needs a late one must write out those before
    // it: the json row gives nullopt for file, year, from and to, then {} for dates, to reach its
    // format. A field added in the middle of Case would shift the values in these rows.
    const Case cases[] = {
        {"nothing: this year beside the executable", {}, Action::kList, std::nullopt, std::nullopt},
        {"a year", {"2003"}, Action::kList, std::nullopt, 2003},
        {"a year outside the window's range", {"1899"}, Action::kList, std::nullopt, 1899},
        {"the last four-digit year", {"9999"}, Action::kList, std::nullopt, 9999},
        {"the first year", {"1"}, Action::kList, std::nullopt, 1},
        {"a file", {"--file", "x.csv"}, Action::kList, "x.csv", std::nullopt},
        {"a file and a year", {"--file", "x.csv", "2003"}, Action::kList, "x.csv", 2003},
        {"a year before the file", {"2003", "--file", "x.csv"}, Action::kList, "x.csv", 2003},
        {"--file=PATH", {"--file=x.csv"}, Action::kList, "x.csv", std::nullopt},
        {"a path that looks like an option", {"--file", "--help"}, Action::kList, "--help", std::nullopt},
        {"year after --", {"--", "5"}, Action::kList, std::nullopt, 5},
        // --help and --version run instead of a good command line, wherever
        // they stand (the usage errors beside them are below).
        {"help among good arguments", {"2003", "--help", "--file", "x.csv"}, Action::kHelp, "x.csv", 2003},
        {"-h", {"-h"}, Action::kHelp, std::nullopt, std::nullopt},
        {"version", {"--version"}, Action::kVersion, std::nullopt, std::nullopt},
        {"the first of help and version", {"--version", "-h"}, Action::kVersion, std::nullopt, std::nullopt},
        {"help about a command that needs words", {"why", "--help"}, Action::kHelp, std::nullopt, std::nullopt},
        {"version and a command that needs words", {"--version", "workday"}, Action::kVersion, std::nullopt,
         std::nullopt},
        {"a range", {"--from", "1900", "--to", "2099"}, Action::kList, std::nullopt, std::nullopt, 1900, 2099},
        {"a range of one year, with =", {"--to=2003", "--from=2003"}, Action::kList, std::nullopt, std::nullopt,
         2003, 2003},
        {"a range of the first years", {"--from", "1", "--to", "3"}, Action::kList, std::nullopt, std::nullopt, 1,
         3},
        {"dates in the order given", {"--date", "2003-07-21", "--date=1900-01-01", "--date", "2099-12-31"},
         Action::kQuery, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         {2003y / July / 21, 1900y / January / 1, 2099y / December / 31}},
        {"a leap day", {"--date", "2000-02-29"}, Action::kQuery, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, {2000y / February / 29}},
        {"each format", {"--format", "csv", "2003"}, Action::kList, std::nullopt, 2003, std::nullopt, std::nullopt,
         {}, Format::kCsv},
        {"json", {"--format=json"}, Action::kList, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {},
         Format::kJson},
        {"ics with a range", {"--from", "2003", "--to", "2004", "--format", "ics"}, Action::kList, std::nullopt,
         std::nullopt, 2003, 2004, {}, Format::kIcs},
        {"text", {"--format", "text"}, Action::kList, std::nullopt, std::nullopt},
        {"a query in a format", {"--format", "json", "--date", "2003-07-21"}, Action::kQuery, std::nullopt,
         std::nullopt, std::nullopt, std::nullopt, {2003y / July / 21}, Format::kJson},
        {"English names", {"--lang", "en", "2003"}, Action::kList, std::nullopt, 2003, std::nullopt, std::nullopt,
         {}, Format::kText, Language::kEn},
        {"English names of a query in a format", {"--lang=en", "--format", "ics", "--date", "2003-07-21"},
         Action::kQuery, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {2003y / July / 21}, Format::kIcs,
         Language::kEn},
        // Named, it is told from none, which leaves the answers' words to the user's language.
        {"Japanese names, the default, named", {"--lang", "ja"}, Action::kList, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, {}, Format::kText, Language::kJa},
        {"check", {"check"}, Action::kCheck, std::nullopt, std::nullopt},
        {"check with a file before or after", {"--file", "x.csv", "check"}, Action::kCheck, "x.csv", std::nullopt},
        {"why: the dates as words, in order", {"why", "2026-09-22", "--file", "x.csv", "2019-05-06"}, Action::kWhy,
         "x.csv", std::nullopt, std::nullopt, std::nullopt, {2026y / September / 22, 2019y / May / 6}},
        {"why in json", {"--format", "json", "why", "2026-09-22"}, Action::kWhy, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, {2026y / September / 22}, Format::kJson},
        {"why after --: a date still", {"why", "--", "2026-09-22"}, Action::kWhy, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, {2026y / September / 22}},
        // The page's format is html when none is given.
        {"calendar", {"calendar", "2026"}, Action::kCalendar, std::nullopt, 2026},
        {"calendar's first and last years", {"calendar", "--format", "html", "1900"}, Action::kCalendar, std::nullopt,
         1900, std::nullopt, std::nullopt, {}, Format::kHtml},
        {"calendar as a picture", {"--file", "x.csv", "calendar", "2099", "--format=svg"}, Action::kCalendar, "x.csv",
         2099, std::nullopt, std::nullopt, {}, Format::kSvg},
    };
    for (const Case& c : cases) {
        // The assertions below stand on the same lines for each row, so this label is what tells
        // in a failure report which row it was.
        SCOPED_TRACE(c.what);
        const ParseResult r = ParseOptions(c.args);
        // A refused row returns from the whole test here, and the rows after it do not run. Going
        // on would compare the options of a parse that failed.
        ASSERT_TRUE(r.ok()) << r.error;
        // --help and --version replace the action but leave the rest as parsed: 2003 --help --file
        // x.csv gives kHelp with the year 2003 and the file x.csv still set. Of the two, the first
        // one given wins, so --version -h is kVersion.
        EXPECT_EQ(r.options.action, c.action);
        EXPECT_EQ(r.options.file, c.file);
        EXPECT_EQ(r.options.year, c.year);
        EXPECT_EQ(r.options.from, c.from);
        EXPECT_EQ(r.options.to, c.to);
        EXPECT_EQ(r.options.dates, c.dates);
        EXPECT_EQ(r.options.format, c.format);
        EXPECT_EQ(r.options.language, c.language);
    }
}

// Compares whole messages, so it fixes the wording and also which complaint is made when several
// could be: --from -3 --to -1 has two years out of range and reports the one of --from.
TEST(ParseOptions, UsageErrors)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // Form is told apart from range. 2003x is not a year, but 0, -1 and 99999999999999999999 are
    // numbers out of range, even when too big for a 64-bit integer; -1 is read as a year while -x
    // is an unknown option. Dates go the same way: 2003-7-21 has the wrong shape, 2003-02-29 has
    // the right shape but is no such day. Words are judged by the command wherever it stands, so
    // 2026 before why is refused as a date, not read as a year.
    const Case cases[] = {
        {{"abc"}, "not a year: 'abc'"},
        {{""}, "not a year: ''"},
        {{"2003x"}, "not a year: '2003x'"},
        {{" 2003"}, "not a year: ' 2003'"},
        {{"+2003"}, "not a year: '+2003'"},
        {{"2003.0"}, "not a year: '2003.0'"},
        {{"２００３"}, "not a year: '２００３'"},
        {{"10000"}, "year out of range (1 to 9999): '10000'"},
        {{"32767"}, "year out of range (1 to 9999): '32767'"},
        {{"0"}, "year out of range (1 to 9999): '0'"},
        {{"-1"}, "year out of range (1 to 9999): '-1'"},
        {{"--", "-5"}, "year out of range (1 to 9999): '-5'"},  // a year after --, not an option
        {{"--from", "-3", "--to", "-1"}, "--from: year out of range (1 to 9999): '-3'"},
        {{"-32769"}, "year out of range (1 to 9999): '-32769'"},
        {{"99999999999999999999"}, "year out of range (1 to 9999): '99999999999999999999'"},
        {{"2003", "2004"}, "one year only, but also '2004'"},
        {{"--file"}, "--file needs a path"},
        {{"--file="}, "--file needs a path"},
        {{"--file", "a", "--file", "b"}, "--file given twice"},
        {{"--year"}, "unknown option '--year'"},
        {{"--fromage"}, "unknown option '--fromage'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--", "--help"}, "not a year: '--help'"},
        {{"--", "check"}, "not a year: 'check'"},
        // Ranges.
        {{"--from", "abc", "--to", "2000"}, "--from: not a year: 'abc'"},
        {{"--from", "2000", "--to", "40000"}, "--to: year out of range (1 to 9999): '40000'"},
        {{"--from", "2005", "--to", "2000"}, "inverted range: --from 2005 is after --to 2000"},
        {{"--from", "2000"}, "--from needs --to"},
        {{"--to", "2000"}, "--to needs --from"},
        {{"--from"}, "--from needs a year"},
        {{"--from", "2000", "--from", "2001", "--to", "2002"}, "--from given twice"},
        {{"2003", "--from", "2000", "--to", "2005"}, "a YEAR or --from and --to, not both"},
        // Dates.
        {{"--date", "2003-7-21"}, "not a date (YYYY-MM-DD): '2003-7-21'"},
        {{"--date", "2003/07/21"}, "not a date (YYYY-MM-DD): '2003/07/21'"},
        {{"--date", "2003-07-21x"}, "not a date (YYYY-MM-DD): '2003-07-21x'"},
        {{"--date", "+003-07-21"}, "not a date (YYYY-MM-DD): '+003-07-21'"},
        {{"--date", "2003-02-29"}, "no such day: '2003-02-29'"},
        {{"--date", "2003-13-01"}, "no such day: '2003-13-01'"},
        {{"--date", "2003-04-31"}, "no such day: '2003-04-31'"},
        {{"--date", "0000-01-01"}, "no such day: '0000-01-01'"},
        {{"--date"}, "--date needs a date (YYYY-MM-DD)"},
        {{"--date", "2003-07-21", "2003"}, "--date takes no YEAR, --from or --to"},
        {{"--date", "2003-07-21", "--from", "2003", "--to", "2003"}, "--date takes no YEAR, --from or --to"},
        // Formats.
        {{"--format", "xml"}, "unknown format 'xml' (text, csv, json, ics, html or svg)"},
        {{"--format", "CSV"}, "unknown format 'CSV' (text, csv, json, ics, html or svg)"},
        {{"--format"}, "--format needs a format (text, csv, json, ics, html or svg)"},
        {{"--format", "csv", "--format", "json"}, "--format given twice"},
        // Languages.
        {{"--lang", "fr"}, "unknown language 'fr' (ja or en)"},
        {{"--lang", "EN"}, "unknown language 'EN' (ja or en)"},
        {{"--lang"}, "--lang needs a language (ja or en)"},
        {{"--lang", "en", "--lang", "ja"}, "--lang given twice"},
        {{"check", "--lang", "en"}, "check takes nothing but --file and --encoding"},
        {{"compare", "--lang", "en", "x.csv"}, "compare takes nothing but --file, --names and --encoding"},
        // The checker.
        {{"check", "2003"}, "check takes nothing but --file and --encoding"},
        {{"check", "--format", "csv"}, "check takes nothing but --file and --encoding"},
        {{"check", "--date", "2003-07-21"}, "check takes nothing but --file and --encoding"},
        {{"check", "check"}, "check given twice"},
        // why and compare.
        {{"why"}, "why needs a date (YYYY-MM-DD)"},
        {{"why", "2026/09/22"}, "not a date (YYYY-MM-DD): '2026/09/22'"},
        {{"why", "2026-09-22", "why"}, "why given twice"},
        {{"why", "2026-09-22", "--", "why"}, "not a date (YYYY-MM-DD): 'why'"},
        {{"why", "--format", "csv", "2026-09-22"}, "why writes text or json"},
        {{"why", "--names", "2026-09-22"}, "--names is for compare"},
        {{"2026", "why", "2026-09-22"}, "not a date (YYYY-MM-DD): '2026'"},
        {{"check", "why", "2026-09-22"}, "one command only, but check and why"},
        {{"why", "--date", "2026-09-22", "2026-09-23"}, "why takes its days as words, not --date"},
        {{"workdays", "--names", "--from", "2026-01-01", "--to", "2026-01-31"}, "--names is for compare"},
        {{"compare"}, "compare needs the official list's file"},
        {{"compare", "a.csv", "b.csv"}, "compare takes one file, but also 'b.csv'"},
        {{"compare", "a.csv", "--format", "text"}, "compare takes nothing but --file, --names and --encoding"},
        {{"compare", "--from", "2000", "--to", "2001", "a.csv"}, "compare takes no YEAR, --from or --to"},
        {{"--names", "2026"}, "--names is for compare"},
        // A usage error wins over --help and --version wherever they stand:
        // the order of the arguments never changes the exit status.
        {{"--version", "--bogus"}, "unknown option '--bogus'"},
        {{"--bogus", "--version"}, "unknown option '--bogus'"},
        {{"--help", "--format", "xml"}, "unknown format 'xml' (text, csv, json, ics, html or svg)"},
        {{"2003", "--help", "junk"}, "one year only, but also 'junk'"},
        {{"abc", "-h"}, "not a year: 'abc'"},
        {{"--help", "--from", "2005", "--to", "2000"}, "inverted range: --from 2005 is after --to 2000"},
        {{"--help", "check", "--min", "3"}, "--min goes with breaks only"},
        {{"why", "--version", "2026-02-30"}, "no such day: '2026-02-30'"},
        {{"--help", "workdays", "--from", "2025-01-01"}, "workdays needs --from DAY and --to DAY"},
        // A roll that no column shows.
        {{"annotate", "--roll", "following"}, "--roll goes with annotate's rolled column (--add rolled)"},
        {{"annotate", "--add", "holiday,next-workday", "--roll", "preceding"},
         "--roll goes with annotate's rolled column (--add rolled)"},
        {{"--help", "annotate", "--roll", "following"}, "--roll goes with annotate's rolled column (--add rolled)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const ParseResult r = ParseOptions(c.args);
        // A wrong message does not stop the loop, unlike the ASSERT in the test above, so one run
        // shows all the rows whose wording changed.
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ParseOptions, CompareTakesTheOfficialFileAndNames)
{
    const ParseResult plain = ParseOptions({"compare", "syukujitsu.csv"});
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_EQ(plain.options.action, Action::kCompare);
    EXPECT_EQ(plain.options.official, "syukujitsu.csv");
    EXPECT_FALSE(plain.options.names);

    // After -- a word is taken as it stands, which lets a path begin with a dash, elsewhere the
    // mark of an option. --names takes no value, so it does not swallow the -- behind it.
    const ParseResult names = ParseOptions({"--file", "x.csv", "compare", "--names", "--", "-official.csv"});
    ASSERT_TRUE(names.ok()) << names.error;
    EXPECT_EQ(names.options.action, Action::kCompare);
    // The word given to compare goes to official and the --file path to file, so one command line
    // can name both files without mixing them up.
    EXPECT_EQ(names.options.official, "-official.csv");
    EXPECT_EQ(names.options.file, "x.csv");
    EXPECT_TRUE(names.options.names);
}

// A sweep over the table: each option a command takes is good after it, and
// each other option is refused with a reason, never taken for unknown.
TEST(ParseOptions, EachCommandTakesTheOptionsOfItsRowAndRefusesTheRest)
{
    // Arguments each command is good with, to which one option is added.
    const std::map<std::string_view, std::vector<std::string_view>> good = {
        {"", {}},
        {"check", {"check"}},
        {"why", {"why", "2026-09-22"}},
        {"compare", {"compare", "a.csv"}},
        {"workdays", {"workdays", "--from", "2025-01-01", "--to", "2025-01-02"}},
        {"workday", {"workday", "2025-01-01"}},
        {"breaks", {"breaks", "2026"}},
        {"annotate", {"annotate", "rows.csv"}},
        {"calendar", {"calendar", "2026"}},
    };
    // An option with a good value; --from and --to, which go in pairs and
    // mean years or days, are swept by the tables above.
    const std::vector<std::vector<std::string_view>> options = {
        {"--file", "x.csv"}, {"--also", "a.csv"},  {"--date", "2026-09-22"}, {"--format", "json"},
        {"--lang", "en"},    {"--names"},          {"--weekend", "sat"},        {"--roll", "following"},
        {"--min", "4"},      {"--column", "2"},    {"--add", "workday"},       {"--header"},
        {"--output", "out.csv"}, {"--strict"},
    };
    // An option that a command takes only beside another.
    const std::map<std::pair<std::string_view, std::string_view>, std::vector<std::string_view>> beside = {
        {{"annotate", "--roll"}, {"--add", "rolled"}},
    };
    // An option whose good value is another for a command.
    const std::map<std::pair<std::string_view, std::string_view>, std::vector<std::string_view>> own_value = {
        {{"calendar", "--format"}, {"--format", "svg"}},
    };
    // The expected answers come from the table itself, and the parser must agree both ways: an
    // option listed in a row is accepted, one absent from it is refused.
    const std::vector<CommandOptions> table = CommandOptionsTable();
    for (const CommandOptions& row : table) {
        // Guards the good.at() below, which would throw for a command without an entry. A command
        // newly added to the table stops the test here until good arguments for it are written
        // above.
        ASSERT_TRUE(good.contains(row.command)) << "no good arguments for " << row.command;
        for (const std::vector<std::string_view>& option : options) {
            SCOPED_TRACE(std::string(row.command) + " " + std::string(option.front()));
            // A fresh copy for each option, so that options tried earlier do not pile up and each
            // is judged on its own.
            std::vector<std::string_view> args = good.at(row.command);
            // For calendar, --format json is swapped for --format svg. A value that the command
            // refuses would fail the check even though the option itself is one it takes.
            const auto own = own_value.find({row.command, option.front()});
            const std::vector<std::string_view>& given = own != own_value.end() ? own->second : option;
            args.insert(args.end(), given.begin(), given.end());
            // annotate with --roll alone is a usage error, as the error table shows, so the sweep
            // sends annotate rows.csv --roll following --add rolled. Without the added pair, an
            // option that the row lists would be refused for what is absent beside it.
            if (const auto it = beside.find({row.command, option.front()}); it != beside.end()) {
                args.insert(args.end(), it->second.begin(), it->second.end());
            }
            const ParseResult r = ParseOptions(args);
            // Spaces around both the list and the name make this a whole-word search, at the two
            // ends of the list as well. A bare search for a name such as --form would succeed
            // inside --format.
            const bool takes = (" " + std::string(row.options) + " ").find(" " + std::string(option.front()) + " ") !=
                               std::string::npos;
            if (takes) {
                EXPECT_TRUE(r.ok()) << r.error;
            } else {
                EXPECT_FALSE(r.ok());
                // Refusal is not enough: the message has to treat the option as known. The search
                // is for the bare word, so a complaint about an unknown value, such as "unknown
                // format", fails it as well.
                EXPECT_EQ(r.error.find("unknown"), std::string::npos) << r.error;
            }
        }
    }
}

// UsageErrorLine puts the program's name before the message and the pointer to --help after it.
// The result has no line break, so a caller that wants one adds it.
TEST(UsageErrorLine, OneLineNamingTheProblem)
{
    EXPECT_EQ(UsageErrorLine("unknown option '--x'"), "nalo: unknown option '--x'; see nalo --help");
}

}  // namespace
}  // namespace twnalo::cli
