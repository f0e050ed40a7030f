/*
 * Supplies the program's English wording in two ways: stored patterns looked up by id, and phrases
 * built on the spot from values. EnglishPattern, UsageText and HelpWords turn an id into an index
 * into one of three compile-time tables, so each table has to stand in the order of its enum,
 * which a static_assert after it checks. EnglishPattern and HelpWords return text with its
 * placeholders still in it, while UsageText passes its arguments on to FormatPattern and returns
 * the filled message. The functions in en that explain a rule or report a comparison build their
 * strings with fmt, taking month and weekday names from two small lookups. Nothing here changes at
 * run time, so the calls need no particular order.
 */
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "words/patterns.h"
#include "words/words.h"

namespace twnalo {
namespace {

// Every message, in the order of MessageId.
constexpr std::array kEnglish{
    Pattern{MessageId::kFileMissing, "nalo: cannot read {0}: there is no such file"},
    Pattern{MessageId::kFileDenied, "nalo: cannot read {0}: permission denied"},
    Pattern{MessageId::kFileFolder, "nalo: cannot read {0}: it is a folder, not a file"},
    Pattern{MessageId::kFileNotRegular, "nalo: cannot read {0}: it is no regular file (a pipe, a device or a socket)"},
    Pattern{MessageId::kFileCannotOpen, "nalo: cannot read {0}: it does not open"},
    Pattern{MessageId::kFileTooLarge, "nalo: cannot read {0}: it is larger than the limit of {1} bytes"},
    Pattern{MessageId::kBadLine, "nalo: line {1} of {0} is no holiday definition (name,month,day rule,first year,last year)"},
    Pattern{MessageId::kNoSuchDay, "nalo: day {4} of {3} does not exist in {2} (line {1} of {0})"},
    Pattern{MessageId::kNoSuchWeekday, "nalo: '{4}' names no day of {3} {2} (line {1} of {0})"},
    Pattern{MessageId::kNoSuchMonth, "nalo: month '{2}' does not exist (line {1} of {0})"},
    Pattern{MessageId::kDoubtfulReading, "nalo: {0} holds lines that may not be read as meant, so this answer may be wrong: see nalo check --file {0}"},
    Pattern{MessageId::kFileHasFindings, "nalo: {0} holds lines to mend: see nalo check --file {0}"},
    Pattern{MessageId::kCheckMalformedFields, "fewer than five fields (name,month,day rule,first year,last year)"},
    Pattern{MessageId::kCheckMarkBeforeComment, "this line begins with a byte-order mark (U+FEFF), which does not show, as a file put after another with cat leaves it: its '#' begins no comment, so the line is read as a rule; remove the mark"},
    Pattern{MessageId::kCheckFirstYearRange, "first year out of range: '{0}'"},
    Pattern{MessageId::kCheckLastYearRange, "last year out of range: '{0}'"},
    Pattern{MessageId::kCheckMonthRange, "month out of range: '{0}'"},
    Pattern{MessageId::kCheckDayRange, "day out of range: '{0}'"},
    Pattern{MessageId::kCheckNoSuchDay, "asks for {0}, a day that does not exist, first in {1} ({2} in all)"},
    Pattern{MessageId::kCheckFirstAfterLast, "never holds: first year {0} is after last year {1}"},
    Pattern{MessageId::kCheckUnknownRule, "never holds: the day rule '{0}' is none of d<day>, w<n>d<weekday> and eqx"},
    Pattern{MessageId::kCheckUnknownRuleMeant, "never holds: the day rule '{0}' is none of d<day>, w<n>d<weekday> and eqx; '{1}' is meant, perhaps"},
    Pattern{MessageId::kCheckEquinoxMonth, "never holds: eqx needs month 3 or 9, not '{0}'"},
    Pattern{MessageId::kCheckNeverInRange, "never holds in {0} to {1}"},
    Pattern{MessageId::kCheckNeverFrom, "never holds in {0} to {1} (first year {2})"},
    Pattern{MessageId::kCheckNeverFromTo, "never holds in {0} to {1} (first year {2}, last year {3})"},
    Pattern{MessageId::kCheckDuplicate, "gives {0} as line {1} does, first in {2} ({3} in all)"},
    Pattern{MessageId::kCheckNotANumber, "the {0} '{1}' is no number: it is read as {2}"},
    Pattern{MessageId::kCheckTrailingText, "the {0} '{1}' is no plain number: it is read as {2}"},
    Pattern{MessageId::kCheckNumberWraps, "the {0} '{1}' lies outside 0 to 65535 and wraps round: it is read as {2}"},
    Pattern{MessageId::kCheckNegativeYear, "the {0} '{1}' is a negative year: '{2}' is meant, perhaps"},
    Pattern{MessageId::kCheckWeekdayRange, "the day rule '{0}' needs w<n>d<weekday> with n from 1 to 5 and weekday from 1 (Sunday) to 7 (Saturday)"},
    Pattern{MessageId::kCheckCommentAfterBlank, "a blank stands before '#', so this line is no comment: it gives a holiday named '{0}'; remove the blank"},
    Pattern{MessageId::kCheckEmptyName, "the name is empty"},
    Pattern{MessageId::kCheckBlankName, "the name '{0}' is blanks only"},
    Pattern{MessageId::kCheckControlInName, "the name '{0}' holds control characters"},
    Pattern{MessageId::kCheckByteOrderMarkInName, "the name '{0}' holds a byte-order mark (U+FEFF), which does not show but makes it another name, as a file put after another with cat leaves it: remove the mark"},
    Pattern{MessageId::kCheckBlankEnglishName, "the English name '{0}' is blanks only"},
    Pattern{MessageId::kCheckEnglishNotAscii, "the English name '{0}' is not ASCII"},
    Pattern{MessageId::kCheckExtraFields, "more than six fields: '{0}' after the English name is not read (an English name holds no comma)"},
    Pattern{MessageId::kCheckUtf8InCp932, "this line is UTF-8 in a file of code page 932 (Shift_JIS): its name reads '{0}'; save the line in Shift_JIS"},
    Pattern{MessageId::kCheckNotUtf8, "this line is not UTF-8, so the whole file is read as code page 932 (Shift_JIS) and its names are garbled; "
          "save it as UTF-8"},
    Pattern{MessageId::kCheckUtf16, "the file is UTF-16, which nalo does not read: save it as UTF-8 or as Shift_JIS (code page 932)"},
    Pattern{MessageId::kCheckCrOnly, "the lines end in CR alone, so the file reads as one line: save it with LF or CR LF line ends"},
    Pattern{MessageId::kCheckNoDefinition, "the file holds no definition line, so it gives no holiday at all"},
    Pattern{MessageId::kFieldMonth, "month"},
    Pattern{MessageId::kFieldFirstYear, "first year"},
    Pattern{MessageId::kFieldLastYear, "last year"},
    Pattern{MessageId::kFieldDayRule, "day rule"},
    Pattern{MessageId::kCheckSummaryClean, "{0}: {1} definition lines, {2} to {3}: no problems"},
    Pattern{MessageId::kCheckSummaryOne, "{0}: {1} definition lines, {2} to {3}: 1 problem"},
    Pattern{MessageId::kCheckSummaryMany, "{0}: {1} definition lines, {2} to {3}: {4} problems"},
    Pattern{MessageId::kCheckYear, "1 year"},
    Pattern{MessageId::kCheckYears, "{0} years"},
    Pattern{MessageId::kFileReadAlready, "nalo: {0} is read already; its holidays are listed once"},
    Pattern{MessageId::kRulesCoverBefore, "nalo: the rules of {0} cover {1} to {2} (the holidays before them are not in it): a listing before {1} "
          "may lack holidays"},
    Pattern{MessageId::kRulesCoverAfter, "nalo: the rules of {0} cover {1} to {2} (no substitute day, for one, after them): a listing after {2} "
          "may lack holidays"},
    Pattern{MessageId::kNoHolidayForIcs, "nalo: no holiday from {0} to {1}: an iCalendar file needs one event at least, so none is written"},
    Pattern{MessageId::kNoBreakForIcs, "nalo: no break of {0} days or more from {1} to {2}: an iCalendar file needs one event at least, so none is "
          "written"},
    Pattern{MessageId::kBreaksCoveredYears, "nalo: breaks covers the years {0} to {1}, not {2}"},
    Pattern{MessageId::kClockGivesNoDate, "nalo: the local clock gives no date; name the year"},
    Pattern{MessageId::kCannotWriteOutput, "nalo: cannot write to standard output"},
    Pattern{MessageId::kOfficialCannotOpen, "nalo: cannot open the official list '{0}'"},
    Pattern{MessageId::kOfficialTooLarge, "nalo: '{0}' is larger than {1} MiB: no official list"},
    Pattern{MessageId::kOfficialNoComma, "nalo: {0}:{1}: a row without a comma (date,name)"},
    Pattern{MessageId::kOfficialNoName, "nalo: {0}:{1}: a row without a name"},
    Pattern{MessageId::kOfficialNotADate, "nalo: {0}:{1}: not a date (YYYY/M/D or YYYY-MM-DD): '{2}'"},
    Pattern{MessageId::kOfficialNoSuchDay, "nalo: {0}:{1}: no such day: '{2}'"},
    Pattern{MessageId::kOfficialYearOutside, "nalo: {0}:{1}: year outside {3} to {4}: '{2}'"},
    Pattern{MessageId::kOfficialNoDay, "nalo: {0}: no day in it"},
    Pattern{MessageId::kOfficialDateAgain, "nalo: {0}:{1}: {2} given again (first on line {3})"},
    Pattern{MessageId::kStandardInput, "standard input"},
    Pattern{MessageId::kInputNoCopy, "nalo: cannot make a temporary copy of {0} in {1}"},
    Pattern{MessageId::kInputCopyDiskFull, "nalo: no room left in {1} for a temporary copy of {0}: the disk is full"},
    Pattern{MessageId::kInputCannotOpen, "nalo: cannot open {0}"},
    Pattern{MessageId::kInputMissing, "nalo: cannot open {0}: there is no such file"},
    Pattern{MessageId::kInputDenied, "nalo: cannot open {0}: permission denied"},
    Pattern{MessageId::kInputFolder, "nalo: cannot open {0}: it is a folder, not a file"},
    Pattern{MessageId::kInputCannotRead, "nalo: cannot read {0}"},
    Pattern{MessageId::kInputUtf16, "{0}:{1}: the file seems to be UTF-16, which annotate does not read: save it as UTF-8 or as Shift_JIS (code page 932)"},
    Pattern{MessageId::kInputUtf8Breaks, "{0}:{1}: the file seems to be UTF-8, but this line is not, nor is the file code page 932 (Shift_JIS): save it in one encoding"},
    Pattern{MessageId::kInputCp932Breaks, "{0}:{1}: the file seems to be code page 932 (Shift_JIS), but this line is not, nor is the file UTF-8: save it in one encoding"},
    Pattern{MessageId::kInputNoEncoding, "{0}:{1}: from this line on the file is neither UTF-8 nor code page 932 (Shift_JIS): save it in one of them"},
    Pattern{MessageId::kInputNoColumnNamed, "{0}:{1}: the header has no column '{2}'"},
    Pattern{MessageId::kInputNoDate, "{0}:{1}: no date from {3} to {4}: '{2}'"},
    Pattern{MessageId::kInputNoSuchDay, "{0}:{1}: no such day: '{2}'"},
    Pattern{MessageId::kInputNoColumn, "{0}:{1}: no column {2}"},
    Pattern{MessageId::kInputMoreRowsWithoutDate, "{0}: {1} more rows without a date"},
    Pattern{MessageId::kInputUnterminatedQuote, "{0}:{1}: a quote opened on this line is never closed"},
    Pattern{MessageId::kInputHeaderTaken, "{0}:{1}: taken as the header, as column {2} holds a name, not a date: '{3}' (--no-header reads it as a row)"},
    Pattern{MessageId::kInputColumnTwice, "the header of {0} names column '{1}' twice, as columns {2} and {3}: give --column its number"},
    Pattern{MessageId::kInputAnswerOutside, "{0}:{1}: the {2} of {3} lies outside {4} to {5}"},
    Pattern{MessageId::kNameOutsideCp932, "nalo: line {1} of {0}: the name '{2}' holds a character that code page 932, the input's encoding, lacks"},
    Pattern{MessageId::kNameOutsideOutputCp932, "nalo: line {1} of {0}: the name '{2}' holds a character that code page 932, the output's encoding, lacks (--encoding utf-8 writes it)"},
    Pattern{MessageId::kTextOutsideOutputCp932, "nalo: '{0}' holds a character that code page 932, the output's encoding, lacks (--encoding utf-8 writes it)"},
    Pattern{MessageId::kCannotWriteFile, "nalo: cannot write {0}"},
    Pattern{MessageId::kCannotWriteFileDiskFull, "nalo: cannot write {0}: the disk is full"},
    Pattern{MessageId::kCannotWriteFileTooLarge, "nalo: cannot write {0}: the file is too large"},
    Pattern{MessageId::kCannotWriteFileFolder, "nalo: cannot write {0}: it is a folder, not a file"},
    Pattern{MessageId::kCannotWriteFileDevice, "nalo: cannot write {0}: the device or pipe takes no output (none is there to take it, or it is in use)"},
    Pattern{MessageId::kCannotWriteFileReadOnly, "nalo: cannot write {0}: the file may not be written (read-only, or not yours)"},
    Pattern{MessageId::kCannotWriteFileNoFolder, "nalo: cannot write {0}: there is no such folder"},
    Pattern{MessageId::kCannotWriteFolderReadOnly, "nalo: cannot write {0}: its folder may not be written"},
    Pattern{MessageId::kOutsideAfter, "{0} is after {1}, the last day the holiday file covers"},
    Pattern{MessageId::kOutsideBefore, "{0} is before {1}, the first day the holiday file covers"},
    Pattern{MessageId::kUsageError, "nalo: {0}; see nalo --help"},
    Pattern{MessageId::kStepOneWorkingDay, "1 working day"},
    Pattern{MessageId::kStepWorkingDays, "{0} working days"},
    Pattern{MessageId::kStepAfter, "{0} after {1}"},
    Pattern{MessageId::kStepBefore, "{0} before {1}"},
    Pattern{MessageId::kStepFirstWorkingDay, "the first working day from {0}"},
    Pattern{MessageId::kStepRolled, "{0} rolled {1}"},
    Pattern{MessageId::kStepRolledOn, "{0} rolled {1}, then {2} on"},
    Pattern{MessageId::kStepRolledBack, "{0} rolled {1}, then {2} back"},
    Pattern{MessageId::kFailed, "nalo: {0}"},
    Pattern{MessageId::kBreakDay, "{0} day"},
    Pattern{MessageId::kBreakDays, "{0} days"},
    Pattern{MessageId::kBreakDayOrMore, "{0} day or more"},
    Pattern{MessageId::kBreakDaysOrMore, "{0} days or more"},
    Pattern{MessageId::kBreakDaysOff, "{0} days off"},
    Pattern{MessageId::kBreakDaysOffOrMore, "{0} days off or more"},
    Pattern{MessageId::kBreakMayHaveBegun, "{0} is the first day nalo covers: this break may have begun before it."},
    Pattern{MessageId::kBreakMayGoOn, "{0} is the last day nalo covers: this break may go on after it."},
    Pattern{MessageId::kBreakMayHaveBegunAndGoOn, "{0} {1}"},
    Pattern{MessageId::kColumnHoliday, "holiday"},
    Pattern{MessageId::kColumnWorkday, "workday"},
    Pattern{MessageId::kColumnNextWorkday, "next-workday"},
    Pattern{MessageId::kColumnPreviousWorkday, "previous-workday"},
    Pattern{MessageId::kColumnRolled, "rolled"},
    Pattern{MessageId::kWhyNoHoliday, "{0}: no holiday"},
    Pattern{MessageId::kWhyNextHoliday, "next: {0} {1}"},
    Pattern{MessageId::kWhyNoNextHolidayBy, "next: none by {0}"},
    Pattern{MessageId::kWorkingDay, "working day"},
    Pattern{MessageId::kLibraryNull, "{0} is NULL"},
    Pattern{MessageId::kLibraryUnknownFlags, "flags {0} are not known (TWNALO_LENIENT, TWNALO_JAPANESE)"},
    Pattern{MessageId::kLibraryUnknownRoll, "roll {0} is none of TWNALO_ROLL_RAISE to TWNALO_ROLL_MODIFIED_PRECEDING"},
    Pattern{MessageId::kLibraryBadWeekmask, "weekmask 0x{0} has no working day, or bits beyond Sunday's (bit 6)"},
    Pattern{MessageId::kLibraryDayOutside, "{0}[{1}] = {2} lies outside {3} to {4}, the days the rules cover"},
    Pattern{MessageId::kLibraryOneDayOutside, "{0} = {1} lies outside {2} to {3}, the days the rules cover"},
    Pattern{MessageId::kLibraryYearOutside, "{0} {1} lies outside {2} to {3}, the years the rules cover"},
    Pattern{MessageId::kLibraryYearsReversed, "the first year {0} is after the last year {1}"},
    Pattern{MessageId::kLibraryNoWorkingDay, "{0}[{1}] = {2} is no working day, and the roll is TWNALO_ROLL_RAISE"},
    Pattern{MessageId::kLibraryAnswerOutside, "days[{0}] = {1} with offsets[{0}] = {2}: the answer lies outside {3} to {4}, the days the rules cover"},
    Pattern{MessageId::kLibraryTooFewHolidays, "there are {1} holidays; the capacity is {0}"},
    Pattern{MessageId::kLibraryBufferTooSmall, "the answer needs {1} bytes; the buffer has {0}"},
    Pattern{MessageId::kLibraryOutOfMemory, "out of memory"},
};
static_assert(InOrder(kEnglish), "kEnglish lists every MessageId in order");

// Index 0 is January, so a month counted from 1 has to be lowered by one before the lookup, as
// EnglishMonthName does. The size is written out: a thirteenth name would not compile, but a name
// left out would still compile and leave an empty view at the end.
constexpr std::array<std::string_view, 12> kEnglishMonthNames = {"January", "February", "March",     "April",
                                                                 "May",     "June",     "July",      "August",
                                                                 "September", "October", "November", "December"};

// By c_encoding: [0] = Sunday ... [6] = Saturday.
constexpr std::array<std::string_view, 7> kEnglishWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};

// Index 0 is "first", so NthWeekdayRule lowers its count by one. Five words are enough because a
// weekday comes at most five times in a month: 31 days are four whole weeks and three days more.
constexpr std::array<std::string_view, 5> kOrdinals = {"first", "second", "third", "fourth", "fifth"};

}  // namespace

