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

namespace twnalo {

struct RewriteTarget {
    std::string path;  // the file itself, symbolic links resolved
    bool exists = false;
};

// The file that a rewrite of path replaces; false when there is none that
// may be rewritten.
bool ResolveRewriteTarget(const std::string& path, RewriteTarget& target);

// Puts text, the new content of target whose content was old_text, in its
// place, in the safest way the folder allows.
bool StoreText(const RewriteTarget& target, std::string_view old_text, std::string_view text, FileWriteFunction write,
               MissingFolder missing_folder);

// Writes up to size bytes of data: the count written, less than 0 on failure.
using WriteSome = std::function<std::ptrdiff_t(const char* data, std::size_t size)>;

// Writes text whole through write_some, starting at offset of the file, each
// call first let through write (null lets all through). A write that fails
// or makes no progress fails it all.
bool WriteAll(std::string_view text, std::size_t offset, FileWriteFunction write, const WriteSome& write_some);

// The folder that holds path, and the file's name in it; either slash
// separates them on Windows.
struct PathParts {
    std::string folder;
    std::string name;
};
PathParts SplitPath(const std::string& path, std::string_view separators);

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
