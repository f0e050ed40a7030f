#include "cli/options.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace twnalo::cli {
namespace {

constexpr std::string_view kCheckCommand = "check";
constexpr std::string_view kWhyCommand = "why";
constexpr std::string_view kCompareCommand = "compare";

bool looks_like_option(std::string_view arg)
{
    return arg.size() > 1 && arg.front() == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

bool all_digits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Walks the arguments once; the first error ends the walk.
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
            } else if (arg == "--help" || arg == "-h") {
                r_.options.action = Action::kHelp;
                return;
            } else if (arg == "--version") {
                r_.options.action = Action::kVersion;
                return;
            } else if (!take_option(arg)) {
                r_.error = "unknown option '" + std::string(arg) + "'";
            }
        }
        if (r_.ok()) {
            check_combination();
        }
    }

private:
    // A word that is no option: a command, a word of why or compare, or the
    // year.
    void take_word(std::string_view arg)
    {
        if (!options_ended_ && command_.empty() && (arg == kWhyCommand || arg == kCompareCommand)) {
            command_ = arg;
            return;
        }
        if (command_ == kWhyCommand) {
            if (const auto date = ParseIsoDate(arg, r_.error)) {
                r_.options.dates.push_back(*date);
            }
            return;
        }
        if (command_ == kCompareCommand) {
            if (!r_.options.official.empty()) {
                r_.error = "compare takes one file, but also '" + std::string(arg) + "'";
            }
            r_.options.official = arg;
            return;
        }
        if (!options_ended_ && arg == kCheckCommand) {
            if (check_) {
                r_.error = "check given twice";
            }
            check_ = true;
            return;
        }
        if (r_.options.year) {
            r_.error = "one year only, but also '" + std::string(arg) + "'";
            return;
        }
        r_.options.year = ParseYear(arg, r_.error);
    }

    // An option with a value; false when arg is none of them.
    bool take_option(std::string_view arg)
    {
        if (const auto v = value_of(arg, "--file", "a path")) {
            if (r_.options.file) {
                r_.error = "--file given twice";
            } else if (v->empty()) {
                r_.error = "--file needs a path";
            } else {
                r_.options.file = std::string(*v);
            }
        } else if (const auto v = value_of(arg, "--from", "a year")) {
            take_year_of("--from", *v, r_.options.from);
        } else if (const auto v = value_of(arg, "--to", "a year")) {
            take_year_of("--to", *v, r_.options.to);
        } else if (const auto v = value_of(arg, "--date", "a date (YYYY-MM-DD)")) {
            if (const auto date = ParseIsoDate(*v, r_.error)) {
                r_.options.dates.push_back(*date);
            }
        } else if (const auto v = value_of(arg, "--format", "a format (text, csv, json or ics)")) {
            if (format_given_) {
                r_.error = "--format given twice";
            } else if (const auto format = ParseFormat(*v, r_.error)) {
                r_.options.format = *format;
                format_given_ = true;
            }
        } else if (const auto v = value_of(arg, "--lang", "a language (ja or en)")) {
            if (language_given_) {
                r_.error = "--lang given twice";
            } else if (const auto language = ParseLanguage(*v, r_.error)) {
                r_.options.language = *language;
                language_given_ = true;
            }
        } else if (arg == "--names") {
            r_.options.names = true;
        } else {
            // Still no error: arg is no known option. An error: value_of
            // found a known option without its value.
            return r_.ok() == false;
        }
        return true;
    }

    // The value of option name when arg is it ("--name VALUE" or
    // "--name=VALUE"); nullopt when arg is another option, or (with an
    // error set) when the value is missing.
    std::optional<std::string_view> value_of(std::string_view arg, std::string_view name, const char* what)
    {
        if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
            return arg.substr(name.size() + 1);
        }
        if (arg != name) {
            return std::nullopt;
        }
        if (i_ + 1 == args_.size()) {
            r_.error = std::string(name) + " needs " + what;
            return std::nullopt;
        }
        return args_[++i_];
    }

    void take_year_of(std::string_view name, std::string_view value, std::optional<std::int16_t>& year)
    {
        if (year) {
            r_.error = std::string(name) + " given twice";
            return;
        }
        year = ParseYear(value, r_.error);
        if (!year) {
            r_.error = std::string(name) + ": " + r_.error;
        }
    }

    // What each option means depends on the others.
    void check_combination()
    {
        Options& o = r_.options;
        const bool range = o.from || o.to;
        if (!command_.empty()) {
            check_command_combination(range);
        } else if (o.names) {
            r_.error = "--names is for compare";
        } else if (check_) {
            if (o.year || range || !o.dates.empty() || format_given_ || language_given_) {
                r_.error = "check takes nothing but --file";
            }
            o.action = Action::kCheck;
        } else if (!o.dates.empty()) {
            if (o.year || range) {
                r_.error = "--date takes no YEAR, --from or --to";
            }
            o.action = Action::kQuery;
        } else if (range && o.year) {
            r_.error = "a YEAR or --from and --to, not both";
        } else if (o.from && !o.to) {
            r_.error = "--from needs --to";
        } else if (o.to && !o.from) {
            r_.error = "--to needs --from";
        } else if (o.from && *o.from > *o.to) {
            r_.error = "inverted range: --from " + std::to_string(*o.from) + " is after --to " + std::to_string(*o.to);
        }
    }

    // why and compare: dates or a file, and the options that go with them.
    void check_command_combination(bool range)
    {
        Options& o = r_.options;
        const std::string command(command_);
        if (check_) {
            r_.error = "check and " + command + ": one command only";
        } else if (o.year || range) {
            r_.error = command + " takes no YEAR, --from or --to";
        } else if (command_ == kWhyCommand) {
            o.action = Action::kWhy;
            if (o.dates.empty()) {
                r_.error = "why needs a date (YYYY-MM-DD)";
            } else if (o.format != Format::kText && o.format != Format::kJson) {
                r_.error = "why writes text or json";
            } else if (o.names) {
                r_.error = "--names is for compare";
            } else if (language_given_) {
                r_.error = "why names each holiday as its rule line does; --lang is for listings and --date";
            }
        } else {
            o.action = Action::kCompare;
            if (o.official.empty()) {
                r_.error = "compare needs the official list's file";
            } else if (format_given_ || language_given_ || !o.dates.empty()) {
                r_.error = "compare takes nothing but --file and --names";
            }
        }
    }

    const std::vector<std::string_view>& args_;
    ParseResult& r_;
    std::size_t i_ = 0;
    bool options_ended_ = false;
    bool check_ = false;
    std::string_view command_;  // why or compare
    bool format_given_ = false;
    bool language_given_ = false;
};

}  // namespace

