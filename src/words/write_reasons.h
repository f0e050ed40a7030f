#pragma once
// Why a file was not written, in Japanese, as the window's saves and the
// settings file say it (settings/write_failure_reason.h), and the message
// of a settings file that cannot be written.

#include <cstddef>
#include <string>
#include <string_view>

namespace twnalo {

extern const char kSaveDiskFullReason[];
extern const char kSaveFolderCannotBeWrittenReason[];
extern const char kSaveFileCannotBeWrittenReason[];
extern const char kSaveWriteFailedReason[];
// A file larger than max_bytes, which is no settings file of ours.
std::string TooLargeSettingsReason(std::size_t max_bytes);

// "<path> に書き込めません。<reason>": the settings file cannot be written,
// for one of the reasons above.
std::string CannotWriteSettingsMessage(std::string_view path, std::string_view reason);

}  // namespace twnalo
