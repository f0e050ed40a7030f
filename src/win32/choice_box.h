#pragma once
// The Win32 window's box with two buttons of its own texts, AskAppChoice's
// box in TWNalo.exe: a task dialog, which MessageBoxW, whose buttons have
// the system's texts, cannot be.

#include <cstdint>
#include <string>

namespace twnalo {

// A ChoiceBoxHandler (platform/message_box.h): TaskDialogIndirect owned by
// the thread's active window, with accept's and refuse's buttons, refuse
// the default and the answer to Esc; true when accept was pressed. A dialog
// that cannot be shown refuses.
bool AskChoiceWithTaskDialog(const std::string& text, const std::string& caption, std::uint32_t flags,
                             const std::string& accept, const std::string& refuse);

}  // namespace twnalo
