#pragma once
// The part of file_write.h that each system does its own way: finding the
// file that a rewrite replaces and putting the new content in its place, in
// file_write_posix.cpp and file_write_windows.cpp. Included by
// file_write*.cpp only.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_write.h"
#include "platform/path_parts.h"
#include "platform/unique_handle.h"

namespace twnalo {

struct RewriteTarget {
    std::string path;  // the file itself, as a full path on Windows
    bool exists = false;
};

// The file that a rewrite of path replaces; false when there is none that
// may be rewritten. On POSIX a symbolic link is resolved to its target (a
// link to nothing is refused); on Windows a symbolic link or junction is
// refused, as file_write.h says.
bool ResolveRewriteTarget(const std::string& path, RewriteTarget& target);

// Puts text, the new content of target whose content was old_text, in its
// place, in the safest way the folder allows.
bool StoreText(const RewriteTarget& target, std::string_view old_text, std::string_view text, FileWriteFunction write,
               MissingFolder missing_folder);

// Why the system call that failed last failed (errno, GetLastError()), as
// WriteFailureFromError reads it.
WriteFailure LastWriteFailure();
// Sets the system's last error to a full disk's, for a write that a
// FileWriteFunction refused.
void SetDiskFullError();

// Writes up to size bytes of data: the count written, less than 0 on failure.
using WriteSome = std::function<std::ptrdiff_t(const char* data, std::size_t size)>;

// Writes text whole through write_some, starting at offset of the file, each
// call first let through write (null lets all through). A write that fails
// or makes no progress fails it all.
bool WriteAll(std::string_view text, std::size_t offset, FileWriteFunction write, const WriteSome& write_some);

// Rewrites the file at path, old_size bytes long, to hold text, in the
// file itself: for a folder that cannot be written, where there is no room
// for a temporary. Written once for both systems over the four steps below.
bool RewriteInPlace(const std::string& path, std::size_t old_size, std::string_view text, FileWriteFunction write);

// The steps of RewriteInPlace that each system takes its own way: the file
// at path opened for writing (invalid unless it is a regular file on a disk
// and still size bytes long, as it was read); text written whole at offset;
// the file cut at size; the file flushed to the disk and closed, to learn
// whether the last data written reached it.
UniqueFile OpenInPlace(const std::string& path, std::size_t size);
bool WriteAt(const UniqueFile& file, std::size_t offset, std::string_view text, FileWriteFunction write);
bool CutAt(const UniqueFile& file, std::size_t size);
bool FlushAndClose(UniqueFile& file);

// ReplacingFile's part of each system, each giving kNone or why it failed:
// what a ReplacingFile of path writes, opened (a new temporary beside a
// regular or missing file, or the device or pipe itself; null on failure);
// bytes written to it at offset; the temporary put in path's place, or the
// device or pipe closed; what was opened let go, and the temporary removed
// unless it was put in place.
ReplacingFileState* OpenReplacement(const std::string& path, WriteFailure& failure);
WriteFailure WriteReplacement(ReplacingFileState& state, std::string_view bytes, std::size_t offset);
WriteFailure CommitReplacement(ReplacingFileState& state);
void DeleteReplacement(ReplacingFileState* state);

}  // namespace twnalo
