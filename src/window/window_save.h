#pragma once
// What the window's saves write: the rows of a year, or of a range of years,
// in one of the formats nalo writes (the CSV, iCalendar and JSON row
// formats of formats/, so that a saved file is byte for byte `nalo --format F
// --encoding E`'s output), the types the save dialog offers for them, and
// the writing of the file through ReplacingFile.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"

namespace twnalo {

enum class SaveFormat {
    kCsvUtf8Bom,  // CSV in UTF-8 after a byte-order mark: what Excel reads as UTF-8
    kCsvCp932,    // CSV in code page 932, Excel's CSV on a Japanese system
    kIcs,         // iCalendar, all-day events
    kJson,
};

// A type of file the save dialog offers: its name, the extension (without
// the dot) its files take, and the key the settings file remembers it by.
struct SaveFileType {
    SaveFormat format;
    const char* name;
    const char* extension;
    const char* key;
};

// The dialog's types in the order it offers them, Excel's CSV first.
std::span<const SaveFileType> SaveFileTypes();

// The index in SaveFileTypes() of the type whose key is key; 0, the first,
// for a key of no type.
std::size_t SaveFileTypeOfKey(std::string_view key);

// What the save dialog is asked: the folder it opens in (empty: its own
// choice), the file name it proposes, without extension, and the type it
// has chosen at first (an index in SaveFileTypes(), which it offers).
struct SaveQuestion {
    std::string folder;
    std::string file_name;
    std::size_t type = 0;
};

// What the user chose: the path (UTF-8) and the index of the type in
// SaveFileTypes().
struct SaveAnswer {
    std::string path;
    std::size_t type = 0;
};

// A save dialog as a function: what the user answers to the question, or
// nullopt for a cancel. A window made with one asks it in place of the
// system's dialog, as the window's tests do, answering with a path.
using SaveDialog = std::function<std::optional<SaveAnswer>(const SaveQuestion&)>;

// The name a save of first to last proposes: "holidays-2026", "holidays-1900-2099".
std::string SaveFileName(std::int32_t first, std::int32_t last);

// The file a save writes and its type (an index in SaveFileTypes()).
struct SaveTarget {
    std::string path;
    std::size_t type = 0;
    friend bool operator==(const SaveTarget&, const SaveTarget&) = default;
};

// What a save writes for the path the dialog gave and the type chosen there
// (< SaveFileTypes().size()), so that the file's contents are what its name
// says: an extension of a type's (csv, ics, json, in any letter case)
// chooses that type, for csv the CSV chosen when one is, else the first;
// a name without an extension keeps the type chosen and gets its extension;
// so does a name with an extension of no type, its extension kept before
// the type's ("x.txt" as CSV: "x.txt.csv").
SaveTarget ChooseSaveTarget(const std::string& path, std::size_t chosen);

// The bytes of a save of rows in format; or, when a row's line holds a
// character that code page 932 lacks, that line (UTF-8) as failed_line.
struct SaveBytes {
    std::string bytes;
    std::string failed_line;
};
SaveBytes SaveFileBytes(SaveFormat format, const std::vector<ListedHoliday>& rows);

// Writes rows in format to path through ReplacingFile, so that a failure
// leaves the old file whole. Returns the message to show, naming the file
// and the reason, when that failed; nullopt when the file is written.
std::optional<std::string> SaveRows(const std::string& path, SaveFormat format,
                                    const std::vector<ListedHoliday>& rows);

}  // namespace twnalo
