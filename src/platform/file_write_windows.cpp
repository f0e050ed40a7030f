#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/file_write_system.h"
#include "platform/places.h"
#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

using FileHandle = UniqueFileHandle;

// Writes text whole to file from offset, where the file stands.
bool write_all(HANDLE file, std::size_t offset, std::string_view text, FileWriteFunction write)
{
    return WriteAll(text, offset, write, [file](const char* data, std::size_t size) -> std::ptrdiff_t {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
        DWORD n = 0;
        if (!::WriteFile(file, data, chunk, &n, nullptr)) {
            return -1;
        }
        return static_cast<std::ptrdiff_t>(n);
    });
}

bool seek(HANDLE file, std::size_t offset)
{
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

// A temporary file, by its wide path: removed unless it was renamed (most
// often gone already, deleted with its handle).
struct TemporaryTraits {
    using Handle = std::wstring;
    static std::wstring none() { return {}; }
    static void close(const std::wstring& path)
    {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(path.c_str());
        ::SetLastError(error);
    }
};
using TemporaryFile = UniqueHandle<TemporaryTraits>;

// Whether the system deletes file when its last handle closes.
bool delete_on_close(HANDLE file, bool deleted)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = deleted ? TRUE : FALSE;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// A new temporary beside the file of parts, open for writing and for no one
// else. CREATE_NEW makes the name ours alone; a name left by a crashed run
// is skipped. Until put_in_place takes it back, the system deletes the
// temporary when its handle closes, however the process ends: Ctrl+C, the
// console closed, a kill.
FileHandle create_temporary(const PathParts& parts, TemporaryFile& temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring path =
            WidePathFromUtf8(JoinPath(parts.folder, "." + parts.name.substr(0, 200) + ".tmp" +
                                                        std::to_string(::GetCurrentProcessId()) + '-' +
                                                        std::to_string(++counter)));
        FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid()) {
            temporary.reset(std::move(path));
            return delete_on_close(file.get(), true) ? std::move(file) : FileHandle();
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    return FileHandle();
}

// Makes the folder and each missing folder above it, with the access rules
// they inherit: under the user's profile, the user's alone.
bool make_folders(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path path(WidePathFromUtf8(folder));
    std::filesystem::create_directories(path, error);
    return !error && std::filesystem::is_directory(path, error);
}

// Flushes and closes the written temporary of file and puts it in target's
// place.
bool put_in_place(FileHandle& file, TemporaryFile& temporary, const RewriteTarget& target)
{
    if (!::FlushFileBuffers(file.get()) || !delete_on_close(file.get(), false) || !CloseChecked(file)) {
        return false;
    }
    const std::wstring wide_target = WidePathFromUtf8(target.path);
    if (target.exists) {
        // A folder put in the file's place since is no file to replace:
        // wine's ReplaceFileW would move it aside under a name of its own.
        const DWORD attributes = ::GetFileAttributesW(wide_target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ::SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        if (::ReplaceFileW(wide_target.c_str(), temporary.get().c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                           nullptr, nullptr)) {
            temporary.release();
            return true;
        }
        // A sharing violation or a denial leaves both files as they were
        // and fails the write; only a file system that has no replace is
        // given a move instead.
        const DWORD error = ::GetLastError();
        if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_PARAMETER) {
            return false;
        }
    }
    if (!::MoveFileExW(temporary.get().c_str(), wide_target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return false;
    }
    temporary.release();
    return true;
}

// Replaces the file at target with text, through a flushed temporary in the
// same folder put in its place: a crash or a full disk leaves either the old
// file or the new one whole. ReplaceFileW keeps the old file's access rules
// and attributes; where there is no old file, or a file system that cannot
// replace, the temporary is moved.
bool replace_file(const RewriteTarget& target, const PathParts& parts, std::string_view text, FileWriteFunction write)
{
    TemporaryFile temporary;
    FileHandle file = create_temporary(parts, temporary);
    if (!file.valid()) {
        return false;
    }
    return write_all(file.get(), 0, text, write) && put_in_place(file, temporary, target);
}

}  // namespace

bool ResolveRewriteTarget(const std::string& path, RewriteTarget& target)
{
    const std::wstring wide = WidePathFromUtf8(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            return false;
        }
    } else if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A symbolic link or junction is refused rather than replaced by a
        // file of its own: making one needs rights a user seldom has, and
        // settings kept behind one are no case for a guess.
        return false;
    }
    // The full path: wine's ReplaceFileW fails (ERROR_DIRECTORY) on a name
    // without a folder.
    const std::wstring full = FullWidePath(wide);
    target.path = full.empty() ? path : Utf8FromWide(full);
    target.exists = attributes != INVALID_FILE_ATTRIBUTES;
    return true;
}

