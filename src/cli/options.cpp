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
#include "cli/output.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/date_text.h"
#include "platform/places.h"
#include "platform/ui_language.h"
#include "words/words.h"

namespace twnalo::cli {
namespace {

using en::HelpId;
using en::UsageId;
using en::UsageText;

// What a command reads once the walk is over: the words that are no option
// and no command (a year, days, a file), and the texts of --from and --to,
// which are years or days as the command says.
struct CommandWords {
    // Everything here is a view into the caller's arguments, which must outlive the parse.
    std::vector<std::string_view> words;
    std::optional<std::string_view> from, to;
};

// The usage error, or "" when good.
using TakeValue = std::string (*)(std::string_view value, Options& options, CommandWords& words);
using TakeWords = std::string (*)(const CommandWords& words, Options& options);

// One option: how errors name its value, when it may be given, and which function stores it. A row
// without a value is a flag, and its take function receives an empty view.
struct OptionRow {
    std::string_view name;
    std::optional<UsageId> value = {};  // as "--file needs a path" names it; none: a flag
    // The value is what the command says (its range_value), years or days:
    // --from and --to.
    bool value_of_command = false;
    bool repeats = false;    // false: "given twice" the second time
    bool path = false;       // an empty value is a missing one
    // The usage error when the command does not take it, {0} the option;
    // none: the command's own refusal says why.
    std::optional<UsageId> refused = {};
    // Called without a null check, so every row has to set it.
    TakeValue take = nullptr;
    std::optional<HelpId> help = {};
};

// A command's answer to an option it does not take: options, a space
// between two, or "*" for any; the error, {0} the command, {1} the option.
struct Refusal {
    // Refusals are tried in the order they are written and the first match wins, so "*" has to
    // come after narrower entries, as in the row of compare.
    std::string_view options;
    UsageId error = UsageId::kTakesNo;
};

// One command: the options it accepts, its answers to the others, and the function that turns its
// words into Options.
struct CommandRow {
    std::string_view name;  // empty: the listing, which has no command word
    Action action;
    std::string_view takes;  // its options, a space between two
    // Rows fill only the entries they need. The rest keep an empty options list, which lists()
    // never matches, so they have no effect.
    std::array<Refusal, 3> refusals = {};  // where "<command> takes no <option>" says too little
    // The error of a --format but text or json, {0} the command; none: all
    // are good.
    std::optional<UsageId> other_format = {};
    // Used only to word the error for a --from or --to with nothing after it. How the text is
    // really read is up to take, so the two must agree.
    UsageId range_value = UsageId::kValueYear;  // what --from and --to need
    // finish() calls this without a null check, so a new command needs one even if it reads no
    // words.
    TakeWords take = nullptr;
    // Given no word, no --from and no --to it cannot run (why's days,
    // workday's DAY): no error beside --help or --version, which run instead.
    bool needs_words = false;
    std::optional<HelpId> usage = {};  // its lines of the synopsis
    std::optional<HelpId> help = {};
};

// Whether list, words with a space between two, holds word.
bool lists(std::string_view list, std::string_view word)
{
    // Whole words are compared, never parts of one. For "--from --to" and the word "--to", the
    // first pass cuts at 6 and sees "--from", then drops 7 characters. The second finds no space,
    // so min() ends the word at the list's end and it matches. After the last word the list is
    // empty, which ends the loop.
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
    // A dash before a digit makes a word, so "-5" goes to the command, whose reading of a year or
    // a day answers it instead of "unknown option". A lone "-" is a word too. "--" does pass this
    // test, which is why Run() looks for it separately.
    return arg.size() > 1 && arg.front() == '-' && !IsAsciiDigit(arg[1]);
}

// The words of a listing or of check: one year at most.
std::string take_year(const std::vector<std::string_view>& words, std::optional<std::int16_t>& year)
{
    // The year must be unset on entry, since a set one is how a second word is noticed. Each word
    // is parsed before the next is looked at, so "abc 2025" complains of "abc" and not of there
    // being two words. No word at all is good and leaves the year unset.
    std::string error;
    for (const std::string_view word : words) {
        if (year) {
            return UsageText(UsageId::kOneYearOnly, {word});
        }
        year = ParseYear(word, error);
        if (!year) {
            return error;
        }
    }
    return "";
}

// Leaves year unset when the option was not given, which take_listing needs in order to tell half
// a range from a whole one. ParseYear's error is wrapped with the option's name, so the user sees
// which end was wrong.
std::string take_range_end(std::string_view name, std::optional<std::string_view> text,
                           std::optional<std::int16_t>& year)
{
    std::string error;
    if (text) {
        year = ParseYear(*text, error);
        if (!year) {
            return UsageText(UsageId::kOfOption, {name, error});
        }
    }
    return "";
}

// A year, a range of years, or the days of --date.
std::string take_listing(const CommandWords& w, Options& o)
{
    // The words come first, then --from, then --to. Each step runs only if the one before it was
    // good, so the first error is the one reported.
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
    // Days given by --date turn the listing into a query, and a year or a range beside them is
    // refused. breaks also calls this function but does not take --date, so it never enters this
    // branch.
    if (!o.dates.empty()) {
        o.action = Action::kQuery;
        return o.year || range ? UsageText(UsageId::kTakesNoRange, {"--date"}) : "";
    }
    if (range && o.year) {
        return UsageText(UsageId::kYearOrRange);
    }
    if (o.from && !o.to) {
        return UsageText(UsageId::kNeeds, {"--from", "--to"});
    }
    if (o.to && !o.from) {
        return UsageText(UsageId::kNeeds, {"--to", "--from"});
    }
    // A lone end has returned above, so if from is set, to is set as well and can be dereferenced.
    // Equal years pass and make a range of one year.
    if (o.from && *o.from > *o.to) {
        return UsageText(UsageId::kInvertedRange, {std::to_string(*o.from), std::to_string(*o.to)});
    }
    return "";
}

// breaks: a year or a range of them, within the covered years.
std::string take_breaks(const CommandWords& w, Options& o)
{
    // The words follow the listing's rules, with the same errors. ParseYear tests only against the
    // listed years, so the covered years need the loop below.
    const std::string error = take_listing(w, o);
    if (!error.empty()) {
        return error;
    }
    // Unset years are skipped, so breaks without a year or range passes. For a range both ends are
    // tested, and as they are in order by now, the years between them are covered too.
    for (const auto year : {o.year, o.from, o.to}) {
        if (year && !IsCoveredYear(*year)) {
            return UsageText(UsageId::kBreaksCoveredYears, {std::to_string(kFirstCoveredYear),
                                                            std::to_string(kLastCoveredYear), std::to_string(*year)});
        }
    }
    return "";
}

// The file may be left out, in which case input keeps the value it had. A second word is refused,
// and the error names that word.
std::string take_annotate(const CommandWords& w, Options& o)
{
    if (w.words.size() > 1) {
        return UsageText(UsageId::kTakesOneFile, {"annotate", w.words[1]});
    }
    if (!w.words.empty()) {
        o.annotate.input = w.words.front();
    }
    const auto& column = o.annotate.column;
    // Digits alone give the column by position, which works without a header. Any other text is a
    // name, which can only be found in a header row, so it cannot go with --no-header.
    if (column && !AllDigits(*column) && o.annotate.header == false) {
        return UsageText(UsageId::kColumnNamedWithoutHeader, {*column});
    }
    // A roll that no column shows would be dropped without a word.
    const auto& add = o.annotate.add;
    if (o.workday.roll && std::find(add.begin(), add.end(), AddedColumn::kRolled) == add.end()) {
        return UsageText(UsageId::kRollWithoutRolledColumn);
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
    // The test is <= so that an empty last item is still seen. In "holiday," the comma is at 7,
    // start becomes 8, equal to the size, and the empty name is refused as unknown, as is an empty
    // text. Without a further comma, min() gives the size, start moves one past it and the loop
    // ends.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        const auto* it = std::find_if(std::begin(kNames), std::end(kNames),
                                      [&](const auto& entry) { return entry.first == name; });
        if (it == std::end(kNames)) {
            error = UsageText(UsageId::kNotAnAddedColumn, {name});
            return std::nullopt;
        }
        // A column asked for twice is an error rather than being merged, so the result holds
        // distinct columns in the order they were typed.
        if (std::find(columns.begin(), columns.end(), it->second) != columns.end()) {
            error = UsageText(UsageId::kItemGivenTwice, {"--add", name});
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
    // check takes no year, yet the words are parsed first so that a malformed one gets its own
    // message. A good year is then refused as well, so only an empty word list passes.
    return !error.empty() ? error : o.year ? UsageText(UsageId::kCheckTakesNothingBut) : "";
}

std::string take_why(const CommandWords& w, Options& o)
{
    std::string error;
    // The words are the only source of days here: finish() has already refused --date for why, so
    // an empty list afterwards means that no day was given. Days keep the order typed, and
    // repeated ones stay.
    for (const std::string_view word : w.words) {
        const auto date = ParseIsoDate(word, error);
        if (!date) {
            return error;
        }
        o.dates.push_back(*date);
    }
    return o.dates.empty() ? UsageText(UsageId::kNeeds, {"why", UsageText(UsageId::kValueDate)}) : "";
}

// calendar: one year, within the covered years.
std::string take_calendar(const CommandWords& w, Options& o)
{
    // This has to come before take_year, which accepts an empty list and would leave the year
    // unset for the dereference below.
    if (w.words.empty()) {
        return UsageText(UsageId::kNeeds, {"calendar", UsageText(UsageId::kValueYear)});
    }
    const std::string error = take_year(w.words, o.year);
    if (!error.empty()) {
        return error;
    }
    if (!IsCoveredYear(*o.year)) {
        return UsageText(UsageId::kCalendarYearOutside, {std::to_string(kFirstCoveredYear),
                                                         std::to_string(kLastCoveredYear), std::to_string(*o.year)});
    }
    return "";
}

std::string take_compare(const CommandWords& w, Options& o)
{
    // The list is required here, whereas annotate lets its file be left out.
    if (w.words.empty()) {
        return UsageText(UsageId::kCompareNeedsList);
    }
    if (w.words.size() > 1) {
        return UsageText(UsageId::kTakesOneFile, {"compare", w.words[1]});
    }
    o.official = w.words.front();
    return "";
}

// The member of options that path, member pointers from Options inwards,
// names.
template <auto... path>
auto& member_of(Options& options)
{
    // A left fold over .*, applied from the outside in. With &Options::workday and
    // &WorkdayOptions::roll it becomes (options.*&Options::workday).*&WorkdayOptions::roll, which
    // is options.workday.roll. The order of the pointers therefore matters.
    return (options .* ... .* path);
}

// A flag that sets the member at path to value.
template <auto value, auto... path>
std::string set_to(std::string_view, Options& options, CommandWords&)
{
    // The text argument goes unused, because take_option passes a flag an empty value.
    member_of<path...>(options) = value;
    return "";
}

// A value read by parse into the member at path, or onto its end when that
// is a list.
template <auto parse, auto... path>
std::string parsed_into(std::string_view value, Options& options, CommandWords&)
{
    // The returned error is the only sign of failure. A parse function must therefore fill it
    // whenever it returns nothing, or a bad value would pass unnoticed and leave the member as it
    // was.
    std::string error;
    if (auto parsed = parse(value, error)) {
        auto& member = member_of<path...>(options);
        // Chosen at compile time by whether one parsed value can be pushed onto the member. --date
        // and --also add to their lists this way, which is what makes repeating them useful. --add
        // parses to a whole vector, which is no single element, so it is assigned.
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
    // Cannot fail, so the error stays empty. An empty path never gets here, as take_option turns
    // it away first.
    return std::string(value);
}

// --from or --to: the text, which the command reads as a year or a day.
template <auto end>
std::string range_end(std::string_view value, Options&, CommandWords& words)
{
    // Only the text is kept, because the command may still follow, as in "--from X workdays", and
    // it decides between a year and a day.
    words.*end = value;
    return "";
}

std::optional<std::int64_t> parse_min_days(std::string_view value, std::string& error)
{
    std::int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The number of covered days, both ends included, hence the + 1: from 1 January to 31 December
    // of a common year the difference is 364 and the count 365. No run of covered days can be
    // longer than this.
    const std::int64_t most =
        (std::chrono::sys_days{kLastCoveredDay} - std::chrono::sys_days{kFirstCoveredDay}).count() + 1;
    // from_chars reports an empty text or an overflow through ec and stops at the first character
    // it cannot use, so ptr must reach the end: "3x" is refused. "+3" is refused too, since
    // from_chars takes no plus sign.
    if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > most) {
        error = UsageText(UsageId::kNotMinDays, {std::to_string(most), value});
        return std::nullopt;
    }
    return n;
}

std::optional<std::string> parse_column(std::string_view value, std::string& error)
{
    // A text of digits alone is a number of at most six digits, leading zeros counted, and not
    // zero in any spelling. "7" and "007" pass, while "0", "000" and "1234567" do not. Other texts
    // are names and pass unless empty.
    if (value.empty() ||
        (AllDigits(value) && (value.size() > 6 || value.find_first_not_of('0') == std::string_view::npos))) {
        error = UsageText(UsageId::kNotAColumn, {value});
        return std::nullopt;
    }
    return std::string(value);
}

// Each option and command once, in the order --help explains them: what
// each takes, what is refused, and its paragraph of the help.
using Row = std::variant<CommandRow, OptionRow>;
// The order also decides which error is shown: finish() walks this table, so of several refused
// options the one listed first here is reported, not the one typed first. Names must be unique
// among commands and among options, because row_named stops at the first match.
constexpr Row kTable[] = {
    CommandRow{
        .name = "",
        .action = Action::kList,
        .takes = "--from --to --date --format --lang --encoding --file --also",
        .take = take_listing,
        .usage = HelpId::kListingSynopsis,
        .help = HelpId::kListing,
    },
    OptionRow{
        .name = "--from",
        .value = UsageId::kValueYear,
        .value_of_command = true,
        .take = range_end<&CommandWords::from>,
        .help = HelpId::kFrom,
    },
    OptionRow{.name = "--to", .value = UsageId::kValueYear, .value_of_command = true, .take = range_end<&CommandWords::to>},
    OptionRow{
        .name = "--date",
        .value = UsageId::kValueDate,
        .repeats = true,
        .take = parsed_into<ParseIsoDate, &Options::dates>,
        .help = HelpId::kDate,
    },
    OptionRow{
        .name = "--format",
        .value = UsageId::kValueFormat,
        .take = parsed_into<ParseFormat, &Options::format>,
        .help = HelpId::kFormat,
    },
    OptionRow{
        .name = "--lang",
        .value = UsageId::kValueLanguage,
        .take = parsed_into<ParseLanguage, &Options::language>,
        .help = HelpId::kLang,
    },
    OptionRow{
        .name = "--encoding",
        .value = UsageId::kValueEncoding,
        .take = parsed_into<ParseEncoding, &Options::encoding>,
        .help = HelpId::kEncoding,
    },
    OptionRow{
        .name = "--file",
        .value = UsageId::kValuePath,
        .path = true,
        .take = parsed_into<as_text, &Options::file>,
        .help = HelpId::kFile,
    },
    OptionRow{
        .name = "--also",
        .value = UsageId::kValuePath,
        .repeats = true,
        .path = true,
        .take = parsed_into<as_text, &Options::also>,
        .help = HelpId::kAlso,
    },
    CommandRow{
        .name = "check",
        .action = Action::kCheck,
        .takes = "--file --encoding",
        .refusals = {{{"*", UsageId::kCheckTakesNothingBut}}},
        .take = take_check,
        .usage = HelpId::kCheckSynopsis,
        .help = HelpId::kCheck,
    },
    CommandRow{
        .name = "why",
        .action = Action::kWhy,
        // --lang words the answer; the names stay the rule lines' own.
        .takes = "--format --lang --encoding --file --also",
        .refusals = {{{"--from --to", UsageId::kTakesNoRange},
                      {"--date", UsageId::kWhyTakesNoDate}}},
        .other_format = UsageId::kWritesTextOrJson,
        .take = take_why,
        .needs_words = true,
        .usage = HelpId::kWhySynopsis,
        .help = HelpId::kWhy,
    },
    CommandRow{
        .name = "compare",
        .action = Action::kCompare,
        .takes = "--file --names --encoding",
        .refusals = {{{"--from --to", UsageId::kTakesNoRange},
                      {"*", UsageId::kCompareTakesNothingBut}}},
        .take = take_compare,
        .needs_words = true,
        .usage = HelpId::kCompareSynopsis,
        .help = HelpId::kCompare,
    },
    OptionRow{
        .name = "--names",
        .repeats = true,
        .refused = UsageId::kIsForCompare,
        .take = set_to<true, &Options::names>,
        .help = HelpId::kNames,
    },
    CommandRow{
        .name = "workdays",
        .action = Action::kWorkdays,
        // --lang names no holiday here, but has always been taken.
        .takes = "--from --to --format --lang --encoding --file --also --weekend",
        .other_format = UsageId::kWritesTextOrJsonOnly,
        .range_value = UsageId::kValueDate,
        .take = [](const CommandWords& w, Options& o) {
            // The texts of --from and --to go on unread, since here they are days and not years,
            // as range_value says.
            return TakeWorkdaysArguments(w.words, w.from, w.to, o.workday);
        },
        .needs_words = true,
        .usage = HelpId::kWorkdaysSynopsis,
        .help = HelpId::kWorkdays,
    },
    CommandRow{
        .name = "workday",
        .action = Action::kWorkday,
        .takes = "--format --lang --encoding --file --also --weekend --roll",
        .refusals = {{{"--from --to", UsageId::kWorkdayTakesNoRange}}},
        .other_format = UsageId::kWritesTextOrJsonOnly,
        .take = [](const CommandWords& w, Options& o) { return TakeWorkdayArguments(w.words, o.workday); },
        .needs_words = true,
        .usage = HelpId::kWorkdaySynopsis,
        .help = HelpId::kWorkday,
    },
    OptionRow{
        .name = "--roll",
        .value = UsageId::kValueRoll,
        .refused = UsageId::kGoesWithWorkdayAndAnnotateOnly,
        .take = parsed_into<ParseRoll, &Options::workday, &WorkdayOptions::roll>,
        .help = HelpId::kRoll,
    },
    OptionRow{
        .name = "--weekend",
        .value = UsageId::kValueWeekend,
        .refused = UsageId::kGoesWithWeekendCommandsOnly,
        .take = parsed_into<ParseWeekend, &Options::workday, &WorkdayOptions::weekend>,
        .help = HelpId::kWeekend,
    },
    CommandRow{
        .name = "breaks",
        .action = Action::kBreaks,
        .takes = "--from --to --min --format --lang --encoding --file --also --weekend",
        .take = take_breaks,
        .usage = HelpId::kBreaksSynopsis,
        .help = HelpId::kBreaks,
    },
    OptionRow{
        .name = "--min",
        .value = UsageId::kValueMinDays,
        .refused = UsageId::kGoesWithBreaksOnly,
        .take = parsed_into<parse_min_days, &Options::min_days>,
        .help = HelpId::kMin,
    },
    CommandRow{
        .name = "annotate",
        .action = Action::kAnnotate,
        .takes = "--column --add --header --no-header --output --strict --roll --lang --file --also --weekend",
        .refusals = {{{"--encoding", UsageId::kAnnotateTakesNoEncoding}}},
        .take = take_annotate,
        .usage = HelpId::kAnnotateSynopsis,
        .help = HelpId::kAnnotate,
    },
    OptionRow{
        .name = "--column",
        .value = UsageId::kValueColumn,
        .refused = UsageId::kGoesWithAnnotateOnly,
        .take = parsed_into<parse_column, &Options::annotate, &AnnotateOptions::column>,
        .help = HelpId::kColumn,
    },
    OptionRow{
        .name = "--add",
        .value = UsageId::kValueColumns,
        .refused = UsageId::kGoesWithAnnotateOnly,
        .take = parsed_into<parse_added_columns, &Options::annotate, &AnnotateOptions::add>,
        .help = HelpId::kAdd,
    },
    OptionRow{
        .name = "--header",
        .refused = UsageId::kGoesWithAnnotateOnly,
        .take = set_to<true, &Options::annotate, &AnnotateOptions::header>,
        .help = HelpId::kHeader,
    },
    OptionRow{
        .name = "--no-header",
        .refused = UsageId::kGoesWithAnnotateOnly,
        .take = set_to<false, &Options::annotate, &AnnotateOptions::header>,
    },
    OptionRow{
        .name = "--output",
        .value = UsageId::kValuePath,
        .path = true,
        .refused = UsageId::kGoesWithAnnotateAndCalendarOnly,
        .take = parsed_into<as_text, &Options::output>,
        .help = HelpId::kOutput,
    },
    OptionRow{
        .name = "--strict",
        .refused = UsageId::kGoesWithAnnotateOnly,
        .take = set_to<true, &Options::annotate, &AnnotateOptions::strict>,
        .help = HelpId::kStrict,
    },
    CommandRow{
        .name = "calendar",
        .action = Action::kCalendar,
        .takes = "--format --file --also --output",
        .refusals = {{{"--encoding", UsageId::kCalendarTakesNoEncoding}}},
        .take = take_calendar,
        .needs_words = true,
        .usage = HelpId::kCalendarSynopsis,
        .help = HelpId::kCalendar,
    },
};

// Rows of the other kind are passed over, so a command and an option can never be taken for each
// other. The empty name finds the listing. The pointer leads into kTable, which lasts for the
// whole run, so two results can be compared by address, as take_word does.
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
    // Both are held by reference, so the arguments and the result must outlive the parser.
    Parser(const std::vector<std::string_view>& args, ParseResult& result) : args_(args), r_(result) {}

    void Run()
    {
        // The index is a member because take_option moves it on when it takes the next argument as
        // a value. That argument is then not read again as a word or an option.
        for (i_ = 0; i_ < args_.size() && r_.ok(); ++i_) {
            const std::string_view arg = args_[i_];
            // Once "--" has been seen everything is a word, even "--help". The test for "--"
            // itself must stay ahead of take_option, which would look it up in the table and call
            // it unknown.
            if (options_ended_ || !looks_like_option(arg)) {
                take_word(arg);
            } else if (arg == "--") {
                options_ended_ = true;
            } else if (arg == "--help" || arg == "-h" || arg == "--version") {
                // A later --help or --version does not replace the first, and the walk goes on so
                // that errors further along are still found.
                asked_ = asked_ ? asked_ : arg == "--version" ? Action::kVersion : Action::kHelp;
            } else {
                take_option(arg);
            }
        }
        // finish() runs even when help or the version was asked for, so a usage error wins over
        // both. It also sets the command's action, which is why asked_ can replace that only
        // afterwards.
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
        // An empty argument must not be looked up, because "" is the name of the listing's row.
        // Nothing is looked up after "--" either, so "compare -- check" reads a file called check
        // instead of naming a second command.
        const CommandRow* const command = options_ended_ || arg.empty() ? nullptr : row_named<CommandRow>(arg);
        if (!command) {
            words_.words.push_back(arg);
        } else if (command == command_) {
            // The same command is tested for first, so "why why" is given twice while "why check"
            // breaks the rule of one command. The listing's empty name means that no command has
            // been chosen yet.
            r_.error = UsageText(UsageId::kGivenTwice, {arg});
        } else if (!command_->name.empty()) {
            r_.error = UsageText(UsageId::kOneCommandOnly, {command_->name, arg});
        } else {
            command_ = command;
        }
    }

    // "--name VALUE", "--name=VALUE" or a flag.
    void take_option(std::string_view arg)
    {
        // Only the first "=" splits, so "--file=a=b" has the value "a=b". Without one, substr gets
        // npos as its length and the whole argument is the name.
        const std::size_t equals = arg.find('=');
        const OptionRow* const option = row_named<OptionRow>(arg.substr(0, equals));
        // A flag with a value attached, such as "--strict=yes", is answered as an unknown option.
        if (!option || (!option->value && equals != std::string_view::npos)) {
            r_.error = UsageText(UsageId::kUnknownOption, {arg});
            return;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (option->value) {
            // Only the end of the arguments makes a value missing. Otherwise the next argument is
            // taken whatever it looks like: "--file --lang" gives the path "--lang".
            if (i_ + 1 == args_.size()) {
                r_.error = UsageText(UsageId::kNeeds, {option->name, UsageText(value_needed(*option))});
                return;
            }
            value = args_[++i_];
        }
        // The insertion stands first in the condition so that it runs for repeatable options too,
        // since finish() relies on given_ holding each option used. The table's name is stored, so
        // "--lang=ja" and "--lang en" count as the same option.
        if (!given_.insert(option->name).second && !option->repeats) {
            r_.error = UsageText(UsageId::kGivenTwice, {option->name});
        } else if (option->path && value.empty()) {
            r_.error = UsageText(UsageId::kNeeds, {option->name, UsageText(*option->value)});
        } else {
            r_.error = option->take(value, r_.options, words_);
        }
    }

    UsageId value_needed(const OptionRow& option) const
    {
        // A value is missing only at the very end of the arguments, so a command typed before it
        // is already known: "workdays --from" asks for a day, a bare "--from" for a year.
        return option.value_of_command ? command_->range_value : *option.value;
    }

    // The options the command does not take, then what it makes of its
    // words.
    std::string finish()
    {
        // This comes before take because the take functions count on it: they read Options as if
        // only options of their own command could have been stored there.
        for (const Row& row : kTable) {
            const auto* option = std::get_if<OptionRow>(&row);
            if (option && given_.contains(option->name) && !lists(command_->takes, option->name)) {
                return refusal(*option);
            }
        }
        const bool text_or_json = r_.options.format == Format::kText || r_.options.format == Format::kJson;
        if (command_->other_format && !text_or_json) {
            return UsageText(*command_->other_format, {command_->name});
        }
        const bool page_format = r_.options.format == Format::kHtml || r_.options.format == Format::kSvg;
        const bool calendar = command_->action == Action::kCalendar;
        // A command with other_format has already refused the page formats above in its own words,
        // so this answers for the remaining ones, such as the listing and breaks.
        if (page_format && !calendar) {
            return UsageText(UsageId::kPageFormatsGoWithCalendarOnly);
        }
        // given_ is asked because format holds some value even when --format was not typed.
        // "calendar 2024" therefore passes here, while "calendar 2024 --format csv" is refused.
        if (calendar && given_.contains("--format") && !page_format) {
            return UsageText(UsageId::kCalendarWritesPages);
        }
        // Stored before take runs, since take_listing may change it to kQuery.
        r_.options.action = command_->action;
        // Only a command with nothing to read is let off. "why --help" shows the help, but in "why
        // abc --help" the word is still read and its error reported.
        if (asked_ && command_->needs_words && words_.words.empty() && !words_.from && !words_.to) {
            return "";
        }
        return command_->take(words_, r_.options);
    }

    std::string refusal(const OptionRow& option) const
    {
        // The option's own text goes before the command's list, and the plain "takes no" comes
        // last. "compare --roll" is thus answered by the text of --roll, although compare has an
        // entry for "*".
        if (option.refused) {
            return UsageText(*option.refused, {option.name});
        }
        for (const Refusal& r : command_->refusals) {
            if (r.options == "*" || lists(r.options, option.name)) {
                return UsageText(r.error, {command_->name, option.name});
            }
        }
        return UsageText(UsageId::kTakesNo, {command_->name, option.name});
    }

    const std::vector<std::string_view>& args_;
    ParseResult& r_;
    std::size_t i_ = 0;
    bool options_ended_ = false;
    // --help or --version, the first given: it runs instead of the command
    // once every argument is read without a usage error, wherever it stands.
    std::optional<Action> asked_;
    // Starting at the listing's row keeps this from ever being null, so the other methods use it
    // untested. The row with the empty name must therefore stay in kTable.
    const CommandRow* command_ = row_named<CommandRow>("");
    CommandWords words_;
    std::set<std::string_view> given_;
};

}  // namespace

std::optional<std::int16_t> ParseYear(std::string_view text, std::string& error)
{
    // Read into 32 bits although the result has 16, so that 70000 is reported as out of range and
    // the cast at the end loses nothing.
    std::int32_t year = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, year);
    // On overflow from_chars still moves ptr past all the digits. So "99999999999" goes on to the
    // range error below, while "99999999999x" is no year at all.
    if ((ec != std::errc() && ec != std::errc::result_out_of_range) || ptr != end) {
        error = UsageText(UsageId::kNotAYear, {text});
        return std::nullopt;
    }
    // A day's text has four digits: a year beyond them has no date to list.
    if (ec == std::errc::result_out_of_range || year < kFirstListedYear || year > kLastListedYear) {
        error = UsageText(UsageId::kYearOutOfRange,
                          {std::to_string(kFirstListedYear), std::to_string(kLastListedYear), text});
        return std::nullopt;
    }
    return static_cast<std::int16_t>(year);
}

std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text, std::string& error)
{
    const auto date = ReadIsoDate(text);
    if (!date) {
        error = UsageText(UsageId::kNotADate, {text});
        return std::nullopt;
    }
    // A text can have the form of a date and name no real day: ok() is false for 29 February 2023.
    // Year 0 needs its own test, because std::chrono counts it as valid.
    if (date->year() < std::chrono::year{1} || !date->ok()) {
        error = UsageText(UsageId::kNoSuchDate, {text});
        return std::nullopt;
    }
    return date;
}

