#include "platform/file_write.h"

#include "platform/file_read.h"
#include "platform/file_write_system.h"

namespace twnalo {

bool WriteAll(std::string_view text, std::size_t offset, FileWriteFunction write, const WriteSome& write_some)
{
    while (!text.empty()) {
        const std::ptrdiff_t allowed =
            write != nullptr ? write(offset, text.size()) : static_cast<std::ptrdiff_t>(text.size());
        if (allowed <= 0 || static_cast<std::size_t>(allowed) > text.size()) {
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

PathParts SplitPath(const std::string& path, std::string_view separators)
{
    const std::size_t slash = path.find_last_of(separators);
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? path.substr(0, 1) : path.substr(0, slash), path.substr(slash + 1)};
}

bool RewriteFile(const std::string& path, std::size_t max_bytes, const FileEdit& edit, FileWriteFunction write,
                 MissingFolder missing_folder)
{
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
        return true;
    }
    return StoreText(target, old_text, *new_text, write, missing_folder);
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

bool ReplacingFile::Commit()
{
    if (Ok()) {
        failure_ = CommitReplacement(*state_);
    }
    return Ok();
}

}  // namespace twnalo
