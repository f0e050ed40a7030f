#pragma once
// Every text the two programs show the user, in one catalogue: the English
// texts in words_en.cpp, the Japanese in words_ja.cpp, put together with
// {fmt}. It needs nothing but the standard library and fmt, so that every
// part of the program can word what it has to say here.
//
// nalo speaks the user's language, or that of --lang (MessageId,
// MessageText); the window speaks Japanese only, and the texts that have
// one language alone (why's English rules and reasons beside the window's
// Japanese ones, compare's rows) are functions of the language they have.
// nalo's usage errors and --help are English alone (en::UsageId,
// en::HelpId): a usage error ends a run before it speaks any other word.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui_language.h"

namespace twnalo {

// The eras of the Japanese calendar (元号) from 明治, and a year of one,
// 1 for its first (元年); calendar/japanese_era.h tells which a year has.
enum class JapaneseEra { kMeiji, kTaisho, kShowa, kHeisei, kReiwa };
struct EraYear {
    JapaneseEra era;
    std::int32_t year;  // [1, ...]
    friend bool operator==(const EraYear&, const EraYear&) = default;
};

// The title both programs set at start; every message box carries it.
inline constexpr char kApplicationTitle[] = "Tarnwick/Holiday Ver.1.0";

// edtYear's text until udYear first shows its position.
inline constexpr char kLayoutYearText[] = "2001";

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

// The English name of month [1, 12] ("February"); its number in Japanese
// ("2 月"); the number alone for any other month.
std::string MonthText(unsigned month, UiLanguage language);

// A weekday's name in full: "Saturday", "土曜日".
std::string_view WeekdayName(std::chrono::weekday day, UiLanguage language);

// The English name of a month [1, 12]: "January" ... "December".
std::string_view EnglishMonthName(unsigned month);

// The English name of a weekday, "Sunday" ... "Saturday": nalo's own texts
// name a weekday in full.
std::string_view EnglishWeekdayName(std::chrono::weekday day);

// nalo's words that have English alone: the pieces of why's rules and
// reasons (in Japanese they are the window's, ja:: below; words/reasons puts
// either together), compare's rows.
namespace en {

// The day of a rule: "22 September", "the second Monday of January", "the
// vernal equinox day by the equinox formula" (month 3, else "autumnal"), or
// a day rule that is none of those, "the day rule 'w9d1' in September".
std::string FixedDayRule(unsigned month, unsigned day);
std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday);
std::string EquinoxRule(unsigned month);
std::string OtherDayRule(unsigned month, std::string_view rule_field);

// The years of a rule after its day: ", in 2026 only", ", every year from
// 2000", ", every year from 1966 to 1999".
std::string RuleYearsOnly(std::int32_t year);
std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year);

// "in place of 憲法記念日 (2026-05-03, a Sunday)"
std::string SubstituteReason(std::string_view holiday, std::string_view day);

// "a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)"
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day);

// compare's rows: "missing 2026-05-06 振替休日 (in the official list, not in
// Nalo_ja.csv)", "extra   <day> <names> (Nalo_ja.csv:<lines>, not in the
// official list)", "name    <day> <ours> here, <theirs> there".
std::string MissingRow(std::string_view day, std::string_view names, std::string_view file);
std::string ExtraRow(std::string_view day, std::string_view names, std::string_view file,
                     std::string_view line_numbers);
std::string OtherNameRow(std::string_view day, std::string_view ours, std::string_view theirs);

// compare's last line: "<path>: 1955 to 2027, 1234 days: 0 missing, 0
// extra, 1 name differs".
std::string ComparisonSummary(std::string_view path, int first_year, int last_year, std::size_t days, int missing,
                              int extra, int other_names);

}  // namespace en

// What the Win32 window reports when the system will not make it.
extern const char kCannotRegisterWindowClassText[];
extern const char kCannotCreateWindowText[];
extern const char kCannotCreateControlsText[];

// The window's texts, in Japanese.

extern const char kDateColumnText[];     // lvHoliday's first column
extern const char kHolidayColumnText[];  // and its second
extern const char kEraText[];            // StaticText1
// Label1; the ampersand makes Y its access key.
extern const char kYearLabelText[];
// The row menu's items after the reason's lines: the copies, each named for
// what it copies. A tab starts the shortcut that both toolkits' menus show
// at the right.
extern const char kCopyReasonItemText[];
extern const char kCopyRowItemText[];
extern const char kCopyAllRowsItemText[];
extern const char kCopyWorkdaysItemText[];
// The saves: the year shown, and every covered year ({0} first, {1} last).
extern const char kSaveYearItemText[];
std::string SaveCoveredYearsItemText(std::int32_t first, std::int32_t last);

// The calendar page of the year shown, opened in the browser to print.
extern const char kPrintCalendarItemText[];
// The page could not be written into folder, the temporary folder.
std::string CannotWriteCalendarPageMessage(std::string_view folder);
// The desktop would not open the page written at path.
std::string CannotOpenCalendarPageMessage(std::string_view path);