// Returns the stored pattern, not a finished message: the placeholders such as {0} are still in it
// and are the caller's to fill. A few patterns, such as kOutOfMemory's kind of plain text or the
// field names "month" and "day rule", have none and can be used as they are. The view points at
// constant data that lives as long as the program, so it may be kept without a copy.
std::string_view EnglishPattern(MessageId id)
{
    // The enum's numeric value is the index, so kFileDenied, second in the table, has to have the
    // value 1. Nothing checks the range here: the id must be one of the enumerators that the table
    // lists, not a number cast to MessageId from elsewhere.
    return kEnglish[static_cast<std::size_t>(id)].text;
}

namespace en {

// Words for a rule that names a day of the month outright, with the day first and no article:
// month 5 and day 3 give "3 May". Mind the argument order, month before day, the reverse of the
// text; both are unsigned, so a swapped pair compiles and 5 and 3 would read "5 March".
std::string FixedDayRule(unsigned month, unsigned day)
{
    // The day is printed as it comes, without a check against the month's length, so 2 and 30 read
    // "30 February". Whether the day exists has to be settled before the rule is put into words.
    // EnglishMonthName is defined further down, so its declaration has to come from a header
    // included above.
    return fmt::format("{} {}", day, EnglishMonthName(month));
}

// Words for a rule that counts weekdays within a month: month 1, nth 2 and Monday give "the second
// Monday of January". The count starts at 1, and its meaningful range is 1 to 5, the same range
// that the kCheckWeekdayRange message states for n in w<n>d<weekday>.
std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday)
{
    // The remainder keeps the index inside the five words whatever nth is, so a count out of range
    // picks a word rather than reading past the array: 6 gives index 5 % 5 = 0 and reads "first".
    // It is a bound on the index, not a check of the rule, so the wording is right for 1 to 5
    // alone. The cast to an unsigned type comes before the remainder because a negative left
    // operand would give a negative remainder.
    return fmt::format("the {} {} of {}", kOrdinals[static_cast<std::size_t>(nth - 1) % kOrdinals.size()],
                       EnglishWeekdayName(weekday), EnglishMonthName(month));
}

