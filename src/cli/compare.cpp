#include "cli/compare.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "cli/row_format.h"
#include "cli/run.h"
#include "cli/output.h"
#include "cli/rule_files.h"
#include "cli/why.h"
#include "platform/file_read.h"

namespace twnalo::cli {
namespace {

using std::chrono::sys_days;

// What each side has on one day.
struct Day {
    std::vector<const ListedHoliday*> ours;
    std::vector<const OfficialDay*> theirs;
};

bool same_name(const Day& day)
{
    for (const ListedHoliday* h : day.ours) {
        for (const OfficialDay* o : day.theirs) {
            if (h->name == o->name) {
                return true;
            }
        }
    }
    return false;
}

template <class Row>
std::string names_of(const std::vector<const Row*>& rows)
{
    std::string s;
    for (const Row* row : rows) {
        s += (s.empty() ? "" : "/") + row->name;
    }
    return s;
}

std::string plural(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Every error goes to standard error as one line; the status is kExitUsage.
int not_a_list(const std::string& text)
{
    std::fflush(stdout);
    std::fprintf(stderr, "nalo: %s\n", text.c_str());
    return kExitUsage;
}

}  // namespace

Comparison CompareWithOfficial(const std::vector<OfficialDay>& days, HolidayListings& listings,
                               std::string_view rule_file_name)
{
    Comparison c;
    const auto [low, high] = std::minmax_element(days.begin(), days.end(), [](const auto& a, const auto& b) {
        return a.date < b.date;
    });
    c.first_year = static_cast<int>(low->date.year());
    c.last_year = static_cast<int>(high->date.year());

    std::map<sys_days, Day> by_day;
    for (int year = c.first_year; year <= c.last_year; ++year) {
        for (const ListedHoliday& h : listings.Of(year).holidays) {
            by_day[sys_days{h.date}].ours.push_back(&h);
        }
    }
    for (const OfficialDay& day : days) {
        by_day[sys_days{day.date}].theirs.push_back(&day);
    }
    const std::string file(rule_file_name);
    for (const auto& [when, day] : by_day) {
        if (day.ours.empty()) {
            for (const OfficialDay* o : day.theirs) {
                c.lines += "missing " + IsoDate(o->date) + " " + o->name + " (in the official list, not in " + file +
                           ")\n";
                ++c.missing;
            }
        } else if (day.theirs.empty()) {
            for (const ListedHoliday* h : day.ours) {
                c.lines += "extra   " + IsoDate(h->date) + " " + h->name + " (" + file + ":" +
                           std::to_string(h->line_number) + ", not in the official list)\n";
                ++c.extra;
            }
        } else if (!same_name(day)) {
            c.lines += "name    " + IsoDate(day.ours.front()->date) + " " + names_of(day.ours) + " here, " +
                       names_of(day.theirs) + " there\n";
            ++c.names;
        }
    }
    return c;
}

std::string ComparisonSummary(const std::string& official_path, std::size_t days, const Comparison& c)
{
    return official_path + ": " + std::to_string(c.first_year) + " to " + std::to_string(c.last_year) + ", " +
           plural(static_cast<int>(days), "day", "days") + ": " + std::to_string(c.missing) + " missing, " +
           std::to_string(c.extra) + " extra, " + plural(c.names, "name differs", "names differ") + "\n";
}

int RunCompare(const Options& options)
{
    std::string bytes;
    switch (ReadRegularFile(options.official, kMaxOfficialListBytes, bytes)) {
    case FileRead::kCannotOpen:
        return not_a_list("cannot open the official list '" + options.official + "'");
    case FileRead::kTooLarge:
        return not_a_list("'" + options.official + "' is larger than " +
                          std::to_string(kMaxOfficialListBytes >> 20) + " MiB: no official list");
    case FileRead::kRead:
        break;
    }
    const OfficialList official = ReadOfficialList(bytes);
    if (official.error) {
        return not_a_list(options.official + ":" + std::to_string(official.error->line_number) + ": " +
                          official.error->text);
    }
    if (official.days.empty()) {
        return not_a_list(options.official + ": no day in it");
    }

    // The main file alone: a reason is told from the listings of one file.
    const std::optional<RuleFiles> files = RuleFiles::Read(options);
    if (!files) {
        return kExitReported;
    }
    const RuleSource& main = files->Sources().front();
    const std::string& path = main.path;
    HolidayListings listings(main.file);
    const Comparison c = CompareWithOfficial(official.days, listings, FileNameOf(path));
    int messages = 0;
    for (int year = c.first_year; year <= c.last_year; ++year) {
        messages += ReportProblems(main, listings.Of(year));
    }
    WriteOut(c.lines + ComparisonSummary(options.official, official.days.size(), c));
    const bool agree = c.missing == 0 && c.extra == 0 && (!options.names || c.names == 0);
    return Finish(agree && messages == 0);
}

}  // namespace twnalo::cli
