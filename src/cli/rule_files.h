#pragma once
// The rule files of one run of nalo: the main file (--file, or else the
// user's own copy under ~/.config/twnalo, or else Nalo_ja.csv beside nalo),
// then each file of --also in the order given.
//
// Every command lists a year through RuleFileSet::ListYear and ReplayYear, so
// that the holidays and messages of the added files join every command in
// the same way: a year is the main file's holidays, then each added file's,
// each in its own file order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/rule_file.h"
#include "cli/options.h"
#include "platform/date.h"
#include "platform/exception.h"
#include "platform/file_read.h"

namespace twnalo::cli {

struct NamedRuleFile {
    std::string path;    // as the user named it, or as HolidayFilePath found it
    std::string shown;   // path as messages show it (PathAsShown for a path nalo found)
    RuleFile file;
    bool added = false;  // a file of --also
};

// The message for a rule file at shown that ReadRuleFile could not read.
std::string FileReadMessage(FileRead read, const std::string& shown);

// The message for a malformed definition at line_number of source.
std::string BadLineMessage(const NamedRuleFile& source, std::int64_t line_number);

// The message for the day that does not exist that ended a listing of source.
std::string NoSuchDayMessage(const NamedRuleFile& source, const HolidayListing::NoSuchDay& day);

// The main file's path: --file, or the rule file of HolidayFilePath (the
// user's own copy, or Nalo_ja.csv beside the executable).
std::string MainRuleFilePath(const Options& options);

class RuleFileSet {
public:
    // One file's listing of a year.
    struct FileListing {
        const NamedRuleFile* source;  // into the RuleFileSet that listed it
        HolidayListing listing;
    };

    // Reads every file once, the main file first. When one cannot be read,
    // reports its message (FileReadMessage) and returns nullopt: no command
    // answers from some of the files only. The holidays' names are listed
    // in options.language. Unless the command is check, a file whose lines
    // check would flag as read otherwise than written (LenientReadings)
    // gets one line on standard error pointing at nalo check; Doubts()
    // counts the files among them whose answers may be wrong.
    static std::optional<RuleFileSet> Read(const Options& options);

    // The number of files read whose lenient readings may drop or move a
    // holiday: a command counts each as an error.
    int Doubts() const { return doubts_; }

    const std::vector<NamedRuleFile>& Sources() const { return sources_; }

    // The listing of year from each file, the main file first.
    std::vector<FileListing> ListYear(std::int32_t year) const;

    // When outside (an answer asked for a year outside the covered ones)
    // and the main file is the shipped one beside nalo (neither --file nor
    // the user's own copy), says that its rules cover those years only: a
    // year past them lacks the days that rules of those years would add.
    void SayIfBeyondShippedRules(bool outside) const;

private:
    std::vector<NamedRuleFile> sources_;
    Language language_ = Language::kJa;
    int doubts_ = 0;
    bool shipped_ = false;  // the main file is the shipped one
};

// The holidays on date in each file's listing of its year, the main file's
// first.
std::vector<ListedHoliday> HolidaysOnDate(const std::vector<RuleFileSet::FileListing>& year,
                                          const std::chrono::year_month_day& date);

// Says every malformed line (ReplayFile's default).
struct SayEveryBadLine {
    bool operator()(const NamedRuleFile&, std::int64_t) const { return true; }
};

// Hands the holidays of source's listing to on_holiday and its message texts
// to on_message, in the order a reader of the file meets them: the
// listing's entries in line order, then the error that ended it. A
// malformed line is worded only when say_bad_line(source, line) is true,
// and counted either way. Returns the number of messages.
template <class OnHoliday, class OnMessage, class SayBadLine = SayEveryBadLine>
int ReplayFile(const NamedRuleFile& source, const HolidayListing& listing, OnHoliday&& on_holiday,
               OnMessage&& on_message, SayBadLine&& say_bad_line = {})
{
    int messages = 0;
    for (const HolidayListing::Entry& entry : listing.entries) {
        if (const auto* holiday = std::get_if<ListedHoliday>(&entry)) {
            on_holiday(*holiday);
        } else {
            const std::int64_t line = std::get<BadHolidayLine>(entry).line_number;
            if (say_bad_line(source, line)) {
                on_message(BadLineMessage(source, line));
            }
            ++messages;
        }
    }
    if (listing.no_such_day) {
        on_message(NoSuchDayMessage(source, *listing.no_such_day));
        ++messages;
    }
    return messages;
}

// Reports what listing of source met besides its holidays; returns how many
// messages that made.
int ReportProblems(const NamedRuleFile& source, const HolidayListing& listing);

// ReplayFile for each file's listing of a year in turn, the main file first.
template <class OnHoliday, class OnMessage, class SayBadLine = SayEveryBadLine>
int ReplayYear(const std::vector<RuleFileSet::FileListing>& year, OnHoliday&& on_holiday, OnMessage&& on_message,
               SayBadLine&& say_bad_line = {})
{
    int messages = 0;
    for (const RuleFileSet::FileListing& part : year) {
        messages += ReplayFile(*part.source, part.listing, on_holiday, on_message, say_bad_line);
    }
    return messages;
}

}  // namespace twnalo::cli
