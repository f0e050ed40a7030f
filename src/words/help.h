#pragma once
// The pieces of nalo --help, in English alone, as nalo's usage errors are
// (words/usage.h). The table of options.cpp names them by id and puts them
// together.

#include <string_view>

namespace twnalo::en {

// The pieces of --help, as they are: no pattern, though a piece may name
// what differs between systems ("{user rule file}") or between output
// encodings ("{range dash}"), which nalo puts in.
enum class HelpId {
    kUsage,            // "Usage: ", before the synopsis
    // The synopsis: its lines of each command, then the last line.
    kListingSynopsis,
    kCheckSynopsis,
    kWhySynopsis,
    kCompareSynopsis,
    kWorkdaysSynopsis,
    kWorkdaySynopsis,
    kBreaksSynopsis,
    kAnnotateSynopsis,
    kCalendarSynopsis,
    kHelpSynopsis,
    kIntro,  // after the synopsis
    // The paragraphs of the commands and options.
    kListing,
    kFrom,
    kDate,
    kFormat,
    kEncoding,
    kFile,
    kAlso,
    kCheck,
    kWhy,
    kCompare,
    kNames,
    kWorkdays,
    kWorkday,
    kRoll,
    kWeekend,
    kBreaks,
    kMin,
    kAnnotate,
    kColumn,
    kAdd,
    kHeader,
    kOutput,
    kStrict,
    kCalendar,
    kClosing,  // --help, --version, --, then the examples and the notes
    kLang,     // --lang's paragraph
    kCount,    // not a text: how many there are
};

std::string_view HelpWords(HelpId id);

}  // namespace twnalo::en
