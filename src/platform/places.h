#pragma once
// Where the program's own files lie: the rule file and the settings file,
// beside the executable or in the user's own folder.
//
// Paths are UTF-8 text inside the program on every system; an
// implementation converts at the system's edge. What differs between systems
// is the executable's path, the user's folder and whether a file or folder
// can be written (places_posix.cpp, places_windows.cpp); the choices made
// from them are written once for every system (places.cpp).

#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// The rule file's name; the shipped one lies beside the executable.
inline constexpr char kHolidayFileName[] = "Nalo_ja.csv";

// ---- What each system tells in its own way ----

// The full path of the running program's executable file, or the empty text
// when the system does not tell it.
std::string ExecutablePath();

// The full path of the file this code is linked into: the shared library
// (libtwnalo.so.1, twnalo.dll) when it is one, else the executable; the
// empty text when the system does not tell it. The library finds the rules
// it ships from there.
std::string ModulePath();

// The folder in which the program keeps what belongs to one user: the
// settings file where the program's own folder cannot be written, and the
// user's own rule file. On Linux the XDG base directory rules give it:
// $XDG_CONFIG_HOME/twnalo when XDG_CONFIG_HOME holds an absolute path, else
// ~/.config/twnalo (the variable unset, empty or relative, which the XDG
// rules say to ignore), the home folder being $HOME when that is absolute,
// else the one the password database gives the effective user. Empty when no
// such folder can be found. The folder may not exist; nothing is created.
std::string UserConfigFolder();

// The user's rule file as help names it to a user of this system, who
// knows the place by its variables: "$XDG_CONFIG_HOME/twnalo/Nalo_ja.csv
// (~/.config/twnalo/)" on POSIX, "%APPDATA%\twnalo\Nalo_ja.csv" on Windows.
std::string_view UserRuleFileAsNamed();

#ifndef _WIN32
// UserConfigFolder from the given values of XDG_CONFIG_HOME and of the home
// folder, each null when it is not set.
std::string UserConfigFolder(const char* xdg_config_home, const char* home);
#endif

// The user's folder for temporary files, UTF-8, without a separator at its
// end: on POSIX $TMPDIR when it names a folder by an absolute path, as
// mktemp(1) takes it, else /tmp; on Windows the folder GetTempPathW names
// (%TMP%, %TEMP%, the user's profile), "." when it names none.
std::string TemporaryFolder();

// Whether a file can be stored at path: the file (a symbolic link followed)
// is a regular file that can be written, or it is missing and its folder
// can be written. Permission bits hold for every user, root included: a file
// or folder without write bits counts as read-only.
bool FileCanBeWritten(const std::string& path);

// Whether folder is a folder in which files can be made, by the same rule.
bool FolderCanBeWritten(const std::string& folder);

// ---- The executable the program works from ----

// ExecutablePath(), or the path that SetAppExecutablePath set. The rule file
// and the settings file lie beside it, so tests point this one value at a
// folder of their own instead of the folder of the test binary.
std::string AppExecutablePath();

// Replaces the executable path for the rest of the run; std::nullopt brings
// back the system's. Set it before the first window is created: the settings
// file's path is fixed at its first use.
void SetAppExecutablePath(std::optional<std::string> path);

// ---- The choices, the same on every system ----

// The path of kHolidayFileName beside the executable at executable_path:
// its file name replaced (ReplaceFileName, path_parts.h), as the settings
// file's is.
std::string HolidayFilePathBeside(const std::string& executable_path);

// The rule file that the window and nalo read: the user's own copy,
// kHolidayFileName in user_folder, where it is a regular file (a symbolic
// link to one counts), so that the user of a system-wide install can add a
// day of their own; else the file beside the executable. Anything else of
// that name in the user's folder (a folder, a pipe) is passed over. Nothing
// ever writes the user's copy.
std::string HolidayFilePath(const std::string& executable_path, const std::string& user_folder);

// HolidayFilePath for AppExecutablePath() and UserConfigFolder().
std::string HolidayFilePath();

// path as a message shows it to the user who did not name it: on POSIX a
// path below the home folder (HOME) begins with "~"; on Windows it is as it
// is.
std::string PathAsShown(const std::string& path);

// Where the window's settings file is for AppExecutablePath() as things are
// now. Saves go to path: the file beside the executable, named after it with
// the extension "ini", when FileCanBeWritten says so; otherwise the file of
// the same name in UserConfigFolder(), as Windows keeps the files of
// programs under Program Files in the user's own store. With no user folder
// to be had, the file beside the executable all the same, whose writes then
// fail.
//
// Where the saves go to the user's folder, the file beside the executable
// is still read while the user's file does not exist: a read-only file
// there (attrib +r, a file an administrator put beside an install) gives
// the bounds of the first run, and from the first save on the user's file,
// which then holds the newer bounds, is read instead.
struct SettingsFilePlace {
    std::string path;          // saved, and read while it exists
    std::string read_instead;  // read while path does not exist; empty: none
};
SettingsFilePlace SettingsFilePlaces();

}  // namespace twnalo
