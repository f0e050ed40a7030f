#include "cli/run.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <limits>

#include "calendar/holiday_list.h"
#include "platform/exception.h"
#include "platform/message_box.h"

namespace twnalo::cli {
namespace {

// Prints every row at once: on a terminal there is nothing to redraw, and a
// row printed before an error stays printed.
class StdoutList : public HolidayListView {
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Clear() override {}
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        std::fwrite(date_text.data(), 1, date_text.size(), stdout);
        std::fputc('\t', stdout);
        std::fwrite(name.data(), 1, name.size(), stdout);
        std::fputc('\n', stdout);
    }
};

// The window's side of a listing, for a terminal: the year from the command
// line, this executable's path, and messages counted for the exit status.
class CliHost : public HolidayListHost {
public:
    explicit CliHost(std::int16_t year) : year_(year) {}

    std::int16_t Year() const override { return year_; }
    void ShowMessage(const std::string& text, std::uint32_t flags) override
    {
        ++messages_;
        HolidayListHost::ShowMessage(text, flags);
    }
    int Messages() const { return messages_; }

private:
    std::int16_t year_;
    int messages_ = 0;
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

void report(const std::string& text)
{
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

int list(const Options& options)
{
    const std::optional<std::int16_t> year = options.year ? options.year : local_clock_year();
    if (!year) {
        report("nalo: the local clock gives no date; name the year");
        return kExitReported;
    }
    CliHost host(*year);
    StdoutList rows;
    try {
        if (options.file) {
            ListHolidaysFromFile(*options.file, *year, rows, host);
        } else {
            ListHolidays(host, rows);
        }
    } catch (const Exception& e) {
        // The window's error report: the message with its full stop.
        report(ErrorReportText(e.Message()));
        return kExitReported;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        report("nalo: cannot write the list to standard output");
        return kExitReported;
    }
    return host.Messages() == 0 ? kExitOk : kExitReported;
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
    case Action::kList:
        break;
    }
    return list(options);
}

}  // namespace twnalo::cli
