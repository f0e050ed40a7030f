#pragma once
// One line of the holiday definition file, evaluated for one year.
//
// A line is "name,month,dayrule,firstyear,lastyear" (further fields ignored),
// cut at every comma byte with no quoting or trimming. The day rule is
// "d<day>", "w<n>d<weekday>" (n-th weekday, 1 = Sunday) or "eqx" (the
// equinox, for months 3 and 9); any other rule yields nothing.

#include <cstdint>
#include <string>

#include "platform/date.h"

namespace twnalo {

// Result codes of EvalHolidayDef.
inline constexpr int kHolidayDefHolds = 1;      // name and date set
inline constexpr int kHolidayDefNothing = 0;    // the line names no day this year
inline constexpr int kHolidayDefMalformed = -1; // the line is a bad definition

// Evaluates rstrHolidayDef (non-empty; asserted) for year. Returns 1 with
// name and date set, 0 when the line holds no day this year, -1 when it is
// malformed. Throws EConvertError when a line that holds this year names a
// day that does not exist; date is then left as it was.
int EvalHolidayDef(std::int32_t year, const std::string& rstrHolidayDef, std::string& name, TDateTime& date);

}  // namespace twnalo
