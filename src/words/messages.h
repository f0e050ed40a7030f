#pragma once
// nalo's texts in both languages, by id, and the C library's errors: a run
// speaks the user's language, or that of --lang, and the library that of
// its caller's flags. The English texts are in messages_en.cpp, the
// Japanese in messages_ja.cpp.

#include <span>
#include <string>
#include <string_view>

#include "platform/ui_language.h"

namespace twnalo {

// nalo's texts that it has in both languages, by id: its messages, and the
// words that go with the names of a listing (breaks, annotate). The texts
// of both languages take the same arguments; a text holds {0}, {1}, ...
// where its arguments go.
enum class MessageId {
    // A rule file that cannot be read: {0} the path.
    kFileMissing,
    kFileDenied,
    kFileFolder,
    kFileNotRegular,
    kFileCannotOpen,
    kFileTooLarge,        // {1} the limit in bytes
    // What a listing met: {0} the path, {1} the line.
    kBadLine,
    kNoSuchDay,           // {2} year, {3} month (1-12), {4} day
    kNoSuchWeekday,       // {2} year, {3} month (1-12), {4} the day rule
    kNoSuchMonth,         // {2} the month field
    // One line after a listing whose file has findings: {0} the path.
    kDoubtfulReading,     // the answer may be wrong
    kFileHasFindings,     // cosmetic only
    // nalo check: a finding, after "path:line: ".
    kCheckMalformedFields,
    kCheckMarkBeforeComment,
    kCheckFirstYearRange,     // {0} the field
    kCheckLastYearRange,      // {0}
    kCheckMonthRange,         // {0}
    kCheckDayRange,           // {0}
    kCheckNoSuchDay,          // {0} the date, {1} the first year, {2} the years in all
    kCheckFirstAfterLast,     // {0} first year, {1} last year
    kCheckUnknownRule,        // {0} the rule
    kCheckUnknownRuleMeant,   // {0} the rule, {1} the rule meant
    kCheckEquinoxMonth,       // {0} the month
    kCheckNeverInRange,       // {0} first, {1} last of the range
    kCheckNeverFrom,          // {0}, {1}, {2} the line's first year
    kCheckNeverFromTo,        // {0}, {1}, {2} and {3} the line's years
    kCheckDuplicate,          // {0} date, {1} earlier line, {2} first year, {3} years in all
    kCheckNotANumber,         // {0} which field, {1} the field, {2} what it reads as
    kCheckTrailingText,       // {0} which field, {1} the field, {2} what it reads as
    kCheckNumberWraps,        // {0} which field, {1} the field, {2} what it reads as
    kCheckNegativeYear,       // {0} which field, {1} the field, {2} the year meant
    kCheckWeekdayRange,       // {0} the rule
    kCheckCommentAfterBlank,  // {0} the name, escaped
    kCheckEmptyName,
    kCheckBlankName,          // {0} the name, escaped
    kCheckControlInName,      // {0} the name, escaped
    kCheckByteOrderMarkInName,  // {0} the name without the mark
    kCheckBlankEnglishName,   // {0} the English name, escaped
    kCheckEnglishNotAscii,    // {0} the English name, escaped
    kCheckExtraFields,        // {0} what follows the sixth field, escaped
    kCheckUtf8InCp932,        // {0} the line as code page 932 reads it
    kCheckNotUtf8,            // the one line of a UTF-8 file that is not
    kCheckUtf16,
    kCheckCrOnly,
    kCheckNoDefinition,
    // Which field: {0} of the texts above.
    kFieldMonth,
    kFieldFirstYear,
    kFieldLastYear,
    kFieldDayRule,
    // The closing line of nalo check: {0} path, {1} lines, {2} first, {3} last year.
    kCheckSummaryClean,
    kCheckSummaryOne,
    kCheckSummaryMany,        // {4} the count
    kCheckYear,               // "1 year"
    kCheckYears,              // {0} the count
    // nalo's other messages on what it read, listed and wrote.
    kFileReadAlready,         // {0} the path
    kRulesCoverBefore,        // {0} the rule file, {1} first, {2} last year it says it covers
    kRulesCoverAfter,         // {0}, {1}, {2}
    kNoHolidayForIcs,         // {0} first, {1} last year
    kNoBreakForIcs,           // {0} the days, {1} first, {2} last year
    kBreaksCoveredYears,      // {0} first, {1} last covered year, {2} the year asked
    kClockGivesNoDate,
    kCannotWriteOutput,
    // compare: the official list, {0} its path.
    kOfficialCannotOpen,
    kOfficialTooLarge,        // {1} the limit in MiB
    kOfficialNoComma,         // {1} the line
    kOfficialNoName,          // {1}
    kOfficialNotADate,        // {1}, {2} the field
    kOfficialNoSuchDay,       // {1}, {2}
    kOfficialYearOutside,     // {1}, {2}, {3} first, {4} last covered year
    kOfficialNoDay,
    kOfficialDateAgain,       // {1} the line, {2} the date, {3} the line it was first on
    // annotate: its input, {0} the input's name (its path or "-" in a row's
    // message; its path or kStandardInput in one about the whole input).
    kStandardInput,
    kInputNoCopy,             // of a stream ("-" for standard input), {1} the folder
    kInputCopyDiskFull,       // {1} the folder
    kInputCannotOpen,
    kInputMissing,
    kInputDenied,
    kInputFolder,
    kInputCannotRead,
    // An input in no one encoding, {1} the line that shows it.
    kInputUtf16,
    kInputUtf8Breaks,         // UTF-8 before the line
    kInputCp932Breaks,        // code page 932 before the line
    kInputNoEncoding,         // neither, from the line on
    kInputNoColumnNamed,      // {1} the line, {2} the column's name
    kInputNoDate,             // {1}, {2} the field, shown, {3} first, {4} last covered year
    kInputNoSuchDay,          // {1}, {2} the field, a date's form of a day that does not exist
    kInputNoColumn,           // {1}, {2} the column's number
    kInputMoreRowsWithoutDate,  // {1} how many
    kInputUnterminatedQuote,  // {1} the line where it opened
    kInputHeaderTaken,        // {1} the line, {2} the column's number, {3} the field, shown
    kInputColumnTwice,        // {1} the name, {2}, {3} the columns' numbers
    kInputAnswerOutside,      // {1} the line, {2} the added column, {3} the date, {4} first, {5} last covered year
    kNameOutsideCp932,        // {0} the rule file, {1} the line, {2} the name
    kNameOutsideOutputCp932,  // {0} the rule file, {1} the line, {2} the name
    kTextOutsideOutputCp932,  // {0} the line of output, shown
    kCannotWriteFile,         // {0} the path
    kCannotWriteFileDiskFull, // {0}
    kCannotWriteFileTooLarge, // {0}
    kCannotWriteFileFolder,   // {0}
    kCannotWriteFileDevice,   // {0}
    kCannotWriteFileReadOnly, // {0}
    kCannotWriteFileNoFolder, // {0}
    kCannotWriteFolderReadOnly,  // {0}
    // A day outside the covered days: {0} the day or the step's text, {1}
    // the last or first covered day. A usage error ({0} the error) says so
    // in English before anything else; a step that leaves the covered days
    // is met later, in the run's language, and is no fault of usage.
    kOutsideAfter,
    kOutsideBefore,
    kUsageError,
    // The step's texts.
    kStepOneWorkingDay,
    kStepWorkingDays,         // {0} how many
    kStepAfter,               // {0} working days, {1} the day
    kStepBefore,              // {0}, {1}
    kStepFirstWorkingDay,     // {0} the day
    kStepRolled,              // {0} the day, {1} the roll
    kStepRolledOn,            // {0}, {1}, {2} working days
    kStepRolledBack,          // {0}, {1}, {2}
    // An error nothing above words: {0} its own text.
    kFailed,
    // breaks: a break's length, {0} its days; "or more" for a break cut
    // by an end of the covered days.
    kBreakDay,
    kBreakDays,
    kBreakDayOrMore,
    kBreakDaysOrMore,
    // An iCalendar event's title, {0} the days.
    kBreakDaysOff,
    kBreakDaysOffOrMore,
    // Its description, {0} the first or last covered day; both sentences
    // joined, {0} the first and {1} the second.
    kBreakMayHaveBegun,
    kBreakMayGoOn,
    kBreakMayHaveBegunAndGoOn,
    // annotate: the names of the columns it adds.
    kColumnHoliday,
    kColumnWorkday,
    kColumnNextWorkday,
    kColumnPreviousWorkday,
    kColumnRolled,
    // The text answers: why on a day without a holiday, {0} the day; the
    // next holiday, {0} its day and {1} its name, or none by year {0}.
    kWhyNoHoliday,
    kWhyNextHoliday,
    kWhyNoNextHolidayBy,
    // workday on a working day.
    kWorkingDay,
    // The C library's errors (src/library/), of the arguments a program
    // passed: {0} the argument's name, {1} its index, {2} its value.
    kLibraryNull,             // {0}
    kLibraryUnknownFlags,     // {0} the flags
    kLibraryUnknownRoll,      // {0} the roll
    kLibraryBadWeekmask,      // {0} the weekmask, in hexadecimal
    kLibraryDayOutside,       // {0}, {1}, {2}, {3} first, {4} last covered day
    kLibraryOneDayOutside,    // {0} the argument's name, {1} its value, {2} first, {3} last covered day
    kLibraryYearOutside,      // {0}, {1} the year, {2} first, {3} last covered year
    kLibraryYearsReversed,    // {0} first, {1} last year
    kLibraryNoWorkingDay,     // {0}, {1}, {2} the day
    kLibraryAnswerOutside,    // {0} the index, {1} the day, {2} the offset, {3} first, {4} last covered day
    kLibraryTooFewHolidays,   // {0} the capacity, {1} the holidays there are
    kLibraryBufferTooSmall,   // {0} the size, {1} the size needed
    kLibraryOutOfMemory,
    kCount,  // not a message: how many there are
};

// The text of id in language, its arguments put in as they are; an argument
// not given is empty.
std::string MessageText(MessageId id, UiLanguage language, std::span<const std::string_view> args);

}  // namespace twnalo