// The save dialog's title, and its file types, Excel's CSV (UTF-8 with a byte-order mark)
// first, then code page 932's, as Excel names the two.
extern const char kSaveDialogTitleText[];
extern const char kSaveCsvUtf8TypeText[];
extern const char kSaveCsvCp932TypeText[];
extern const char kSaveIcsTypeText[];
extern const char kSaveJsonTypeText[];

// "<path> に保存できません。<reason>": a save that failed, the old file left
// as it was; the reasons below.
std::string CannotSaveFileMessage(std::string_view path, std::string_view reason);
extern const char kSaveDiskFullReason[];
extern const char kSaveFolderCannotBeWrittenReason[];
extern const char kSaveFileCannotBeWrittenReason[];
extern const char kSaveWriteFailedReason[];
// line, a line of the file as it would be, holds a character code page 932 lacks.
std::string SaveOutsideCp932Reason(std::string_view line);
// The file chosen is the rule file at rule_path that the window lists from.
std::string SaveOverRuleFileReason(std::string_view rule_path);
// The file at path, whose name the save gave its type's extension, exists:
// replace it? The buttons: replace, and kCancelButtonText (below).
std::string ReplaceExistingFileQuestion(std::string_view path);
extern const char kReplaceButtonText[];
// A file larger than max_bytes, which is no settings file of ours.
std::string TooLargeSettingsReason(std::size_t max_bytes);

// The working days' table that 稼働日数をコピー copies: its head ("2026年",
// days off, working days), its months ("1月") and its last line.
std::string WorkdaysYearText(std::int32_t year);
std::string WorkdaysMonthText(unsigned month);
extern const char kWorkdaysDaysOffText[];
extern const char kWorkdaysWorkingText[];
extern const char kWorkdaysTotalText[];

// "<path> に書き込めません。<reason>": the settings file cannot be written;
// the reasons are the saves' (above).
std::string CannotWriteSettingsMessage(std::string_view path, std::string_view reason);
// A close that could not save the settings: the failure's message, then the
// question, and the two buttons of its box, the window kept open the default.
std::string CloseWithoutSavingQuestion(std::string_view message);
extern const char kCloseWithoutSavingButtonText[];
extern const char kCancelButtonText[];
// The settings file at path, larger than max_bytes, was not read at start.
std::string SettingsNotReadMessage(std::string_view path, std::size_t max_bytes);

// The message of the date encoder's EConvertError.
extern const char kDateConvertErrorMessage[];

// Shown when the rule file cannot be opened, whatever the reason.
extern const char kMissingHolidayFileMessage[];

// Shown for a rule file larger than max_bytes, which is not read.
std::string TooLargeHolidayFileMessage(std::size_t max_bytes);

// "祝日定義ファイル <line_number> 行の祝日定義に誤りがありました。"
std::string BadHolidayLineMessage(std::int64_t line_number);

// The Japanese name of a weekday: "日曜日" ... "土曜日".
std::string_view JapaneseWeekdayName(std::chrono::weekday day);

// The pieces of a holiday's explanation in Japanese, as the window shows it
// when the pointer rests on the holiday's row, and as nalo why says it in
// Japanese; words/reasons puts them together (HolidayReasonTextJa).
namespace ja {

// "<file_name> <line_number> 行: <line>"
std::string ReasonRuleLine(std::string_view file_name, std::int64_t line_number, std::string_view line);

// A day, "9月21日", with its year in front ("2025年9月21日") when given.
std::string DayText(std::optional<int> year, unsigned month, unsigned day);

// The day of a rule: "9月22日", "1月の第2月曜日", "春分日 (計算式による)"
// (month 3, else the autumnal "秋分日"), or a day rule that is none of
// those, "9月、日の規則 w9d1".
std::string FixedDayRule(unsigned month, unsigned day);
std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday);
std::string_view EquinoxRule(unsigned month);
std::string OtherDayRule(unsigned month, std::string_view rule_field);

// The years of a rule after its day: "、2026年のみ", "、2000年から毎年",
// "、1966年から1999年まで毎年".
std::string RuleYearsOnly(std::int32_t year);
std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year);

// "憲法記念日 (5月3日 日曜日) の振替休日", the day as DayText gives it.
std::string SubstituteReason(std::string_view holiday, std::string_view day, std::chrono::weekday weekday,
                             std::string_view substitute_name);

// "敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日"
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day);

// The year's calendar page to print (calendar_page/).

// "2026年（令和8年） 日本の祝日", "1989年（昭和64年・平成元年） 日本の祝日":
// the year with its eras (calendar/japanese_era.h), none left out.
std::string CalendarPageTitle(std::int32_t year, std::span<const EraYear> eras);

// "1月"
std::string CalendarMonthTitle(unsigned month);

// "休日 10日": a month's days off.
std::string CalendarMonthDaysOff(std::int64_t days);

