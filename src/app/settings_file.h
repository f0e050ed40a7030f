#pragma once
// The window's settings file: one object serves the whole run, at the place
// SettingsFilePath (platform/places.h) gives at its first use.

#include "settings/ini_file.h"

namespace twnalo {

// The run's settings-file object, created at the first call for the path
// SettingsFilePath() gives then; later calls return the same object, so the
// place is chosen once a run. The user folder is created by the first save
// that needs it. Never fails but for lack of memory.
TIniFile& GetIniFile();

}  // namespace twnalo
