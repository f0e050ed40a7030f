#include "cli/check.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "calendar/holiday_def.h"

namespace twnalo::cli {
namespace {

using enum HolidayDefVerdict;
using enum HolidayDefReason;

// What one line did over the range.
struct LineRecord {
    std::optional<HolidayDefDiagnosis> malformed;   // the first malformed verdict
    std::optional<HolidayDefDiagnosis> no_such_day; // the first no-such-day verdict
    int no_such_day_years = 0;
    bool holds = false;                              // in any year
    std::optional<HolidayDefDiagnosis> rule_nothing; // unknown rule or equinox month
    std::optional<HolidayDefDiagnosis> any;          // a verdict that read the years
};

// The date a line gives in a year.
struct GivenDate {
    std::uint16_t year = 0, month = 0, day = 0;

    unsigned key() const { return static_cast<unsigned>(month) << 5 | day; }  // within one year
};

// A later line that gives the date an earlier line gives.
struct Duplicate {
    GivenDate first;  // the first year's date
    int years = 0;
};

// The file's fields are shown as UTF-8, as the file's names are.
class Quoter {
public:
    explicit Quoter(const RuleFile& file) : file_(file) {}

    std::string operator()(std::string_view field) const
    {
        // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string for
        // an overlapping copy (a false -Wrestrict).
        std::string s = "'";
        s += file_.Utf8(field);
        s += '\'';
        return s;
    }

private:
    const RuleFile& file_;
};

std::string date_text(std::uint16_t y, unsigned m, unsigned d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", static_cast<unsigned>(y), m, d);
    return text;
}

std::string years_text(int count)
{
    return count == 1 ? "1 year" : std::to_string(count) + " years";
}

std::string malformed_text(const HolidayDefDiagnosis& d, const Quoter& quoted)
{
    switch (d.reason) {
    case kFewerThanFiveFields:
        return "fewer than five fields (name,month,day rule,first year,last year)";
    case kFirstYearOutOfRange:
        return "first year out of range: " + quoted(d.field);
    case kLastYearOutOfRange:
        return "last year out of range: " + quoted(d.field);
    case kMonthOutOfRange:
        return "month out of range: " + quoted(d.field);
    case kDayOutOfRange:
        return "day out of range: " + quoted(d.field);
    default:
        return "malformed";
    }
}

// Why a line that never gives a day in the range does not.
std::string never_text(const LineRecord& r, std::int32_t first_year, std::int32_t last_year, const Quoter& quoted)
{
    const std::string range = std::to_string(first_year) + " to " + std::to_string(last_year);
    if (!r.any) {
        return "never holds in " + range;  // no year was evaluated
    }
    const HolidayDefDiagnosis& d = *r.any;
    if (d.last_year && *d.first_year > *d.last_year) {
        return "never holds: first year " + std::to_string(*d.first_year) + " is after last year " +
               std::to_string(*d.last_year);
    }
    if (r.rule_nothing && r.rule_nothing->reason == kUnknownDayRule) {
        return "never holds: the day rule " + quoted(r.rule_nothing->field) +
               " is none of d<day>, w<n>d<weekday> and eqx";
    }
    if (r.rule_nothing) {
        return "never holds: eqx needs month 3 or 9, not " + quoted(r.rule_nothing->field);
    }
    std::string years = "first year " + std::to_string(*d.first_year);
    if (d.last_year) {
        years += ", last year " + std::to_string(*d.last_year);
    }
    return "never holds in " + range + " (" + years + ")";
}

class Checker {
public:
    explicit Checker(const RuleFile& file) : file_(file), records_(file.Lines().size()) {}

    void Year(std::int32_t year)
    {
        dates_.clear();
        for (const RuleFile::Definition& d : file_.Definitions()) {
            record(static_cast<std::size_t>(d.line_number - 1), EvaluateHolidayDef(d.def, year));
        }
        // Equal dates stand together, each run in line order; every later
        // line of a run repeats the run's first.
        std::stable_sort(dates_.begin(), dates_.end(),
                         [](const auto& a, const auto& b) { return a.first.key() < b.first.key(); });
        for (std::size_t start = 0, end = 0; start < dates_.size(); start = end) {
            for (end = start + 1; end < dates_.size() && dates_[end].first.key() == dates_[start].first.key(); ++end) {
                Duplicate& dup = duplicates_[{dates_[end].second, dates_[start].second}];
                if (dup.years++ == 0) {
                    dup.first = dates_[end].first;
                }
            }
        }
    }

    std::vector<CheckFinding> Findings(std::int32_t first_year, std::int32_t last_year) const
    {
        std::vector<CheckFinding> findings;
        const Quoter quoted(file_);
        auto dup = duplicates_.begin();
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const auto add = [&](std::string text) {
                findings.push_back({static_cast<std::int64_t>(i) + 1, std::move(text)});
            };
            const LineRecord& r = records_[i];
            if (r.malformed) {
                add(malformed_text(*r.malformed, quoted));
            }
            if (r.no_such_day) {
                const HolidayDefDiagnosis& d = *r.no_such_day;
                add("asks for " + date_text(d.year, d.month, d.day) + ", a day that does not exist, first in " +
                    std::to_string(d.year) + " (" + years_text(r.no_such_day_years) + " in all)");
            }
            if (IsDefinitionLine(file_.Lines()[i]) && !r.malformed && !r.no_such_day && !r.holds) {
                add(never_text(r, first_year, last_year, quoted));
            }
            for (; dup != duplicates_.end() && dup->first.first == i; ++dup) {
                const Duplicate& d = dup->second;
                add("gives " + date_text(d.first.year, d.first.month, d.first.day) + " as line " +
                    std::to_string(dup->first.second + 1) + " does, first in " + std::to_string(d.first.year) +
                    " (" + years_text(d.years) + " in all)");
            }
        }
        return findings;
    }

private:
    void record(std::size_t i, const HolidayDefDiagnosis& d)
    {
        LineRecord& r = records_[i];
        if (d.first_year) {
            r.any = d;
        }
        switch (d.verdict) {
        case kHolds:
            r.holds = true;
            dates_.push_back({GivenDate{d.year, d.month, d.day}, i});
            break;
        case kMalformed:
            if (!r.malformed) {
                r.malformed = d;
            }
            break;
        case kNoSuchDay:
            if (r.no_such_day_years++ == 0) {
                r.no_such_day = d;
            }
            break;
        case kNothing:
            if (d.reason == kUnknownDayRule || d.reason == kEquinoxMonth) {
                r.rule_nothing = d;
            }
            break;
        }
    }

    const RuleFile& file_;
    std::vector<LineRecord> records_;  // by line, from line 1
    // This year's dates and the lines that give them.
    std::vector<std::pair<GivenDate, std::size_t>> dates_;
    // (later line, earlier line) -> when they meet; ordered by the later line.
    std::map<std::pair<std::size_t, std::size_t>, Duplicate> duplicates_;
};

}  // namespace

std::vector<CheckFinding> CheckHolidayLines(const RuleFile& file, std::int32_t first_year, std::int32_t last_year)
{
    Checker checker(file);
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        checker.Year(year);
    }
    return checker.Findings(first_year, last_year);
}

std::string CheckReport(const std::string& path, const RuleFile& file, const std::vector<CheckFinding>& findings,
                        std::int32_t first_year, std::int32_t last_year)
{
    std::string report;
    for (const CheckFinding& f : findings) {
        report += path + ':' + std::to_string(f.line_number) + ": " + f.text + '\n';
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
