#include "window/window_save.h"

#include <array>
#include <memory>
#include <utility>

#include "formats/csv_format.h"
#include "formats/ics_format.h"
#include "formats/json_format.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/output_encoding.h"
#include "platform/path_parts.h"
#include "platform/places.h"
#include "words/words.h"

namespace twnalo {
namespace {

constexpr std::array kTypes{
    SaveFileType{SaveFormat::kCsvUtf8Bom, kSaveCsvUtf8TypeText, "csv"},
    SaveFileType{SaveFormat::kCsvCp932, kSaveCsvCp932TypeText, "csv"},
    SaveFileType{SaveFormat::kIcs, kSaveIcsTypeText, "ics"},
    SaveFileType{SaveFormat::kJson, kSaveJsonTypeText, "json"},
};

SaveDialogHandler& save_dialog_handler()
{
    static SaveDialogHandler handler;
    return handler;
}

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

// Why the file at path could not be written, as far as the system lets us tell.
const char* failure_reason(const std::string& path, WriteFailure failure)
{
    if (failure == WriteFailure::kDiskFull) {
        return kSaveDiskFullReason;
    }
    // The file first: on Windows a folder's read-only attribute keeps no
    // one from writing in it, so a read-only file is what refused the save.
    std::string unread;
    if (ReadRegularFile(path, 0, unread) != FileRead::kMissing && !FileCanBeWritten(path)) {
        return kSaveFileCannotBeWrittenReason;
    }
    if (!FolderCanBeWritten(SplitPath(path).folder)) {
        return kSaveFolderCannotBeWrittenReason;
    }
    return kSaveWriteFailedReason;
}

}  // namespace

std::span<const SaveFileType> SaveFileTypes()
{
    return kTypes;
}

SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler)
{
    return std::exchange(save_dialog_handler(), std::move(handler));
}

const SaveDialogHandler& CurrentSaveDialogHandler()
{
    return save_dialog_handler();
}

std::string SaveFileName(std::int32_t first, std::int32_t last)
{
    std::string name = "holidays-" + std::to_string(first);
    if (last != first) {
        name += "-" + std::to_string(last);
    }
    return name;
}

std::string WithSaveExtension(const std::string& path, const char* extension)
{
    const std::string name = SplitPath(path).name;
    if (name.find('.') != std::string::npos) {
        return path;
    }
    return path + "." + extension;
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
    if (!saved.failed_line.empty()) {
        return CannotSaveFileMessage(PathAsShown(path), SaveOutsideCp932Reason(saved.failed_line));
    }
    ReplacingFile file(path);
    if (file.Write(saved.bytes) && file.Commit()) {
        return std::nullopt;
    }
    return CannotSaveFileMessage(PathAsShown(path), failure_reason(path, file.Failure()));
}

}  // namespace twnalo
