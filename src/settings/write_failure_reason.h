#pragma once
// Why a file the window writes (a save, the settings file) could not be
// written, as the window's boxes tell it: one rule for every such box, so
// that each failure says why in the same words.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_write.h"

namespace twnalo {

// The reason, a sentence of words.h, that writing the file at path failed
// with failure: a full disk; a file larger than max_bytes, when the writer
// refuses such a file; a file that cannot be written (read-only, a folder,
// no regular file); a folder that cannot be written; else that the write
// failed. Looks at the file as it is now, after the failure.
std::string WriteFailureReason(const std::string& path, WriteFailure failure, std::size_t max_bytes = SIZE_MAX);

}  // namespace twnalo
