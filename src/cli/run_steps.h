#pragma once
// The steps that nalo's commands share (run.cpp): output, messages, and
// the rule file.

#include <optional>
#include <string>
#include <string_view>

#include "calendar/holiday_list.h"
#include "calendar/rule_file.h"
#include "cli/options.h"

namespace twnalo::cli {

// Writes text to standard output as it is.
void write_out(std::string_view text);

// Reports text on standard error as the window's message box would show it.
void report(const std::string& text);

// Reports what a listing met besides its holidays (each bad line's message,
// then the error report of a day that does not exist); returns how many
// messages that made.
int report_problems(const HolidayListing& listing);

// The rule file's path: --file, or Nalo_ja.csv beside the executable.
std::string file_path(const Options& options);

// The rule file read once, or nullopt after its message.
std::optional<RuleFile> read_rules(const std::string& path);

// Flushes standard output; the exit status for good, or kExitReported when
// the output could not be written.
int finish(bool good);

}  // namespace twnalo::cli
