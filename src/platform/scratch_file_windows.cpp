#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/scratch_file.h"
#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

// The folder GetTempPathW names (%TMP%, %TEMP%, the user's profile), without
// its last backslash.
std::wstring temporary_folder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
    std::wstring folder(buffer, n > 0 && n <= MAX_PATH ? n : 0);
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    return folder.empty() ? std::wstring(L".") : folder;
}

}  // namespace

struct ScratchFileState {
    UniqueFileHandle file;
};

namespace {

void delete_state(ScratchFileState* state) { delete state; }

}  // namespace

ScratchFile::ScratchFile() : state_(nullptr, delete_state)
{
    static std::atomic<unsigned> counter{0};
    const std::wstring folder = temporary_folder();
    folder_ = Utf8FromWide(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring path = folder + L"\\nalo-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(++counter) + L".tmp";
        // Deleted when its handle closes: by the system too when the
        // program is ended.
        HANDLE h = ::CreateFileW(WidePathFromUtf8(Utf8FromWide(path)).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            state_.reset(new ScratchFileState{UniqueFileHandle(h)});
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return;
        }
    }
}

ScratchFile::~ScratchFile() = default;

bool ScratchFile::Write(std::string_view bytes)
{
    while (Ok() && !bytes.empty()) {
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
        return static_cast<std::ptrdiff_t>(n);
    };
}

}  // namespace twnalo
