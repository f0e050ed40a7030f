// nalo calendar, as a process: the page and the picture of a year.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::TempDir;
using twnalo::testing_support::Utf8Path;

// The dates of the CSV rows of a listing ("date,name" and ISO dates).
std::vector<std::string> listed_dates(const std::string& csv)
{
    // Dates keep the listing's order and its repeats: a day named by two rows stands here twice,
    // which is why the page test puts them into a set before it counts.
    std::vector<std::string> dates;
    std::istringstream in(csv);
    std::string line;
    // Skipped so that "date,name" is not taken for a day. If the command printed nothing, the
    // result is empty, and the caller has to check for that.
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // An ISO date is ten characters, so "2026-01-01,元日" gives "2026-01-01"; the cut also drops
        // the carriage return that ends a CSV row.
        dates.push_back(line.substr(0, 10));
    }
    return dates;
}

// The cell of date in a calendar page, from its "<td" to its "</td>"; empty
// when there is none.
std::string day_cell(const std::string& html, const std::string& date)
{
    const std::size_t at = html.find("data-date=\"" + date + "\"");
    if (at == std::string::npos) {
        return "";
    }
    // The attribute lies inside the tag, so the search runs backwards from it to the nearest
    // "<td"; the class written before data-date is then part of the cell.
    const std::size_t begin = html.rfind("<td", at);
    // The closing tag itself is left out, so an expected cell ends with its text.
    return html.substr(begin, html.find("</td>", at) - begin);
}