// Words for an equinox rule, which has no fixed day: the text names the formula as the source of
// the day instead of giving a date. The month serves here just to tell the two equinoxes apart and
// is not printed.
std::string EquinoxRule(unsigned month)
{
    // Month 3 is vernal and everything else falls to autumnal, so 9 reads rightly, but so would 4
    // without complaint. The caller has to come with 3 or 9, the two months that the
    // kCheckEquinoxMonth message allows for eqx.
    return fmt::format("the {} equinox day by the equinox formula", month == 3 ? "vernal" : "autumnal");
}

// The wording for a day rule that is quoted instead of being explained: month 5 and the field "x1"
// give "the day rule 'x1' in May". Quoting the field as written lets a reader find it in the rule
// file.
std::string OtherDayRule(unsigned month, std::string_view rule_field)
{
    // The field goes in as an argument, not as part of the format string, so braces in it are
    // printed as they are and not taken for placeholders. The same holds for the names and paths
    // that the other functions here pass to fmt.
    return fmt::format("the day rule '{}' in {}", rule_field, EnglishMonthName(month));
}

// A tail to put after a rule's words, not a phrase by itself: it begins with a comma and a space
// and has no full stop. After "3 May" the year 2019 gives "3 May, in 2019 only". Anything that
// joins the parts must not add a comma or a space of its own.
std::string RuleYearsOnly(std::int32_t year)
{
    // The year is formatted as a plain integer, without padding or a thousands separator, so 2019
    // stays "2019" and a small year such as 5 stays "5".
    return fmt::format(", in {} only", year);
}