// The match is exact, so "CSV" is unknown. html and svg are accepted whatever the command, which
// may not be known yet, and finish() then keeps them to calendar.
std::optional<Format> ParseFormat(std::string_view text, std::string& error)
{
    if (text == "text") return Format::kText;
    if (text == "csv") return Format::kCsv;
    if (text == "json") return Format::kJson;
    if (text == "ics") return Format::kIcs;
    if (text == "html") return Format::kHtml;
    if (text == "svg") return Format::kSvg;
    error = UsageText(UsageId::kUnknownFormat, {text});
    return std::nullopt;
}

std::optional<OutputEncoding> ParseEncoding(std::string_view text, std::string& error)
{
    const std::optional<OutputEncoding> encoding = OutputEncodingNamed(text);
    if (!encoding) {
        error = UsageText(UsageId::kUnknownEncoding, {text});
    }
    return encoding;
}

std::optional<Language> ParseLanguage(std::string_view text, std::string& error)
{
    if (text == "ja") return Language::kJa;
    if (text == "en") return Language::kEn;
    error = UsageText(UsageId::kUnknownLanguage, {text});
    return std::nullopt;
}

ParseResult ParseOptions(const std::vector<std::string_view>& args)
{
    ParseResult r;
    // The parser fills r through a reference. After an error the options hold whatever was stored
    // before it, so a caller has to ask ok() before using them.
    Parser(args, r).Run();
    return r;
}

