#pragma once
// The window program's message boxes: ShowAppMessage and the assertion text
// become modal Qt message boxes. Needs a QApplication.

#include <cstdint>
#include <string>

namespace twnalo {

// A modal box with text and caption, the icon that flags' icon bits name
// (0x10 error, 0x20 question, 0x30 warning, 0x40 information) and one OK
// button, owned by the active window. Returns when it is dismissed.
void ShowQtMessageBox(const std::string& text, const std::string& caption, std::uint32_t flags);

// Installs ShowQtMessageBox as ShowAppMessage's box, and a reporter that
// shows the assertion's text in such a box, with the error icon, before
// the program ends.
void InstallWindowMessageBoxes();

}  // namespace twnalo
