#include "cli/options.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace twnalo::cli {
namespace {

constexpr std::string_view kFileOption = "--file";

bool looks_like_option(std::string_view arg)
{
    return arg.size() > 1 && arg.front() == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

// Takes one year argument into options, or says why not.
bool take_year(std::string_view arg, Options& options, std::string& error)
{
    if (options.year) {
        error = "one year only, but also '" + std::string(arg) + "'";
        return false;
    }
    options.year = ParseYear(arg, error);
    return options.year.has_value();
}

}  // namespace

std::optional<std::int16_t> ParseYear(std::string_view text, std::string& error)
{
    std::int16_t year = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, year);
    if (ec == std::errc::result_out_of_range) {
        error = "year out of range (" + std::to_string(std::numeric_limits<std::int16_t>::min()) + " to " +
                std::to_string(std::numeric_limits<std::int16_t>::max()) + "): '" + std::string(text) + "'";
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != end) {
        error = "not a year: '" + std::string(text) + "'";
        return std::nullopt;
    }
    return year;
}

ParseResult ParseOptions(const std::vector<std::string_view>& args)
{
    ParseResult r;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (options_ended || !looks_like_option(arg)) {
            if (!take_year(arg, r.options, r.error)) {
                return r;
            }
        } else if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            r.options.action = Action::kHelp;
            return r;
        } else if (arg == "--version") {
            r.options.action = Action::kVersion;
            return r;
        } else if (arg == kFileOption || arg.starts_with("--file=")) {
            if (r.options.file) {
                r.error = "--file given twice";
                return r;
            }
            if (arg == kFileOption) {
                if (i + 1 == args.size()) {
                    r.error = "--file needs a path";
                    return r;
                }
                r.options.file = std::string(args[++i]);
            } else {
                r.options.file = std::string(arg.substr(kFileOption.size() + 1));
            }
            if (r.options.file->empty()) {
                r.error = "--file needs a path";
                return r;
            }
        } else {
            r.error = "unknown option '" + std::string(arg) + "'";
            return r;
        }
    }
    return r;
}

std::string UsageHint()
{
    return "Usage: nalo [--file PATH] [YEAR]  (nalo --help tells more)";
}

std::string HelpText()
{
    return "Usage: nalo [--file PATH] [YEAR]\n"
           "       nalo --help | --version\n"
           "\n"
           "Lists the national holidays of Japan in YEAR, one a line, in the order of\n"
           "the rule file: the date as yyyy/mm/dd(ddd), a tab, and the holiday's name\n"
           "in UTF-8. The weekday is named in the language of your locale (LC_TIME).\n"
           "\n"
           "  YEAR         the year to list; by default this year by the local clock.\n"
           "               A whole number from -32768 to 32767, listed as it is (the\n"
           "               window's year field offers 1900 to 2099). Anything else is\n"
           "               a usage error.\n"
           "  --file PATH  read the holiday rules from PATH instead of Nalo_ja.csv\n"
           "               beside the nalo executable (--file=PATH works too).\n"
           "  --help, -h   show this help.\n"
           "  --version    show the program's name and version.\n"
           "  --           end of options: a YEAR may follow.\n"
           "\n"
           "A rule file that cannot be opened, every malformed rule line and a rule for\n"
           "a day that does not exist are reported on standard error, with the texts\n"
           "that the window shows; the holidays listed before such an error stay\n"
           "listed, and no later rule is read after a day that does not exist.\n"
           "\n"
           "Exit status: 0 when the listing ran without any message, 1 when a message\n"
           "or an error was reported, 2 for wrong arguments.\n";
}

}  // namespace twnalo::cli
