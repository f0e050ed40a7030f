#include "platform/path_parts.h"

#include <string_view>

namespace twnalo {
namespace {

// One constant rather than a file a system: the rule is the same, only the
// separators differ, and a drive ("C:") begins a path on Windows alone.
#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
constexpr char kSeparator = '\\';
constexpr bool kDriveMark = true;
#else
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
constexpr bool kDriveMark = false;
#endif

// "C:", a drive alone.
bool is_drive(std::string_view text)
{
    return kDriveMark && text.size() == 2 && text[1] == ':';
}

// Where path's file name begins: after its last separator, else after a
// drive that begins it, else at 0.
std::size_t name_pos(const std::string& path)
{
    const std::size_t slash = path.find_last_of(kSeparators);
    if (slash != std::string::npos) {
        return slash + 1;
    }
    return is_drive(std::string_view(path).substr(0, 2)) ? 2 : 0;
}

}  // namespace

PathParts SplitPath(const std::string& path)
{
    const std::size_t name = name_pos(path);
    if (name == 0) {
        return {".", path};
    }
    // The folder ends before its separator, but a root's is the root, and a
    // drive alone has none.
    std::size_t folder = name;
    if (kSeparators.find(path[name - 1]) != std::string_view::npos) {
        const bool root = name == 1 || is_drive(std::string_view(path).substr(0, name - 1));
        folder = root ? name : name - 1;
    }
    return {path.substr(0, folder), path.substr(name)};
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && (kSeparators.find(folder.back()) != std::string_view::npos || is_drive(folder))) {
        return folder + name;
    }
    // The separator the folder writes, so that a path keeps one kind.
    const std::size_t last = folder.find_last_of(kSeparators);
    return folder + (last == std::string::npos ? kSeparator : folder[last]) + name;
}

std::string ReplaceFileName(const std::string& path, const std::string& name)
{
    return path.substr(0, name_pos(path)) + name;
}

}  // namespace twnalo
