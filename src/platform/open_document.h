#pragma once
// A document the program makes for the user to look at, such as the year's
// calendar page to print: written to a file of its own in the user's folder
// for temporary files (TemporaryFolder, platform/places.h) and opened with
// the program the user's desktop opens such files with (xdg-open on POSIX,
// ShellExecuteW on Windows).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// Writes content to a new file in TemporaryFolder() named stem, this
// process's id, a unique part and extension ("twnalo-2026-4242-1a2b3c.html"),
// for the user alone, and returns its path; nullopt when no file could be
// made or written whole (a part written is removed). The file stays: the
// program that shows it may read it after this program has ended.
std::optional<std::string> WriteTemporaryDocument(std::string_view stem, std::string_view extension,
                                                  std::string_view content);

// Removes the files that WriteTemporaryDocument wrote into
// TemporaryFolder() for a stem that is_ours accepts, with extension, in a
// process that has ended (on Windows, also one whose id a process started
// since has taken): the documents of earlier runs, which their programs have
// read long since. A document of a process still running
// (this one, another window) stays, and so does every file of another name
// or kind, or of another user.
void RemoveEarlierDocuments(const std::function<bool(std::string_view stem)>& is_ours, std::string_view extension);

// Asks the desktop to open the file at path, handing the path over as one
// argument, never through a shell, and waits a moment for the opener's
// answer (xdg-open's exit status, on Windows the status of the program
// ShellExecuteExW started): false when the opener could not be started (no
// xdg-open on PATH, ShellExecuteExW failed) or said within that moment that
// it could not open the file (xdg-open exits 3 when no program is set for
// it). An opener still running after the moment is taken as opening it.
bool OpenDocument(const std::string& path);

}  // namespace twnalo
