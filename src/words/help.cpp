/*
 * Holds the English help as a table of separate pieces and hands out one piece for an id. The
 * table is in the order of HelpId, so a lookup is a plain index, and a check at compile time
 * guards that order. Pieces come back exactly as written here: marks in braces, such as {date
 * locale} or {user rule file}, are still in the text and have to be filled in after the lookup.
 * The JSON sample in the kFormat piece has braces of its own that belong to the text, so a brace
 * alone does not make a mark.
 */
#include "words/help.h"

#include <array>
#include <cstddef>

#include "words/patterns.h"

namespace twnalo::en {
namespace {

using HelpPattern = IdText<HelpId>;

// --help's pieces, in the order of HelpId.
constexpr std::array kHelp{
    HelpPattern{HelpId::kUsage, "Usage: "},
    HelpPattern{HelpId::kListingSynopsis,
                "nalo [--file PATH] [--format FORMAT] [--lang LANG] [YEAR]\n"
                "nalo [--file PATH] [--format FORMAT] [--lang LANG] --from YEAR --to YEAR\n"
                "nalo [--file PATH] [--format FORMAT] [--lang LANG] --date YYYY-MM-DD [--date ...]\n"},
    HelpPattern{HelpId::kCheckSynopsis,
                "nalo check [--file PATH]\n"},
    HelpPattern{HelpId::kWhySynopsis,
                "nalo why [--file PATH] [--format text|json] YYYY-MM-DD...\n"},
    HelpPattern{HelpId::kCompareSynopsis,
                "nalo compare [--file PATH] [--names] OFFICIAL.csv\n"},
    HelpPattern{HelpId::kWorkdaysSynopsis,
                "nalo [--file PATH] workdays --from DAY --to DAY [--weekend DAYS]\n"},
    HelpPattern{HelpId::kWorkdaySynopsis,
                "nalo [--file PATH] workday DAY [+N | -N] [--roll ROLL] [--weekend DAYS]\n"},
    HelpPattern{HelpId::kBreaksSynopsis,
                "nalo [--file PATH] [--format FORMAT] breaks [YEAR | --from YEAR --to YEAR] [--min N]\n"},
    HelpPattern{HelpId::kAnnotateSynopsis,
                "nalo [--file PATH] annotate [CSV] [--column NAME|N] [--add COLUMNS] [--output FILE]\n"},
    HelpPattern{HelpId::kCalendarSynopsis,
                "nalo [--file PATH] calendar YEAR [--format html|svg] [--output FILE]\n"},
    HelpPattern{HelpId::kHelpSynopsis, "nalo --help | --version\n"},
    HelpPattern{HelpId::kIntro,
                "Lists the national holidays of Japan in YEAR, one a line, in the order of\n"
                "the rule file: the date as yyyy/mm/dd(ddd), a tab, and the holiday's name.\n"
                "The weekday is named in the language of your locale ({date locale}).\n"
                "Output is UTF-8, or as --encoding says.\n"},
    HelpPattern{HelpId::kListing,
                "  YEAR           the year to list; by default this year by the local clock.\n"
                "                 A whole number from 1 to 9999, listed as it is (the\n"
                "                 shipped rules cover 1900 to 2099, as their line\n"
                "                 '# covers: 1900-2099' says: a listing, --date or why\n"
                "                 outside the years a rule file names says so).\n"},
    HelpPattern{HelpId::kFrom,
                "  --from YEAR --to YEAR\n"
                "                 list every year from the first to the last in turn; both\n"
                "                 are needed, and the first may not come after the last.\n"},
    HelpPattern{HelpId::kDate,
                "  --date YYYY-MM-DD\n"
                "                 print the name of each holiday on that day, one a line\n"
                "                 (with --format csv, json or ics: its rows in that format).\n"
                "                 May be given more than once; the days are answered in\n"
                "                 the order given, and in text each line then begins with\n"
                "                 its day and a tab (2026-05-06<TAB>振替休日), a day without a\n"
                "                 holiday being its day alone (2026-05-07).\n"},
    HelpPattern{HelpId::kFormat,
                "  --format FORMAT\n"
                "                 text   the date text, a tab and the name (the default)\n"
                "                 csv    RFC 4180: a header \"date,name\", ISO dates, CR LF\n"
                "                 json   an array of {\"date\": \"YYYY-MM-DD\", \"name\": ...}\n"
                "                 ics    an iCalendar file (RFC 5545): one all-day event a\n"
                "                        holiday, for importing into a calendar program;\n"
                "                        none without a holiday (exit 1), as a calendar\n"
                "                        needs one event at least\n"
                "                 html   with calendar: the year's page to print (the default)\n"
                "                 svg    with calendar: the same page as an SVG picture\n"},
    HelpPattern{HelpId::kEncoding,
                "  --encoding ENCODING\n"
                "                 the encoding of what is written to standard output:\n"
                "                 utf-8      UTF-8\n"
                "                 utf-8-bom  UTF-8 after a byte-order mark, once at the start,\n"
                "                            as Excel wants a CSV file\n"
                "                 cp932      code page 932 (Shift JIS); a name that it cannot\n"
                "                            hold is an error naming its rule line (exit 2)\n"
                "                 By default {default encoding}.\n"
                "                 annotate writes in its input's encoding, calendar UTF-8.\n"},
    HelpPattern{HelpId::kFile,
                "  --file PATH    read the holiday rules from PATH instead of your own copy,\n"
                "                 {user rule file},\n"
                "                 where it exists, or Nalo_ja.csv beside the nalo executable.\n"},
    HelpPattern{HelpId::kAlso,
                "  --also PATH    add the holidays of another rule file, such as your\n"
                "                 company's days off, to every command but check and\n"
                "                 compare: a year lists the main file's holidays, then each\n"
                "                 added file's, each in its own file order, and why explains\n"
                "                 each holiday from its own file. May be given more than\n"
                "                 once. Messages about an added file begin with its PATH.\n"},
    HelpPattern{HelpId::kCheck,
                "  check          read the rule file and evaluate every rule for every year\n"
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
                "                 file, CR-only line ends, no definition line).\n"},
    HelpPattern{HelpId::kWhy,
                "  why YYYY-MM-DD...\n"
                "                 explain each holiday on each day: its rule line as\n"
                "                 FILE:LINE: text, the rule in words and, for 振替休日 and\n"
                "                 国民の休日, the holidays that make the day one. A day with no\n"
                "                 holiday says so and names the next holiday. --format json\n"
                "                 gives the same as an array of objects.\n"},
    HelpPattern{HelpId::kCompare,
                "  compare OFFICIAL.csv\n"
                "                 compare the listing with the Cabinet Office's published\n"
                "                 list of holidays (its CSV file, code page 932 or UTF-8) for\n"
                "                 every year that list covers: each day missing here, each\n"
                "                 extra day and each name that differs, then a summary; a\n"
                "                 date given twice is one day.\n"},
    HelpPattern{HelpId::kNames,
                "  --names        with compare: a name that differs fails too (the official\n"
                "                 list calls every 振替休日 and 国民の休日 \"休日\").\n"},
    HelpPattern{HelpId::kWorkdays,
                "  workdays --from DAY --to DAY\n"
                "                 print the number of working days from the first DAY to\n"
                "                 the second, both included. A working day is neither a\n"
                "                 weekend day nor a holiday of the rule files.\n"},
    HelpPattern{HelpId::kWorkday,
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
                "                 of their messages is reported once.\n"},
    HelpPattern{HelpId::kRoll,
                "  --roll ROLL    with workday: business-day arithmetic as numpy's\n"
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
                "                 rolled), following by default.\n"},
    HelpPattern{HelpId::kWeekend,
                "  --weekend DAYS the weekend of workdays, workday, breaks and annotate: a comma\n"
                "                 list of mon, tue, wed, thu, fri, sat and sun, or none;\n"
                "                 sat,sun by default.\n"},
    HelpPattern{HelpId::kBreaks,
                "  breaks [YEAR]  list the breaks of YEAR (this year by default), 1900 to\n"
                "                 2099: every run of at least --min days off in a row (no\n"
                "                 working day, as for workday) with a day in the year, whole\n"
                "                 when it crosses the year's end: its first and last day,\n"
                "                 its length and the holidays in it, each name once:\n"
                "                   2026-09-19{range dash}2026-09-23  5日  敬老の日, 国民の休日, 秋分の日\n"
                "                 csv has the columns first,last,days,holidays,cut_at_start,\n"
                "                 cut_at_end; json an object a break; ics one all-day event\n"
                "                 a break, shown by a calendar as one bar. --from YEAR --to\n"
                "                 YEAR: those years. A break that reaches 1900-01-01 or\n"
                "                 2099-12-31 may go on past it: text marks that end with\n"
                "                 \u2026 and its length as 3日以上 (3 days or more), csv and\n"
                "                 json set cut_at_start or cut_at_end (1, true), ics says so\n"
                "                 in its summary and description; --min never leaves it out.\n"},
    HelpPattern{HelpId::kMin,
                "  --min N        with breaks: the fewest days off in a row that make a break;\n"
                "                 3 by default (a weekend alone is no break).\n"},
    HelpPattern{HelpId::kAnnotate,
                "  annotate [CSV] copy the CSV file (RFC 4180; standard input when none, or -)\n"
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
                "                 count); the exit status is then 1.\n"},
    HelpPattern{HelpId::kColumn,
                "  --column NAME|N\n"
                "                 with annotate: the column of the date, by its name in the\n"
                "                 header or its number from 1; the first by default.\n"},
    HelpPattern{HelpId::kAdd,
                "  --add COLUMNS  with annotate: the columns to add, a comma list of\n"
                "                 holiday           the names of the day's holidays\n"
                "                 workday           1 for a working day, 0 for a day off\n"
                "                 next-workday      the day, or the next working day when it\n"
                "                                   is a day off (numpy's following)\n"
                "                 previous-workday  the day, or the working day before\n"
                "                 rolled            the day rolled by --roll\n"
                "                 holiday,workday by default.\n"},
    HelpPattern{HelpId::kHeader,
                "  --header, --no-header\n"
                "                 with annotate: the first row is a header, or is not.\n"},
    HelpPattern{HelpId::kOutput,
                "  --output FILE  with annotate and calendar: write FILE instead of standard\n"
                "                 output, whole or not at all (a failed run leaves no half\n"
                "                 file); - is standard output.\n"},
    HelpPattern{HelpId::kStrict,
                "  --strict       with annotate: a row without a readable date stops the run\n"
                "                 with exit status 2 before anything is written.\n"},
    HelpPattern{HelpId::kCalendar,
                "  calendar YEAR  write the year's calendar to print, 1900 to 2099: one HTML\n"
                "                 page for A4 landscape (no script, nothing fetched) with the\n"
                "                 twelve months, Sundays and holidays in red, Saturdays in\n"
                "                 blue, each month's holidays below it and the days off\n"
                "                 (Saturdays, Sundays and holidays, as workdays counts them)\n"
                "                 of each month and of the year. --format svg: the same page\n"
                "                 as an SVG picture. After a rule file's message nothing is\n"
                "                 written (exit 2): a calendar should lack no holiday.\n"},
    HelpPattern{HelpId::kClosing,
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
                "  {exit status example}\n"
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
                "the answers of why, workday and breaks too, unless --lang chooses.\n"},
    HelpPattern{HelpId::kLang,
                "  --lang LANG    the language of the holidays' names and of the answers\n"
                "                 of why, workday and breaks (by default the messages'):\n"
                "                 ja     the Japanese name, the rule line's first field (the\n"
                "                        default)\n"
                "                 en     the English name, the rule line's sixth field; a line\n"
                "                        without one gives its Japanese name\n"
                "                 why names each holiday as its rule line does.\n"},
};
// HelpWords never compares ids, so an entry out of place would silently give one option the text
// of another; this stops the build instead. A new piece therefore needs its enumerator in HelpId
// and its entry here at the same position. The array takes its size from the entries, so there is
// no count to keep up. The order is the enumeration's and not one for reading: kLang stands after
// kClosing, although it describes an option and kClosing holds the examples and the exit status.
static_assert(InOrder(kHelp), "kHelp lists every HelpId in order");

}  // namespace

// Gives one piece with its line ends as they stand in the table. The kUsage piece has none, so
// whatever is put after it continues the same line, while the other pieces end in a line feed and
// can be joined directly. Synopsis lines carry no indent of their own. In the option pieces the
// descriptions start after 17 columns, and a heading too long for that, such as "--from YEAR --to
// YEAR", takes a line to itself; new text should keep to this so that the joined help stays
// aligned.
std::string_view HelpWords(HelpId id)
{
    // The enumerator's value is the index, which relies on HelpId counting from 0 without gaps:
    // kUsage is 0 and gives "Usage: ", kCheckSynopsis is 2 and gives the line of nalo check. The
    // index is not checked here, so id must be one of the enumerators and not a number cast to
    // HelpId. The table lives as long as the program, so the view returned stays valid and the
    // caller need not copy the text to keep it.
    return kHelp[static_cast<std::size_t>(id)].text;
}

}  // namespace twnalo::en