std::optional<std::int16_t> ParseYear(std::string_view text, std::string& error)
{
    std::int16_t year = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, year);
    if (ec == std::errc::result_out_of_range) {
        error = "year out of range (" + std::to_string(std::numeric_limits<std::int16_t>::min()) + " to " +
                std::to_string(std::numeric_limits<std::int16_t>::max()) + "): '" + std::string(text) + "'";
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != end) {
        error = "not a year: '" + std::string(text) + "'";
        return std::nullopt;
    }
    return year;
}

std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text, std::string& error)
{
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' && all_digits(text.substr(0, 4)) &&
                        all_digits(text.substr(5, 2)) && all_digits(text.substr(8, 2));
    if (!shaped) {
        error = "not a date (YYYY-MM-DD): '" + std::string(text) + "'";
        return std::nullopt;
    }
    const auto number = [&](std::size_t pos, std::size_t count) {
        unsigned value = 0;
        std::from_chars(text.data() + pos, text.data() + pos + count, value);  // digits checked above
        return value;
    };
    const unsigned y = number(0, 4), m = number(5, 2), d = number(8, 2);
    // Two digits fit chrono's month and day, which keep one byte each.
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(y)},
                                           std::chrono::month{m}, std::chrono::day{d}};
    if (y < 1 || !date.ok()) {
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
    error = "unknown format '" + std::string(text) + "' (text, csv, json or ics)";
    return std::nullopt;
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
    return "nalo: " + error + "; see nalo --help";
}

