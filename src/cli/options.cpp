#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>
#include <system_error>
#include <type_traits>
#include <variant>

#include "calendar/iso_date.h"
#include "calendar/number_parse.h"
#include "calendar/workdays.h"
#include "cli/messages.h"
#include "platform/code_page.h"
#include "platform/date_text.h"
#include "platform/places.h"
#include "platform/ui_language.h"

namespace twnalo::cli {
namespace {

// What a command reads once the walk is over: the words that are no option
// and no command (a year, days, a file), and the texts of --from and --to,
// which are years or days as the command says.
struct CommandWords {
    std::vector<std::string_view> words;
    std::optional<std::string_view> from, to;
};

// The usage error, or "" when good.
using TakeValue = std::string (*)(std::string_view value, Options& options, CommandWords& words);
using TakeWords = std::string (*)(const CommandWords& words, Options& options);

struct OptionRow {
    std::string_view name;
    std::string_view value = {};  // as "--file needs a path" names it; empty: a flag
    // The value is what the command says (its range_value), years or days:
    // --from and --to.
    bool value_of_command = false;
    bool repeats = false;    // false: "given twice" the second time
    bool path = false;       // an empty value is a missing one
    // The usage error when the command does not take it; empty: the
    // command's own refusal says why.
    std::string_view refused = {};
    TakeValue take = nullptr;
    std::string_view help = {};
};

// A command's answer to an option it does not take: options, a space
// between two, or "*" for any.
struct Refusal {
    std::string_view options;
    std::string_view error;
};

struct CommandRow {
    std::string_view name;  // empty: the listing, which has no command word
    Action action;
    std::string_view takes;  // its options, a space between two
    std::array<Refusal, 3> refusals = {};  // where "<command> takes no <option>" says too little
    std::string_view other_format = {};     // the error of a --format but text or json; empty: all are good
    std::string_view range_value = "a year";  // what --from and --to need
    TakeWords take = nullptr;
    // Given no word, no --from and no --to it cannot run (why's days,
    // workday's DAY): no error beside --help or --version, which run instead.
    bool needs_words = false;
    std::string_view usage = {};  // its lines of the synopsis
    std::string_view help = {};
};

// Whether list, words with a space between two, holds word.
bool lists(std::string_view list, std::string_view word)
{
    while (!list.empty()) {
        const std::size_t space = std::min(list.find(' '), list.size());
        if (list.substr(0, space) == word) {
            return true;
        }
        list.remove_prefix(std::min(space + 1, list.size()));
    }
    return false;
}

bool looks_like_option(std::string_view arg)
{
    return arg.size() > 1 && arg.front() == '-' && !IsAsciiDigit(arg[1]);
}

// The words of a listing or of check: one year at most.
std::string take_year(const std::vector<std::string_view>& words, std::optional<std::int16_t>& year)
{
    std::string error;
    for (const std::string_view word : words) {
        if (year) {
            return "one year only, but also '" + std::string(word) + "'";
        }
        year = ParseYear(word, error);
        if (!year) {
            return error;
        }
    }
    return "";
}

std::string take_range_end(std::string_view name, std::optional<std::string_view> text,
                           std::optional<std::int16_t>& year)
{
    std::string error;
    if (text) {
        year = ParseYear(*text, error);
        if (!year) {
            return std::string(name) + ": " + error;
        }
    }
    return "";
}

// A year, a range of years, or the days of --date.
std::string take_listing(const CommandWords& w, Options& o)
{
    std::string error = take_year(w.words, o.year);
    if (error.empty()) {
        error = take_range_end("--from", w.from, o.from);
    }
    if (error.empty()) {
        error = take_range_end("--to", w.to, o.to);
    }
    if (!error.empty()) {
        return error;
    }
    const bool range = o.from || o.to;
    if (!o.dates.empty()) {
        o.action = Action::kQuery;
        return o.year || range ? "--date takes no YEAR, --from or --to" : "";
    }
    if (range && o.year) {
        return "a YEAR or --from and --to, not both";
    }
    if (o.from && !o.to) {
        return "--from needs --to";
    }
    if (o.to && !o.from) {
        return "--to needs --from";
    }
    if (o.from && *o.from > *o.to) {
        return "inverted range: --from " + std::to_string(*o.from) + " is after --to " + std::to_string(*o.to);
    }
    return "";
}

// breaks: a year or a range of them, within the covered years.
std::string take_breaks(const CommandWords& w, Options& o)
{
    const std::string error = take_listing(w, o);
    if (!error.empty()) {
        return error;
    }
    for (const auto year : {o.year, o.from, o.to}) {
        if (year && !IsCoveredYear(*year)) {
            return "breaks covers the years " + std::to_string(kFirstCoveredYear) + " to " +
                   std::to_string(kLastCoveredYear) + ", not " + std::to_string(*year);
        }
    }
    return "";
}

std::string take_annotate(const CommandWords& w, Options& o)
{
    if (w.words.size() > 1) {
        return "annotate takes one file, but also '" + std::string(w.words[1]) + "'";
    }
    if (!w.words.empty()) {
        o.annotate.input = w.words.front();
    }
    const auto& column = o.annotate.column;
    if (column && !AllDigits(*column) && o.annotate.header == false) {
        return "--column '" + *column + "' names a column of a header, but --no-header says there is none";
    }
    // A roll that no column shows would be dropped without a word.
    const auto& add = o.annotate.add;
    if (o.workday.roll && std::find(add.begin(), add.end(), AddedColumn::kRolled) == add.end()) {
        return "--roll goes with annotate's rolled column (--add rolled)";
    }
    return "";
}

std::optional<std::vector<AddedColumn>> parse_added_columns(std::string_view text, std::string& error)
{
    constexpr std::pair<std::string_view, AddedColumn> kNames[] = {
        {"holiday", AddedColumn::kHoliday},
        {"workday", AddedColumn::kWorkday},
        {"next-workday", AddedColumn::kNextWorkday},
        {"previous-workday", AddedColumn::kPreviousWorkday},
        {"rolled", AddedColumn::kRolled},
    };
    std::vector<AddedColumn> columns;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        const auto* it = std::find_if(std::begin(kNames), std::end(kNames),
                                      [&](const auto& entry) { return entry.first == name; });
        if (it == std::end(kNames)) {
            error = "--add: not a column: '" + std::string(name) +
                    "' (a comma list of holiday, workday, next-workday, previous-workday, rolled)";
            return std::nullopt;
        }
        if (std::find(columns.begin(), columns.end(), it->second) != columns.end()) {
            error = "--add: " + std::string(name) + " given twice";
            return std::nullopt;
        }
        columns.push_back(it->second);
        start = comma + 1;
    }
    return columns;
}

std::string take_check(const CommandWords& w, Options& o)
{
    const std::string error = take_year(w.words, o.year);
    return !error.empty() ? error : o.year ? "check takes nothing but --file and --encoding" : "";
}

std::string take_why(const CommandWords& w, Options& o)
{
    std::string error;
    for (const std::string_view word : w.words) {
        const auto date = ParseIsoDate(word, error);
        if (!date) {
            return error;
        }
        o.dates.push_back(*date);
    }
    return o.dates.empty() ? "why needs a date (YYYY-MM-DD)" : "";
}

// calendar: one year, within the covered years.
std::string take_calendar(const CommandWords& w, Options& o)
{
    if (w.words.empty()) {
        return "calendar needs a year";
    }
    const std::string error = take_year(w.words, o.year);
    if (!error.empty()) {
        return error;
    }
    if (!IsCoveredYear(*o.year)) {
        return "calendar covers the years " + std::to_string(kFirstCoveredYear) + " to " +
               std::to_string(kLastCoveredYear) + ", not " + std::to_string(*o.year);
    }
    return "";
}

std::string take_compare(const CommandWords& w, Options& o)
{
    if (w.words.empty()) {
        return "compare needs the official list's file";
    }
    if (w.words.size() > 1) {
        return "compare takes one file, but also '" + std::string(w.words[1]) + "'";
    }
    o.official = w.words.front();
    return "";
}

// The member of options that path, member pointers from Options inwards,
// names.
template <auto... path>
auto& member_of(Options& options)
{
    return (options .* ... .* path);
}

// A flag that sets the member at path to value.
template <auto value, auto... path>
std::string set_to(std::string_view, Options& options, CommandWords&)
{
    member_of<path...>(options) = value;
    return "";
}

// A value read by parse into the member at path, or onto its end when that
// is a list.
template <auto parse, auto... path>
std::string parsed_into(std::string_view value, Options& options, CommandWords&)
{
    std::string error;
    if (auto parsed = parse(value, error)) {
        auto& member = member_of<path...>(options);
        if constexpr (requires { member.push_back(*parsed); }) {
            member.push_back(*parsed);
        } else {
            member = std::move(*parsed);
        }
    }
    return error;
}

// A value taken as it is: a path.
std::optional<std::string> as_text(std::string_view value, std::string&)
{
    return std::string(value);
}

// --from or --to: the text, which the command reads as a year or a day.
template <auto end>
std::string range_end(std::string_view value, Options&, CommandWords& words)
{
    words.*end = value;
    return "";
}

std::optional<std::int64_t> parse_min_days(std::string_view value, std::string& error)
{
    std::int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    const std::int64_t most =
        (std::chrono::sys_days{kLastCoveredDay} - std::chrono::sys_days{kFirstCoveredDay}).count() + 1;
    if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > most) {
        error = "--min: not a number of days from 1 to " + std::to_string(most) + ": '" + std::string(value) + "'";
        return std::nullopt;
    }
    return n;
}