bool StoreText(const RewriteTarget& target, std::string_view old_text, std::string_view text, FileWriteFunction write,
               MissingFolder missing_folder)
{
    const PathParts parts = SplitPath(target.path);
    if (parts.name.empty()) {
        return false;
    }
    if (target.exists && !FileCanBeWritten(target.path)) {
        return false;
    }
    if (!target.exists && missing_folder == MissingFolder::create && !make_folders(parts.folder)) {
        return false;
    }
    if (FolderCanBeWritten(parts.folder)) {
        return replace_file(target, parts, text, write);
    }
    return target.exists && RewriteInPlace(target.path, old_text.size(), text, write);
}

UniqueFile OpenInPlace(const std::string& path, std::size_t size)
{
    FileHandle file(::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER old_size{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file.get(), &old_size) ||
        static_cast<unsigned long long>(old_size.QuadPart) != size) {
        return FileHandle();
    }
    return file;
}

bool WriteAt(const UniqueFile& file, std::size_t offset, std::string_view text, FileWriteFunction write)
{
    return seek(file.get(), offset) && write_all(file.get(), offset, text, write);
}

bool CutAt(const UniqueFile& file, std::size_t size) { return seek(file.get(), size) && ::SetEndOfFile(file.get()) != 0; }

bool FlushAndClose(UniqueFile& file) { return ::FlushFileBuffers(file.get()) && CloseChecked(file); }

WriteFailure WriteFailureFromError(int error)
{
    // ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack: NTFS's
    // quota, as EDQUOT is POSIX's.
    constexpr DWORD kDiskQuotaExceeded = 1295;
    switch (static_cast<DWORD>(error)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
        return WriteFailure::kDiskFull;
    case ERROR_FILE_TOO_LARGE:
        return WriteFailure::kTooLarge;
    default:
        return WriteFailure::kOther;
    }
}

WriteFailure LastWriteFailure()
{
    return WriteFailureFromError(static_cast<int>(::GetLastError()));
}

void SetDiskFullError()
{
    ::SetLastError(ERROR_DISK_FULL);
}

namespace {

// kNone for a step that was done, else why it failed, from the last error.
WriteFailure outcome(bool done)
{
    return done ? WriteFailure::kNone : WriteFailureFromError(static_cast<int>(::GetLastError()));
}

// The device or pipe that path names (NUL, CON, \\.\pipe\...), open for
// writing, and opened only once: a pipe's open is taken as its writer. No
// handle where path names a file on a disk (opened and closed, nothing
// written, as FileCanBeWritten does) or nothing; false where it cannot be
// opened for another reason (a busy pipe, no console).
bool open_in_place(const std::string& path, FileHandle& device)
{
    FileHandle file(::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        // What a file that may not be written or is held by another
        // program is, ResolveRewriteTarget and FileCanBeWritten decide.
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_ACCESS_DENIED ||
               error == ERROR_SHARING_VIOLATION;
    }
    const DWORD type = ::GetFileType(file.get());
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
        device = std::move(file);
    }
    return true;
}

}  // namespace

struct ReplacingFileState {
    RewriteTarget target;
    TemporaryFile temporary;  // none for a device or pipe; declared before file: closed before removed
    FileHandle file;
};

ReplacingFileState* OpenReplacement(const std::string& path, WriteFailure& failure)
{
    ::SetLastError(ERROR_SUCCESS);
    auto state = std::make_unique<ReplacingFileState>();
    const bool named_opens = open_in_place(path, state->file);
    if (!named_opens) {
        failure = WriteFailure::kNoDevice;
        return nullptr;
    }
    const bool on_disk = !state->file.valid();
    if (on_disk && ResolveRewriteTarget(path, state->target) &&
        (!state->target.exists || FileCanBeWritten(state->target.path))) {
        const PathParts parts = SplitPath(state->target.path);
        if (!parts.name.empty()) {
            state->file = create_temporary(parts, state->temporary);
        }
    }
    failure = outcome(state->file.valid());
    return state->file.valid() ? state.release() : nullptr;
}

WriteFailure WriteReplacement(ReplacingFileState& state, std::string_view bytes, std::size_t offset)
{
    ::SetLastError(ERROR_SUCCESS);
    return outcome(write_all(state.file.get(), offset, bytes, nullptr));
}

WriteFailure CommitReplacement(ReplacingFileState& state)
{
    ::SetLastError(ERROR_SUCCESS);
    if (!state.temporary.valid()) {
        return outcome(CloseChecked(state.file));
    }
    return outcome(put_in_place(state.file, state.temporary, state.target));
}

void DeleteReplacement(ReplacingFileState* state) { delete state; }

}  // namespace twnalo
