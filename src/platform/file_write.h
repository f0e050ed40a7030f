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

// What a rewrite does when the file's folder is missing.
enum class MissingFolder {
    fail,    // the rewrite fails, as any write to a folder that is not there
    create,  // the folder and any missing folder above it are made, for the user alone
};

// The new content of a file from its present one (empty for a missing file),
// or nullopt when there is nothing that may be written.
using FileEdit = std::function<std::optional<std::string>(std::string_view old_content)>;

// Rewrites the file at path with what edit makes of its content. A symbolic
// link is followed, so that its target is replaced and the link stays; a link
// to nothing is refused rather than guessed at. The present file must be a
// regular file that FileCanBeWritten (platform/places.h) and that can be read
// whole within max_bytes: a larger file, or one that cannot be read, is left
// alone and the rewrite fails. A content that stays the same leaves the file
// alone. Returns whether the new
// content is in place.
bool RewriteFile(const std::string& path, std::size_t max_bytes, const FileEdit& edit, FileWriteFunction write,
                 MissingFolder missing_folder);

// A file too large to hold in memory, written in pieces to a temporary
// beside path that takes path's place only on Commit, as RewriteFile's
// temporary does (renamed over it on POSIX, ReplaceFileW on Windows): a run
// that fails or stops before then leaves path as it was and no temporary.
// path may be missing; its folder must be there and writable. A symbolic
// link is followed, so that its target is replaced and the link stays.
struct ReplacingFileState;  // each system's (file_write_posix.cpp, file_write_windows.cpp)

class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when the temporary could not be made, or a write failed.
    bool Ok() const;

    // Appends bytes to the temporary; false when they could not all be
    // written (and every later write and Commit fails too).
    bool Write(std::string_view bytes);

    // Puts what was written in path's place; false when that failed, and
    // then path is as it was.
    bool Commit();

private:
    std::unique_ptr<ReplacingFileState, void (*)(ReplacingFileState*)> state_;
    std::size_t written_ = 0;
    bool failed_ = false;
};

}  // namespace twnalo
