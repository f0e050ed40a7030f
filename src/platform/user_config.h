#pragma once
// The folder in which this program keeps what belongs to one user: the
// settings file where the program's own folder cannot be written, and
// whatever else a user keeps for the program in their home. It follows the
// XDG base directory rules, as desktop programs on Linux do.

#include <filesystem>

namespace twnalo {

// $XDG_CONFIG_HOME/twnalo when XDG_CONFIG_HOME holds an absolute path, else
// ~/.config/twnalo (the variable unset, empty or relative, which the XDG
// rules say to ignore). The home folder is $HOME when that is absolute, else
// the one the password database gives the effective user. Empty when no home
// folder can be found. The folder may not exist; nothing is created here.
std::filesystem::path UserConfigFolder();

// The same from the given values of XDG_CONFIG_HOME and of the home folder,
// each null when it is not set.
std::filesystem::path UserConfigFolder(const char* xdg_config_home, const char* home);

}  // namespace twnalo
