#pragma once
// The part of file_read.h that each system does its own way: opening a
// regular file, reading from it and closing it, in file_read_posix.cpp and
// file_read_windows.cpp. Included by file_read*.cpp only.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/file_read.h"

namespace twnalo {

// Opens the regular file at path and gives read its size, a hint, and a
// reader of its bytes; the file is closed when read returns. Anything that
// cannot be opened or is no regular file gives its reason (kMissing,
// kDenied, kFolder, kNotRegular, kCannotOpen), read not called.
FileRead WithRegularFile(const std::string& path,
                         const std::function<FileRead(unsigned long long size, const ReadSome& read_some)>& read);

}  // namespace twnalo
