#pragma once
// Reading a whole file into memory, for a file the user names or keeps
// beside the program.

#include <cstddef>
#include <functional>
#include <string>

namespace twnalo {

enum class FileRead {
    kRead,        // bytes hold the file, or what of it could be read
    kMissing,     // no such file, or a folder on its way that is none
    kDenied,      // the user may not read it
    kFolder,      // a folder, not a file
    kNotRegular,  // a named pipe, a device, a socket: no regular file
    kCannotOpen,  // any other reason it does not open
    kTooLarge,    // larger than the bound; nothing read
};

// True for every value that tells a file that was not opened, whatever the
// reason.
constexpr bool CannotOpen(FileRead read)
{
    return read != FileRead::kRead && read != FileRead::kTooLarge;
}

// Reads the regular file at path into bytes, which it replaces. A file of
// more than max_bytes is refused before it is read. Anything but a regular
// file is refused, with the reason (kMissing, kDenied, kFolder,
// kNotRegular, kCannotOpen): a folder opens for reading on
// Linux and fails only at the first read, a named pipe would block until a
// writer comes, and a device such as /dev/zero never ends. A read error
// ends the bytes, as the end of the file would.
FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes);

// ReadRegularFile for a file that must be had whole or not at all, as one
// that is about to be rewritten: a read error counts as kCannotOpen, and
// leaves bytes empty.
FileRead ReadWholeRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes);

// Reads up to size bytes into data: the count read, 0 at the end of the
// file, less than 0 on a read error.
using ReadSome = std::function<std::ptrdiff_t(char* data, std::size_t size)>;

// For a file too large to hold whole: opens the regular file at path (as
// ReadRegularFile would; kCannotOpen, read not called, when it cannot) and
// returns what read returns, given a reader of the file's bytes from its
// start. The file is closed when read returns.
FileRead ReadRegularFileBy(const std::string& path, const std::function<FileRead(const ReadSome& read_some)>& read);

// For input read once as it comes, such as a CSV to annotate: opens path
// as ReadRegularFileBy does, but takes a named pipe or a character device
// too (a shell's <(...), /dev/stdin), whose reads wait for its writer.
// regular tells read whether the bytes can be read again from path.
FileRead ReadFileOrStreamBy(const std::string& path,
                            const std::function<FileRead(const ReadSome& read_some, bool regular)>& read);

}  // namespace twnalo
