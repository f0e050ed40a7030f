#pragma once
// The command line of nalo, the command-line holiday lister: a listing of
// years or days, or one of the commands check, why, compare, workdays and
// workday, with options.
//
// Parsing only turns the arguments into Options or a usage error; it reads
// no file and no clock, so it is tested on its own. One table in
// options.cpp describes each command and option once (what a command takes,
// why it refuses the rest, the paragraph of the help), naming its texts by
// their ids in the catalogue (en::UsageId of words/usage.h, en::HelpId of
// words/help.h); the checks and --help are made from it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/workday_options.h"
#include "platform/output_encoding.h"

namespace twnalo::cli {

enum class Action {
    kList,   // a year or a range of years
    kQuery,  // the holidays on the days of --date
    kCheck,  // the rule-file checker
    kWhy,      // the holidays on the dates given as words, with their reasons
    kCompare,  // the listing against the official list
    kWorkdays,  // the working days from --from to --to
    kWorkday,   // is a day a working day; or the day some working days away
    kBreaks,    // the runs of days off that touch a year or years
    kAnnotate,  // a CSV's rows with columns about the day of each
    kCalendar,  // a year's calendar page to print, or its picture
    kHelp,
    kVersion,
};

// How rows are written (listing and query alike); html and svg are the
// calendar's page and picture, and the calendar's only formats.
enum class Format { kText, kCsv, kJson, kIcs, kHtml, kSvg };

// Which name of a holiday is printed: the rule line's first field (ja) or
// its sixth, the English name, where the line has one (en).
enum class Language { kJa, kEn };

// A column that annotate adds.
enum class AddedColumn {
    kHoliday,          // the names of the day's holidays, empty on other days
    kWorkday,          // 1 for a working day, 0 for a day off
    kNextWorkday,      // the day when a working day, else the next (roll following)
    kPreviousWorkday,  // the day when a working day, else the one before (roll preceding)
    kRolled,           // the day rolled by --roll (following when not given)
};

struct AnnotateOptions {
    std::string input;  // the CSV file; empty or "-": standard input
    // --column: a header name, or a number from 1; none: the first column.
    std::optional<std::string> column;
    std::vector<AddedColumn> add = {AddedColumn::kHoliday, AddedColumn::kWorkday};
    std::optional<bool> header;  // --header, --no-header; none: decided on the first row
    bool strict = false;
};

struct Options {
    Action action = Action::kList;
    // The definition file; none means Nalo_ja.csv beside the executable.
    std::optional<std::string> file;
    // The year, [kFirstListedYear, kLastListedYear]; none (and no range)
    // means the local clock's year.
    std::optional<std::int16_t> year;
    // --from and --to: both or neither, from <= to; no year then.
    std::optional<std::int16_t> from;
    std::optional<std::int16_t> to;
    // kQuery: the days asked about, in the order given; each exists.
    std::vector<std::chrono::year_month_day> dates;
    Format format = Format::kText;
    // --encoding; none: the system's default (DefaultOutputEncoding).
    std::optional<OutputEncoding> encoding;
    // --lang; none: the Japanese names, and the answers in the user's
    // language (AnswerLanguage).
    std::optional<Language> language;
    // kCompare: the official list's path, and whether a name that differs
    // fails.
    std::string official;
    bool names = false;
    // --also: further rule files whose holidays join the main file's, in
    // the order given.
    std::vector<std::string> also;
    // kWorkdays and kWorkday: the days, the step and the weekend.
    WorkdayOptions workday;
    // kBreaks: the fewest days off in a row that make a break, [1, 73049].
    std::int64_t min_days = 3;
    AnnotateOptions annotate;
    // --output of annotate and calendar: the file written whole instead of
    // standard output; "-" is standard output.
    std::optional<std::string> output;
};

// The parsed options, or the text of a usage error (without program name).
struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments are good

    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. "--" ends the options; an
// argument of "-" followed by a digit is a (negative) year, not an option.
// An option's value follows it as the next argument or after "="
// (--from=2003). Once all are read, an option the command does not take is
// refused, in the table's order, before the command reads its words.
// --help or --version (the first of them) runs instead of the command, but
// only once every argument is read: a usage error anywhere wins over it,
// wherever it stands; a command given no word at all (why, workday) is then
// no error.
ParseResult ParseOptions(const std::vector<std::string_view>& args);

// The years nalo lists: those whose days have a four-digit date text.
inline constexpr std::int32_t kFirstListedYear = 1;
inline constexpr std::int32_t kLastListedYear = 9999;

// A year: decimal digits with an optional leading "-", nothing else, within
// [kFirstListedYear, kLastListedYear]; the error text otherwise.
std::optional<std::int16_t> ParseYear(std::string_view text, std::string& error);

// A day as "YYYY-MM-DD" exactly (four, two and two digits) that exists in
// the Gregorian calendar; the error text otherwise.
std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text, std::string& error);

// A format's name, "text", "csv", "json", "ics", "html" or "svg"; the error
// text otherwise.
std::optional<Format> ParseFormat(std::string_view text, std::string& error);

// An encoding's name, "utf-8", "utf-8-bom" or "cp932"; the error text otherwise.
std::optional<OutputEncoding> ParseEncoding(std::string_view text, std::string& error);

// A language's name, "ja" or "en"; the error text otherwise.
std::optional<Language> ParseLanguage(std::string_view text, std::string& error);

// The one line that reports a usage error on standard error.
std::string UsageErrorLine(const std::string& error);

// Each command ("" for the listing, which has no command word) and the
// options it takes, a space between two: what the bash completion offers
// after the command, and its test reads.
struct CommandOptions {
    std::string_view command;
    std::string_view options;
};
std::vector<CommandOptions> CommandOptionsTable();

// The text of --help.
std::string HelpText();

}  // namespace twnalo::cli
