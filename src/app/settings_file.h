#pragma once
// The window's settings file: the executable's path with the extension
// "ini". One settings-file object serves the whole run.

#include "platform/ini_file.h"

namespace twnalo {

// The run's settings-file object, created at the first call for the path
// AppExecutablePath() gives then; later calls return the same object. Never
// fails but for lack of memory.
TIniFile& GetIniFile();

}  // namespace twnalo
