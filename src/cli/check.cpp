#include "cli/check.h"

#include "calendar/iso_date.h"

namespace twnalo::cli {
namespace {

using Kind = RuleFinding::Kind;

// A field of the file, shown as UTF-8 as the file's names are.
std::string quoted(const RuleFile& file, std::string_view field)
{
    // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string for
    // an overlapping copy (a false -Wrestrict).
    std::string s = "'";
    s += file.Utf8(field);
    s += '\'';
    return s;
}

std::string years_text(int count)
{
    return count == 1 ? "1 year" : std::to_string(count) + " years";
}

std::string malformed_text(const RuleFile& file, const RuleFinding& f)
{
    switch (f.cause) {
    case HolidayDefCause::kFewerThanFiveFields:
        return "fewer than five fields (name,month,day rule,first year,last year)";
    case HolidayDefCause::kFirstYearOutOfRange:
        return "first year out of range: " + quoted(file, f.field);
    case HolidayDefCause::kLastYearOutOfRange:
        return "last year out of range: " + quoted(file, f.field);
    case HolidayDefCause::kMonthOutOfRange:
        return "month out of range: " + quoted(file, f.field);
    case HolidayDefCause::kDayOutOfRange:
        return "day out of range: " + quoted(file, f.field);
    default:
        return "malformed";
    }
}

std::string outside_range_text(const RuleFinding& f, std::int32_t first_year, std::int32_t last_year)
{
    const std::string range = std::to_string(first_year) + " to " + std::to_string(last_year);
    if (!f.first_year) {
        return "never holds in " + range;  // no year was evaluated
    }
    std::string years = "first year " + std::to_string(*f.first_year);
    if (f.last_year) {
        years += ", last year " + std::to_string(*f.last_year);
    }
    return "never holds in " + range + " (" + years + ")";
}

}  // namespace

std::string FindingText(const RuleFile& file, const RuleFinding& f, std::int32_t first_year, std::int32_t last_year)
{
    switch (f.kind) {
    case Kind::kMalformed:
        return malformed_text(file, f);
    case Kind::kNoSuchDay:
        return "asks for " + IsoDateText(f.year, f.month, f.day) + ", a day that does not exist, first in " +
               std::to_string(f.year) + " (" + years_text(f.years) + " in all)";
    case Kind::kFirstAfterLast:
        return "never holds: first year " + std::to_string(f.first_year.value_or(0)) + " is after last year " +
               std::to_string(f.last_year.value_or(0));
    case Kind::kUnknownDayRule:
        return "never holds: the day rule " + quoted(file, f.field) + " is none of d<day>, w<n>d<weekday> and eqx";
    case Kind::kEquinoxMonth:
        return "never holds: eqx needs month 3 or 9, not " + quoted(file, f.field);
    case Kind::kOutsideRange:
        return outside_range_text(f, first_year, last_year);
    case Kind::kDuplicate:
        return "gives " + IsoDateText(f.year, f.month, f.day) + " as line " + std::to_string(f.earlier_line) +
               " does, first in " + std::to_string(f.year) + " (" + years_text(f.years) + " in all)";
    }
    return "";
}

std::string CheckReport(const std::string& path, const RuleFile& file, const std::vector<RuleFinding>& findings,
                        std::int32_t first_year, std::int32_t last_year)
{
    std::string report;
    for (const RuleFinding& f : findings) {
        report += path + ':' + std::to_string(f.line_number) + ": " + FindingText(file, f, first_year, last_year) +
                  '\n';
    }
    const std::size_t definitions = file.Definitions().size();
    report += path + ": " + std::to_string(definitions) + " definition lines, " + std::to_string(first_year) +
              " to " + std::to_string(last_year) + ": ";
    if (findings.empty()) {
        report += "no problems\n";
    } else {
        report += findings.size() == 1 ? "1 problem\n" : std::to_string(findings.size()) + " problems\n";
    }
    return report;
}

}  // namespace twnalo::cli
