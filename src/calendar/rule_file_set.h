#pragma once
// The rule files of one run, read once: the main file, then each added one
// in the order given. Every question about a year lists it from all of
// them in the same way: the main file's holidays, then each added file's,
// each in its own file order.
//
// Reading and listing answer with values: what the set met on the way
// (a file named twice, one that cannot be read, one read otherwise than
// written, a malformed line, a day that does not exist) comes back as
// notes and problems for the caller to word.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/rule_file.h"
#include "calendar/workdays.h"
#include "platform/file_read.h"

namespace twnalo {

struct NamedRuleFile {
    std::string path;    // as the user named it, or as it was found
    std::string shown;   // as messages name it
    RuleFile file;
    bool added = false;  // not the main file
};

// A file to read, and the name messages give it.
struct RuleFilePath {
    std::string path;
    std::string shown;
};

// Something reading the set met, in the order met.
struct RuleFileNote {
    enum class Kind {
        kReadAlready,     // the same file as an earlier one: skipped
        kCannotRead,      // read says why; the set is not made
        kHasFindings,     // lines read leniently, no holiday changed by it
        kDoubtfulReading  // lines read leniently that may drop or move a holiday
    };
    Kind kind;
    std::size_t path;  // its index in the paths given to Read
    FileRead read = FileRead::kRead;
};

struct RuleFileSetRead;

class RuleFileSet {
public:
    // One file's listing of a year.
    struct FileListing {
        const NamedRuleFile* source;  // into the RuleFileSet that listed it
        HolidayListing listing;
    };

    // Reads every file of paths once, the first as the main file; a file
    // equivalent to an earlier one is skipped. No set is made when one
    // cannot be read: no answer comes from some of the files only. With
    // check_readings, each file's lenient readings (LenientReadings) are
    // noted, and those that may change a holiday counted as Doubts().
    static RuleFileSetRead Read(const std::vector<RuleFilePath>& paths, NameField names, bool check_readings);

    // The same over files already read, such as bytes handed over in
    // memory: a note's path is its index in files, and no file is skipped,
    // as files in memory have no identity to compare.
    static RuleFileSetRead Of(std::vector<NamedRuleFile> files, NameField names, bool check_readings);

    // The number of files whose lenient readings may drop or move a holiday.
    int Doubts() const { return doubts_; }

    const std::vector<NamedRuleFile>& Sources() const { return sources_; }

    // The listing of year from each file, the main file first.
    std::vector<FileListing> ListYear(std::int32_t year) const;

private:
    // Adds source, the file of paths[index], noting its lenient readings
    // when check_readings.
    void add(NamedRuleFile source, std::size_t index, bool check_readings, std::vector<RuleFileNote>& notes);

    std::vector<NamedRuleFile> sources_;
    NameField names_ = NameField::kFirst;
    int doubts_ = 0;
};

struct RuleFileSetRead {
    std::optional<RuleFileSet> set;  // nullopt when a file cannot be read
    std::vector<RuleFileNote> notes;
};

// The holidays on date in each file's listing of its year, the main file's
// first.
std::vector<ListedHoliday> HolidaysOnDate(const std::vector<RuleFileSet::FileListing>& year,
                                          const std::chrono::year_month_day& date);

// The dates of holidays, in their order.
std::vector<std::chrono::year_month_day> HolidayDates(const std::vector<ListedHoliday>& holidays);

// A listing's malformed line, or the day that does not exist that ended it.
struct RuleFileProblem {
    const NamedRuleFile* source;
    std::variant<BadHolidayLine, HolidayListing::NoSuchDay> what;
};

// Lists the years of a set one at a time, for answers that need only some
// of them, and keeps each problem the first time it is met: a malformed
// line, or a month of no calendar, is met in every year; a day that does
// not exist, once in each year that lacks it.
class YearLister {
public:
    explicit YearLister(const RuleFileSet& rules) : rules_(rules) {}

    // The holidays of year: each file's in file order, the main file first.
    std::vector<ListedHoliday> List(std::int32_t year);

    // The problems met so far, each once, in the order met.
    const std::vector<RuleFileProblem>& Problems() const { return problems_; }

private:
    void keep(const NamedRuleFile& source, std::variant<BadHolidayLine, HolidayListing::NoSuchDay> what);

    const RuleFileSet& rules_;
    // By file, line, and year (none for a problem of every year).
    std::set<std::tuple<const NamedRuleFile*, std::int64_t, std::int32_t>> met_;
    std::vector<RuleFileProblem> problems_;
};

// The holidays of a set in every covered year, 1900 to 2099, year by year
// as YearLister lists them; the working days they make with a weekend; the
// problems met, each once.
struct CoveredDays {
    std::vector<ListedHoliday> holidays;
    WorkdayCalendar calendar;
    std::vector<RuleFileProblem> problems;
};

CoveredDays CoverDays(const RuleFileSet& rules, WeekdaySet weekend);

}  // namespace twnalo