std::optional<std::string> parse_column(std::string_view value, std::string& error)
{
    if (value.empty() ||
        (AllDigits(value) && (value.size() > 6 || value.find_first_not_of('0') == std::string_view::npos))) {
        error = "--column: not a column: '" + std::string(value) + "' (a header name, or 1 to 999999)";
        return std::nullopt;
    }
    return std::string(value);
}

// Each option and command once, in the order --help explains them: what
// each takes, what is refused, and its paragraph of the help.
using Row = std::variant<CommandRow, OptionRow>;
constexpr Row kTable[] = {
    CommandRow{
        .name = "",
        .action = Action::kList,
        .takes = "--from --to --date --format --lang --encoding --file --also",
        .take = take_listing,
        .usage = "nalo [--file PATH] [--format FORMAT] [--lang LANG] [YEAR]\n"
                 "nalo [--file PATH] [--format FORMAT] [--lang LANG] --from YEAR --to YEAR\n"
                 "nalo [--file PATH] [--format FORMAT] [--lang LANG] --date YYYY-MM-DD [--date ...]\n",
        .help = "  YEAR           the year to list; by default this year by the local clock.\n"
                "                 A whole number from 1 to 9999, listed as it is (the\n"
                "                 shipped rules cover 1900 to 2099: with them, a listing,\n"
                "                 --date or why outside those years says so).\n",
    },
    OptionRow{
        .name = "--from",
        .value = "a year",
        .value_of_command = true,
        .take = range_end<&CommandWords::from>,
        .help = "  --from YEAR --to YEAR\n"
                "                 list every year from the first to the last in turn; both\n"
                "                 are needed, and the first may not come after the last.\n",
    },
    OptionRow{.name = "--to", .value = "a year", .value_of_command = true, .take = range_end<&CommandWords::to>},
    OptionRow{
        .name = "--date",
        .value = "a date (YYYY-MM-DD)",
        .repeats = true,
        .take = parsed_into<ParseIsoDate, &Options::dates>,
        .help = "  --date YYYY-MM-DD\n"
                "                 print the name of each holiday on that day, one a line\n"
                "                 (with --format csv, json or ics: its rows in that format).\n"
                "                 May be given more than once; the days are answered in\n"
                "                 the order given.\n",
    },
    OptionRow{
        .name = "--format",
        .value = "a format (text, csv, json, ics, html or svg)",
        .take = parsed_into<ParseFormat, &Options::format>,
        .help = "  --format FORMAT\n"
                "                 text   the date text, a tab and the name (the default)\n"
                "                 csv    RFC 4180: a header \"date,name\", ISO dates, CR LF\n"
                "                 json   an array of {\"date\": \"YYYY-MM-DD\", \"name\": ...}\n"
                "                 ics    an iCalendar file (RFC 5545): one all-day event a\n"
                "                        holiday, for importing into a calendar program;\n"
                "                        none without a holiday (exit 1), as a calendar\n"
                "                        needs one event at least\n"
                "                 html   with calendar: the year's page to print (the default)\n"
                "                 svg    with calendar: the same page as an SVG picture\n",
    },
    OptionRow{
        .name = "--lang",
        .value = "a language (ja or en)",
        .take = parsed_into<ParseLanguage, &Options::language>,
        .help = "  --lang LANG    the language of the holidays' names and of the answers\n"
                "                 of why, workday and breaks (by default the messages'):\n"
                "                 ja     the Japanese name, the rule line's first field (the\n"
                "                        default)\n"
                "                 en     the English name, the rule line's sixth field; a line\n"
                "                        without one gives its Japanese name\n"
                "                 why names each holiday as its rule line does.\n",
    },
    OptionRow{
        .name = "--encoding",
        .value = "an encoding (utf-8, utf-8-bom or cp932)",
        .take = parsed_into<ParseEncoding, &Options::encoding>,
        .help = "  --encoding ENCODING\n"
                "                 the encoding of what is written to standard output:\n"
                "                 utf-8      UTF-8\n"
                "                 utf-8-bom  UTF-8 after a byte-order mark, once at the start,\n"
                "                            as Excel wants a CSV file\n"
                "                 cp932      code page 932 (Shift JIS); a name that it cannot\n"
                "                            hold is an error naming its rule line (exit 2)\n"
                "                 By default {default encoding}.\n"
                "                 annotate writes in its input's encoding, calendar UTF-8.\n",
    },
    OptionRow{
        .name = "--file",
        .value = "a path",
        .path = true,
        .take = parsed_into<as_text, &Options::file>,
        .help = "  --file PATH    read the holiday rules from PATH instead of your own copy,\n"
                "                 {user rule file},\n"
                "                 where it exists, or Nalo_ja.csv beside the nalo executable.\n",
    },
    OptionRow{
        .name = "--also",
        .value = "a path",
        .repeats = true,
        .path = true,
        .take = parsed_into<as_text, &Options::also>,
        .help = "  --also PATH    add the holidays of another rule file, such as your\n"
                "                 company's days off, to every command but check and\n"
                "                 compare: a year lists the main file's holidays, then each\n"
                "                 added file's, each in its own file order, and why explains\n"
                "                 each holiday from its own file. May be given more than\n"
                "                 once. Messages about an added file begin with its PATH.\n",
    },
    CommandRow{
        .name = "check",
        .action = Action::kCheck,
        .takes = "--file --encoding",
        .refusals = {{{"*", "check takes nothing but --file and --encoding"}}},
        .take = take_check,
        .usage = "nalo check [--file PATH]\n",
        .help = "  check          read the rule file and evaluate every rule for every year\n"
                "                 from 1900 to 2099; report each malformed line, each rule\n"
                "                 for a day that does not exist, each rule that never holds\n"
                "                 (its first year after its last, its years outside 1900 to\n"
                "                 2099, eqx in a month but 3 and 9) and each date given\n"
                "                 twice in one year, as PATH:LINE: text; and each field read\n"
                "                 otherwise than written (a day rule of no known form, a\n"
                "                 number with more text, none or one that wraps, a negative\n"
                "                 year, a weekday outside w1d1-w5d7, a blank before a\n"
                "                 comment's #, an empty or blank name or one with control\n"
                "                 characters, an English name blank or not ASCII, fields\n"
                "                 after the sixth, a line in the other encoding, a UTF-16\n"
                "                 file, CR-only line ends, no definition line).\n",
    },
    CommandRow{
        .name = "why",
        .action = Action::kWhy,
        // --lang words the answer; the names stay the rule lines' own.
        .takes = "--format --lang --encoding --file --also",
        .refusals = {{{"--from --to", "why takes no YEAR, --from or --to"},
                      {"--date", "why takes its days as words, not --date"}}},
        .other_format = "why writes text or json",
        .take = take_why,
        .needs_words = true,
        .usage = "nalo why [--file PATH] [--format text|json] YYYY-MM-DD...\n",
        .help = "  why YYYY-MM-DD...\n"
                "                 explain each holiday on each day: its rule line as\n"
                "                 FILE:LINE: text, the rule in words and, for 振替休日 and\n"
                "                 国民の休日, the holidays that make the day one. A day with no\n"
                "                 holiday says so and names the next holiday. --format json\n"
                "                 gives the same as an array of objects.\n",
    },
    CommandRow{
        .name = "compare",
        .action = Action::kCompare,
        .takes = "--file --names --encoding",
        .refusals = {{{"--from --to", "compare takes no YEAR, --from or --to"},
                      {"*", "compare takes nothing but --file, --names and --encoding"}}},
        .take = take_compare,
        .needs_words = true,
        .usage = "nalo compare [--file PATH] [--names] OFFICIAL.csv\n",
        .help = "  compare OFFICIAL.csv\n"
                "                 compare the listing with the Cabinet Office's published\n"
                "                 list of holidays (its CSV file, code page 932 or UTF-8) for\n"
                "                 every year that list covers: each day missing here, each\n"
                "                 extra day and each name that differs, then a summary; a\n"
                "                 date given twice is one day.\n",
    },
    OptionRow{
        .name = "--names",
        .repeats = true,
        .refused = "--names is for compare",
        .take = set_to<true, &Options::names>,
        .help = "  --names        with compare: a name that differs fails too (the official\n"
                "                 list calls every 振替休日 and 国民の休日 \"休日\").\n",
    },
    CommandRow{
        .name = "workdays",
        .action = Action::kWorkdays,
        // --lang names no holiday here, but has always been taken.
        .takes = "--from --to --format --lang --encoding --file --also --weekend",
        .other_format = "workdays writes text or json only",
        .range_value = "a date (YYYY-MM-DD)",
        .take = [](const CommandWords& w, Options& o) {
            return TakeWorkdaysArguments(w.words, w.from, w.to, o.workday);
        },
        .needs_words = true,
        .usage = "nalo [--file PATH] workdays --from DAY --to DAY [--weekend DAYS]\n",
        .help = "  workdays --from DAY --to DAY\n"
                "                 print the number of working days from the first DAY to\n"
                "                 the second, both included. A working day is neither a\n"
                "                 weekend day nor a holiday of the rule files.\n",
    },
    CommandRow{
        .name = "workday",
        .action = Action::kWorkday,
        .takes = "--format --lang --encoding --file --also --weekend --roll",
        .refusals = {{{"--from --to", "workday takes no --from or --to: its day follows it (nalo workday DAY)"}}},
        .other_format = "workday writes text or json only",
        .take = [](const CommandWords& w, Options& o) { return TakeWorkdayArguments(w.words, o.workday); },
        .needs_words = true,
        .usage = "nalo [--file PATH] workday DAY [+N | -N] [--roll ROLL] [--weekend DAYS]\n",
        .help = "  workday DAY    say why DAY is no working day (each holiday's name, or\n"
                "                 its weekday, such as Saturday) and exit 1, or print\n"
                "                 \"working day\" and exit 0.\n"
                "  workday DAY +N | -N\n"
                "                 print the day N working days after (before) DAY, DAY itself\n"
                "                 not counted: +1 from a Friday is the Monday, or the Tuesday\n"
                "                 when that Monday is a holiday. +0 prints DAY when it is a\n"
                "                 working day, else the next working day.\n"
                "                 Each DAY is YYYY-MM-DD from 1900-01-01 to 2099-12-31, the days\n"
                "                 the holiday file covers; a step beyond them is an error.\n"
                "                 --format json prints the answer as one object. The rule\n"
                "                 files are read for every year from 1900 to 2099, and each\n"
                "                 of their messages is reported once.\n",
    },
    OptionRow{
        .name = "--roll",
        .value = "a roll (following, preceding, modified-following or modified-preceding)",
        .refused = "--roll goes with workday and annotate only",
        .take = parsed_into<ParseRoll, &Options::workday, &WorkdayOptions::roll>,
        .help = "  --roll ROLL    with workday: business-day arithmetic as numpy's\n"
                "                 busday_offset does it. A DAY that is no working day is\n"
                "                 first moved to one, then +N or -N working days are counted\n"
                "                 from there (+0 when no step is given), and the day printed:\n"
                "                 following           the next working day (also: forward)\n"
                "                 preceding           the working day before (also: backward)\n"
                "                 modified-following  the next, unless it is in the next\n"
                "                                     month: then the one before\n"
                "                 modified-preceding  the one before, unless it is in the\n"
                "                                     month before: then the next\n"
                "                 With annotate: the roll of its rolled column (--add\n"
                "                 rolled), following by default.\n",
    },
    OptionRow{
        .name = "--weekend",
        .value = "days (such as sat,sun, or none)",
        .refused = "--weekend goes with workdays, workday, breaks and annotate only",
        .take = parsed_into<ParseWeekend, &Options::workday, &WorkdayOptions::weekend>,
        .help = "  --weekend DAYS the weekend of workdays, workday, breaks and annotate: a comma\n"
                "                 list of mon, tue, wed, thu, fri, sat and sun, or none;\n"
                "                 sat,sun by default.\n",
    },
    CommandRow{
        .name = "breaks",
        .action = Action::kBreaks,
        .takes = "--from --to --min --format --lang --encoding --file --also --weekend",
        .take = take_breaks,
        .usage = "nalo [--file PATH] [--format FORMAT] breaks [YEAR | --from YEAR --to YEAR] [--min N]\n",
        .help = "  breaks [YEAR]  list the breaks of YEAR (this year by default), 1900 to\n"
                "                 2099: every run of at least --min days off in a row (no\n"
                "                 working day, as for workday) with a day in the year, whole\n"
                "                 when it crosses the year's end: its first and last day,\n"
                "                 its length and the holidays in it, each name once:\n"
                "                   2026-09-19 \u2013 2026-09-23  5日  敬老の日, 国民の休日, 秋分の日\n"
                "                 csv has the columns first,last,days,holidays,cut_at_start,\n"
                "                 cut_at_end; json an object a break; ics one all-day event\n"
                "                 a break, shown by a calendar as one bar. --from YEAR --to\n"
                "                 YEAR: those years. A break that reaches 1900-01-01 or\n"
                "                 2099-12-31 may go on past it: text marks that end with\n"
                "                 \u2026 and its length as 3日以上 (3 days or more), csv and\n"
                "                 json set cut_at_start or cut_at_end (1, true), ics says so\n"
                "                 in its summary and description; --min never leaves it out.\n",
    },
    OptionRow{
        .name = "--min",
        .value = "a number of days (1 or more)",
        .refused = "--min goes with breaks only",
        .take = parsed_into<parse_min_days, &Options::min_days>,
        .help = "  --min N        with breaks: the fewest days off in a row that make a break;\n"
                "                 3 by default (a weekend alone is no break).\n",
    },
    CommandRow{
        .name = "annotate",
        .action = Action::kAnnotate,
        .takes = "--column --add --header --no-header --output --strict --roll --lang --file --also --weekend",
        .refusals = {{{"--encoding", "annotate writes in its input's encoding, as every byte of the input comes out "
                                     "as it went in; --encoding is for the other commands"}}},
        .take = take_annotate,
        .usage = "nalo [--file PATH] annotate [CSV] [--column NAME|N] [--add COLUMNS] [--output FILE]\n",
        .help = "  annotate [CSV] copy the CSV file (RFC 4180; standard input when none, or -)\n"
                "                 to standard output with columns added after the last, about\n"
                "                 the date in --column: by default the names of its holidays\n"
                "                 (empty on other days) and whether it is a working day (1 or\n"
                "                 0). The date is 2026-05-06, 2026/5/6, 2026/05/06 or\n"
                "                 20260506. Every byte of the input comes out as it went in;\n"
                "                 the input is UTF-8 when it is valid UTF-8 throughout, else\n"
                "                 code page 932, and the added names are written in its\n"
                "                 encoding. The first row is a header when its field is no\n"
                "                 date; the added columns then get names (Japanese, or\n"
                "                 English with --lang en). A row without a readable date\n"
                "                 from 1900 to 2099 keeps its fields, gets empty added ones\n"
                "                 and is reported with its line (the first 10, then a\n"
                "                 count); the exit status is then 1.\n",
    },
    OptionRow{
        .name = "--column",
        .value = "a column's name or number",
        .refused = "--column goes with annotate only",
        .take = parsed_into<parse_column, &Options::annotate, &AnnotateOptions::column>,
        .help = "  --column NAME|N\n"
                "                 with annotate: the column of the date, by its name in the\n"
                "                 header or its number from 1; the first by default.\n",
    },
    OptionRow{
        .name = "--add",
        .value = "columns (such as holiday,workday)",
        .refused = "--add goes with annotate only",
        .take = parsed_into<parse_added_columns, &Options::annotate, &AnnotateOptions::add>,
        .help = "  --add COLUMNS  with annotate: the columns to add, a comma list of\n"
                "                 holiday           the names of the day's holidays\n"
                "                 workday           1 for a working day, 0 for a day off\n"
                "                 next-workday      the day, or the next working day when it\n"
                "                                   is a day off (numpy's following)\n"
                "                 previous-workday  the day, or the working day before\n"
                "                 rolled            the day rolled by --roll\n"
                "                 holiday,workday by default.\n",
    },
    OptionRow{
        .name = "--header",
        .refused = "--header goes with annotate only",
        .take = set_to<true, &Options::annotate, &AnnotateOptions::header>,
        .help = "  --header, --no-header\n"
                "                 with annotate: the first row is a header, or is not.\n",
    },
    OptionRow{
        .name = "--no-header",
        .refused = "--no-header goes with annotate only",
        .take = set_to<false, &Options::annotate, &AnnotateOptions::header>,
    },
    OptionRow{
        .name = "--output",
        .value = "a path",
        .path = true,
        .refused = "--output goes with annotate and calendar only",
        .take = parsed_into<as_text, &Options::output>,
        .help = "  --output FILE  with annotate and calendar: write FILE instead of standard\n"
                "                 output, whole or not at all (a failed run leaves no half\n"
                "                 file); - is standard output.\n",
    },
    OptionRow{
        .name = "--strict",
        .refused = "--strict goes with annotate only",
        .take = set_to<true, &Options::annotate, &AnnotateOptions::strict>,
        .help = "  --strict       with annotate: a row without a readable date stops the run\n"
                "                 with exit status 2 before anything is written.\n",
    },
    CommandRow{
        .name = "calendar",
        .action = Action::kCalendar,
        .takes = "--format --file --also --output",
        .refusals = {{{"--encoding", "calendar writes UTF-8, as its page says it is; --encoding is for the other "
                                     "commands"}}},
        .take = take_calendar,
        .needs_words = true,
        .usage = "nalo [--file PATH] calendar YEAR [--format html|svg] [--output FILE]\n",
        .help = "  calendar YEAR  write the year's calendar to print, 1900 to 2099: one HTML\n"
                "                 page for A4 landscape (no script, nothing fetched) with the\n"
                "                 twelve months, Sundays and holidays in red, Saturdays in\n"
                "                 blue, each month's holidays beside it and the days off\n"
                "                 (Saturdays, Sundays and holidays, as workdays counts them)\n"
                "                 of each month and of the year. --format svg: the same page\n"
                "                 as an SVG picture. After a rule file's message nothing is\n"
                "                 written (exit 2): a calendar should lack no holiday.\n",
    },
};

