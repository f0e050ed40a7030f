#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <atomic>

#include "platform/open_document.h"
#include "platform/open_document_system.h"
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

namespace {

// Whether the process of id that wrote a document at written has ended: no
// process has the id now, or the one that has it started after the writing
// (Windows gives a freed id again soon, and wine, started afresh, the same
// ids in the same order).
bool writer_has_ended(unsigned long id, const FILETIME& written)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) {
        // No such process; any other refusal (another user's) is one that runs.
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    DWORD code = 0;
    FILETIME created{}, exited{}, kernel{}, user{};
    const bool ended = (::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE) ||
                       (::GetProcessTimes(process, &created, &exited, &kernel, &user) &&
                        ::CompareFileTime(&written, &created) < 0);
    ::CloseHandle(process);
    return ended;
}

// How long a print waits for the program the shell started to answer: a
// browser that cannot show the page ends at once with a failure (wine's
// winebrowser when no browser of the desktop works); one that shows it keeps
// running, or hands the page to its running window and ends with 0.
constexpr DWORD kOpenerWaitMilliseconds = 1000;

}  // namespace

void RemoveEarlierDocuments(const std::function<bool(std::string_view stem)>& is_ours, std::string_view extension)
{
    const std::string folder = TemporaryFolder();
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(WidePathFromUtf8(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
            continue;
        }
        const std::string name = Utf8FromWide(found.cFileName);
        if (const auto writer = DocumentWriter(name, extension, is_ours);
            writer && writer_has_ended(*writer, found.ftLastWriteTime)) {
            ::DeleteFileW(WidePathFromUtf8(folder + "\\" + name).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool OpenDocument(const std::string& path)
{
    // The path is the file to open, not a command line: no quoting needed,
    // none possible to break. No box of the shell's: the caller shows its own.
    const std::wstring file = WideFromUtf8(path);
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof(execute);
    execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    execute.lpVerb = L"open";
    execute.lpFile = file.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExW(&execute)) {
        return false;
    }
    // No process when the shell handed the file to one already running.
    if (execute.hProcess == nullptr) {
        return true;
    }
    DWORD code = 0;
    const bool failed = ::WaitForSingleObject(execute.hProcess, kOpenerWaitMilliseconds) == WAIT_OBJECT_0 &&
                        ::GetExitCodeProcess(execute.hProcess, &code) && code != 0;
    ::CloseHandle(execute.hProcess);
    return !failed;
}

}  // namespace twnalo
