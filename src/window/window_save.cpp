/*
 * Turns a list of holidays into the bytes of a file and writes them. One table, kTypes, ties each
 * format to its dialog text, extension and settings key, and its indexes are what the key lookup
 * and ChooseSaveTarget return. SaveRows has SaveFileBytes build and encode the whole text in
 * memory, and opens the file only when that succeeded. A failure comes back as a message to show.
 */
#include "window/window_save.h"

#include <algorithm>
#include <array>
#include <memory>

#include "formats/csv_format.h"
#include "formats/ics_format.h"
#include "formats/json_format.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/output_encoding.h"
#include "platform/path_parts.h"
#include "platform/places.h"
#include "settings/write_failure_reason.h"
#include "words/message_boxes.h"
#include "words/window_texts.h"

namespace twnalo {
namespace {

// The order matters: index 0 is the fallback for an unknown key, and the first csv entry wins when
// a name ending in .csv was given with a type that is not CSV.
constexpr std::array kTypes{
    SaveFileType{SaveFormat::kCsvUtf8Bom, kSaveCsvUtf8TypeText, "csv", "csv-utf-8-bom"},
    SaveFileType{SaveFormat::kCsvCp932, kSaveCsvCp932TypeText, "csv", "csv-cp932"},
    SaveFileType{SaveFormat::kIcs, kSaveIcsTypeText, "ics", "ics"},
    SaveFileType{SaveFormat::kJson, kSaveJsonTypeText, "json", "json"},
};

bool same_ascii_letters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// Both CSV types share one writer, as they differ only in the encoding that encoding_of gives.
std::unique_ptr<RowFormat> row_format(SaveFormat format)
{
    switch (format) {
    case SaveFormat::kIcs: return std::make_unique<IcsFormat>();
    case SaveFormat::kJson: return std::make_unique<JsonFormat>();
    case SaveFormat::kCsvUtf8Bom:
    case SaveFormat::kCsvCp932: break;
    }
    return std::make_unique<CsvFormat>();
}

OutputEncoding encoding_of(SaveFormat format)
{
    switch (format) {
    case SaveFormat::kCsvUtf8Bom: return OutputEncoding::kUtf8WithBom;
    case SaveFormat::kCsvCp932: return OutputEncoding::kCp932;
    case SaveFormat::kIcs:
    case SaveFormat::kJson: break;
    }
    return OutputEncoding::kUtf8;
}

}  // namespace

std::span<const SaveFileType> SaveFileTypes()
{
    return kTypes;
}

std::string SaveFileName(std::int32_t first, std::int32_t last)
{
    std::string name = "holidays-" + std::to_string(first);
    if (last != first) {
        name += "-" + std::to_string(last);
    }
    return name;
}

std::size_t SaveFileTypeOfKey(std::string_view key)
{
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (key == kTypes[i].key) {
            return i;
        }
    }
    return 0;
}

SaveTarget ChooseSaveTarget(const std::string& path, std::size_t chosen)
{
    // Only the last part of the path is searched, so that a dot in a folder's name is not taken
    // for the start of an extension.
    const std::string name = SplitPath(path).name;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        const std::string_view extension = std::string_view(name).substr(dot + 1);
        // The type chosen first, so that a CSV keeps the variant chosen.
        if (same_ascii_letters(extension, kTypes[chosen].extension)) {
            return {path, chosen};
        }
        // With JSON chosen (index 3), "a.CSV" matches index 0 first and is saved as UTF-8 CSV with
        // a byte-order mark.
        for (std::size_t i = 0; i < kTypes.size(); ++i) {
            if (same_ascii_letters(extension, kTypes[i].extension)) {
                return {path, i};
            }
        }
    }
    return {path + "." + kTypes[chosen].extension, chosen};
}

SaveBytes SaveFileBytes(SaveFormat format, const std::vector<ListedHoliday>& rows)
{
    const std::unique_ptr<RowFormat> writer = row_format(format);
    std::string text = writer->Begin();
    for (const ListedHoliday& row : rows) {
        writer->AppendRow(text, row);
    }
    text += writer->End();
    OutputEncoder encoder(encoding_of(format));
    SaveBytes saved;
    // End must follow the last Add. When either fails, the bytes encoded so far are dropped, so
    // that no partial file can be written from them.
    if (!encoder.Add(text, saved.bytes) || !encoder.End(saved.bytes)) {
        saved.bytes.clear();
        saved.failed_line = encoder.FailedLine();
        // A CSV record's line ends in CR LF: the CR is no part of what to show.
        if (saved.failed_line.ends_with('\r')) {
            saved.failed_line.pop_back();
        }
    }
    return saved;
}

std::optional<std::string> SaveRows(const std::string& path, SaveFormat format,
                                    const std::vector<ListedHoliday>& rows)
{
    const SaveBytes saved = SaveFileBytes(format, rows);
    // A non-empty failed_line is the sign of failure. It is tested before ReplacingFile is made,
    // so rows that cannot be encoded never touch the path.
    if (!saved.failed_line.empty()) {
        return CannotSaveFileMessage(PathAsShown(path), SaveOutsideCp932Reason(saved.failed_line));
    }
    ReplacingFile file(path);
    // Commit runs only after a complete Write; if either fails, the same object tells why below.
    if (file.Write(saved.bytes) && file.Commit()) {
        return std::nullopt;
    }
    return CannotSaveFileMessage(PathAsShown(path), WriteFailureReason(path, file.Failure()));
}

}  // namespace twnalo