template <class RowType>
const RowType* row_named(std::string_view name)
{
    for (const Row& row : kTable) {
        if (const auto* r = std::get_if<RowType>(&row); r && r->name == name) {
            return r;
        }
    }
    return nullptr;
}

// Walks the arguments once; the first error ends the walk. What the
// command makes of its options and words is read at the end, once the
// command is known.
class Parser {
public:
    Parser(const std::vector<std::string_view>& args, ParseResult& result) : args_(args), r_(result) {}

    void Run()
    {
        for (i_ = 0; i_ < args_.size() && r_.ok(); ++i_) {
            const std::string_view arg = args_[i_];
            if (options_ended_ || !looks_like_option(arg)) {
                take_word(arg);
            } else if (arg == "--") {
                options_ended_ = true;
            } else if (arg == "--help" || arg == "-h" || arg == "--version") {
                asked_ = asked_ ? asked_ : arg == "--version" ? Action::kVersion : Action::kHelp;
            } else {
                take_option(arg);
            }
        }
        if (r_.ok()) {
            r_.error = finish();
        }
        if (r_.ok() && asked_) {
            r_.options.action = *asked_;
        }
    }

private:
    // A command, or a word that the command reads.
    void take_word(std::string_view arg)
    {
        const CommandRow* const command = options_ended_ || arg.empty() ? nullptr : row_named<CommandRow>(arg);
        if (!command) {
            words_.words.push_back(arg);
        } else if (command == command_) {
            r_.error = std::string(arg) + " given twice";
        } else if (!command_->name.empty()) {
            r_.error = "one command only, but " + std::string(command_->name) + " and " + std::string(arg);
        } else {
            command_ = command;
        }
    }

