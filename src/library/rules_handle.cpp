/*
 * Lays the holidays of all covered years out in one array that C callers can walk by pointer, and
 * keeps a workday calendar for each weekmask asked for. ListCoveredYears fills the rows, their
 * dates and the year starts, and must have returned nullopt before YearsBegin, YearsEnd or
 * Calendar is used. After that the rows stay put, and only the calendar slots change, by atomic
 * operations.
 */
#include "library/rules_handle.h"

#include <variant>

#include "calendar/holiday_list.h"
#include "cli/rule_files.h"

namespace twnalo::library {

WeekdaySet WeekendOf(std::uint8_t weekmask)
{
    WeekdaySet weekend;
    for (unsigned c = 0; c < 7; ++c) {  // weekday's c_encoding: 0 Sunday ... 6 Saturday
        // The mask counts from Monday in bit 0, so Sunday (0) maps to bit 6 and Monday (1) to bit
        // 0. A clear bit is a day off: 0x1F gives Saturday and Sunday, 0 gives all seven days.
        const unsigned monday_first = (c + 6) % 7;
        if ((weekmask >> monday_first & 1u) == 0) {
            weekend.Add(std::chrono::weekday{c});
        }
    }
    return weekend;
}

}  // namespace twnalo::library

using namespace twnalo;
using namespace twnalo::library;

// file_names must run parallel to the sources of rules_read, since files[s] names source s. The
// rows point into these strings, so files must not change once they are listed.
twnalo_rules::twnalo_rules(RuleFileSet rules_read, std::vector<std::string> file_names, UiLanguage words)
    : rules(std::move(rules_read)), files(std::move(file_names)), language(words)
{
}

twnalo_rules::~twnalo_rules()
{
    // Slots never asked for hold null, which delete accepts. Relaxed loads do, as no other thread
    // may still use the handle here.
    for (std::atomic<const WorkdayCalendar*>& calendar : calendars_) {
        delete calendar.load(std::memory_order_relaxed);
    }
}

std::optional<OpenFailure> twnalo_rules::ListCoveredYears(bool lenient)
{
    const std::vector<NamedRuleFile>& sources = rules.Sources();
    // Each line's two names, made once: a line holds in many years.
    struct LineNames {
        const char* name = nullptr;
        const char* name_en = nullptr;
    };
    std::vector<std::vector<LineNames>> names(sources.size());
    std::vector<std::vector<const HolidayDef*>> defs(sources.size());
    for (std::size_t s = 0; s < sources.size(); ++s) {
        // One more than the lines, so that a line number serves as the index without a shift.
        names[s].resize(sources[s].file.Lines().size() + 1);
        defs[s].resize(sources[s].file.Lines().size() + 1, nullptr);
        for (const RuleFile::Definition& d : sources[s].file.Definitions()) {
            defs[s][static_cast<std::size_t>(d.line_number)] = &d.def;
        }
    }
    for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
        // Year y owns the rows from its own start up to the start of the next; a year without
        // holidays has both equal.
        year_start_[static_cast<std::size_t>(year - kFirstCoveredYear)] = holidays_.size();
        for (const RuleFileSet::FileListing& part : rules.ListYear(year)) {
            // part.source points into sources, so the difference is the index that names, defs and
            // files share.
            const auto s = static_cast<std::size_t>(part.source - sources.data());
            for (const HolidayListing::Entry& entry : part.listing.entries) {
                if (const auto* bad = std::get_if<BadHolidayLine>(&entry)) {
                    if (!lenient) {
                        return OpenFailure{TWNALO_E_RULES, cli::ProblemMessage({part.source, *bad}, language),
                                           files[s], bad->line_number};
                    }
                    continue;
                }
                const ListedHoliday& holiday = std::get<ListedHoliday>(entry);
                const auto line = static_cast<std::size_t>(holiday.line_number);
                LineNames& line_names = names[s][line];
                if (line_names.name == nullptr) {
                    // The rows keep bare pointers, so strings_ must not move its elements as it
                    // grows.
                    line_names.name = strings_.emplace_back(holiday.name).c_str();
                    const std::string_view english = HolidayName(*defs[s][line], NameField::kEnglish);
                    line_names.name_en = strings_.emplace_back(part.source->file.Utf8(english)).c_str();
                }
                holidays_.push_back({std::chrono::sys_days{holiday.date}.time_since_epoch().count(), line_names.name,
                                     line_names.name_en, files[s].c_str(),
                                     static_cast<std::int32_t>(holiday.line_number)});
                // Kept in step with holidays_, one date a row, for the calendars to be made from.
                dates_.push_back(holiday.date);
            }
            // Looked at after the entries, so a bad line in the same part is reported first.
            if (part.listing.no_such_day && !lenient) {
                const HolidayListing::NoSuchDay& day = *part.listing.no_such_day;
                return OpenFailure{TWNALO_E_RULES, cli::ProblemMessage({part.source, day}, language), files[s],
                                   day.line_number};
            }
        }
    }
    // The end of the last year, which has no next year to mark it.
    year_start_.back() = holidays_.size();
    // Monday to Friday, the weekmask most callers pass, is made now.
    calendars_[TWNALO_WEEKMASK_MON_FRI].store(new WorkdayCalendar(dates_, WeekendOf(TWNALO_WEEKMASK_MON_FRI)),
                                              std::memory_order_release);
    return std::nullopt;
}

const WorkdayCalendar& twnalo_rules::Calendar(std::uint8_t weekmask) const
{
    std::atomic<const WorkdayCalendar*>& slot = calendars_[weekmask % kWeekmasks];
    const WorkdayCalendar* calendar = slot.load(std::memory_order_acquire);
    if (calendar != nullptr) {
        return *calendar;
    }
    // Threads that ask at once each make one; the first published is kept
    // by all, the others are let go.
    auto made = std::make_unique<const WorkdayCalendar>(dates_, WeekendOf(weekmask));
    // On success the slot owns the calendar, hence the release, and the destructor deletes it. On
    // failure the exchange loads the winner's pointer into calendar, and made deletes the loser.
    if (slot.compare_exchange_strong(calendar, made.get(), std::memory_order_acq_rel, std::memory_order_acquire)) {
        return *made.release();
    }
    return *calendar;
}

const twnalo_holiday* twnalo_rules::YearsBegin(std::int32_t first) const
{
    return holidays_.data() + year_start_[static_cast<std::size_t>(first - kFirstCoveredYear)];
}

// One past the last row of last, found as the start of the year after; last may be
// kLastCoveredYear, whose end is the closing entry.
const twnalo_holiday* twnalo_rules::YearsEnd(std::int32_t last) const
{
    return holidays_.data() + year_start_[static_cast<std::size_t>(last - kFirstCoveredYear + 1)];
}
