#pragma once
// nalo annotate: a CSV file copied byte for byte with columns added about
// the date of each row (its holidays, whether it is a working day, the
// working day it falls to), in one pass and bounded memory whatever its size.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/workdays.h"
#include "cli/options.h"
#include "platform/file_read.h"

namespace twnalo::cli {

// Writes bytes; false when they could not all be written.
using AnnotateWrite = std::function<bool(std::string_view bytes)>;
// Takes a message about the input, a line for standard error.
using AnnotateReport = std::function<void(const std::string& text)>;

struct AnnotateOutcome {
    enum class Ended {
        kDone,
        kStopped,     // the input cannot be annotated as a whole, or --strict met a bad row (reported)
        kReadError,
        kWriteError,
    };
    Ended ended = Ended::kDone;
    std::int64_t bad_rows = 0;  // rows without their date or part of their answer (the first ten reported)
};

// One pass of annotate over the CSV that read_some gives, in pieces of any
// size: every byte written through write as it came, each record's added
// fields (from holidays and calendar) before its line end, each message
// handed to report with name (the input's path, or "-") in it. utf8 is the
// input's encoding, decided on the whole input. A stopped pass leaves
// unwritten what its last buffer held; null write writes nothing.
AnnotateOutcome AnnotateStream(const Options& options, const WorkdayCalendar& calendar,
                               const std::vector<ListedHoliday>& holidays, bool utf8, const std::string& name,
                               const ReadSome& read_some, const AnnotateWrite& write, const AnnotateReport& report);

// Runs annotate. Returns the exit status: 0 when every row had its date
// and answer, 1 when a row had not (each reported, the first ten by line),
// 2 when --strict met such a row, the input cannot be annotated as a whole,
// a rule file gave a message, or the input could not be read or the output
// written: then nothing is written, and --output is left as it was.
int RunAnnotate(const Options& options);

}  // namespace twnalo::cli
