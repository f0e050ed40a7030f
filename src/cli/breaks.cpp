#include "cli/breaks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/days_off.h"
#include "calendar/iso_date.h"
#include "formats/csv_format.h"
#include "cli/holiday_names.h"
#include "formats/ics_format.h"
#include "formats/json_format.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/format_choice.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "cli/workday_commands.h"
#include "cli/years_asked.h"

namespace twnalo::cli {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// The names of the holidays on the days of run, in date order, each once
// (a company's 年末年始休業 stands on several days of one break). by_date is
// sorted by date.
std::vector<std::string> names_in(const DaysOffRun& run, const std::vector<ListedHoliday>& by_date)
{
    std::vector<std::string> names;
    auto it = std::lower_bound(by_date.begin(), by_date.end(), run.first,
                               [](const ListedHoliday& h, const year_month_day& d) { return h.date < d; });
    for (; it != by_date.end() && it->date <= run.last; ++it) {
        AddNameOnce(names, it->name);
    }
    return names;
}

// "5日" or "5 days"; a run cut by an end of the covered days may be
// longer: "3日以上", "3 days or more".
std::string length_text(const DaysOffRun& run, UiLanguage language)
{
    const std::int64_t days = run.Days();
    const MessageId id = days == 1 ? (run.Cut() ? MessageId::kBreakDayOrMore : MessageId::kBreakDay)
                                   : (run.Cut() ? MessageId::kBreakDaysOrMore : MessageId::kBreakDays);
    return MessageText(id, language, {std::to_string(days)});
}

// "2025-12-27 – 2026-01-04", with "…" on a side where the run is cut by
// an end of the covered days: "2099-12-29 – 2099-12-31…" (RangeDash).
std::string days_text(const DaysOffRun& run)
{
    return (run.cut_at_start ? "\u2026" : "") + IsoDate(run.first) + std::string(RangeDash()) + IsoDate(run.last) +
           (run.cut_at_end ? "\u2026" : "");
}

// The names as text output shows them: escaped, so that no byte of a rule
// file drives the terminal (ShownText). The length is worded as the other
// text answers are (AnswerLanguage).
std::string text_row(const DaysOffRun& run, const std::vector<std::string>& names, std::optional<Language> language)
{
    std::string row = days_text(run);
    row += "  ";
    row += length_text(run, AnswerLanguage(language));
    if (!names.empty()) {
        row += "  ";
        AppendShownText(row, JoinedNames(names));
    }
    row += '\n';
    return row;
}

// The event's title: "5連休: 敬老の日, 国民の休日, 秋分の日"; "3連休以上: …"
// for a run cut by an end of the covered days.
std::string ics_summary(const DaysOffRun& run, const std::vector<std::string>& names, std::optional<Language> language)
{
    const std::string summary = MessageText(run.Cut() ? MessageId::kBreakDaysOffOrMore : MessageId::kBreakDaysOff,
                                            WordsLanguage(language), {std::to_string(run.Days())});
    return names.empty() ? summary : summary + ": " + JoinedNames(names);
}

// Why a cut run may be longer, for the event's description; empty for
// another run.
std::string ics_description(const DaysOffRun& run, std::optional<Language> language)
{
    if (!run.Cut()) {
        return {};
    }
    const UiLanguage words = WordsLanguage(language);
    const std::string begun = MessageText(MessageId::kBreakMayHaveBegun, words, {IsoDate(kFirstCoveredDay)});
    const std::string go_on = MessageText(MessageId::kBreakMayGoOn, words, {IsoDate(kLastCoveredDay)});
    if (run.cut_at_start && run.cut_at_end) {
        return MessageText(MessageId::kBreakMayHaveBegunAndGoOn, words, {begun, go_on});
    }
    return run.cut_at_start ? begun : run.cut_at_end ? go_on : std::string();
}

// A break's row in one format, as RowFormat makes a holiday's.
class BreakFormat {
public:
    virtual ~BreakFormat() = default;
    virtual std::string Begin() { return ""; }
    virtual std::string End() { return ""; }
    virtual std::string Row(const DaysOffRun& run, const std::vector<std::string>& names,
                            std::optional<Language> language) = 0;
};

class BreakText : public BreakFormat {
public:
    std::string Row(const DaysOffRun& run, const std::vector<std::string>& names, std::optional<Language> language) override
    {
        return text_row(run, names, language);
    }
};

class BreakCsv : public BreakFormat {
public:
    std::string Begin() override { return "first,last,days,holidays,cut_at_start,cut_at_end\r\n"; }
    std::string Row(const DaysOffRun& run, const std::vector<std::string>& names, std::optional<Language>) override
    {
        return IsoDate(run.first) + ',' + IsoDate(run.last) + ',' + std::to_string(run.Days()) + ',' +
               CsvField(JoinedNames(names)) + ',' + (run.cut_at_start ? '1' : '0') + ',' +
               (run.cut_at_end ? '1' : '0') + "\r\n";
    }
};

class BreakJson : public BreakFormat {
public:
    std::string Begin() override { return json_.Begin(); }
    std::string End() override { return json_.End(); }
    std::string Row(const DaysOffRun& run, const std::vector<std::string>& names, std::optional<Language>) override
    {
        return json_.Item({{"first", IsoDate(run.first)},
                           {"last", IsoDate(run.last)},
                           {"days", run.Days()},
                           {"holidays", names},
                           {"cut_at_start", run.cut_at_start},
                           {"cut_at_end", run.cut_at_end}});
    }

private:
    JsonFormat json_;
};

class BreakIcs : public BreakFormat {
public:
    std::string Begin() override { return ics_.Begin(); }
    std::string End() override { return ics_.End(); }
    std::string Row(const DaysOffRun& run, const std::vector<std::string>& names, std::optional<Language> language) override
    {
        const std::string summary = ics_summary(run, names, language);
        return IcsAllDayEvent(IcsUid(run.first, summary, 1), run.first, run.last, summary,
                              ics_description(run, language));
    }

private:
    IcsFormat ics_;
};

}  // namespace

