#pragma once
// The window's settings file. It lies beside the executable, named after it
// with the extension "ini", wherever that file can be written; where it
// cannot (a system-wide install), a file of that name in the user's own
// configuration folder (platform/user_config.h) takes its place, as Windows
// keeps the files of programs under Program Files in the user's own store.
// One settings-file object serves the whole run.

#include <string>

#include "platform/ini_file.h"

namespace twnalo {

// Where the settings file is for AppExecutablePath() as things are now: the
// file beside the executable when it can be written, or when it is missing
// and its folder can be written; otherwise the file of the same name in
// UserConfigFolder(). With no user folder to be had, the file beside the
// executable all the same, whose writes then fail as before.
std::string SettingsFilePath();

// The run's settings-file object, created at the first call for the path
// SettingsFilePath() gives then; later calls return the same object, so the
// place is chosen once a run. The user folder is created by the first save
// that needs it. Never fails but for lack of memory.
TIniFile& GetIniFile();

}  // namespace twnalo
