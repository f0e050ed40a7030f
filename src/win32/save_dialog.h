#pragma once
// The system's save dialog (IFileSaveDialog) for the window's saves.

#include <optional>

#include "window/window_save.h"

struct HWND__;

namespace twnalo {

// Opens the dialog over owner as question asks, with SaveFileTypes() to
// choose from; nullopt when the user cancels, or when the dialog cannot be
// made (COM refuses), which leaves nothing else to do.
std::optional<SaveAnswer> AskSaveFileWithDialog(HWND__* owner, const SaveQuestion& question);

}  // namespace twnalo