    // "--name VALUE", "--name=VALUE" or a flag.
    void take_option(std::string_view arg)
    {
        const std::size_t equals = arg.find('=');
        const OptionRow* const option = row_named<OptionRow>(arg.substr(0, equals));
        if (!option || (option->value.empty() && equals != std::string_view::npos)) {
            r_.error = "unknown option '" + std::string(arg) + "'";
            return;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (!option->value.empty()) {
            if (i_ + 1 == args_.size()) {
                r_.error = std::string(option->name) + " needs " + std::string(value_needed(*option));
                return;
            }
            value = args_[++i_];
        }
        if (!given_.insert(option->name).second && !option->repeats) {
            r_.error = std::string(option->name) + " given twice";
        } else if (option->path && value.empty()) {
            r_.error = std::string(option->name) + " needs " + std::string(option->value);
        } else {
            r_.error = option->take(value, r_.options, words_);
        }
    }

    std::string_view value_needed(const OptionRow& option) const
    {
        return option.value_of_command ? command_->range_value : option.value;
    }

    // The options the command does not take, then what it makes of its
    // words.
    std::string finish()
    {
        for (const Row& row : kTable) {
            const auto* option = std::get_if<OptionRow>(&row);
            if (option && given_.contains(option->name) && !lists(command_->takes, option->name)) {
                return refusal(*option);
            }
        }
        const bool text_or_json = r_.options.format == Format::kText || r_.options.format == Format::kJson;
        if (!command_->other_format.empty() && !text_or_json) {
            return std::string(command_->other_format);
        }
        const bool page_format = r_.options.format == Format::kHtml || r_.options.format == Format::kSvg;
        const bool calendar = command_->action == Action::kCalendar;
        if (page_format && !calendar) {
            return "--format html and svg go with calendar only";
        }
        if (calendar && given_.contains("--format") && !page_format) {
            return "calendar writes html or svg";
        }
        r_.options.action = command_->action;
        if (asked_ && command_->needs_words && words_.words.empty() && !words_.from && !words_.to) {
            return "";
        }
        return command_->take(words_, r_.options);
    }

    std::string refusal(const OptionRow& option) const
    {
        if (!option.refused.empty()) {
            return std::string(option.refused);
        }
        for (const Refusal& r : command_->refusals) {
            if (r.options == "*" || lists(r.options, option.name)) {
                return std::string(r.error);
            }
        }
        return std::string(command_->name) + " takes no " + std::string(option.name);
    }

    const std::vector<std::string_view>& args_;
    ParseResult& r_;
    std::size_t i_ = 0;
    bool options_ended_ = false;
    // --help or --version, the first given: it runs instead of the command
    // once every argument is read without a usage error, wherever it stands.
    std::optional<Action> asked_;
    const CommandRow* command_ = row_named<CommandRow>("");
    CommandWords words_;
    std::set<std::string_view> given_;
};

}  // namespace

