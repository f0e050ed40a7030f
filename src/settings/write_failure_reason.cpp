/*
 * Turns a failed write into one of the fixed sentences of words.h, asking first the failure code,
 * then the file's size, then what WhyNotWritten finds.
 */
#include "settings/write_failure_reason.h"

#include "platform/file_read.h"
#include "words/words.h"

namespace twnalo {

std::string WriteFailureReason(const std::string& path, WriteFailure failure, std::size_t max_bytes)
{
    if (failure == WriteFailure::kDiskFull) {
        return kSaveDiskFullReason;
    }
    std::string unread;
    // SIZE_MAX stands for no limit and skips the read. The text read into unread is not used: the
    // result kTooLarge alone counts.
    if (max_bytes != SIZE_MAX && ReadRegularFile(path, max_bytes, unread) == FileRead::kTooLarge) {
        return TooLargeSettingsReason(max_bytes);
    }
    // What the file and its folder tell, as nalo's messages tell it.
    switch (WhyNotWritten(path, failure)) {
    case WriteRefusal::kDiskFull:
        return kSaveDiskFullReason;
    case WriteRefusal::kFolder:
    case WriteRefusal::kDevice:
    case WriteRefusal::kFileReadOnly:
        return kSaveFileCannotBeWrittenReason;
    case WriteRefusal::kNoFolder:
    case WriteRefusal::kFolderReadOnly:
        return kSaveFolderCannotBeWrittenReason;
    case WriteRefusal::kTooLarge:
    case WriteRefusal::kUnknown:
        break;
    }
    return kSaveWriteFailedReason;
}

}  // namespace twnalo