// The tail for a rule that holds over a span of years, of the same shape as RuleYearsOnly's. An
// empty last_year means a rule without an end: 2007 alone gives ", every year from 2007", while
// 2007 and 2015 give ", every year from 2007 to 2015". Equal years are not treated apart here and
// would read "from 2019 to 2019"; choosing RuleYearsOnly for that case is up to the caller.
std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year)
{
    // The test asks whether a last year is present, not whether it differs from zero, so a stored
    // 0 would still be printed. The optional is read in the first branch alone, where it is known
    // to hold a value. A last year before the first is not turned round: the two are printed in
    // the order given.
    return last_year ? fmt::format(", every year from {} to {}", first_year, *last_year)
                     : fmt::format(", every year from {}", first_year);
}

// Says which holiday a substitute day stands for. Here day is the date of that original holiday,
// not of the substitute: for the substitute on 2026-05-06, the arguments "Constitution Memorial
// Day" and "2026-05-03" give "in place of Constitution Memorial Day (2026-05-03, a Sunday)".
std::string SubstituteReason(std::string_view holiday, std::string_view day)
{
    // "a Sunday" is fixed text and is not worked out from the date, which arrives as ready-made
    // text. The caller has to have found the Sunday holiday before it asks for these words.
    return fmt::format("in place of {} ({}, a Sunday)", holiday, day);
}

