#include "calendar/holiday_list.h"

namespace twnalo {

HolidayListing ListHolidays(const RuleFile& file, std::int32_t year, NameField names)
{
    HolidayListing listing;
    listing.year = year;
    // Most lines of a real file hold in a year; a file of bad lines has an
    // entry for each, which growing by doubling would move again and again.
    listing.entries.reserve(file.Definitions().size());
    // A day that does not exist ends the listing: nothing after it is read.
    for (const RuleFile::Definition& d : file.Definitions()) {
        if (d.def.outside_years(year)) {
            continue;  // nothing, and cheaper to tell than to evaluate
        }
        const HolidayDefDiagnosis diagnosis = EvaluateHolidayDef(d.def, year);
        switch (diagnosis.verdict) {
        case HolidayDefVerdict::kHolds: {
            listing.entries.emplace_back(
                ListedHoliday{diagnosis.date, file.Utf8(HolidayName(d.def, names)), d.line_number});
            break;
        }
        case HolidayDefVerdict::kMalformed:
            listing.entries.emplace_back(BadHolidayLine{d.line_number});
            break;
        case HolidayDefVerdict::kNoSuchDay:
            listing.no_such_day =
                HolidayListing::NoSuchDay{d.line_number, diagnosis.year, diagnosis.month, diagnosis.day};
            return listing;
        case HolidayDefVerdict::kNothing:
            break;
        }
    }
    return listing;
}

std::vector<ListedHoliday> HolidaysOn(const HolidayListing& listing, const std::chrono::year_month_day& date)
{
    std::vector<ListedHoliday> on_day;
    for (const ListedHoliday& h : listing.holidays()) {
        if (h.date == date) {
            on_day.push_back(h);
        }
    }
    return on_day;
}

}  // namespace twnalo
