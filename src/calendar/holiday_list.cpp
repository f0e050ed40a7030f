#include "calendar/holiday_list.h"

namespace twnalo {

std::string BadHolidayLineMessage(std::int64_t line_number)
{
    return "祝日定義ファイル " + std::to_string(line_number) + " 行の祝日定義に誤りがありました。";
}

HolidayListing ListHolidays(const RuleFile& file, std::int32_t year, NameField names)
{
    HolidayListing listing;
    listing.year = year;
    const std::vector<RuleFile::Definition>& definitions = file.Definitions();
    std::vector<std::size_t> holding;  // the definitions of listing.holidays
    // Room for a year's usual holidays: growing one by one costs more than
    // evaluating the lines that are none.
    constexpr std::size_t kUsualHolidays = 32;
    listing.holidays.reserve(kUsualHolidays);
    holding.reserve(kUsualHolidays);
    // A day that does not exist ends the listing: nothing after it is read.
    for (std::size_t i = 0; i < definitions.size() && !listing.no_such_day; ++i) {
        // Most lines hold in a few years; a listing of every year of the
        // file pays for each line in each year.
        if (OutsideItsYears(definitions[i].def, year)) {
            continue;
        }
        const HolidayDefDiagnosis d = EvaluateHolidayDef(definitions[i].def, year);
        switch (d.verdict) {
        case HolidayDefVerdict::kHolds:
            listing.holidays.push_back({d.date, {}, definitions[i].line_number});
            holding.push_back(i);
            break;
        case HolidayDefVerdict::kMalformed:
            listing.malformed_lines.push_back(definitions[i].line_number);
            break;
        case HolidayDefVerdict::kNoSuchDay:
            listing.no_such_day = HolidayListing::NoSuchDay{definitions[i].line_number, kDateConvertErrorMessage};
            break;
        case HolidayDefVerdict::kNothing:
            break;
        }
    }
    file.ConvertNames(holding);
    for (std::size_t h = 0; h < holding.size(); ++h) {
        const std::string* english = names == NameField::kEnglish ? &file.EnglishName(holding[h]) : nullptr;
        listing.holidays[h].name = english != nullptr && !english->empty() ? *english : file.Name(holding[h]);
    }
    return listing;
}

}  // namespace twnalo
