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

struct HandleTraits {
    using Handle = HANDLE;
    static HANDLE none() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { ::CloseHandle(h); }
};
using FileHandle = UniqueHandle<HandleTraits>;

// Closes file now, to learn whether the last data written reached it.
bool close_checked(FileHandle& file) { return ::CloseHandle(file.release()) != 0; }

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

// Cuts file at offset.
bool truncate(HANDLE file, std::size_t offset) { return seek(file, offset) && ::SetEndOfFile(file) != 0; }

// A temporary file, by its wide path: removed unless it was renamed.
struct TemporaryTraits {
    using Handle = std::wstring;
    static std::wstring none() { return {}; }
    static void close(const std::wstring& path) { ::DeleteFileW(path.c_str()); }
};
using TemporaryFile = UniqueHandle<TemporaryTraits>;

// A folder as the W functions take it; a bare drive ("C:") is its root,
// not the drive's current folder.
std::string folder_path(const PathParts& parts)
{
    return !parts.folder.empty() && parts.folder.back() == ':' ? parts.folder + '/' : parts.folder;
}

// A new temporary beside the file of parts, open for writing and for no one
// else. CREATE_NEW makes the name ours alone; a name left by a crashed run
// is skipped.
FileHandle create_temporary(const PathParts& parts, TemporaryFile& temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring path = WidePathFromUtf8(folder_path(parts) + "/." + parts.name.substr(0, 200) + ".tmp" +
                                             std::to_string(::GetCurrentProcessId()) + '-' + std::to_string(++counter));
        FileHandle file(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid()) {
            temporary.reset(std::move(path));
            return file;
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
    if (!::FlushFileBuffers(file.get()) || !close_checked(file)) {
        return false;
    }
    const std::wstring wide_target = WidePathFromUtf8(target.path);
    if (target.exists) {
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

// Rewrites the file at path, old_size bytes long, to hold text. Without a
// writable folder there is no room for a temporary, so the file itself is
// written: first the part of text past the old end, which is the only part
// that needs new room on the disk and is taken back when it fails, and only
// then the old bytes.
bool rewrite_in_place(const std::string& path, std::size_t old_size, std::string_view text, FileWriteFunction write)
{
    FileHandle file(::CreateFileW(WidePathFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file.get(), &size) ||
        static_cast<unsigned long long>(size.QuadPart) != old_size) {
        return false;
    }
    if (text.size() > old_size) {
        if (!seek(file.get(), old_size)) {
            return false;
        }
        if (!write_all(file.get(), old_size, text.substr(old_size), write)) {
            // Nothing more to be done when this fails too: the old bytes are
            // whole, only part of the new end may be left after them.
            truncate(file.get(), old_size);
            return false;
        }
    }
    const std::size_t overwritten = std::min(old_size, text.size());
    if (!seek(file.get(), 0) || !write_all(file.get(), 0, text.substr(0, overwritten), write)) {
        return false;
    }
    if (text.size() < old_size && !truncate(file.get(), text.size())) {
        return false;
    }
    return ::FlushFileBuffers(file.get()) && close_checked(file);
}

}  // namespace

bool ResolveRewriteTarget(const std::string& path, RewriteTarget& target)
{
    const DWORD attributes = ::GetFileAttributesW(WidePathFromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            return false;
        }
        target.path = path;
        target.exists = false;
        return true;
    }
    // A symbolic link or junction is refused rather than replaced by a file
    // of its own: making one needs rights a user seldom has, and settings
    // kept behind one are no case for a guess.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return false;
    }
    target.path = path;
    target.exists = true;
    return true;
}

bool StoreText(const RewriteTarget& target, std::string_view old_text, std::string_view text, FileWriteFunction write,
               MissingFolder missing_folder)
{
    const PathParts parts = SplitPath(target.path, "/\\");
    if (parts.name.empty()) {
        return false;
    }
    if (target.exists && !FileCanBeWritten(target.path)) {
        return false;
    }
    if (!target.exists && missing_folder == MissingFolder::create && !make_folders(folder_path(parts))) {
        return false;
    }
    if (FolderCanBeWritten(folder_path(parts))) {
        return replace_file(target, parts, text, write);
    }
    return target.exists && rewrite_in_place(target.path, old_text.size(), text, write);
}

struct ReplacingFileState {
    RewriteTarget target;
    TemporaryFile temporary;  // declared before file: the file is closed before it is removed
    FileHandle file;
};

ReplacingFileState* OpenReplacement(const RewriteTarget& target)
{
    auto state = std::make_unique<ReplacingFileState>();
    state->target = target;
    const PathParts parts = SplitPath(target.path, "/\\");
    if (parts.name.empty()) {
        return nullptr;
    }
    state->file = create_temporary(parts, state->temporary);
    return state->file.valid() ? state.release() : nullptr;
}

bool WriteReplacement(ReplacingFileState& state, std::string_view bytes, std::size_t offset)
{
    return write_all(state.file.get(), offset, bytes, nullptr);
}

bool CommitReplacement(ReplacingFileState& state)
{
    return put_in_place(state.file, state.temporary, state.target);
}

void DeleteReplacement(ReplacingFileState* state) { delete state; }

}  // namespace twnalo
