#pragma once
// The definition file read once into memory, for listing many years.
//
// The window reads the file afresh for every year; nalo reads it once and
// runs the very same listing (ListHolidaysFromStream) on a copy for each
// year. In that copy, a definition line outside its own years is left empty
// in its place: EvalHolidayDef answers such a line with "nothing this year"
// before it looks at anything else, so the listing would skip it without a
// row or a message, and the file's other lines keep their numbers. Without
// this, 200 years of the shipped file would take the listing several times
// as long, most of it spent reading lines of other years byte by byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twnalo::cli {

class HolidaySource {
public:
    // Cuts bytes into lines as the listing reads the file: every CR dropped,
    // a Ctrl-Z ends the text, an LF ends a line.
    explicit HolidaySource(std::string_view bytes);

    // The lines without their ends; line number n is Lines()[n - 1].
    const std::vector<std::string>& Lines() const { return lines_; }

    // The text that the listing of year reads: each line followed by an LF,
    // the definition lines outside their years left empty.
    std::string ListingText(std::int32_t year) const;

private:
    // The years in which a line is handed to the listing, both included:
    // its first and last year as EvalHolidayDef reads them, all years when
    // they cannot be read (the listing reports the line), none for comments.
    struct Years {
        std::int32_t first = 0;
        std::int32_t last = -1;
    };

    static Years years_of(std::string_view line);

    std::vector<std::string> lines_;
    std::vector<Years> years_;  // one for each line
};

// True for the lines that the listing hands to EvalHolidayDef: neither
// empty nor a comment (first byte "#").
bool IsDefinitionLine(std::string_view line);

// The bytes of the file at path, or nullopt when it cannot be opened (absent,
// denied, a folder) as ListHolidaysFromFile tells it. A read error ends the
// bytes, as it ends the listing's text.
std::optional<std::string> ReadHolidayFile(const std::string& path);

// The path of Nalo_ja.csv beside this executable, as the window builds it.
std::string DefaultHolidayFilePath();

}  // namespace twnalo::cli
