#include "cli/run.h"

#include <locale.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "cli/check.h"
#include "cli/holiday_source.h"
#include "cli/row_format.h"
#include "platform/app_assert.h"
#include "platform/exception.h"
#include "platform/message_box.h"

namespace twnalo::cli {
namespace {

void write_out(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void report(const std::string& text)
{
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

// The listing's messages, shown as the window shows them and counted for
// the exit status.
class CountingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text, std::uint32_t flags) override
    {
        ++count_;
        ShowAppMessage(text.c_str(), flags);
    }
    void Count() { ++count_; }
    int Messages() const { return count_; }

private:
    int count_ = 0;
};

// Hands each row of a listing on as a HolidayRow. Nothing to redraw or to
// clear on a terminal: a row handed on stays.
class RowList : public HolidayListView {
public:
    explicit RowList(std::function<void(const HolidayRow&)> take) : take_(std::move(take)) {}

    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Clear() override {}
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        const auto date = RowDate(date_text);
        TWNALO_ASSERT(date.has_value());  // the listing's date text always starts "yyyy/mm/dd"
        take_(HolidayRow{*date, date_text, name});
    }

private:
    std::function<void(const HolidayRow&)> take_;
};

// The date text reads the user's locale once a listing. Holding the locale
// for the whole run keeps glibc from loading its files afresh for every year
// of a range (they are dropped when the last user frees them).
class LocaleHold {
public:
    LocaleHold() : locale_(::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {}
    ~LocaleHold()
    {
        if (locale_ != static_cast<locale_t>(0)) {
            ::freelocale(locale_);
        }
    }
    LocaleHold(const LocaleHold&) = delete;
    LocaleHold& operator=(const LocaleHold&) = delete;

private:
    locale_t locale_;
};

// This year by the local clock, as the window's start takes it.
std::optional<std::int16_t> local_clock_year()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || ::localtime_r(&now, &local) == nullptr) {
        return std::nullopt;
    }
    const long year = static_cast<long>(local.tm_year) + 1900;
    if (year < std::numeric_limits<std::int16_t>::min() || year > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(year);
}

std::string file_path(const Options& options)
{
    return options.file ? *options.file : DefaultHolidayFilePath();
}

// The rules in memory, or nullopt after the window's message.
std::optional<HolidaySource> read_source(const std::string& path)
{
    const std::optional<std::string> bytes = ReadHolidayFile(path);
    if (!bytes) {
        report(kMissingHolidayFileMessage);
        return std::nullopt;
    }
    return HolidaySource(*bytes);
}

// Lists years of one source, each as the window lists it. An error that
// ends a year's listing is reported as the window's error report shows it,
// and counted.
class YearLister {
public:
    explicit YearLister(const HolidaySource& source) : source_(source) {}

    void List(std::int32_t year, HolidayListView& rows, CountingSink& sink)
    {
        // One stream for every year: making one costs more than a year's rows.
        in_.clear();
        in_.str(source_.ListingText(year));
        try {
            ListHolidaysFromStream(in_, year, rows, sink);
        } catch (const Exception& e) {
            report(ErrorReportText(e.Message()));
            sink.Count();
        }
    }

private:
    const HolidaySource& source_;
    std::istringstream in_{std::ios::in | std::ios::binary};
};

int finish(bool good)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        report("nalo: cannot write to standard output");
        return kExitReported;
    }
    return good ? kExitOk : kExitReported;
}

int list(const Options& options)
{
    std::int32_t first = 0, last = 0;
    if (options.from) {
        first = *options.from;
        last = *options.to;
    } else if (const auto year = options.year ? options.year : local_clock_year()) {
        first = last = *year;
    } else {
        report("nalo: the local clock gives no date; name the year");
        return kExitReported;
    }
    const std::optional<HolidaySource> source = read_source(file_path(options));
    if (!source) {
        return kExitReported;
    }
    const LocaleHold locale;
    const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format);
    RowList rows([&](const HolidayRow& row) { write_out(format->Row(row)); });
    CountingSink sink;
    YearLister lister(*source);
    write_out(format->Begin());
    for (std::int32_t year = first; year <= last; ++year) {
        lister.List(year, rows, sink);
    }
    write_out(format->End());
    return finish(sink.Messages() == 0);
}

int query(const Options& options)
{
    const std::optional<HolidaySource> source = read_source(file_path(options));
    if (!source) {
        return kExitReported;
    }
    const LocaleHold locale;
    YearLister lister(*source);
    std::map<int, std::vector<HolidayRow>> years;  // each year listed once
    CountingSink sink;
    const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format, true);
    bool all_holidays = true;
    std::string out = format->Begin();
    for (const std::chrono::year_month_day& date : options.dates) {
        const int year = static_cast<int>(date.year());
        auto [it, fresh] = years.try_emplace(year);
        if (fresh) {
            RowList rows([&it = it](const HolidayRow& row) { it->second.push_back(row); });
            lister.List(year, rows, sink);
        }
        bool holiday = false;
        for (const HolidayRow& row : it->second) {
            if (row.date == date) {
                out += format->Row(row);
                holiday = true;
            }
        }
        all_holidays = all_holidays && holiday;
    }
    out += format->End();
    write_out(out);
    return finish(all_holidays && sink.Messages() == 0);
}

int check(const Options& options)
{
    const std::string path = file_path(options);
    const std::optional<HolidaySource> source = read_source(path);
    if (!source) {
        return kExitReported;
    }
    const std::vector<CheckFinding> findings = CheckHolidayLines(source->Lines(), kCheckFirstYear, kCheckLastYear);
    write_out(CheckReport(path, source->Lines(), findings, kCheckFirstYear, kCheckLastYear));
    return finish(findings.empty());
}

}  // namespace

int Run(const Options& options)
{
    switch (options.action) {
    case Action::kHelp:
        std::fputs(HelpText().c_str(), stdout);
        return kExitOk;
    case Action::kVersion:
        std::printf("%s\n", kApplicationTitle);
        return kExitOk;
    case Action::kCheck:
        return check(options);
    case Action::kQuery:
        return query(options);
    case Action::kList:
        break;
    }
    return list(options);
}

}  // namespace twnalo::cli
