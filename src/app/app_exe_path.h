#pragma once
// The executable path that the window program works from. The holiday file
// and the settings file both lie beside it, so tests point this one value at
// a folder of their own instead of the folder of the test binary.

#include <optional>
#include <string>

namespace twnalo {

// The platform's ExecutablePath(), or the path that SetAppExecutablePath set.
std::string AppExecutablePath();

// Replaces the executable path for the rest of the run; std::nullopt brings
// back the platform's. Set it before the first window is created: the
// settings file's path is fixed at its first use.
void SetAppExecutablePath(std::optional<std::string> path);

}  // namespace twnalo
