#pragma once
// nalo's messages, in English and in Japanese: one table,
// message id -> both texts, read on every system. A run speaks one language,
// the user's (UserUiLanguage), never both. The Japanese texts are the
// window's own, byte for byte, with the file and the line added.
//
// A text holds {1}, {2}, ... where its arguments go. Every argument is
// put in as text output shows a name (ShownText): a path, an argument or a
// field of a file drives no terminal and breaks no line, and no message
// carries a line break of its own.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui_language.h"

namespace twnalo::cli {

enum class MessageId {
    // A rule file that cannot be read: {1} the path.
    kFileMissing,
    kFileDenied,
    kFileFolder,
    kFileNotRegular,
    kFileCannotOpen,
    kFileTooLarge,        // {2} the limit in bytes
    // What a listing met: {1} the path, {2} the line.
    kBadLine,
    kNoSuchDay,           // {3} year, {4} month (1-12), {5} day
    kNoSuchWeekday,       // {3} year, {4} month (1-12), {5} the day rule
    kNoSuchMonth,         // {3} the month field
    // One line after a listing whose file has findings: {1} the path.
    kDoubtfulReading,     // the answer may be wrong
    kFileHasFindings,     // cosmetic only
    // nalo check: a finding, after "path:line: ".
    kCheckMalformedFields,
    kCheckFirstYearRange,     // {1} the field
    kCheckLastYearRange,      // {1}
    kCheckMonthRange,         // {1}
    kCheckDayRange,           // {1}
    kCheckNoSuchDay,          // {1} the date, {2} the first year, {3} the years in all
    kCheckFirstAfterLast,     // {1} first year, {2} last year
    kCheckUnknownRule,        // {1} the rule
    kCheckUnknownRuleMeant,   // {1} the rule, {2} the rule meant
    kCheckEquinoxMonth,       // {1} the month
    kCheckNeverInRange,       // {1} first, {2} last of the range
    kCheckNeverFrom,          // {1}, {2}, {3} the line's first year
    kCheckNeverFromTo,        // {1}, {2}, {3} and {4} the line's years
    kCheckDuplicate,          // {1} date, {2} earlier line, {3} first year, {4} years in all
    kCheckNotANumber,         // {1} which field, {2} the field, {3} what it reads as
    kCheckTrailingText,       // {1} which field, {2} the field, {3} what it reads as
    kCheckNumberWraps,        // {1} which field, {2} the field, {3} what it reads as
    kCheckNegativeYear,       // {1} which field, {2} the field, {3} the year meant
    kCheckWeekdayRange,       // {1} the rule
    kCheckCommentAfterBlank,  // {1} the name, escaped
    kCheckEmptyName,
    kCheckBlankName,          // {1} the name, escaped
    kCheckControlInName,      // {1} the name, escaped
    kCheckBlankEnglishName,   // {1} the English name, escaped
    kCheckEnglishNotAscii,    // {1} the English name, escaped
    kCheckExtraFields,        // {1} what follows the sixth field, escaped
    kCheckUtf8InCp932,        // {1} the line as code page 932 reads it
    kCheckNotUtf8,            // the one line of a UTF-8 file that is not
    kCheckUtf16,
    kCheckCrOnly,
    kCheckNoDefinition,
    // Which field: {1} of the texts above.
    kFieldMonth,
    kFieldFirstYear,
    kFieldLastYear,
    kFieldDayRule,
    // The closing line of nalo check: {1} path, {2} lines, {3} first, {4} last year.
    kCheckSummaryClean,
    kCheckSummaryOne,
    kCheckSummaryMany,        // {5} the count
    kCheckYear,               // "1 year"
    kCheckYears,              // {1} the count
    // nalo's other messages on what it read, listed and wrote.
    kFileReadAlready,         // {1} the path
    kShippedRulesCover,       // {1} first, {2} last covered year
    kNoHolidayForIcs,         // {1} first, {2} last year
    kNoBreakForIcs,           // {1} the days, {2} first, {3} last year
    kBreaksCoveredYears,      // {1} first, {2} last covered year, {3} the year asked
    kClockGivesNoDate,
    kCannotWriteOutput,
    // compare: the official list, {1} its path.
    kOfficialCannotOpen,
    kOfficialTooLarge,        // {2} the limit in MiB
    kOfficialNoComma,         // {2} the line
    kOfficialNoName,          // {2}
    kOfficialNotADate,        // {2}, {3} the field
    kOfficialNoSuchDay,       // {2}, {3}
    kOfficialYearOutside,     // {2}, {3}, {4} first, {5} last covered year
    kOfficialNoDay,
    kOfficialDateAgain,       // {2} the line, {3} the date, {4} the line it was first on
    // annotate: its input, {1} the input's name (its path or "-" in a row's
    // message; its path or kStandardInput in one about the whole input).
    kStandardInput,
    kInputNoCopy,             // of a stream ("-" for standard input), {2} the folder
    kInputCopyDiskFull,       // {2} the folder
    kInputCannotOpen,
    kInputCannotRead,
    kInputNoColumnNamed,      // {2} the line, {3} the column's name
    kInputNoDate,             // {2}, {3} the field, shown, {4} first, {5} last covered year
    kInputNoColumn,           // {2}, {3} the column's number
    kInputMoreRowsWithoutDate,  // {2} how many
    kInputUnterminatedQuote,  // {2} the line where it opened
    kInputHeaderTaken,        // {2} the line, {3} the column's number, {4} the field, shown
    kInputColumnTwice,        // {2} the name, {3}, {4} the columns' numbers
    kInputAnswerOutside,      // {2} the line, {3} the added column, {4} the date, {5} first, {6} last covered year
    kNameOutsideCp932,        // {1} the rule file, {2} the line, {3} the name
    kCannotWriteFile,         // {1} the path
    kCannotWriteFileDiskFull, // {1}
    // A day outside the covered days: {1} the day or the step's text, {2}
    // the last or first covered day. A usage error ({1} the error) says so
    // in English before anything else; a step that leaves the covered days
    // is met later, in the run's language.
    kOutsideAfter,
    kOutsideBefore,
    kUsageError,
    // The step's texts.
    kStepOneWorkingDay,
    kStepWorkingDays,         // {1} how many
    kStepAfter,               // {1} working days, {2} the day
    kStepBefore,              // {1}, {2}
    kStepFirstWorkingDay,     // {1} the day
    kStepRolled,              // {1} the day, {2} the roll
    kStepRolledOn,            // {1}, {2}, {3} working days
    kStepRolledBack,          // {1}, {2}, {3}
};

// The text of id in language, its arguments put in.
std::string MessageText(MessageId id, UiLanguage language, std::initializer_list<std::string_view> args = {});

// The language of this run's messages: the user's, asked once.
UiLanguage MessageLanguage();

// MessageText in MessageLanguage().
std::string Message(MessageId id, std::initializer_list<std::string_view> args = {});

// The English name of month [1, 12]; its number in Japanese ("2 月").
std::string MonthText(unsigned month, UiLanguage language);

}  // namespace twnalo::cli
