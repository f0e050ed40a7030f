/*
 * Reads rule files into one set, lists a year from each file in turn, and gathers those listings
 * into the holidays, working days and problems of the covered years. Read and Of both pass their
 * files through add, which settles the order that later listings follow. YearLister flattens
 * ListYear's per-file parts and sends what is not a holiday to keep, which drops repeats.
 * FileListing and RuleFileProblem point into the set's own files, so the RuleFileSet must outlive
 * them.
 */
#include "calendar/rule_file_set.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

#include "calendar/covered_years.h"
#include "calendar/rule_check.h"

namespace twnalo {
namespace {

// The year of a problem met in every year alike.
constexpr std::int32_t kEveryYear = std::numeric_limits<std::int32_t>::min();

}  // namespace

RuleFileSetRead RuleFileSet::Read(const std::vector<RuleFilePath>& paths, NameField names, bool check_readings)
{
    RuleFileSetRead read;
    RuleFileSet files;
    files.names_ = names;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const RuleFilePath& path = paths[i];
        // The same file twice would list each of its holidays twice.
        const auto same = [&](const NamedRuleFile& earlier) {
            // With an error code, equivalent returns false instead of throwing, so a path that
            // cannot be examined counts as new and is left to ReadRuleFile to report.
            std::error_code error;
            return std::filesystem::equivalent(earlier.path, path.path, error);
        };
        if (std::ranges::any_of(files.sources_, same)) {
            read.notes.push_back({RuleFileNote::Kind::kReadAlready, i});
            continue;
        }
        RuleFileRead file = ReadRuleFile(path.path);
        if (!file.file) {
            read.notes.push_back({RuleFileNote::Kind::kCannotRead, i, file.read});
            // The files read so far are dropped with the local set; read.set stays nullopt, but
            // the notes gathered up to here are returned.
            return read;
        }
        // The index is the place in paths, not in sources_: for paths A, A, B, file B is
        // sources_[1] but its notes say 2.
        files.add({path.path, path.shown, std::move(*file.file), !files.sources_.empty()}, i, check_readings,
                  read.notes);
    }
    read.set = std::move(files);
    return read;
}

RuleFileSetRead RuleFileSet::Of(std::vector<NamedRuleFile> files, NameField names, bool check_readings)
{
    RuleFileSetRead read;
    RuleFileSet set;
    set.names_ = names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Position alone decides which file is the main one; whatever the caller put in added is
        // overwritten.
        files[i].added = i > 0;
        set.add(std::move(files[i]), i, check_readings, read.notes);
    }
    read.set = std::move(set);
    return read;
}

void RuleFileSet::add(NamedRuleFile source, std::size_t index, bool check_readings, std::vector<RuleFileNote>& notes)
{
    if (check_readings) {
        // Must come before source is moved into sources_ below.
        const std::vector<RuleFinding> lenient = LenientReadings(source.file);
        const bool doubtful = std::ranges::any_of(lenient, MayChangeHolidays);
        if (!lenient.empty()) {
            notes.push_back({doubtful ? RuleFileNote::Kind::kDoubtfulReading : RuleFileNote::Kind::kHasFindings, index});
        }
        // Counts files, not lines: three doubtful lines in one file add 1. Without check_readings
        // the count stays 0.
        doubts_ += doubtful ? 1 : 0;
    }
    sources_.push_back(std::move(source));
}

std::vector<RuleFileSet::FileListing> RuleFileSet::ListYear(std::int32_t year) const
{
    std::vector<FileListing> parts;
    parts.reserve(sources_.size());
    for (const NamedRuleFile& source : sources_) {
        parts.push_back({&source, ListHolidays(source.file, year, names_)});
    }
    return parts;
}

std::vector<ListedHoliday> HolidaysOnDate(const std::vector<RuleFileSet::FileListing>& year,
                                          const std::chrono::year_month_day& date)
{
    std::vector<ListedHoliday> on_day;
    for (const RuleFileSet::FileListing& part : year) {
        const std::vector<ListedHoliday> of_part = HolidaysOn(part.listing, date);
        // Nothing is merged: a date listed by two files gives two entries.
        on_day.insert(on_day.end(), of_part.begin(), of_part.end());
    }
    return on_day;
}

std::vector<std::chrono::year_month_day> HolidayDates(const std::vector<ListedHoliday>& holidays)
{
    std::vector<std::chrono::year_month_day> dates;
    dates.reserve(holidays.size());
    for (const ListedHoliday& holiday : holidays) {
        dates.push_back(holiday.date);
    }
    return dates;
}

void YearLister::keep(const NamedRuleFile& source, std::variant<BadHolidayLine, HolidayListing::NoSuchDay> what)
{
    std::int64_t line = 0;
    std::int32_t year = kEveryYear;
    if (const auto* bad = std::get_if<BadHolidayLine>(&what)) {
        line = bad->line_number;
    } else {
        const auto& day = std::get<HolidayListing::NoSuchDay>(what);
        line = day.line_number;
        // A month of no calendar is missing in every year, as a malformed
        // line is malformed in every year.
        if (day.month >= 1 && day.month <= 12) {
            year = day.year;
        }
    }
    if (met_.insert({&source, line, year}).second) {
        problems_.push_back({&source, std::move(what)});
    }
}

std::vector<ListedHoliday> YearLister::List(std::int32_t year)
{
    std::vector<ListedHoliday> holidays;
    for (const RuleFileSet::FileListing& part : rules_.ListYear(year)) {
        for (const HolidayListing::Entry& entry : part.listing.entries) {
            if (const auto* holiday = std::get_if<ListedHoliday>(&entry)) {
                holidays.push_back(*holiday);
            } else {
                keep(*part.source, std::get<BadHolidayLine>(entry));
            }
        }
        // Looked at after the entries because this day ended the listing; the files after this one
        // are still listed.
        if (part.listing.no_such_day) {
            keep(*part.source, *part.listing.no_such_day);
        }
    }
    return holidays;
}

CoveredDays CoverDays(const RuleFileSet& rules, WeekdaySet weekend)
{
    YearLister lister(rules);
    std::vector<ListedHoliday> holidays;
    for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
        std::vector<ListedHoliday> of_year = lister.List(year);
        holidays.insert(holidays.end(), std::make_move_iterator(of_year.begin()),
                        std::make_move_iterator(of_year.end()));
    }
    // The calendar takes its dates from holidays, so it must be built before the next line moves
    // them away.
    WorkdayCalendar calendar(HolidayDates(holidays), weekend);
    return CoveredDays{std::move(holidays), std::move(calendar), lister.Problems()};
}

}  // namespace twnalo
