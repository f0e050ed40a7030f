#pragma once
// A document the program makes for the user to look at, such as the year's
// calendar page to print: written to a file of its own in the user's folder
// for temporary files (TemporaryFolder, platform/places.h) and opened with
// the program the user's desktop opens such files with (xdg-open on POSIX,
// ShellExecuteW on Windows).

#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// Writes content to a new file in TemporaryFolder() named stem, a unique
// part and extension ("twnalo-2026-1a2b3c.html"), for the user alone, and
// returns its path; nullopt when no file could be made or written whole
// (a part written is removed). The file stays: the program that shows it
// may read it after this program has ended.
std::optional<std::string> WriteTemporaryDocument(std::string_view stem, std::string_view extension,
                                                  std::string_view content);

// Asks the desktop to open the file at path, handing the path over as one
// argument, never through a shell, and returns at once: false when the
// opener could not be started (no xdg-open on PATH, ShellExecuteW failed).
// Whether a browser then shows the file is the desktop's business.
bool OpenDocument(const std::string& path);

}  // namespace twnalo
