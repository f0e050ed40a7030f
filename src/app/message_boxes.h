#pragma once
// The window program's message boxes: ShowAppMessage and the assertion text
// become modal Qt message boxes. Needs a QApplication.

#include <cstdint>
#include <string>

namespace twnalo {

// A modal box with text and caption, the icon that flags' icon bits name
// (0x10 error, 0x20 question, 0x30 warning, 0x40 information) and one OK
// button, owned by the active window. Returns when it is dismissed. Without
// a QApplication the text goes to standard error instead.
void ShowQtMessageBox(const std::string& text, const std::string& caption, std::uint32_t flags);

// A modal box as ShowQtMessageBox's with two buttons, accept and refuse,
// refuse the default and Esc's; true when accept was clicked. Without a
// QApplication the text goes to standard error and the answer is refuse.
bool AskQtChoice(const std::string& text, const std::string& caption, std::uint32_t flags, const std::string& accept,
                 const std::string& refuse);

// Installs ShowQtMessageBox as ShowAppMessage's box, AskQtChoice as
// AskAppChoice's, and routes the
// assertion's text through ShowAppMessage, with the error icon, before the
// program ends: a test that replaces the box captures both.
void InstallWindowMessageBoxes();

}  // namespace twnalo
