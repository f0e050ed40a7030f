#pragma once
// The command line of nalo, the command-line holiday lister.
//
//   nalo [--file PATH] [YEAR]    list the holidays of YEAR
//   nalo --help | --version
//
// Parsing only turns the arguments into Options or a usage error; it reads
// no file and no clock, so it is tested on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twnalo::cli {

enum class Action { kList, kHelp, kVersion };

struct Options {
    Action action = Action::kList;
    // The definition file; none means Nalo_ja.csv beside the executable.
    std::optional<std::string> file;
    // The year, [-32768, 32767] like the window's year; none means the local
    // clock's year.
    std::optional<std::int16_t> year;
};

// The parsed options, or the text of a usage error (without program name).
struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments are good

    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. --help and --version win as
// soon as they are met. "--" ends the options; an argument of "-" followed by
// a digit is a (negative) year, not an option.
ParseResult ParseOptions(const std::vector<std::string_view>& args);

// A year: decimal digits with an optional leading "-", nothing else, within
// [-32768, 32767]; the error text otherwise.
std::optional<std::int16_t> ParseYear(std::string_view text, std::string& error);

// The one-line hint shown after a usage error.
std::string UsageHint();

// The text of --help.
std::string HelpText();

}  // namespace twnalo::cli
