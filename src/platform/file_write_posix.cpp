#include "platform/file_write.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

}  // namespace

// A symbolic link is followed so that its target is replaced and the link
// stays; a link to nothing is refused rather than guessed at.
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

// The temporaries alive in this process, by path, for the handler of a
// signal that stops the process to remove: a fixed table of plain bytes, so
// that the handler reads it without a lock or an allocation. A slot's path
// is read only while the slot is live, never while it is being filled.
enum : int { kSlotFree, kSlotFilling, kSlotLive };
struct LiveTemporary {
    std::atomic<int> state{kSlotFree};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");
LiveTemporary live_temporaries[8];

// Every catchable signal whose default action ends the process: Ctrl+C,
// kill, a closed terminal, a reader gone from a pipe, a timer, a user's
// signal, a fault of the program's own. SIGKILL cannot be caught, and
// SIGXFSZ is taken apart (below).
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,   SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Calls on_signal for each signal that ends the process by default: the
// list above and the real-time signals, whose range is the C library's
// to tell at run time.
template <class OnSignal>
void for_each_ending_signal(OnSignal on_signal)
{
    for (const int signal_number : kEndingSignals) {
        on_signal(signal_number);
    }
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        on_signal(signal_number);
    }
}

void remove_live_temporaries(int signal_number)
{
    for (LiveTemporary& temporary : live_temporaries) {
        if (temporary.state.load() == kSlotLive) {
            ::unlink(temporary.path);
        }
    }
    // The signal, blocked while this runs, ends the process on return, so
    // that its exit status tells the signal as the default action's would.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    ::sigaction(signal_number, &default_action, nullptr);
    ::raise(signal_number);
}

// Caught and let pass: a write past the file-size limit (ulimit -f) then
// fails with EFBIG, a write error the run reports, instead of ending the
// process with a temporary left. Caught rather than ignored, so that a
// program started later gets SIGXFSZ's default again.
void let_file_size_limit_fail_the_write(int) {}

bool at_default(int signal_number)
{
    struct sigaction current {};
    return ::sigaction(signal_number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
           current.sa_handler == SIG_DFL;
}

// Lets each ending signal whose action is the default remove the live
// temporaries first. An ignored signal (nohup, a background job) and a
// handler of the program's own (a sanitizer's, say) are left as they are.
// Looked at for every temporary rather than once, as a forked child may
// have reset them.
void watch_stop_signals()
{
    struct sigaction ours {};
    ours.sa_handler = remove_live_temporaries;
    sigemptyset(&ours.sa_mask);
    for_each_ending_signal([&](int signal_number) { sigaddset(&ours.sa_mask, signal_number); });
    for_each_ending_signal([&](int signal_number) {
        if (at_default(signal_number)) {
            ::sigaction(signal_number, &ours, nullptr);
        }
    });
    if (at_default(SIGXFSZ)) {
        struct sigaction pass {};
        pass.sa_handler = let_file_size_limit_fail_the_write;
        sigemptyset(&pass.sa_mask);
        ::sigaction(SIGXFSZ, &pass, nullptr);
    }
}

// Puts path among the live temporaries; false (errno set) when the table is
// full or the path too long for it.
bool remember_temporary(const std::string& path)
{
    if (path.size() >= sizeof(LiveTemporary::path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    for (LiveTemporary& temporary : live_temporaries) {
        int expected = kSlotFree;
        if (temporary.state.compare_exchange_strong(expected, kSlotFilling)) {
            std::memcpy(temporary.path, path.c_str(), path.size() + 1);
            temporary.state.store(kSlotLive);
            watch_stop_signals();
            return true;
        }
    }
    errno = EMFILE;
    return false;
}

void forget_temporary(const std::string& path)
{
    for (LiveTemporary& temporary : live_temporaries) {
        if (temporary.state.load() == kSlotLive && path == temporary.path) {
            temporary.state.store(kSlotFree);
            return;
        }
    }
}

// A temporary file, by its path: removed unless it was renamed. Removed
// before it is forgotten, so that a signal between the two finds nothing
// left rather than a file it no longer knows. errno is kept for the
// failure that let it go.
struct TemporaryTraits {
    using Handle = std::string;
    static std::string none() { return {}; }
    static void close(const std::string& path)
    {
        const int error = errno;
        ::unlink(path.c_str());
        forget_temporary(path);
        errno = error;
    }
};
using TemporaryFile = UniqueHandle<TemporaryTraits>;

// A new temporary beside the file of parts, open for writing. O_EXCL makes
// the name ours alone; a name left by a crashed run is skipped. The name is
// remembered before the file is made: a signal in between can only remove a
// name that holds this process's id, which no one else's file has.
UniqueFd create_temporary(const PathParts& parts, TemporaryFile& temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = JoinPath(parts.folder, "." + parts.name.substr(0, 200) + ".tmp" +
                                                         std::to_string(::getpid()) + '-' + std::to_string(++counter));
        if (!remember_temporary(path)) {
            break;
        }
        // 0666 lets the umask decide, as for any new file.
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid()) {
            temporary.reset(std::move(path));
            return fd;
        }
        forget_temporary(path);
        if (errno != EEXIST) {
            break;
        }
    }
    return UniqueFd();
}

// A new temporary beside the file of parts that is to take its place: with
// the permission bits of the old file of status old, and its owner and
// group where the program may set them; with the umask's mode where there
// is no old file (null).
UniqueFd open_temporary(const PathParts& parts, const struct stat* old, TemporaryFile& temporary)
{
    UniqueFd fd = create_temporary(parts, temporary);
    if (!fd.valid() || old == nullptr) {
        return fd;
    }
    if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
        ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
        // Only a privileged writer can give the file back to its owner;
        // anyone else makes it their own, as any editor would.
    }
    if (::fchmod(fd.get(), old->st_mode & 0777) != 0) {
        return UniqueFd();
    }
    return fd;
}

