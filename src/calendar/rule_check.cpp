#include "calendar/rule_check.h"

#include <algorithm>
#include <map>
#include <utility>

namespace twnalo {
namespace {

using enum HolidayDefVerdict;
using enum HolidayDefCause;
using Kind = RuleFinding::Kind;

// What one line did over the range.
struct LineRecord {
    std::optional<HolidayDefDiagnosis> malformed;    // the first malformed verdict
    std::optional<HolidayDefDiagnosis> no_such_day;  // the first no-such-day verdict
    int no_such_day_years = 0;
    bool holds = false;                               // in any year
    std::optional<HolidayDefDiagnosis> rule_nothing;  // unknown rule or equinox month
    std::optional<HolidayDefDiagnosis> any;           // a verdict that read the years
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

// Why a line that never gives a day in the range does not.
RuleFinding never_holds(const LineRecord& r)
{
    RuleFinding f;
    f.kind = Kind::kOutsideRange;
    if (!r.any) {
        return f;  // no year was evaluated
    }
    const HolidayDefDiagnosis& d = *r.any;
    f.first_year = d.first_year;
    f.last_year = d.last_year;
    if (d.last_year && *d.first_year > *d.last_year) {
        f.kind = Kind::kFirstAfterLast;
    } else if (r.rule_nothing) {
        f.kind = r.rule_nothing->cause == kUnknownDayRule ? Kind::kUnknownDayRule : Kind::kEquinoxMonth;
        f.field = r.rule_nothing->field;
        f.first_year = f.last_year = std::nullopt;
    }
    return f;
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

    std::vector<RuleFinding> Findings() const
    {
        std::vector<RuleFinding> findings;
        auto dup = duplicates_.begin();
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const auto add = [&](RuleFinding f) {
                f.line_number = static_cast<std::int64_t>(i) + 1;
                findings.push_back(f);
            };
            const LineRecord& r = records_[i];
            if (r.malformed) {
                RuleFinding f;
                f.kind = Kind::kMalformed;
                f.cause = r.malformed->cause;
                f.field = r.malformed->field;
                add(f);
            }
            if (r.no_such_day) {
                const HolidayDefDiagnosis& d = *r.no_such_day;
                RuleFinding f;
                f.kind = Kind::kNoSuchDay;
                f.year = d.year;
                f.month = d.month;
                f.day = d.day;
                f.years = r.no_such_day_years;
                add(f);
            }
            if (IsDefinitionLine(file_.Lines()[i]) && !r.malformed && !r.no_such_day && !r.holds) {
                add(never_holds(r));
            }
            for (; dup != duplicates_.end() && dup->first.first == i; ++dup) {
                const Duplicate& d = dup->second;
                RuleFinding f;
                f.kind = Kind::kDuplicate;
                f.year = d.first.year;
                f.month = d.first.month;
                f.day = d.first.day;
                f.years = d.years;
                f.earlier_line = static_cast<std::int64_t>(dup->first.second) + 1;
                add(f);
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
            if (d.cause == kUnknownDayRule || d.cause == kEquinoxMonth) {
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

std::vector<RuleFinding> CheckRuleFile(const RuleFile& file, std::int32_t first_year, std::int32_t last_year)
{
    Checker checker(file);
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        checker.Year(year);
    }
    return checker.Findings();
}

}  // namespace twnalo
