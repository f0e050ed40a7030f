#include "platform/file_write.h"

#include <algorithm>

#include "platform/file_read.h"
#include "platform/file_write_system.h"
#include "platform/path_parts.h"
#include "platform/places.h"

namespace twnalo {

bool WriteAll(std::string_view text, std::size_t offset, FileWriteFunction write, const WriteSome& write_some)
{
    while (!text.empty()) {
        const std::ptrdiff_t allowed =
            write != nullptr ? write(offset, text.size()) : static_cast<std::ptrdiff_t>(text.size());
        if (allowed <= 0 || static_cast<std::size_t>(allowed) > text.size()) {
            SetDiskFullError();
            return false;
        }
        const std::ptrdiff_t n = write_some(text.data(), static_cast<std::size_t>(allowed));
        if (n <= 0 || n > allowed) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::size_t>(n);
    }
    return true;
}

// The part of text past the old end goes first: it is the only part that
// needs new room on the disk, and is taken back when it fails, so that a
// full disk leaves the old file as it was. Only then are the old bytes
// written over.
bool RewriteInPlace(const std::string& path, std::size_t old_size, std::string_view text, FileWriteFunction write)
{
    UniqueFile file = OpenInPlace(path, old_size);
    if (!file.valid()) {
        return false;
    }
    if (text.size() > old_size && !WriteAt(file, old_size, text.substr(old_size), write)) {
        // Nothing more to be done when this fails too: the old bytes are
        // whole, only part of the new end may be left after them.
        CutAt(file, old_size);
        return false;
    }
    const std::size_t overwritten = std::min(old_size, text.size());
    if (!WriteAt(file, 0, text.substr(0, overwritten), write)) {
        return false;
    }
    if (text.size() < old_size && !CutAt(file, text.size())) {
        return false;
    }
    return FlushAndClose(file);
}

bool RewriteFile(const std::string& path, std::size_t max_bytes, const FileEdit& edit, FileWriteFunction write,
                 MissingFolder missing_folder, WriteFailure* failure)
{
    if (failure != nullptr) {
        *failure = WriteFailure::kOther;
    }
    RewriteTarget target;
    if (!ResolveRewriteTarget(path, target)) {
        return false;
    }
    std::string old_text;
    if (target.exists && ReadWholeRegularFile(target.path, max_bytes, old_text) != FileRead::kRead) {
        return false;
    }
    const std::optional<std::string> new_text = edit(old_text);
    if (!new_text) {
        return false;
    }
    if (target.exists && *new_text == old_text) {
        if (failure != nullptr) {
            *failure = WriteFailure::kNone;
        }
        return true;
    }
    if (StoreText(target, old_text, *new_text, write, missing_folder)) {
        if (failure != nullptr) {
            *failure = WriteFailure::kNone;
        }
        return true;
    }
    if (failure != nullptr) {
        *failure = LastWriteFailure();
    }
    return false;
}

ReplacingFile::ReplacingFile(const std::string& path) : state_(nullptr, DeleteReplacement)
{
    state_.reset(OpenReplacement(path, failure_));
}

ReplacingFile::~ReplacingFile() = default;

bool ReplacingFile::Ok() const { return failure_ == WriteFailure::kNone; }

WriteFailure ReplacingFile::Failure() const { return failure_; }

bool ReplacingFile::Write(std::string_view bytes)
{
    if (Ok()) {
        failure_ = WriteReplacement(*state_, bytes, written_);
        written_ += bytes.size();
    }
    return Ok();
}

WriteRefusal WhyNotWritten(const std::string& path, WriteFailure failure)
{
    if (failure == WriteFailure::kDiskFull) {
        return WriteRefusal::kDiskFull;
    }
    if (failure == WriteFailure::kTooLarge) {
        return WriteRefusal::kTooLarge;
    }
    if (failure == WriteFailure::kNoDevice) {
        return WriteRefusal::kDevice;
    }
    // The file first: on Windows a folder's read-only attribute keeps no
    // one from writing in it, so a read-only file is what refused.
    std::string unread;
    switch (ReadRegularFile(path, 0, unread)) {
    case FileRead::kFolder:
        return WriteRefusal::kFolder;
    case FileRead::kNotRegular:
        return WriteRefusal::kDevice;
    case FileRead::kMissing:
        break;
    default:
        if (!FileCanBeWritten(path)) {
            return WriteRefusal::kFileReadOnly;
        }
    }
    const std::string folder = SplitPath(path).folder;
    if (!folder.empty() && ReadRegularFile(folder, 0, unread) == FileRead::kMissing) {
        return WriteRefusal::kNoFolder;
    }
    if (!FolderCanBeWritten(folder)) {
        return WriteRefusal::kFolderReadOnly;
    }
    return WriteRefusal::kUnknown;
}

bool ReplacingFile::Commit()
{
    if (Ok()) {
        failure_ = CommitReplacement(*state_);
    }
    return Ok();
}

}  // namespace twnalo
