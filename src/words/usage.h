#pragma once
// nalo's usage errors, in English alone: a usage error ends a run before any
// other message, and a run speaks one language. The table of options.cpp
// names these texts by id.

#include <initializer_list>
#include <string>
#include <string_view>

namespace twnalo::en {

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

}  // namespace twnalo::en
