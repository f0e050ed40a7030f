#include "settings/write_failure_reason.h"

#include "platform/file_read.h"
#include "platform/path_parts.h"
#include "platform/places.h"
#include "words/words.h"

namespace twnalo {

std::string WriteFailureReason(const std::string& path, WriteFailure failure, std::size_t max_bytes)
{
    if (failure == WriteFailure::kDiskFull) {
        return kSaveDiskFullReason;
    }
    std::string unread;
    if (max_bytes != SIZE_MAX && ReadRegularFile(path, max_bytes, unread) == FileRead::kTooLarge) {
        return TooLargeSettingsReason(max_bytes);
    }
    // The file before its folder: on Windows a folder's read-only attribute
    // keeps no one from writing in it, so a read-only file is what refused.
    // A bound of 0 tells whether the file is there without reading it.
    if (ReadRegularFile(path, 0, unread) != FileRead::kMissing && !FileCanBeWritten(path)) {
        return kSaveFileCannotBeWrittenReason;
    }
    if (!FolderCanBeWritten(SplitPath(path).folder)) {
        return kSaveFolderCannotBeWrittenReason;
    }
    return kSaveWriteFailedReason;
}

}  // namespace twnalo
