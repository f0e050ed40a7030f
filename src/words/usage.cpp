/*
 * Holds the words of nalo's usage errors in one table and fills in their arguments. UsageText uses
 * an id as an index, takes the pattern found there and has FormatPattern put the arguments in.
 * Nothing is searched for, so the table must keep the order of UsageId, which a check at compile
 * time enforces. Some texts are made to go inside others: kValueDate's "a date (YYYY-MM-DD)",
 * given as {1} of kNeeds with "--date" as {0}, makes "--date needs a date (YYYY-MM-DD)". The table
 * is constant, and a call changes no shared state.
 */
#include "words/usage.h"

#include <array>
#include <cstddef>
#include <span>

#include "words/patterns.h"

namespace twnalo::en {
namespace {

using UsagePattern = IdText<UsageId>;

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
// The array takes its size from its entries, so a table with one left out would still compile but
// for this check. It fails where an id differs from its index: without kUnknownOption's entry,
// index 11 would hold kNeeds, whose value is 12. An entry missing at the very end gets through
// that loop but leaves the size one below kCount. A new text needs its id before kCount and its
// entry at the same place here. Only ids are compared; the numbers in a pattern must be matched by
// hand to the arguments its callers pass.
static_assert(InOrder(kUsage), "kUsage lists every UsageId in order");

}  // namespace

// id must be that of a text: kCount is one past the last index, and the lookup does not test for
// it. Arguments go by position, the first to {0}, so kInvertedRange takes the value of --from and
// then that of --to. One left out shows as nothing: kNotADate without its argument reads "not a
// date (YYYY-MM-DD): ''".
std::string UsageText(UsageId id, std::initializer_list<std::string_view> args)
{
    // The span only views the list's array, which lasts until the caller's full expression ends.
    // The result is a string of its own, so the arguments may go away after that. The default
    // empty list makes a span of size 0, which suits the texts without a placeholder.
    return FormatPattern(kUsage[static_cast<std::size_t>(id)].text, std::span(args.begin(), args.size()));
}

}  // namespace twnalo::en
