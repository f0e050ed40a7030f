#pragma once
// The window's settings file: one object serves the whole run, at the place
// SettingsFilePlaces (platform/places.h) gives at its first use, and the
// window's bounds as that file keeps them.

#include <string>

#include "settings/ini_file.h"
#include "window/window_bounds.h"

namespace twnalo {

// The run's settings-file object, created at the first call for the place
// SettingsFilePlaces() gives then (saved to its path, read from it or, while
// that file does not exist, from the read-only file beside the program);
// later calls return the same object, so the place is chosen once a run. The user folder is created by the first save
// that needs it. Never fails but for lack of memory.
TIniFile& GetIniFile();

// The window's outer bounds in file: section "Window", keys "Left", "Top",
// "Width", "Height". A key that is absent or no integer leaves its bound as
// current has it.
ScreenRect ReadWindowBounds(const TIniFile& file, const ScreenRect& current);

// Writes the four keys of bounds, in that order, keeping everything else in
// the file. Throws Exception when the file cannot be written.
void WriteWindowBounds(const TIniFile& file, const ScreenRect& bounds);

// The folder the last save went to: section "Save", key "Folder", a UTF-8
// path; empty when the file names none. Writing throws as WriteWindowBounds.
std::string ReadSaveFolder(const TIniFile& file);
void WriteSaveFolder(const TIniFile& file, const std::string& folder);

// The type of the last save, beside its folder: key "Type", a type's key
// (SaveFileType::key); empty when the file names none. Writing throws as
// WriteWindowBounds.
std::string ReadSaveType(const TIniFile& file);
void WriteSaveType(const TIniFile& file, const std::string& key);

}  // namespace twnalo
