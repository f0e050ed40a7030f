#include "platform/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/file_write_system.h"
#include "platform/places.h"
#include "platform/unique_handle.h"

namespace twnalo {
namespace {

// Writes text whole to fd from offset, where fd stands.
bool write_all(int fd, std::size_t offset, std::string_view text, FileWriteFunction write)
{
    return WriteAll(text, offset, write, [fd](const char* data, std::size_t size) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return n;
        }
    });
}

// The file that a write replaces. A symbolic link is followed so that its
// target is replaced and the link stays; a link to nothing is refused rather
// than guessed at.
}  // namespace

bool ResolveRewriteTarget(const std::string& path, RewriteTarget& target)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            return false;
        }
        target.path = path;
        target.exists = false;
        return true;
    }
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        return false;
    }
    target.path = real.get();
    target.exists = true;
    return true;
}

namespace {

// A temporary file, by its path: removed unless it was renamed.
struct TemporaryTraits {
    using Handle = std::string;
    static std::string none() { return {}; }
    static void close(const std::string& path) { ::unlink(path.c_str()); }
};
using TemporaryFile = UniqueHandle<TemporaryTraits>;

// A new temporary beside the file of parts, open for writing. O_EXCL makes
// the name ours alone; a name left by a crashed run is skipped.
UniqueFd create_temporary(const PathParts& parts, TemporaryFile& temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = parts.folder + "/." + parts.name.substr(0, 200) + ".tmp" + std::to_string(::getpid()) +
                           '-' + std::to_string(++counter);
        // 0666 lets the umask decide, as for any new file.
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid()) {
            temporary.reset(std::move(path));
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return UniqueFd();
}

// Makes the folder and each missing folder above it. Mode 0700: a folder of
// one user's settings is no one else's business.
bool make_folders(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    if (errno != ENOENT) {
        return false;
    }
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !make_folders(folder.substr(0, slash))) {
        return false;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Syncs and closes the written temporary of fd and renames it over target.
bool put_in_place(UniqueFd& fd, TemporaryFile& temporary, const RewriteTarget& target, const PathParts& parts)
{
    if (::fsync(fd.get()) != 0 || !CloseChecked(fd)) {
        return false;
    }
    if (::rename(temporary.get().c_str(), target.path.c_str()) != 0) {
        return false;
    }
    temporary.release();
    // The rename is durable only once the folder is synced. The new file is
    // in place by now, so a failure here is no failure of the write.
    const UniqueFd folder_fd(::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd.get() >= 0) {
        ::fsync(folder_fd.get());
    }
    return true;
}

// Replaces the file at target with text, through a synced temporary in the
// same folder renamed over it: a crash or a full disk leaves either the old
// file or the new one whole. old is the old file's status, null when there
// is no old file.
bool replace_file(const RewriteTarget& target, const PathParts& parts, const struct stat* old, std::string_view text,
                  FileWriteFunction write)
{
    TemporaryFile temporary;
    UniqueFd fd = create_temporary(parts, temporary);
    if (!fd.valid()) {
        return false;
    }
    if (old != nullptr) {
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            // Only a privileged writer can give the file back to its owner;
            // anyone else makes it their own, as any editor would.
        }
        if (::fchmod(fd.get(), old->st_mode & 0777) != 0) {
            return false;
        }
    }
    return write_all(fd.get(), 0, text, write) && put_in_place(fd, temporary, target, parts);
}

// Rewrites the file at path, old_size bytes long, to hold text. Without a
// writable folder there is no room for a temporary, so the file itself is
// written: first the part of text past the old end, which is the only part
// that needs new room on the disk and is taken back when it fails, and only
// then the old bytes.
bool rewrite_in_place(const std::string& path, std::size_t old_size, std::string_view text, FileWriteFunction write)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != old_size) {
        return false;
    }
    if (text.size() > old_size) {
        if (::lseek(fd.get(), static_cast<off_t>(old_size), SEEK_SET) < 0) {
            return false;
        }
        if (!write_all(fd.get(), old_size, text.substr(old_size), write)) {
            if (::ftruncate(fd.get(), static_cast<off_t>(old_size)) != 0) {
                // Nothing more to be done: the old bytes are whole, only
                // part of the new end may be left after them.
            }
            return false;
        }
    }
    const std::size_t overwritten = std::min(old_size, text.size());
    if (::lseek(fd.get(), 0, SEEK_SET) < 0 || !write_all(fd.get(), 0, text.substr(0, overwritten), write)) {
        return false;
    }
    if (text.size() < old_size && ::ftruncate(fd.get(), static_cast<off_t>(text.size())) != 0) {
        return false;
    }
    return ::fsync(fd.get()) == 0 && CloseChecked(fd);
}

}  // namespace

bool StoreText(const RewriteTarget& target, std::string_view old_text, std::string_view text, FileWriteFunction write,
                MissingFolder missing_folder)
{
    const PathParts parts = SplitPath(target.path, "/");
    if (parts.name.empty()) {
        return false;
    }
    struct stat old {};
    if (target.exists && (!FileCanBeWritten(target.path) || ::stat(target.path.c_str(), &old) != 0)) {
        return false;
    }
    if (!target.exists && missing_folder == MissingFolder::create && !make_folders(parts.folder)) {
        return false;
    }
    if (FolderCanBeWritten(parts.folder)) {
        return replace_file(target, parts, target.exists ? &old : nullptr, text, write);
    }
    return target.exists && rewrite_in_place(target.path, old_text.size(), text, write);
}

struct ReplacingFileState {
    RewriteTarget target;
    PathParts parts;
    TemporaryFile temporary;  // declared before fd: the file is closed before it is removed
    UniqueFd fd;
};

ReplacingFileState* OpenReplacement(const RewriteTarget& target)
{
    auto state = std::make_unique<ReplacingFileState>();
    state->target = target;
    state->parts = SplitPath(target.path, "/");
    if (state->parts.name.empty()) {
        return nullptr;
    }
    state->fd = create_temporary(state->parts, state->temporary);
    return state->fd.valid() ? state.release() : nullptr;
}

bool WriteReplacement(ReplacingFileState& state, std::string_view bytes, std::size_t offset)
{
    return write_all(state.fd.get(), offset, bytes, nullptr);
}

bool CommitReplacement(ReplacingFileState& state)
{
    return put_in_place(state.fd, state.temporary, state.target, state.parts);
}

void DeleteReplacement(ReplacingFileState* state) { delete state; }

}  // namespace twnalo
