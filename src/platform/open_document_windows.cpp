/*
 * Creates a uniquely named document in the temporary folder and asks the Windows shell to open a
 * file. The two functions share no state: a caller passes the path the first returns to the
 * second. Paths stay UTF-8 outside and are widened for the system calls.
 */
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <atomic>

#include "platform/open_document.h"
#include "platform/places.h"
#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {

std::optional<std::string> WriteTemporaryDocument(std::string_view stem, std::string_view extension,
                                                  std::string_view content)
{
    // Atomic, so calls on different threads draw different numbers: stem "twnalo-2026" in process
    // 4711 first tries "twnalo-2026-4711-1.html".
    static std::atomic<unsigned> counter{0};
    const std::string folder = TemporaryFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder + "\\" + std::string(stem) + "-" + std::to_string(::GetCurrentProcessId()) +
                                 "-" + std::to_string(++counter) + std::string(extension);
        const std::wstring wide = WidePathFromUtf8(path);
        // CREATE_NEW: never a file or link that was there before. The
        // user's temporary folder is the user's alone.
        UniqueFileHandle file(
            ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) {
            // A taken name costs one attempt and the next number is tried; any other error ends
            // the search at once.
            if (::GetLastError() == ERROR_FILE_EXISTS) {
                continue;
            }
            return std::nullopt;
        }
        std::string_view rest = content;
        bool written = true;
        while (written && !rest.empty()) {
            // WriteFile takes a 32-bit length, so content goes out in pieces of at most 1 MiB: 2.5
            // MiB takes three.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 20));
            DWORD n = 0;
            // A write that succeeds with 0 bytes counts as failure, or the loop would never end.
            written = ::WriteFile(file.get(), rest.data(), chunk, &n, nullptr) && n > 0;
            rest.remove_prefix(n);
        }
        // The close comes first, even after a failed write: the file is opened without sharing, so
        // DeleteFileW would fail on an open handle.
        if (!CloseChecked(file) || !written) {
            ::DeleteFileW(wide.c_str());
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}

bool OpenDocument(const std::string& path)
{
    // The path is the file to open, not a command line: no quoting needed,
    // none possible to break.
    const HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", WideFromUtf8(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Not a real handle: ShellExecuteW reports success as a value above 32.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace twnalo