// Checks the page and the picture against nalo's own listing and workdays count for the same rule
// files, so the expected days are not written out here. The titles are: 2019 must show both of its
// eras, the other years one.
TEST(NaloCalendar, PageOfAYear)
{
    const std::string shipped = kShipped.string();
    const std::string year_end = Fixture("year_end.csv");
    struct Case {
        const char* what;
        std::vector<std::string> also;  // --also files
        std::string year;
        std::string title;  // the page's and the picture's, with the year's eras
    } cases[] = {
        {"2026", {}, "2026", "2026年（令和8年） 日本の祝日"},
        {"2019: the enthronement's days", {}, "2019", "2019年（平成31年・令和元年） 日本の祝日"},
        {"with the company's year end", {"--also", year_end}, "2025", "2025年（令和7年） 日本の祝日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> rules = {"--file", shipped};
        rules.insert(rules.end(), c.also.begin(), c.also.end());
        // Puts the rule files before the arguments of every run of a case, so that listing, count,
        // page and picture rest on the same holidays. A run without the --also file would give
        // other days and a false mismatch.
        const auto with = [&](std::vector<std::string> args) {
            args.insert(args.begin(), rules.begin(), rules.end());
            return RunCommand(kNalo, args);
        };
        const Outcome page = with({"calendar", c.year});
        EXPECT_EQ(page.status, 0);
        EXPECT_EQ(page.err, "");
        EXPECT_EQ(page.out.rfind("<!DOCTYPE html>", 0), 0u);
        // Without --format, calendar writes html: both runs must give the same bytes.
        EXPECT_EQ(with({"calendar", "--format", "html", c.year}).out, page.out);
        // Every day of the listing is a holiday's red cell, and no other.
        const std::vector<std::string> dates = listed_dates(with({"--format", "csv", c.year}).out);
        // An empty listing would let the loops over dates pass without checking a day.
        ASSERT_FALSE(dates.empty());
        for (const std::string& date : dates) {
            // A search with rfind from position 0 can match at the start alone, so the cell must
            // open with this very class.
            EXPECT_EQ(day_cell(page.out, date).rfind("<td class=\"red holiday\"", 0), 0u) << date;
        }
        // A day with two holidays has two rows but one cell, so the cells are compared with
        // distinct dates.
        std::set<std::string> holidays(dates.begin(), dates.end());
        std::size_t red_holiday_cells = 0;
        // Counts the holiday cells of the whole page; the step past each match keeps the search
        // from finding it again. As every listed date has such a cell already, an equal count
        // means that no other day has one.
        for (std::size_t at = 0; (at = page.out.find("\"red holiday\"", at)) != std::string::npos; ++at) {
            ++red_holiday_cells;
        }
        EXPECT_EQ(red_holiday_cells, holidays.size());
        // The year's days off are the days workdays does not count.
        const int year = std::stoi(c.year);
        // The leap-year test adds 0 or 1: 2026 gives 365, 2024 would give 366, and 1900 would stay
        // at 365 because it divides by 100 but not by 400.
        const int days = 365 + (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
        const Outcome workdays = with({"workdays", "--from", c.year + "-01-01", "--to", c.year + "-12-31"});
        // stoi reads the leading number of the output and ignores the line end after it. If
        // workdays printed 245 for a year of 365 days, the page would have to say 120.
        const int days_off = days - std::stoi(workdays.out);
        EXPECT_NE(page.out.find("<p>年間の休日 " + std::to_string(days_off) + "日"), std::string::npos);
        EXPECT_NE(page.out.find("<title>" + c.title + "</title>"), std::string::npos);
        EXPECT_NE(page.out.find("<h1>" + c.title + "</h1>"), std::string::npos);

        const Outcome svg = with({"calendar", c.year, "--format", "svg"});
        EXPECT_EQ(svg.status, 0);
        EXPECT_EQ(svg.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
        for (const std::string& date : dates) {
            // Fill and id are searched as one string, which ties the red to this day's own
            // element. The id has a letter before the date, as in d2026-01-01, since an XML name
            // cannot begin with a digit.
            EXPECT_NE(svg.out.find("fill=\"#d40000\" id=\"d" + date + "\""), std::string::npos) << date;
        }
        EXPECT_NE(svg.out.find(">年間の休日 " + std::to_string(days_off) + "日"), std::string::npos);
        EXPECT_NE(svg.out.find("<title>" + c.title + "</title>"), std::string::npos);
        // The title is wanted twice: as the picture's title element, checked above, and as text
        // drawn in it.
        EXPECT_NE(svg.out.find(">" + c.title + "</text>"), std::string::npos);
    }
}

// Each row gives its name, the arguments, the exit status, standard output and standard error. The
// refusals all end with status 2 and an empty standard output, so a caller never gets part of a
// page.
TEST(NaloCalendar, SaysWhatItCannotDraw)
{
    const std::string shipped = kShipped.string();
    // Its rule asks for 29 February, so the same file fails for 2026 and draws 2024.
    const std::string feb29 = Fixture("company_day_feb29.csv");
    ExpectOutcomes({
        {"no year", {"calendar"}, 2, "", UsageError("calendar needs a year")},
        {"before the covered years", {"calendar", "1899"}, 2, "",
         UsageError("calendar covers the years 1900 to 2099, not 1899")},
        {"after them", {"calendar", "2100"}, 2, "", UsageError("calendar covers the years 1900 to 2099, not 2100")},
        {"two years", {"calendar", "2026", "2027"}, 2, "", UsageError("one year only, but also '2027'")},
        {"not a year", {"calendar", "next"}, 2, "", UsageError("not a year: 'next'")},
        {"a format of rows", {"calendar", "2026", "--format", "csv"}, 2, "",
         UsageError("calendar writes html or svg")},
        {"a page format for a listing", {"--format", "svg", "2026"}, 2, "",
         UsageError("--format html and svg go with calendar only")},
        {"a page format for breaks", {"breaks", "--format", "html", "2026"}, 2, "",
         UsageError("--format html and svg go with calendar only")},
        {"--output of a listing", {"--output", "x.html", "2026"}, 2, "",
         UsageError("--output goes with annotate and calendar only")},
        {"a range", {"calendar", "--from", "2025", "--to", "2026"}, 2, "", UsageError("calendar takes no --from")},
        {"--lang", {"calendar", "2026", "--lang", "en"}, 2, "", UsageError("calendar takes no --lang")},
        {"--encoding", {"calendar", "2026", "--encoding", "cp932"}, 2, "",
         UsageError("calendar writes UTF-8, as its page says it is; --encoding is for the other commands")},
        {"--help with no year runs", {"calendar", "--help"}, 0, RunCommand(kNalo, {"--help"}).out, ""},
        // Every message as the listing gives it, and no page that lacks a holiday.
        {"malformed lines", {"--file", kBadLines, "calendar", "2003"}, 2, "", kBadLine3 + kBadLine5},
        {"a day that does not exist", {"--file", feb29, "calendar", "2026"}, 2, "", NoFeb29(2026)},
        {"a file that cannot be read", {"--file", Fixture("absent.csv"), "calendar", "2026"}, 2, "", kMissing},
    });
    const Outcome leap = RunCommand(kNalo, {"--file", feb29, "calendar", "2024"});
    EXPECT_EQ(leap.status, 0);
    // The text ends at the day's number because day_cell stops before the closing tag; the
    // holiday's name is looked for in the list instead, where the date is 2/29.
    EXPECT_EQ(day_cell(leap.out, "2024-02-29"), "<td class=\"red holiday\" data-date=\"2024-02-29\">29");
    EXPECT_NE(leap.out.find("<li><span class=\"red\">2/29</span>会社記念日</li>"), std::string::npos);
}

// --output as annotate's: replaced whole, or left as it was; "-" is
// standard output.
TEST(NaloCalendar, OutputIsWholeOrUntouched)
{
    const std::string shipped = kShipped.string();
    // The page as standard output gives it is the measure for the file written below and for "-".
    const Outcome page = RunCommand(kNalo, {"--file", shipped, "calendar", "2026"});
    const TempDir dir;
    const fs::path output = dir.path() / "calendar.html";
    // The stream is a temporary, closed at the end of this statement, so the old text is on disk
    // before nalo starts.
    std::ofstream(output, std::ios::binary) << "old page";
    const Outcome written = RunCommand(kNalo, {"--file", shipped, "calendar", "2026", "--output", Utf8Path(output)});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadFileBytes(output), page.out);

    // The run above replaced the file, so the old text is put back before the run that must fail.
    std::ofstream(output, std::ios::binary) << "old page";
    const Outcome failed = RunCommand(kNalo, {"--file", Fixture("company_day_feb29.csv"), "calendar", "2026", "--output",
                                       Utf8Path(output)});
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(ReadFileBytes(output), "old page");
    // The folder held calendar.html alone, so a count of 1 shows that the failed run left nothing
    // else in it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a temporary is left beside calendar.html";

    // The parent folder is absent: nalo has to report that and not create it.
    const fs::path nowhere = dir.path() / "missing" / "calendar.svg";
    const Outcome cannot = RunCommand(kNalo, {"--file", shipped, "calendar", "2026", "--format", "svg", "--output",
                                       Utf8Path(nowhere)});
    EXPECT_EQ(cannot.status, 2);
    EXPECT_EQ(cannot.err, "nalo: cannot write " + Utf8Path(nowhere) + ": there is no such folder\n");
    EXPECT_FALSE(fs::exists(nowhere));

    const Outcome dash = RunCommand(kNalo, {"--file", shipped, "calendar", "2026", "--output", "-"});
    EXPECT_EQ(dash.status, 0);
    EXPECT_EQ(dash.out, page.out);
}

}  // namespace
