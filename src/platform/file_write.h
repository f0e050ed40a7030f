#pragma once
// Rewriting a small file whole, as safely as its folder allows: where the
// folder can be written, the new content goes to a temporary beside the file
// that is then renamed over it, so a crash or a failure leaves either the old
// file or the new one whole; where only the file can be written, the file is
// rewritten in place, its part that needs new room on the disk first, so a
// full disk too leaves the old file as it was.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// How many of the size bytes that are about to be written at offset of the
// new file the system's write may take: at most size, and 0 or less fails
// the write as a full disk would. Given only by tests, to make a write fail
// the same way on every system; null lets every byte through.
using FileWriteFunction = std::ptrdiff_t (*)(std::size_t offset, std::size_t size);

// Why writing a file failed: a full disk asks the user for room, anything
// else for a look at the path.
enum class WriteFailure {
    kNone,      // nothing failed
    kDiskFull,  // no room left on the disk, or in the user's quota there
    kTooLarge,  // past the largest file the process may write (ulimit -f) or the file system holds
    kNoDevice,  // a device or pipe named that does not open (Windows: CON without a console, a pipe in use)
    kOther,     // any other failure: no folder, no permission, a device's error
};

// What a rewrite does when the file's folder is missing.
enum class MissingFolder {
    fail,    // the rewrite fails, as any write to a folder that is not there
    create,  // the folder and any missing folder above it are made, for the user alone
};

// The new content of a file from its present one (empty for a missing file),
// or nullopt when there is nothing that may be written.
using FileEdit = std::function<std::optional<std::string>(std::string_view old_content)>;

// Rewrites the file at path with what edit makes of its content. On POSIX a
// symbolic link is followed, so that its target is replaced and the link
// stays, and a link to nothing is refused rather than guessed at; on Windows
// a symbolic link or junction is refused. The present file must be a
// regular file that FileCanBeWritten (platform/places.h) and that can be read
// whole within max_bytes: a larger file, or one that cannot be read, is left
// alone and the rewrite fails. A content that stays the same leaves the file
// alone. Its temporary is removed on a failure and when the process is
// stopped, as ReplacingFile's is (below). Returns whether the new content is
// in place; when it is not and failure is given, *failure tells a full disk
// (kDiskFull) from every other reason (kOther).
bool RewriteFile(const std::string& path, std::size_t max_bytes, const FileEdit& edit, FileWriteFunction write,
                 MissingFolder missing_folder, WriteFailure* failure = nullptr);


// The kind of failure that a system error code stands for: errno on POSIX
// (ENOSPC and EDQUOT are a full disk, EFBIG a file too large),
// GetLastError()'s code on Windows (ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL
// and ERROR_DISK_QUOTA_EXCEEDED; ERROR_FILE_TOO_LARGE); every other code, 0
// among them, is kOther.
WriteFailure WriteFailureFromError(int error);

// Why a file at path could not be written, as far as the file and its
// folder tell once the write has failed with failure.
enum class WriteRefusal {
    kDiskFull,
    kTooLarge,
    kFolder,          // path names a folder
    kDevice,          // a device or pipe that did not open or take the bytes
    kFileReadOnly,    // the file is there and the user may not write it
    kNoFolder,        // the folder it would go into does not exist
    kFolderReadOnly,  // the user may not make files in its folder
    kUnknown,
};
WriteRefusal WhyNotWritten(const std::string& path, WriteFailure failure);

// The output file of a run, too large to hold in memory, written in pieces
// the way the shell's ">" and "sort -o" treat the file they are given:
// - a regular file, or a missing one, is written to a temporary beside it
//   that takes its place only on Commit (renamed over it on POSIX,
//   ReplaceFileW on Windows), so that a run that fails or stops before then
//   leaves the old file as it was. The new file keeps the old one's
//   permission bits and, where the program may set them, its owner and group
//   (on Windows, ReplaceFileW keeps its attributes and access rules); a new
//   file gets the umask's mode (on Windows, its folder's rules). A file that
//   FileCanBeWritten (platform/places.h) refuses, a read-only one or a
//   folder, is left alone and the open fails.
// - a device, FIFO or socket (POSIX), or a device or pipe (Windows: NUL,
//   CON, \\.\pipe\...), is opened and written itself, never replaced or
//   removed; a FIFO's open waits for its reader, as the shell's does.
// A symbolic link is followed on POSIX, so that its target is written and
// the link stays (a link to nothing is refused); on Windows a symbolic link
// or junction is refused, as RewriteFile refuses it.
// The temporary goes when the ReplacingFile goes without Commit, and when
// the process is stopped while it exists: on POSIX by any signal that can
// be caught and ends a process by default (SIGINT, SIGTERM, SIGHUP,
// SIGPIPE, SIGALRM, SIGUSR1, a fault...), whose handlers (set where the
// default action is in force, not over an ignored signal or the program's
// own handler) remove every live temporary and then let the signal end the
// process as it would have; SIGKILL alone leaves it. SIGXFSZ is caught and
// let pass, so that a write past the file-size limit fails (kTooLarge)
// rather than ending the process. On Windows by whatever ends the process
// (Ctrl+C, the console closed, a kill), the system deleting the temporary
// when its handle closes until Commit.
struct ReplacingFileState;  // each system's (file_write_posix.cpp, file_write_windows.cpp)

class ReplacingFile {
public:
    // Opens what path names for writing, as above; when that fails, Ok() is
    // false, Failure() tells why, and nothing at path is touched.
    explicit ReplacingFile(const std::string& path);

    // Removes the temporary unless Commit put it in place; a device or pipe
    // is closed, with what was written into it left written.
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False once the open, a write or Commit has failed.
    bool Ok() const;

    // Why the first failure happened: kNone while Ok(), kDiskFull when the
    // disk or the quota was full, else kOther.
    WriteFailure Failure() const;

    // Appends bytes; false when they could not all be written, and every
    // later Write and Commit then fails too, without trying.
    bool Write(std::string_view bytes);

    // Puts what was written in path's place, flushed to the disk first, or
    // closes the device or pipe; false when that or anything before failed,
    // and then a file at path is as it was.
    bool Commit();

private:
    WriteFailure failure_ = WriteFailure::kNone;
    std::unique_ptr<ReplacingFileState, void (*)(ReplacingFileState*)> state_;
    std::size_t written_ = 0;
};

}  // namespace twnalo