std::optional<std::int16_t> ParseYear(std::string_view text, std::string& error)
{
    std::int32_t year = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, year);
    if ((ec != std::errc() && ec != std::errc::result_out_of_range) || ptr != end) {
        error = "not a year: '" + std::string(text) + "'";
        return std::nullopt;
    }
    // A day's text has four digits: a year beyond them has no date to list.
    if (ec == std::errc::result_out_of_range || year < kFirstListedYear || year > kLastListedYear) {
        error = "year out of range (" + std::to_string(kFirstListedYear) + " to " + std::to_string(kLastListedYear) +
                "): '" + std::string(text) + "'";
        return std::nullopt;
    }
    return static_cast<std::int16_t>(year);
}

std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text, std::string& error)
{
    const auto date = ReadIsoDate(text);
    if (!date) {
        error = "not a date (YYYY-MM-DD): '" + std::string(text) + "'";
        return std::nullopt;
    }
    if (date->year() < std::chrono::year{1} || !date->ok()) {
        error = "no such day: '" + std::string(text) + "'";
        return std::nullopt;
    }
    return date;
}

std::optional<Format> ParseFormat(std::string_view text, std::string& error)
{
    if (text == "text") return Format::kText;
    if (text == "csv") return Format::kCsv;
    if (text == "json") return Format::kJson;
    if (text == "ics") return Format::kIcs;
    if (text == "html") return Format::kHtml;
    if (text == "svg") return Format::kSvg;
    error = "unknown format '" + std::string(text) + "' (text, csv, json, ics, html or svg)";
    return std::nullopt;
}

