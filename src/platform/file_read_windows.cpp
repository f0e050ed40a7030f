#include "platform/file_read.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "platform/wide_text.h"

namespace twnalo {
namespace {

struct HandleCloser {
    void operator()(HANDLE h) const
    {
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
        }
    }
};

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes)
{
    bytes.clear();
    // A wide name, so that every character of the path is kept; the bytes
    // are read as they are (Ctrl-Z and CR LF are the reader's business). A
    // folder does not open without FILE_FLAG_BACKUP_SEMANTICS, and a device
    // such as NUL or CON is no disk file.
    const std::unique_ptr<void, HandleCloser> file(
        ::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (file.get() == INVALID_HANDLE_VALUE || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileSizeEx(file.get(), &size)) {
        return FileRead::kCannotOpen;
    }
    if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > max_bytes) {
        return FileRead::kTooLarge;
    }
    // The size is a hint: the file may grow or shrink while it is read. One
    // byte more than the bound tells growth past it.
    bytes.resize(static_cast<std::size_t>(size.QuadPart) + 1);
    std::size_t held = 0;
    for (;;) {
        if (held == bytes.size()) {
            if (held > max_bytes) {
                bytes.clear();
                return FileRead::kTooLarge;
            }
            bytes.resize(std::min(max_bytes + 1, held * 2 + 4096));
        }
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - held, 1u << 20));
        DWORD n = 0;
        if (!::ReadFile(file.get(), bytes.data() + held, chunk, &n, nullptr) || n == 0) {
            break;  // the end, or a read error, which ends the text as the end does
        }
        held += n;
    }
    bytes.resize(held);
    return FileRead::kRead;
}

}  // namespace twnalo
