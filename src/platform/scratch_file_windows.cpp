/*
 * Keeps the bytes in a temporary file that the system deletes when its one handle closes. The
 * constructor tries new names until one can be created, Write appends through the handle, and
 * ReadFromStart rewinds it and returns a reader on it. Both use the handle's single file position,
 * so writing must be finished before reading starts, and a reader must not outlive its
 * ScratchFile.
 */
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/places.h"
#include "platform/scratch_file.h"
#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {

struct ScratchFileState {
    UniqueFileHandle file;
};

namespace {

void delete_state(ScratchFileState* state) { delete state; }

}  // namespace

ScratchFile::ScratchFile() : state_(nullptr, delete_state)
{
    // Shared by all instances in the process and atomic, so files made at once on several threads
    // take different numbers.
    static std::atomic<unsigned> counter{0};
    folder_ = TemporaryFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder_ + "\\nalo-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                 std::to_string(++counter) + ".tmp";
        // Deleted when its handle closes: by the system too when the
        // program is ended.
        HANDLE h = ::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            state_.reset(new ScratchFileState{UniqueFileHandle(h)});
            return;
        }
        // Only a name already taken leads to another try; after any other error state_ stays null
        // and Ok() gives false.
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return;
        }
    }
}

ScratchFile::~ScratchFile() = default;

bool ScratchFile::Write(std::string_view bytes)
{
    while (Ok() && !bytes.empty()) {
        // At most 1 MiB a call, so a 64-bit size is never cut short by the cast to DWORD.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD n = 0;
        if (!::WriteFile(state_->file.get(), bytes.data(), chunk, &n, nullptr) || n == 0) {
            const DWORD error = ::GetLastError();
            failed_ = true;
            disk_full_ = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
            break;
        }
        bytes.remove_prefix(n);
    }
    return Ok();
}

ReadSome ScratchFile::ReadFromStart()
{
    const HANDLE file = state_ ? state_->file.get() : INVALID_HANDLE_VALUE;
    LARGE_INTEGER start{};
    const bool rewound = file != INVALID_HANDLE_VALUE && ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != 0;
    return [file, rewound](char* data, std::size_t size) -> std::ptrdiff_t {
        if (!rewound) {
            return -1;
        }
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
        DWORD n = 0;
        if (!::ReadFile(file, data, chunk, &n, nullptr)) {
            return -1;
        }
        // At the end of the file ReadFile succeeds with n at 0, so the reader returns 0 there and
        // not -1.
        return static_cast<std::ptrdiff_t>(n);
    };
}

}  // namespace twnalo
