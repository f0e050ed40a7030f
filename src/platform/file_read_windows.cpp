#include <windows.h>

#include <algorithm>

#include "platform/file_read_system.h"
#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

// Why CreateFileW refused path. A folder is refused as access denied, so
// its attributes tell the two apart.
FileRead open_failure(const std::string& path, DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return FileRead::kMissing;
    case ERROR_ACCESS_DENIED: {
        const DWORD attributes = ::GetFileAttributesW(WidePathFromUtf8(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return FileRead::kFolder;
        }
        return FileRead::kDenied;
    }
    default:
        return FileRead::kCannotOpen;
    }
}

}  // namespace

FileRead WithFile(const std::string& path, FileKinds kinds,
                  const std::function<FileRead(unsigned long long size, bool regular, const ReadSome& read_some)>& read)
{
    // A wide name, so that every character of the path is kept; the bytes
    // are read as they are (Ctrl-Z and CR LF are the reader's business). A
    // folder does not open without FILE_FLAG_BACKUP_SEMANTICS, and a device
    // such as NUL or CON is no disk file.
    const UniqueFileHandle file(
        ::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) {
        return open_failure(path, ::GetLastError());
    }
    LARGE_INTEGER size{};
    const DWORD type = ::GetFileType(file.get());
    const bool regular = type == FILE_TYPE_DISK;
    const bool stream = type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
    if (!regular && !(stream && kinds == FileKinds::kStreamsToo)) {
        return FileRead::kNotRegular;
    }
    if (regular && (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0)) {
        return FileRead::kCannotOpen;
    }
    return read(static_cast<unsigned long long>(size.QuadPart), regular, [&](char* data, std::size_t want) -> std::ptrdiff_t {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(want, 1u << 20));
        DWORD n = 0;
        if (!::ReadFile(file.get(), data, chunk, &n, nullptr)) {
            // A pipe whose writer is gone has ended, as POSIX's read tells.
            return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
        }
        return static_cast<std::ptrdiff_t>(n);
    });
}

}  // namespace twnalo