// "年間の休日 118日（土曜・日曜と祝日）": the year's, with what counts.
std::string CalendarYearDaysOff(std::int64_t days);

// "1/12": a holiday's date in the list beside its month.
std::string CalendarShortDate(unsigned month, unsigned day);

// A weekday's head of a month's table: "日" ... "土".
std::string_view CalendarWeekdayHead(std::chrono::weekday day);

}  // namespace ja

// nalo's command line, in English alone: a usage error ends a run before any
// other message, and a run speaks one language. The table of options.cpp
// names these texts by id.
namespace en {

// The usage errors and the words they are made of, {0}, {1}, ... where the
// arguments go.
enum class UsageId {
    // What an option's value is, as "{0} needs {1}" names it.
    kValueYear,
    kValueDate,
    kValueFormat,
    kValueLanguage,
    kValueEncoding,
    kValuePath,
    kValueRoll,
    kValueWeekend,
    kValueMinDays,
    kValueColumn,
    kValueColumns,
    // The walk over the arguments: {0} an option or a command.
    kUnknownOption,
    kNeeds,                   // {1} what it needs
    kGivenTwice,
    kOneCommandOnly,          // {0} the first command, {1} the second
    kOfOption,                // {1} the error in its value
    kItemGivenTwice,          // {1} the item of the option's comma list
    // An option that its command does not take: {0} the option.
    kGoesWithAnnotateOnly,
    kGoesWithAnnotateAndCalendarOnly,
    kGoesWithWorkdayAndAnnotateOnly,
    kGoesWithWeekendCommandsOnly,
    kGoesWithBreaksOnly,
    kIsForCompare,
    // Or as the command words it: {0} the command, {1} the option.
    kTakesNo,
    kTakesNoRange,
    kCheckTakesNothingBut,
    kCompareTakesNothingBut,
    kWhyTakesNoDate,
    kWorkdayTakesNoRange,
    kAnnotateTakesNoEncoding,
    kCalendarTakesNoEncoding,
    kWritesTextOrJson,        // {0} the command
    kWritesTextOrJsonOnly,    // {0}
    // What a command makes of its words.
    kOneYearOnly,             // {0} the word too many
    kYearOrRange,
    kInvertedRange,           // {0} --from's, {1} --to's year or day
    kBreaksCoveredYears,      // {0} first, {1} last covered year, {2} the year
    kTakesOneFile,            // {0} the command, {1} the word too many
    kColumnNamedWithoutHeader,  // {0} the column
    kRollWithoutRolledColumn,
    kCompareNeedsList,
    kWorkdaysTakesNoWord,     // {0} the word
    kWorkdaysNeedsRange,
    kWorkdayNeedsDay,
    kWorkdayTakesTwoWords,    // {0} the word too many
    kCalendarYearOutside,     // {0} first, {1} last covered year, {2} the year
    kPageFormatsGoWithCalendarOnly,
    kCalendarWritesPages,
    // A value that does not read: {0} its text.
    kNotAYear,
    kYearOutOfRange,          // {0} first, {1} last listed year, {2} the text
    kNotADate,
    kNoSuchDate,
    kUnknownFormat,
    kUnknownEncoding,
    kUnknownLanguage,
    kNotMinDays,              // {0} the most days, {1} the text
    kNotAColumn,
    kNotAnAddedColumn,
    kNotAStep,
    kStepOutOfRange,
    kNotAWeekendDay,
    kUnknownRoll,
    kCount,  // not a text: how many there are
};

// The text of id, its arguments put in as they are.
std::string UsageText(UsageId id, std::initializer_list<std::string_view> args = {});

// The pieces of --help, as they are: no pattern, though a piece may name
// what differs between systems ("{user rule file}") or between output
// encodings ("{range dash}"), which nalo puts in.
enum class HelpId {
    kUsage,            // "Usage: ", before the synopsis
    // The synopsis: its lines of each command, then the last line.
    kListingSynopsis,
    kCheckSynopsis,
    kWhySynopsis,
    kCompareSynopsis,
    kWorkdaysSynopsis,
    kWorkdaySynopsis,
    kBreaksSynopsis,
    kAnnotateSynopsis,
    kCalendarSynopsis,
    kHelpSynopsis,
    kIntro,  // after the synopsis
    // The paragraphs of the commands and options.
    kListing,
    kFrom,
    kDate,
    kFormat,
    kEncoding,
    kFile,
    kAlso,
    kCheck,
    kWhy,
    kCompare,
    kNames,
    kWorkdays,
    kWorkday,
    kRoll,
    kWeekend,
    kBreaks,
    kMin,
    kAnnotate,
    kColumn,
    kAdd,
    kHeader,
    kOutput,
    kStrict,
    kCalendar,
    kClosing,  // --help, --version, --, then the examples and the notes
    kLang,     // --lang's paragraph
    kCount,    // not a text: how many there are
};

std::string_view HelpWords(HelpId id);

}  // namespace en

}  // namespace twnalo