// The status of target's present file, which must be one that
// FileCanBeWritten; false when it is not. A missing file passes.
bool writable_status(const RewriteTarget& target, struct stat& old)
{
    return !target.exists || (FileCanBeWritten(target.path) && ::stat(target.path.c_str(), &old) == 0);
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
    const PathParts parts = SplitPath(folder);
    if (parts.folder != folder && !make_folders(parts.folder)) {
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
    forget_temporary(temporary.release());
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
    UniqueFd fd = open_temporary(parts, old, temporary);
    return fd.valid() && write_all(fd.get(), 0, text, write) && put_in_place(fd, temporary, target, parts);
}

}  // namespace

UniqueFile OpenInPlace(const std::string& path, std::size_t size)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != size) {
        return UniqueFd();
    }
    return fd;
}

bool WriteAt(const UniqueFile& file, std::size_t offset, std::string_view text, FileWriteFunction write)
{
    return ::lseek(file.get(), static_cast<off_t>(offset), SEEK_SET) >= 0 && write_all(file.get(), offset, text, write);
}

bool CutAt(const UniqueFile& file, std::size_t size) { return ::ftruncate(file.get(), static_cast<off_t>(size)) == 0; }

bool FlushAndClose(UniqueFile& file) { return ::fsync(file.get()) == 0 && CloseChecked(file); }

bool StoreText(const RewriteTarget& target, std::string_view old_text, std::string_view text, FileWriteFunction write,
                MissingFolder missing_folder)
{
    const PathParts parts = SplitPath(target.path);
    if (parts.name.empty()) {
        return false;
    }
    struct stat old {};
    if (!writable_status(target, old)) {
        return false;
    }
    if (!target.exists && missing_folder == MissingFolder::create && !make_folders(parts.folder)) {
        return false;
    }
    if (FolderCanBeWritten(parts.folder)) {
        return replace_file(target, parts, target.exists ? &old : nullptr, text, write);
    }
    return target.exists && RewriteInPlace(target.path, old_text.size(), text, write);
}

WriteFailure WriteFailureFromError(int error)
{
    if (error == EFBIG) {
        return WriteFailure::kTooLarge;
    }
    return error == ENOSPC || error == EDQUOT ? WriteFailure::kDiskFull : WriteFailure::kOther;
}

WriteFailure LastWriteFailure()
{
    return WriteFailureFromError(errno);
}

void SetDiskFullError()
{
    errno = ENOSPC;
}

namespace {

// kNone for a step that was done, else why it failed, from errno.
WriteFailure outcome(bool done) { return done ? WriteFailure::kNone : WriteFailureFromError(errno); }

// Whether path names a file that is written in place: a device, a FIFO or a
// socket, a link followed.
bool written_in_place(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// The file at path open for writing in place, as the shell's ">" opens it,
// but never made.
UniqueFd open_in_place(const std::string& path)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    // A regular file put there since is not written over in place.
    if (fd.valid() && (::fstat(fd.get(), &st) != 0 || S_ISREG(st.st_mode))) {
        return UniqueFd();
    }
    return fd;
}

}  // namespace

struct ReplacingFileState {
    RewriteTarget target;
    PathParts parts;
    TemporaryFile temporary;  // none for a file written in place; declared before fd: closed before removed
    UniqueFd fd;
};

ReplacingFileState* OpenReplacement(const std::string& path, WriteFailure& failure)
{
    errno = 0;
    auto state = std::make_unique<ReplacingFileState>();
    if (written_in_place(path)) {
        state->fd = open_in_place(path);
    } else if (ResolveRewriteTarget(path, state->target)) {
        state->parts = SplitPath(state->target.path);
        struct stat old {};
        if (!state->parts.name.empty() && writable_status(state->target, old)) {
            state->fd = open_temporary(state->parts, state->target.exists ? &old : nullptr, state->temporary);
        }
    }
    failure = outcome(state->fd.valid());
    return state->fd.valid() ? state.release() : nullptr;
}

WriteFailure WriteReplacement(ReplacingFileState& state, std::string_view bytes, std::size_t offset)
{
    errno = 0;
    return outcome(write_all(state.fd.get(), offset, bytes, nullptr));
}

WriteFailure CommitReplacement(ReplacingFileState& state)
{
    errno = 0;
    if (!state.temporary.valid()) {
        return outcome(CloseChecked(state.fd));
    }
    return outcome(put_in_place(state.fd, state.temporary, state.target, state.parts));
}

void DeleteReplacement(ReplacingFileState* state) { delete state; }

}  // namespace twnalo