std::string UsageErrorLine(const std::string& error)
{
    // English whatever the user's language, to match the error it carries, whose words come from
    // the English usage texts. The error goes in as an argument, so ShownText treats all of it,
    // including words quoted from the command line.
    return MessageText(MessageId::kUsageError, UiLanguage::kEnglish, {error});
}

// Reads the same rows that Parser enforces, so the two cannot drift apart. The listing is
// included, under its empty name.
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
// the system nalo runs on, and the dash of a range as the output's encoding
// holds it (breaks' own). A text of several lines keeps the indent of its
// place: a paragraph's, or an example's.
std::string with_system_words(std::string help)
{
    constexpr std::size_t kParagraph = 17;
    constexpr std::size_t kExample = 2;
    const struct {
        std::string_view name, words;
        std::size_t indent;
    } kWords[] = {
        {"{user rule file}", UserRuleFileAsNamed(), kParagraph},
        {"{date locale}", DateLocaleAsNamed(), kParagraph},
        {"{ui language}", UiLanguageSourceAsNamed(), kParagraph},
        {"{default encoding}", DefaultOutputEncodingAsNamed(), kParagraph},
        {"{exit status example}", ExitStatusExampleAsNamed(), kExample},
        {"{range dash}", RangeDash(), 0},
    };
    for (const auto& [name, words, indent] : kWords) {
        std::string indented;
        for (const char c : words) {
            indented += c;
            if (c == '\n') {
                indented.append(indent, ' ');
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
                // An OptionRow has no usage member, so this has to be decided at compile time:
                // with a plain if, the lambda would not compile for options.
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CommandRow>) {
                    if (r.usage) {
                        usage += en::HelpWords(*r.usage);
                    }
                }
                if (r.help) {
                    paragraphs += en::HelpWords(*r.help);
                }
            },
            row);
    }
    usage += en::HelpWords(HelpId::kHelpSynopsis);
    // Each line of the synopsis under the first.
    const std::string_view title = en::HelpWords(HelpId::kUsage);
    // With a title 7 wide, "a\nb\n" breaks at 1, gets 7 spaces at 2, and breaks again at 10. There
    // 11 equals the new size and the loop stops, so no spaces trail the text. The synopsis must
    // end in a line break for this stop to be reached.
    for (std::size_t pos = usage.find('\n'); pos + 1 < usage.size(); pos = usage.find('\n', pos + 1)) {
        usage.insert(pos + 1, std::string(title.size(), ' '));
    }
    return std::string(title) + usage + "\n" + std::string(en::HelpWords(HelpId::kIntro)) + "\n" + paragraphs +
           std::string(en::HelpWords(HelpId::kClosing));
}

}  // namespace

std::string HelpText()
{
    // The system's words go in last, over the joined text, so a placeholder may stand in any part
    // of the help.
    return with_system_words(help_text());
}

}  // namespace twnalo::cli
