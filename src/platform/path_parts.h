#pragma once
// A UTF-8 path of the program cut into the folder that holds it and the
// file's name in it, by the rules of the system it runs on: on POSIX the
// slash separates; on Windows the slash and the backslash both do, and a
// drive's colon ends the folder of a path without a separator ("C:name",
// the name in drive C's current folder). Every part of the program that
// needs a path's folder or name, or a file beside another, asks here.

#include <string>

namespace twnalo {

struct PathParts {
    std::string folder;  // "." for a bare name; the root keeps its separator: "/", "\", "C:\"; a drive alone, "C:"
    std::string name;    // empty for a path that ends in a separator
};

// path's folder and file name, as above. Never fails.
PathParts SplitPath(const std::string& path);

// name in folder, with one separator between them: on Windows the one the
// folder writes last, the backslash where it writes none; none added after
// a folder that ends in a separator, as a root does, or in a drive's colon.
std::string JoinPath(const std::string& folder, const std::string& name);

// path with its file name replaced by name, its folder kept as it is
// written: a bare name gives name alone, "/opt/twnalo/" name in that folder.
std::string ReplaceFileName(const std::string& path, const std::string& name);

}  // namespace twnalo
