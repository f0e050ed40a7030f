#pragma once
// The rule files of one run of nalo in words: the main file (--file, or
// else the user's own copy under ~/.config/twnalo, or else Nalo_ja.csv
// beside nalo), then each file of --also in the order given, read as a
// RuleFileSet (calendar/rule_file_set.h).
//
// Every command lists a year through RuleFileSet::ListYear and ReplayYear, or
// YearLister, so that the holidays and messages of the added files join
// every command in the same way.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/rule_file.h"
#include "calendar/rule_file_set.h"
#include "cli/options.h"
#include "calendar/date.h"
#include "platform/exception.h"
#include "platform/file_read.h"
#include "platform/ui_language.h"

namespace twnalo::cli {

// The message for a rule file at shown that ReadRuleFile could not read,
// in language (the run's, MessageLanguage, when not given).
std::string FileReadMessage(FileRead read, const std::string& shown, UiLanguage language);
std::string FileReadMessage(FileRead read, const std::string& shown);

// The message for a malformed definition at line_number of source.
std::string BadLineMessage(const NamedRuleFile& source, std::int64_t line_number, UiLanguage language);
std::string BadLineMessage(const NamedRuleFile& source, std::int64_t line_number);

// The message for the day that does not exist that ended a listing of source.
std::string NoSuchDayMessage(const NamedRuleFile& source, const HolidayListing::NoSuchDay& day,
                             UiLanguage language);
std::string NoSuchDayMessage(const NamedRuleFile& source, const HolidayListing::NoSuchDay& day);

// The main file's path: --file, or the rule file of HolidayFilePath (the
// user's own copy, or Nalo_ja.csv beside the executable).
std::string MainRuleFilePath(const Options& options);

// Reads the rule files of options (RuleFileSet::Read), saying on standard
// error what the reading met, in the order met: a file named twice, a file
// that cannot be read (FileReadMessage; then nullopt: no command answers
// from some of the files only). The holidays' names are listed in
// options.language. Unless the command is check, a file whose lines check
// would flag as read otherwise than written gets one line pointing at nalo
// check; Doubts() counts those whose answers may be wrong.
std::optional<RuleFileSet> ReadRuleFiles(const Options& options);

// For each rule file that says which years its rules cover (a covers line,
// calendar/rule_file.h, as the shipped file has), says so when an answer
// is asked for a year before or after them, from first_year to last_year
// or on days: a year outside lacks the days that rules of its own would add.
void SayIfBeyondCoveredRules(const RuleFileSet& rules, std::int32_t first_year, std::int32_t last_year);
void SayIfBeyondCoveredRules(const RuleFileSet& rules, const std::vector<std::chrono::year_month_day>& days);

// The message for a problem of a listing.
std::string ProblemMessage(const RuleFileProblem& problem, UiLanguage language);
std::string ProblemMessage(const RuleFileProblem& problem);

// Reports each problem that lister met; returns their number with the
// files' doubts added: a file that reads otherwise than written may have
// lost a holiday in any year.
int ReportListed(const RuleFileSet& rules, const YearLister& lister);

// The rule files of options read, their holidays of every covered year and
// the working days they make with options' weekend: what breaks and
// annotate answer from.
struct CoveredRules {
    RuleFileSet rules;  // that the holidays come from
    CoveredDays days;
    int messages = 0;  // reported while listing
};

// nullopt when a rule file cannot be read; the problems of the listings
// reported, each once, and counted with the doubts in messages.
std::optional<CoveredRules> ReadCoveredDays(const Options& options);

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