int RunBreaks(const Options& options)
{
    const auto years = YearsAsked(options);
    if (!years) {
        return kExitError;
    }
    const auto [first, last] = *years;
    // This year by the clock may lie outside the covered years.
    if (!IsCoveredYear(first)) {
        Report(Message(MessageId::kBreaksCoveredYears,
                       {std::to_string(kFirstCoveredYear), std::to_string(kLastCoveredYear), std::to_string(first)}));
        return kExitError;
    }
    std::optional<CoveredRules> covered = ReadCoveredDays(options);
    if (!covered) {
        return kExitError;
    }
    const int messages = covered->messages;
    const WorkdayCalendar& calendar = covered->days.calendar;
    std::vector<ListedHoliday>& holidays = covered->days.holidays;
    const auto by_date = [](const ListedHoliday& a, const ListedHoliday& b) { return a.date < b.date; };
    // A file whose lines stand in date order (the shipped one) lists its
    // holidays so: sorting them again would cost more than the rest.
    if (!std::is_sorted(holidays.begin(), holidays.end(), by_date)) {
        std::stable_sort(holidays.begin(), holidays.end(), by_date);
    }
    const year_month_day from{std::chrono::year{first}, std::chrono::January, std::chrono::day{1}};
    const year_month_day to{std::chrono::year{last}, std::chrono::December, std::chrono::day{31}};
    const std::vector<DaysOffRun> runs = RunsOfDaysOff(calendar, from, to, options.min_days);
    if (runs.empty() && options.format == Format::kIcs) {
        // As a listing without a holiday: a calendar needs one event at least.
        Report(Message(MessageId::kNoBreakForIcs,
                       {std::to_string(options.min_days), std::to_string(first), std::to_string(last)}));
        return Finish(false, messages);
    }
    const std::unique_ptr<BreakFormat> format =
        MakeFormat<BreakFormat, BreakText, BreakCsv, BreakJson, BreakIcs>(options.format);
    WriteOut(format->Begin());
    for (const DaysOffRun& run : runs) {
        WriteOut(format->Row(run, names_in(run, holidays), options.language));
    }
    WriteOut(format->End());
    // The breaks listed stand; the status tells that some may be missing.
    return Finish(true, messages);
}

}  // namespace twnalo::cli
