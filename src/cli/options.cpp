#include "cli/options.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace twnalo::cli {
namespace {

// The commands, words that may stand anywhere before "--".
std::optional<Action> command_named(std::string_view word)
{
    if (word == "check") return Action::kCheck;
    if (word == "why") return Action::kWhy;
    if (word == "compare") return Action::kCompare;
    if (word == "workdays") return Action::kWorkdays;
    if (word == "workday") return Action::kWorkday;
    return std::nullopt;
}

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
    // A word that is no option: a command, or what the command takes (the
    // year of a listing, the day and step of workday), read at the end.
    void take_word(std::string_view arg)
    {
        const std::optional<Action> command = options_ended_ ? std::nullopt : command_named(arg);
        if (!command) {
            words_.push_back(arg);
        } else if (command_name_ == arg) {
            r_.error = std::string(arg) + " given twice";
        } else if (!command_name_.empty()) {
            r_.error = "one command only, but " + std::string(command_name_) + " and " + std::string(arg);
        } else {
            command_ = *command;
            command_name_ = arg;
        }
    }

    // The words of a listing or of check: one year at most.
    void take_year_words()
    {
        for (const std::string_view word : words_) {
            if (r_.options.year) {
                r_.error = "one year only, but also '" + std::string(word) + "'";
                return;
            }
            r_.options.year = ParseYear(word, r_.error);
            if (!r_.options.year) {
                return;
            }
        }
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
        } else if (const auto v = value_of(arg, "--also", "a path")) {
            if (v->empty()) {
                r_.error = "--also needs a path";
            } else {
                r_.options.also.emplace_back(*v);
            }
        } else if (const auto v = value_of(arg, "--weekend", "days (such as sat,sun, or none)")) {
            if (weekend_given_) {
                r_.error = "--weekend given twice";
            } else if (const auto weekend = ParseWeekend(*v, r_.error)) {
                r_.options.workday.weekend = *weekend;
                weekend_given_ = true;
            }
        } else if (const auto v = value_of(arg, "--from", range_value())) {
            take_range_end("--from", *v, from_text_);
        } else if (const auto v = value_of(arg, "--to", range_value())) {
            take_range_end("--to", *v, to_text_);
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

    // Years, or days for workdays: read at the end, once the command is known.
    const char* range_value() const { return command_ == Action::kWorkdays ? "a date (YYYY-MM-DD)" : "a year"; }

    void take_range_end(std::string_view name, std::string_view value, std::optional<std::string_view>& text)
    {
        if (text) {
            r_.error = std::string(name) + " given twice";
        }
        text = value;
    }

    void take_year_of(std::string_view name, std::optional<std::string_view> text, std::optional<std::int16_t>& year)
    {
        if (text && r_.ok()) {
            year = ParseYear(*text, r_.error);
            if (!year) {
                r_.error = std::string(name) + ": " + r_.error;
            }
        }
    }

    // What each option means depends on the others.
    void check_combination()
    {
        Options& o = r_.options;
        if (command_ == Action::kWorkdays || command_ == Action::kWorkday) {
            o.action = command_;
            r_.error = TakeWorkdayArguments(command_, words_, from_text_, to_text_, format_given_, o);
            if (r_.ok() && o.names) {
                r_.error = "--names is for compare";
            }
            return;
        }
        if (weekend_given_) {
            r_.error = "--weekend goes with workdays and workday only";
            return;
        }
        if (command_ == Action::kWhy || command_ == Action::kCompare) {
            o.action = command_;
            take_why_or_compare_words();
            return;
        }
        if (o.names) {
            r_.error = "--names is for compare";
            return;
        }
        take_year_words();
        take_year_of("--from", from_text_, o.from);
        take_year_of("--to", to_text_, o.to);
        if (!r_.ok()) {
            return;
        }
        const bool range = o.from || o.to;
        if (command_ == Action::kCheck) {
            if (o.year || range || !o.dates.empty() || format_given_ || language_given_ || !o.also.empty()) {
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

    // why: the dates; compare: the official list's file.
    void take_why_or_compare_words()
    {
        Options& o = r_.options;
        const std::string command(command_name_);
        if (from_text_ || to_text_) {
            r_.error = command + " takes no YEAR, --from or --to";
        } else if (command_ == Action::kWhy) {
            if (!o.dates.empty()) {
                r_.error = "why takes its days as words, not --date";
                return;
            }
            for (const std::string_view word : words_) {
                const auto date = ParseIsoDate(word, r_.error);
                if (!date) {
                    return;
                }
                o.dates.push_back(*date);
            }
            if (o.dates.empty()) {
                r_.error = "why needs a date (YYYY-MM-DD)";
            } else if (o.format != Format::kText && o.format != Format::kJson) {
                r_.error = "why writes text or json";
            } else if (o.names) {
                r_.error = "--names is for compare";
            } else if (language_given_) {
                r_.error = "why names each holiday as its rule line does; --lang is for listings and --date";
            }
        } else if (words_.empty()) {
            r_.error = "compare needs the official list's file";
        } else if (words_.size() > 1) {
            r_.error = "compare takes one file, but also '" + std::string(words_[1]) + "'";
        } else if (format_given_ || language_given_ || !o.dates.empty() || !o.also.empty()) {
            r_.error = "compare takes nothing but --file and --names";
        } else {
            o.official = words_.front();
        }
    }

    const std::vector<std::string_view>& args_;
    ParseResult& r_;
    std::size_t i_ = 0;
    bool options_ended_ = false;
    Action command_ = Action::kList;  // kList: no command word
    std::string_view command_name_;
    std::vector<std::string_view> words_;
    std::optional<std::string_view> from_text_, to_text_;
    bool format_given_ = false;
    bool language_given_ = false;
    bool weekend_given_ = false;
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
           "       nalo [--file PATH] workdays --from DAY --to DAY [--weekend DAYS]\n"
           "       nalo [--file PATH] workday DAY [+N | -N] [--weekend DAYS]\n"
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
           "  --file PATH    read the holiday rules from PATH instead of your own copy,\n"
           "                 $XDG_CONFIG_HOME/twnalo/Nalo_ja.csv (~/.config/twnalo/),\n"
           "                 where it exists, or Nalo_ja.csv beside the nalo executable.\n"
           "  --also PATH    add the holidays of another rule file, such as your\n"
           "                 company's days off, to every command but check and\n"
           "                 compare: a year lists the main file's holidays, then each\n"
           "                 added file's, each in its own file order, and why explains\n"
           "                 each holiday from its own file. May be given more than\n"
           "                 once. Messages about an added file begin with its PATH.\n"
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
           "  workdays --from DAY --to DAY\n"
           "                 print the number of working days from the first DAY to\n"
           "                 the second, both included. A working day is neither a\n"
           "                 weekend day nor a holiday of the rule files.\n"
           "  workday DAY    say why DAY is no working day (each holiday's name, or\n"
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
           "                 of their messages is reported once.\n"
           "  --weekend DAYS the weekend of workdays and workday: a comma list of mon,\n"
           "                 tue, wed, thu, fri, sat and sun, or none; sat,sun by default.\n"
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
           "  nalo workdays --from 2025-04-01 --to 2026-03-31   prints 246\n"
           "  nalo workday 2025-05-02 +1             prints 2025-05-07 (after Golden Week)\n"
           "  nalo --also year_end.csv workday 2025-12-26 +1   the first day after the\n"
           "                                         company's year end: 2026-01-05\n"
           "  nalo workday 2025-05-03 --weekend sun  prints 憲法記念日, exits 1\n"
           "\n"
           "A rule file that cannot be opened, every malformed rule line and a rule for\n"
           "a day that does not exist are reported on standard error, with the texts\n"
           "that the window shows, for each year listed; the holidays listed before\n"
           "such an error stay listed, and no later rule of that year is read after a\n"
           "day that does not exist (the next year of a range is listed as usual).\n"
           "\n"
           "Exit status: 0 when the listing ran without any message; 1 when a message\n"
           "or an error was reported, when a --date or why day is no holiday, when a\n"
           "workday DAY is no working day, when check found a problem, or when\n"
           "compare found a date that differs (or, with --names, a name); 2 for wrong\n"
           "arguments, for a day or a step beyond 1900-01-01 to 2099-12-31, and for\n"
           "an official list that cannot be read or is none (its line and what is\n"
           "wrong are named).\n";
}

}  // namespace twnalo::cli
