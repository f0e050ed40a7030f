/*
 * Setter and getter share one optional path, looked up afresh on each call.
 */
#include "app/app_exe_path.h"

#include <utility>

#include "platform/exe_path.h"

namespace twnalo {
namespace {

std::optional<std::string>& override_path()
{
    // Built at the first call, so even static initialisers elsewhere can use it.
    static std::optional<std::string> path;
    return path;
}

}  // namespace

std::string AppExecutablePath()
{
    const auto& path = override_path();
    // An empty string still counts as set.
    return path ? *path : ExecutablePath();
}

void SetAppExecutablePath(std::optional<std::string> path)
{
    override_path() = std::move(path);
}

}  // namespace twnalo
