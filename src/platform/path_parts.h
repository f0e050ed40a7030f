#pragma once
// A UTF-8 path of the program cut into the folder that holds it and the
// file's name in it, by the separators of the system it runs on: the slash
// on POSIX, the slash and the backslash on Windows. Every part of the
// platform layer that needs a path's folder asks here.

#include <string>

namespace twnalo {

struct PathParts {
    std::string folder;  // "." for a bare name; the root keeps its separator: "/", "\", "C:\"
    std::string name;    // empty for a path that ends in a separator
};

// path's folder and file name, as above. Never fails.
PathParts SplitPath(const std::string& path);

// name in folder, with one separator between them (none added after a
// folder that ends in one, as a root does).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace twnalo