// Explains a day that is a holiday because holidays stand on both sides of it. The arguments are
// two pairs of name and date, the earlier day's first. For 2026-09-22 the dates are "2026-09-21"
// and "2026-09-23", and the text ends "Respect for the Aged Day (2026-09-21) and Autumnal Equinox
// Day (2026-09-23)" when those names are passed.
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day)
{
    // All four arguments have the same type, so a name and a date in each other's place would
    // compile and simply read wrongly. The explained day itself does not appear in the text;
    // whoever prints the reason has to show it beside.
    return fmt::format("a day between two holidays: {} ({}) and {} ({})", before, before_day, after, after_day);
}

// The first of three row kinds in a comparison with the official list: a day which that list has
// and the rule file lacks. No line number goes with the file, unlike in ExtraRow, as there is no
// rule line to point at for a day the file does not give. The returned row carries no line end.
std::string MissingRow(std::string_view day, std::string_view names, std::string_view file)
{
    // The row's first word and the blanks after it fill eight columns, as in ExtraRow and
    // OtherNameRow, so the dates of all three kinds stand below each other. "missing" is the
    // longest of the words at seven letters and sets that width; a longer word would mean more
    // padding in the other two.
    return fmt::format("missing {} {} (in the official list, not in {})", day, names, file);
}

