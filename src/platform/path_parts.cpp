#include "platform/path_parts.h"

#include <string_view>

namespace twnalo {
namespace {

// One constant rather than a file a system: the rule is the same, only the
// separators differ, and a drive ("C:") begins a path on Windows alone.
#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
constexpr bool kDriveMark = true;
#else
constexpr std::string_view kSeparators = "/";
constexpr bool kDriveMark = false;
#endif

}  // namespace

PathParts SplitPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of(kSeparators);
    if (slash == std::string::npos) {
        return {".", path};
    }
    const bool root = slash == 0 || (kDriveMark && slash == 2 && path[1] == ':');
    return {path.substr(0, root ? slash + 1 : slash), path.substr(slash + 1)};
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && kSeparators.find(folder.back()) != std::string_view::npos) {
        return folder + name;
    }
    return folder + '/' + name;
}

}  // namespace twnalo