std::optional<OutputEncoding> ParseEncoding(std::string_view text, std::string& error)
{
    const std::optional<OutputEncoding> encoding = OutputEncodingNamed(text);
    if (!encoding) {
        error = "unknown encoding '" + std::string(text) + "' (utf-8, utf-8-bom or cp932)";
    }
    return encoding;
}

std::optional<Language> ParseLanguage(std::string_view text, std::string& error)
{
    if (text == "ja") return Language::kJa;
    if (text == "en") return Language::kEn;
    error = "unknown language '" + std::string(text) + "' (ja or en)";
    return std::nullopt;
}

ParseResult ParseOptions(const std::vector<std::string_view>& args)
{
    ParseResult r;
    Parser(args, r).Run();
    return r;
}

std::string UsageErrorLine(const std::string& error)
{
    return MessageText(MessageId::kUsageError, UiLanguage::kEnglish, {error});
}

std::vector<CommandOptions> CommandOptionsTable()
{
    std::vector<CommandOptions> table;
    for (const Row& row : kTable) {
        if (const auto* command = std::get_if<CommandRow>(&row)) {
            table.push_back({command->name, command->takes});
        }
    }
    return table;
}

namespace {

// The help's words for what differs between systems, put in where the
// table's texts name them ("{user rule file}"): the places and settings of
// the system nalo runs on. A text of several lines keeps the help's indent.
std::string with_system_words(std::string help)
{
    const std::pair<std::string_view, std::string_view> kWords[] = {
        {"{user rule file}", UserRuleFileAsNamed()},
        {"{date locale}", DateLocaleAsNamed()},
        {"{ui language}", UiLanguageSourceAsNamed()},
        {"{default encoding}", DefaultOutputEncodingAsNamed()},
    };
    for (const auto& [name, words] : kWords) {
        std::string indented;
        for (const char c : words) {
            indented += c;
            if (c == '\n') {
                indented += "                 ";
            }
        }
        for (std::size_t at = help.find(name); at != std::string::npos; at = help.find(name, at + indented.size())) {
            help.replace(at, name.size(), indented);
        }
    }
    return help;
}

std::string help_text()
{
    std::string usage, paragraphs;
    for (const Row& row : kTable) {
        std::visit(
            [&](const auto& r) {
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CommandRow>) {
                    usage += r.usage;
                }
                paragraphs += r.help;
            },
            row);
    }
    usage += "nalo --help | --version\n";
    // Each line of the synopsis under the first.
    for (std::size_t pos = usage.find('\n'); pos + 1 < usage.size(); pos = usage.find('\n', pos + 1)) {
        usage.insert(pos + 1, "       ");
    }
    return "Usage: " + usage +
           "\n"
           "Lists the national holidays of Japan in YEAR, one a line, in the order of\n"
           "the rule file: the date as yyyy/mm/dd(ddd), a tab, and the holiday's name.\n"
           "The weekday is named in the language of your locale ({date locale}).\n"
           "Output is UTF-8, or as --encoding says.\n"
           "\n" +
           paragraphs +
           "  --help, -h     show this help.\n"
           "  --version      show the program's name and version.\n"
           "  --             end of options: a YEAR may follow.\n"
           "Each option's value may also follow an \"=\": --from=2025.\n"
           "\n"
           "Examples:\n"
           "  nalo 2025                              this year's holidays, as text\n"
           "  nalo --from 2025 --to 2027 --format csv > holidays.csv\n"
           "  nalo --from 2025 --to 2030 --format ics > holidays.ics\n"
           "  nalo --format json 2025\n"
           "  nalo --lang en 2025                    the names in English\n"
           "  nalo --date 2025-05-05                 prints こどもの日\n"
           "  if nalo --date \"$(date +%F)\" >/dev/null; then echo holiday;\n"
           "  elif [ $? -eq 1 ]; then echo 'no holiday'; else echo 'no answer'; fi\n"
           "  nalo check --file my_rules.csv\n"
           "  nalo why 2026-09-22                    why that day is a holiday\n"
           "  nalo compare syukujitsu.csv            the rules against the official list\n"
           "  nalo workdays --from 2025-04-01 --to 2026-03-31   prints 246\n"
           "  nalo workday 2025-05-02 +1             prints 2025-05-07 (after Golden Week)\n"
           "  nalo --also year_end.csv workday 2025-12-26 +1   the first day after the\n"
           "                                         company's year end: 2026-01-05\n"
           "  nalo workday 2025-05-03 --weekend sun  prints 憲法記念日, exits 1\n"
           "  nalo breaks 2026                       Golden Week, Silver Week, ...\n"
           "  nalo --also year_end.csv breaks --format ics 2026 > breaks.ics\n"
           "  nalo annotate orders.csv --column 受注日 > orders_annotated.csv\n"
           "  nalo workday 2026-05-31 --roll modified-following   a due date on the\n"
           "                                         31st, a Sunday: prints 2026-05-29\n"
           "  nalo calendar 2026 --output calendar-2026.html   a year to print\n"
           "\n"
           "A rule file that cannot be opened, every malformed rule line and a rule for\n"
           "a day that does not exist are reported on standard error, with the texts\n"
           "that the window shows, for each year listed; the holidays listed before\n"
           "such an error stay listed, and no later rule of that year is read after a\n"
           "day that does not exist (the next year of a range is listed as usual).\n"
           "--date, why, workday and workdays print no answer after such an error:\n"
           "the holiday asked about may be the one missing.\n"
           "\n"
           "Exit status, as grep has it: 0 for yes (the listing ran without any\n"
           "message, every --date or why day is a holiday, a workday DAY is a working\n"
           "day, check found no problem, compare agrees); 1 for no (a day is no\n"
           "holiday, or no working day, check found a problem, compare found a date\n"
           "that differs or, with --names, a name); 2 for an error: wrong arguments,\n"
           "a day or a step beyond 1900-01-01 to 2099-12-31, a rule file or an\n"
           "official list that cannot be read, a listing that met a malformed rule\n"
           "line or a day that does not exist, output that cannot be written.\n"
           "Every command but check reading a rule file in which check would find a\n"
           "field read otherwise than written, or a rule that never holds, says so in\n"
           "one line on standard error; where a holiday may be lost, moved or added by\n"
           "it (all but what touches names alone: an empty or blank name, control\n"
           "characters, an English name blank or not ASCII, fields after the sixth, a\n"
           "line in the other encoding), the listing ends with 2 and a question gets\n"
           "no answer. Messages are in English, in Japanese under a\n"
           "Japanese locale ({ui language});\n"
           "the answers of why, workday and breaks too, unless --lang chooses.\n";
}

}  // namespace

std::string HelpText()
{
    return with_system_words(help_text());
}

}  // namespace twnalo::cli