std::string HelpText()
{
    return "Usage: nalo [--file PATH] [--format FORMAT] [--lang LANG] [YEAR]\n"
           "       nalo [--file PATH] [--format FORMAT] [--lang LANG] --from YEAR --to YEAR\n"
           "       nalo [--file PATH] [--format FORMAT] [--lang LANG] --date YYYY-MM-DD [--date ...]\n"
           "       nalo check [--file PATH]\n"
           "       nalo why [--file PATH] [--format text|json] YYYY-MM-DD...\n"
           "       nalo compare [--file PATH] [--names] OFFICIAL.csv\n"
           "       nalo --help | --version\n"
           "\n"
           "Lists the national holidays of Japan in YEAR, one a line, in the order of\n"
           "the rule file: the date as yyyy/mm/dd(ddd), a tab, and the holiday's name.\n"
           "The weekday is named in the language of your locale (LC_TIME). All output\n"
           "is UTF-8.\n"
           "\n"
           "  YEAR           the year to list; by default this year by the local clock.\n"
           "                 A whole number from -32768 to 32767, listed as it is (the\n"
           "                 window's year field offers 1900 to 2099).\n"
           "  --from YEAR --to YEAR\n"
           "                 list every year from the first to the last in turn; both\n"
           "                 are needed, and the first may not come after the last.\n"
           "  --date YYYY-MM-DD\n"
           "                 print the name of each holiday on that day, one a line\n"
           "                 (with --format csv, json or ics: its rows in that format).\n"
           "                 May be given more than once; the days are answered in\n"
           "                 the order given.\n"
           "  --format FORMAT\n"
           "                 text   the date text, a tab and the name (the default)\n"
           "                 csv    RFC 4180: a header \"date,name\", ISO dates, CR LF\n"
           "                 json   an array of {\"date\": \"YYYY-MM-DD\", \"name\": ...}\n"
           "                 ics    an iCalendar file (RFC 5545): one all-day event a\n"
           "                        holiday, for importing into a calendar program\n"
           "  --lang LANG    the language of the holidays' names:\n"
           "                 ja     the Japanese name, the rule line's first field (the\n"
           "                        default)\n"
           "                 en     the English name, the rule line's sixth field; a line\n"
           "                        without one gives its Japanese name\n"
           "  --file PATH    read the holiday rules from PATH instead of Nalo_ja.csv\n"
           "                 beside the nalo executable.\n"
           "  check          read the rule file and evaluate every rule for every year\n"
           "                 from 1900 to 2099; report each malformed line, each rule\n"
           "                 for a day that does not exist, each rule that never holds\n"
           "                 and each date given twice in one year, as PATH:LINE: text.\n"
           "  why YYYY-MM-DD...\n"
           "                 explain each holiday on each day: its rule line as\n"
           "                 FILE:LINE: text, the rule in words and, for 振替休日 and\n"
           "                 国民の休日, the holidays that make the day one. A day with no\n"
           "                 holiday says so and names the next holiday. --format json\n"
           "                 gives the same as an array of objects.\n"
           "  compare OFFICIAL.csv\n"
           "                 compare the listing with the Cabinet Office's published\n"
           "                 list of holidays (its CSV file, code page 932 or UTF-8) for\n"
           "                 every year that list covers: each day missing here, each\n"
           "                 extra day and each name that differs, then a summary.\n"
           "  --names        with compare: a name that differs fails too (the official\n"
           "                 list calls every 振替休日 and 国民の休日 \"休日\").\n"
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
           "  if nalo --date \"$(date +%F)\" >/dev/null; then echo holiday; fi\n"
           "  nalo check --file my_rules.csv\n"
           "  nalo why 2026-09-22                    why that day is a holiday\n"
           "  nalo compare syukujitsu.csv            the rules against the official list\n"
           "\n"
           "A rule file that cannot be opened, every malformed rule line and a rule for\n"
           "a day that does not exist are reported on standard error, with the texts\n"
           "that the window shows, for each year listed; the holidays listed before\n"
           "such an error stay listed, and no later rule of that year is read after a\n"
           "day that does not exist (the next year of a range is listed as usual).\n"
           "\n"
           "Exit status: 0 when the listing ran without any message; 1 when a message\n"
           "or an error was reported, when a --date or why day is no holiday, when\n"
           "check found a problem, or when compare found a date that differs (or,\n"
           "with --names, a name); 2 for wrong arguments and for an official list\n"
           "that cannot be read or is none (its line and what is wrong are named).\n";
}

}  // namespace twnalo::cli
