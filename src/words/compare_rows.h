#pragma once
// The rows of nalo compare, in English alone.

#include <cstddef>
#include <string>
#include <string_view>

namespace twnalo::en {

// compare's rows: "missing 2026-05-06 振替休日 (in the official list, not in
// Nalo_ja.csv)", "extra   <day> <names> (Nalo_ja.csv:<lines>, not in the
// official list)", "name    <day> <ours> here, <theirs> there".
std::string MissingRow(std::string_view day, std::string_view names, std::string_view file);
std::string ExtraRow(std::string_view day, std::string_view names, std::string_view file,
                     std::string_view line_numbers);
std::string OtherNameRow(std::string_view day, std::string_view ours, std::string_view theirs);

// compare's last line: "<path>: 1955 to 2027, 1234 days: 0 missing, 0
// extra, 1 name differs".
std::string ComparisonSummary(std::string_view path, int first_year, int last_year, std::size_t days, int missing,
                              int extra, int other_names);

}  // namespace twnalo::en