// The opposite of MissingRow: a day that the rule file gives and the official list lacks. The line
// numbers come as text rather than as one integer, so a caller can pass several already joined.
// With "my.csv" and "12" the bracket begins "(my.csv:12, ", the PATH:LINE form that the check
// command's help describes too.
std::string ExtraRow(std::string_view day, std::string_view names, std::string_view file,
                     std::string_view line_numbers)
{
    // The three blanks after "extra" are padding to the eight columns that MissingRow's label
    // takes; the last of them does the work of the separator, so they must not be trimmed to one.
    return fmt::format("extra   {} {} ({}:{}, not in the official list)", day, names, file, line_numbers);
}

// A day that both sides have under different names. "here" goes with ours and "there" with theirs,
// so the order of the last two arguments decides which side is said to use which name; both are
// views, and the compiler will not notice a swap.
std::string OtherNameRow(std::string_view day, std::string_view ours, std::string_view theirs)
{
    // "name" takes four blanks to reach the same eight columns as the other two labels. The names
    // stand bare, without quotes, so a name with blanks at its ends or an empty one is hard to see
    // in this row.
    return fmt::format("name    {} {} here, {} there", day, ours, theirs);
}

// The closing line of a comparison, with the years covered, the number of days and the three kinds
// of difference counted. One day and one differing name over 2025 to 2026 give "2025 to 2026, 1
// day: 0 missing, 0 extra, 1 name differs" after the path. The three counts in a row are all int,
// so their order matters: missing, extra, other names.
std::string ComparisonSummary(std::string_view path, int first_year, int last_year, std::size_t days, int missing,
                              int extra, int other_names)
{
    // Zero takes the plural, as the tests ask for exactly 1: "0 days" and "0 names differ". For
    // the names the noun and its verb are picked together, because both change with the number,
    // "name differs" against "names differ". "missing" and "extra" read the same after every
    // number and need no such choice.
    return fmt::format("{}: {} to {}, {} {}: {} missing, {} extra, {} {}", path, first_year, last_year, days,
                       days == 1 ? "day" : "days", missing, extra, other_names,
                       other_names == 1 ? "name differs" : "names differ");
}

}  // namespace en

// These three texts stand outside kEnglish: they have no MessageId, are not reached through
// EnglishPattern and hold no placeholder. They are arrays of char with a closing null, so they can
// go straight to a function that wants a C string. A const at namespace scope is private to its
// source file in C++ unless an earlier declaration says extern, so any use from another source
// file depends on such a declaration being included above.
const char kCannotRegisterWindowClassText[] = "cannot register the window class";
const char kCannotCreateWindowText[] = "cannot create the window";
// The same rules apply as to the two texts before it. As these are arrays and not pointers, sizeof
// counts the closing null as well, one more than the length of the text.
const char kCannotCreateControlsText[] = "cannot create the window's controls";

// Gives the full English name of a month counted from 1, so 1 is "January" and 12 is "December".
// It hands out a view of constant data and allocates nothing. The rule phrases above call it for
// their months.
std::string_view EnglishMonthName(unsigned month)
{
    // The subtraction turns 1 to 12 into index 0 to 11, and the remainder then changes nothing.
    // For any other number it keeps the read within the array: 13 gives 12 % 12 = 0, "January",
    // and for 0 the unsigned subtraction wraps round to the largest value, whose remainder is
    // still below 12. A name coming back is thus no proof that the month was valid.
    return kEnglishMonthNames[(month - 1) % kEnglishMonthNames.size()];
}

// Gives the full English name of a weekday, counted by chrono from Sunday as 0. The rule file's
// own count, as the kCheckWeekdayRange message has it, starts at 1 for Sunday, so its 2 for Monday
// is chrono's 1. Take care when turning one into the other: std::chrono::weekday takes 7 as
// Sunday, where the rule file's 7 is Saturday.
std::string_view EnglishWeekdayName(std::chrono::weekday day)
{
    // For a valid weekday c_encoding lies in 0 to 6 and the remainder leaves it alone. A chrono
    // weekday can also be built from a number out of range, with ok() then false, and the
    // remainder keeps that within the array: 8 gives index 1, "Monday".
    return kEnglishWeekdayNames[day.c_encoding() % kEnglishWeekdayNames.size()];
}

