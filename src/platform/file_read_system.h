#pragma once
// The part of file_read.h that each system does its own way: opening a
// regular file, reading from it and closing it, in file_read_posix.cpp and
// file_read_windows.cpp. Included by file_read*.cpp only.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/file_read.h"

namespace twnalo {

// Which files WithFile opens.
enum class FileKinds {
    kRegular,     // regular files only
    kStreamsToo,  // named pipes and character devices too, read as streams
};

// Opens the file at path and gives read its size (a hint; 0 for a stream),
// whether it is a regular file, and a reader of its bytes; the file is
// closed when read returns. A stream is opened so that its reads wait for
// its writer. Anything that cannot be opened or is not of kinds gives its
// reason (kMissing, kDenied, kFolder, kNotRegular, kCannotOpen), read not
// called.
FileRead WithFile(const std::string& path, FileKinds kinds,
                  const std::function<FileRead(unsigned long long size, bool regular, const ReadSome& read_some)>& read);

}  // namespace twnalo
