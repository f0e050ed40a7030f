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
    Pattern{MessageId::kShippedRulesCover, "nalo: the shipped rules cover {0} to {1} (no substitute day, for one, after them): a listing outside those "
          "years may lack holidays"},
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
    Pattern{MessageId::kInputCannotRead, "nalo: cannot read {0}"},
    Pattern{MessageId::kInputNoColumnNamed, "{0}:{1}: the header has no column '{2}'"},
    Pattern{MessageId::kInputNoDate, "{0}:{1}: no date from {3} to {4}: '{2}'"},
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
};
static_assert(InOrder(kEnglish), "kEnglish lists every MessageId in order");

constexpr std::array<std::string_view, 12> kEnglishMonthNames = {"January", "February", "March",     "April",
                                                                 "May",     "June",     "July",      "August",
                                                                 "September", "October", "November", "December"};

// By c_encoding: [0] = Sunday ... [6] = Saturday.
constexpr std::array<std::string_view, 7> kEnglishWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};

constexpr std::array<std::string_view, 5> kOrdinals = {"first", "second", "third", "fourth", "fifth"};

}  // namespace

std::string_view EnglishPattern(MessageId id)
{
    return kEnglish[static_cast<std::size_t>(id)].text;
}

namespace en {

std::string FixedDayRule(unsigned month, unsigned day)
{
    return fmt::format("{} {}", day, EnglishMonthName(month));
}

std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday)
{
    return fmt::format("the {} {} of {}", kOrdinals[static_cast<std::size_t>(nth - 1) % kOrdinals.size()],
                       EnglishWeekdayName(weekday), EnglishMonthName(month));
}

std::string EquinoxRule(unsigned month)
{
    return fmt::format("the {} equinox day by the equinox formula", month == 3 ? "vernal" : "autumnal");
}

std::string OtherDayRule(unsigned month, std::string_view rule_field)
{
    return fmt::format("the day rule '{}' in {}", rule_field, EnglishMonthName(month));
}

std::string RuleYearsOnly(std::int32_t year)
{
    return fmt::format(", in {} only", year);
}

std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year)
{
    return last_year ? fmt::format(", every year from {} to {}", first_year, *last_year)
                     : fmt::format(", every year from {}", first_year);
}

std::string SubstituteReason(std::string_view holiday, std::string_view day)
{
    return fmt::format("in place of {} ({}, a Sunday)", holiday, day);
}

std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day)
{
    return fmt::format("a day between two holidays: {} ({}) and {} ({})", before, before_day, after, after_day);
}

std::string MissingRow(std::string_view day, std::string_view names, std::string_view file)
{
    return fmt::format("missing {} {} (in the official list, not in {})", day, names, file);
}

std::string ExtraRow(std::string_view day, std::string_view names, std::string_view file,
                     std::string_view line_numbers)
{
    return fmt::format("extra   {} {} ({}:{}, not in the official list)", day, names, file, line_numbers);
}

std::string OtherNameRow(std::string_view day, std::string_view ours, std::string_view theirs)
{
    return fmt::format("name    {} {} here, {} there", day, ours, theirs);
}

std::string ComparisonSummary(std::string_view path, int first_year, int last_year, std::size_t days, int missing,
                              int extra, int other_names)
{
    return fmt::format("{}: {} to {}, {} {}: {} missing, {} extra, {} {}", path, first_year, last_year, days,
                       days == 1 ? "day" : "days", missing, extra, other_names,
                       other_names == 1 ? "name differs" : "names differ");
}

}  // namespace en

std::string AssertionFailedText(std::string_view expression, std::string_view source, int line)
{
    return fmt::format("Assertion failed: {}, file {}, line {}", expression, source, line);
}

const char kAbnormalTerminationText[] = "Abnormal program termination";

const char kCannotRegisterWindowClassText[] = "cannot register the window class";
const char kCannotCreateWindowText[] = "cannot create the window";
const char kCannotCreateControlsText[] = "cannot create the window's controls";

std::string_view EnglishMonthName(unsigned month)
{
    return kEnglishMonthNames[(month - 1) % kEnglishMonthNames.size()];
}

std::string_view EnglishWeekdayName(std::chrono::weekday day)
{
    return kEnglishWeekdayNames[day.c_encoding() % kEnglishWeekdayNames.size()];
}

std::string_view EnglishWeekdayAbbreviation(std::chrono::weekday day)
{
    return EnglishWeekdayName(day).substr(0, 3);
}

}  // namespace twnalo
