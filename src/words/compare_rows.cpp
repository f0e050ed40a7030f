/*
 * Formats the rows and the closing summary of a comparison as single lines without a line end,
 * which is left to the caller.
 */
#include "words/compare_rows.h"

#include <fmt/format.h>

namespace twnalo::en {

std::string MissingRow(std::string_view day, std::string_view names, std::string_view file)
{
    return fmt::format("missing {} {} (in the official list, not in {})", day, names, file);
}

std::string ExtraRow(std::string_view day, std::string_view names, std::string_view file,
                     std::string_view line_numbers)
{
    // The blanks after "extra" pad it to the eight columns of "missing ", as those after "name"
    // do, so that the days line up.
    return fmt::format("extra   {} {} ({}:{}, not in the official list)", day, names, file, line_numbers);
}

std::string OtherNameRow(std::string_view day, std::string_view ours, std::string_view theirs)
{
    return fmt::format("name    {} {} here, {} there", day, ours, theirs);
}

std::string ComparisonSummary(std::string_view path, int first_year, int last_year, std::size_t days, int missing,
                              int extra, int other_names)
{
    // Just a count of 1 takes the singular: 0 gives "0 days" and "0 names differ".
    return fmt::format("{}: {} to {}, {} {}: {} missing, {} extra, {} {}", path, first_year, last_year, days,
                       days == 1 ? "day" : "days", missing, extra, other_names,
                       other_names == 1 ? "name differs" : "names differ");
}

}  // namespace twnalo::en