// nalo's command line.
namespace en {
namespace {

// Every usage error and its words, in the order of UsageId.
constexpr std::array kUsage{
    UsagePattern{UsageId::kValueYear, "a year"},
    UsagePattern{UsageId::kValueDate, "a date (YYYY-MM-DD)"},
    UsagePattern{UsageId::kValueFormat, "a format (text, csv, json, ics, html or svg)"},
    UsagePattern{UsageId::kValueLanguage, "a language (ja or en)"},
    UsagePattern{UsageId::kValueEncoding, "an encoding (utf-8, utf-8-bom or cp932)"},
    UsagePattern{UsageId::kValuePath, "a path"},
    UsagePattern{UsageId::kValueRoll, "a roll (following, preceding, modified-following or modified-preceding)"},
    UsagePattern{UsageId::kValueWeekend, "days (such as sat,sun, or none)"},
    UsagePattern{UsageId::kValueMinDays, "a number of days (1 or more)"},
    UsagePattern{UsageId::kValueColumn, "a column's name or number"},
    UsagePattern{UsageId::kValueColumns, "columns (such as holiday,workday)"},
    UsagePattern{UsageId::kUnknownOption, "unknown option '{0}'"},
    UsagePattern{UsageId::kNeeds, "{0} needs {1}"},
    UsagePattern{UsageId::kGivenTwice, "{0} given twice"},
    UsagePattern{UsageId::kOneCommandOnly, "one command only, but {0} and {1}"},
    UsagePattern{UsageId::kOfOption, "{0}: {1}"},
    UsagePattern{UsageId::kItemGivenTwice, "{0}: {1} given twice"},
    UsagePattern{UsageId::kGoesWithAnnotateOnly, "{0} goes with annotate only"},
    UsagePattern{UsageId::kGoesWithAnnotateAndCalendarOnly, "{0} goes with annotate and calendar only"},
    UsagePattern{UsageId::kGoesWithWorkdayAndAnnotateOnly, "{0} goes with workday and annotate only"},
    UsagePattern{UsageId::kGoesWithWeekendCommandsOnly, "{0} goes with workdays, workday, breaks and annotate only"},
    UsagePattern{UsageId::kGoesWithBreaksOnly, "{0} goes with breaks only"},
    UsagePattern{UsageId::kIsForCompare, "{0} is for compare"},
    UsagePattern{UsageId::kTakesNo, "{0} takes no {1}"},
    UsagePattern{UsageId::kTakesNoRange, "{0} takes no YEAR, --from or --to"},
    UsagePattern{UsageId::kCheckTakesNothingBut, "check takes nothing but --file and --encoding"},
    UsagePattern{UsageId::kCompareTakesNothingBut, "compare takes nothing but --file, --names and --encoding"},
    UsagePattern{UsageId::kWhyTakesNoDate, "why takes its days as words, not --date"},
    UsagePattern{UsageId::kWorkdayTakesNoRange, "workday takes no --from or --to: its day follows it (nalo workday DAY)"},
    UsagePattern{UsageId::kAnnotateTakesNoEncoding,
                 "annotate writes in its input's encoding, as every byte of the input comes out as it went in; "
                 "--encoding is for the other commands"},
    UsagePattern{UsageId::kCalendarTakesNoEncoding,
                 "calendar writes UTF-8, as its page says it is; --encoding is for the other commands"},
    UsagePattern{UsageId::kWritesTextOrJson, "{0} writes text or json"},
    UsagePattern{UsageId::kWritesTextOrJsonOnly, "{0} writes text or json only"},
    UsagePattern{UsageId::kOneYearOnly, "one year only, but also '{0}'"},
    UsagePattern{UsageId::kYearOrRange, "a YEAR or --from and --to, not both"},
    UsagePattern{UsageId::kInvertedRange, "inverted range: --from {0} is after --to {1}"},
    UsagePattern{UsageId::kBreaksCoveredYears, "breaks covers the years {0} to {1}, not {2}"},
    UsagePattern{UsageId::kTakesOneFile, "{0} takes one file, but also '{1}'"},
    UsagePattern{UsageId::kColumnNamedWithoutHeader,
                 "--column '{0}' names a column of a header, but --no-header says there is none"},
    UsagePattern{UsageId::kRollWithoutRolledColumn, "--roll goes with annotate's rolled column (--add rolled)"},
    UsagePattern{UsageId::kCompareNeedsList, "compare needs the official list's file"},
    UsagePattern{UsageId::kWorkdaysTakesNoWord, "workdays takes no '{0}': give the days as --from DAY --to DAY"},
    UsagePattern{UsageId::kWorkdaysNeedsRange, "workdays needs --from DAY and --to DAY"},
    UsagePattern{UsageId::kWorkdayNeedsDay, "workday needs a day (YYYY-MM-DD)"},
    UsagePattern{UsageId::kWorkdayTakesTwoWords, "workday takes a day and a step at most, but also '{0}'"},
    UsagePattern{UsageId::kCalendarYearOutside, "calendar covers the years {0} to {1}, not {2}"},
    UsagePattern{UsageId::kPageFormatsGoWithCalendarOnly, "--format html and svg go with calendar only"},
    UsagePattern{UsageId::kCalendarWritesPages, "calendar writes html or svg"},
    UsagePattern{UsageId::kNotAYear, "not a year: '{0}'"},
    UsagePattern{UsageId::kYearOutOfRange, "year out of range ({0} to {1}): '{2}'"},
    UsagePattern{UsageId::kNotADate, "not a date (YYYY-MM-DD): '{0}'"},
    UsagePattern{UsageId::kNoSuchDate, "no such day: '{0}'"},
    UsagePattern{UsageId::kUnknownFormat, "unknown format '{0}' (text, csv, json, ics, html or svg)"},
    UsagePattern{UsageId::kUnknownEncoding, "unknown encoding '{0}' (utf-8, utf-8-bom or cp932)"},
    UsagePattern{UsageId::kUnknownLanguage, "unknown language '{0}' (ja or en)"},
    UsagePattern{UsageId::kNotMinDays, "--min: not a number of days from 1 to {0}: '{1}'"},
    UsagePattern{UsageId::kNotAColumn, "--column: not a column: '{0}' (a header name, or 1 to 999999)"},
    UsagePattern{UsageId::kNotAnAddedColumn,
                 "--add: not a column: '{0}' (a comma list of holiday, workday, next-workday, previous-workday, rolled)"},
    UsagePattern{UsageId::kNotAStep, "not a step (+N or -N working days): '{0}'"},
    UsagePattern{UsageId::kStepOutOfRange, "step out of range: '{0}'"},
    UsagePattern{UsageId::kNotAWeekendDay,
                 "--weekend: not a day: '{0}' (a comma list of mon, tue, wed, thu, fri, sat, sun, or none)"},
    UsagePattern{UsageId::kUnknownRoll,
                 "--roll: unknown roll '{0}' (following, preceding, modified-following, modified-preceding, forward or backward)"},
};
// UsageText indexes the table by the enum's value, so the order matters as it does for kEnglish.
// The rows that begin with kValue are noun phrases, not messages: they are worded to fit {1} of
// kNeeds, so "--from" and the text of kValueYear make "--from needs a year". That in turn fits {0}
// of kUsageError in kEnglish, which puts "nalo: " before it and "; see nalo --help" after it. For
// this reason no row here begins with the program's name and a colon or ends in a full stop; keep
// new rows to that.
static_assert(InOrder(kUsage), "kUsage lists every UsageId in order");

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
// HelpWords depends on this order. Braces in these texts hold words, such as {default encoding} or
// {range dash}, not numbers, and kFormat also has a JSON sample in braces that is no marker; a
// filler that took each pair of braces for a placeholder would trip over it. Explanations start
// after 17 columns, and adjacent literals join without a break, so each line needs its own \n.
// Limits such as 1900 to 2099 are plain words, tied to no constant here. The Japanese text comes
// out as UTF-8 when the compiler's execution character set is UTF-8.
static_assert(InOrder(kHelp), "kHelp lists every HelpId in order");

}  // namespace

// Builds the text of a usage error from its pattern and arguments, numbered from 0 in the order
// given. The arguments 2027 and 2025 for kInvertedRange stand for {0} and {1}, which makes
// "inverted range: --from 2027 is after --to 2025". A pattern without placeholders, such as
// kWorkdaysNeedsRange, goes with an empty list. All arguments are views, so numbers have to be
// turned into text first and that text has to live until the call returns; the result is a string
// of its own.
std::string UsageText(UsageId id, std::initializer_list<std::string_view> args)
{
    // The span looks straight at the braced list in the call and copies nothing. That list lives
    // until the end of the caller's full expression, which is long enough here, but the span must
    // not be kept beyond it. For an empty list the size is 0 and no element is read. The id is
    // used as an index without a range check, so it must be one of the ids that kUsage lists.
    return FormatPattern(kUsage[static_cast<std::size_t>(id)].text, std::span(args.begin(), args.size()));
}

// Returns one piece of the help, not the whole: whoever prints --help puts the pieces together in
// the order it wants. Unlike UsageText it fills nothing in, so markers such as {user rule file}
// are still in the text and have to be replaced before it is shown. Most pieces end in a line
// break of their own, but kUsage, "Usage: ", does not, so that a synopsis can follow on the same
// line.
std::string_view HelpWords(HelpId id)
{
    // The view covers the whole joined literal, line breaks included, and stays valid for the life
    // of the program. As with the other two tables, the id has to be one that kHelp lists, since
    // the index is not checked at run time.
    return kHelp[static_cast<std::size_t>(id)].text;
}

}  // namespace en

}  // namespace twnalo
