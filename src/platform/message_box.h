#pragma once
// The program's message box and the application title that captions it.
//
// The box itself is one replaceable handler, so that the same call shows a
// modal dialog in the window program, a line on standard error in the
// command-line tool, and a record in tests.

#include <cstdint>
#include <functional>
#include <string>

namespace twnalo {

// Message-box style bits: the error icon with a single OK button. The name
// and value are <windows.h>'s, which makes it a macro: where that came first
// (a file of the Windows build, or one of our headers that includes it) the
// macro serves, and where it comes later it stands for the same value, so
// the order of the includes does not matter. Always used unqualified.
#ifdef MB_ICONERROR
static_assert(MB_ICONERROR == 0x10);
#else
inline constexpr std::uint32_t MB_ICONERROR = 0x10;
#endif
// The warning icon, <windows.h>'s likewise.
#ifdef MB_ICONWARNING
static_assert(MB_ICONWARNING == 0x30);
#else
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;
#endif

// The process-wide application title that captions every box; empty until
// a program sets it.
void SetApplicationTitle(const std::string& title);

// Shows one message: text, caption and style flags. Returns when the user
// has dismissed it. Must not throw (it runs while errors are being reported).
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption, std::uint32_t flags)>;

// Installs handler and returns the one it replaces; an empty handler brings
// back the default, which writes the text on a line of its own to standard
// error (after flushing standard output, so earlier output stays before it).
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows pszMessage (not null; asserted) captioned with the application title,
// with flags handed to the box as they are.
void ShowAppMessage(const char* pszMessage, std::uint32_t flags);

// A box that asks before something is given up: text, caption and style
// flags as a message's, and two buttons, accept's text and refuse's.
// Returns true when the user chose accept; refuse is the default, taken by
// Enter, Esc and a box closed from its frame. Must not throw.
using ChoiceBoxHandler = std::function<bool(const std::string& text, const std::string& caption, std::uint32_t flags,
                                            const std::string& accept, const std::string& refuse)>;

// Installs handler and returns the one it replaces; an empty handler brings
// back the default, which writes the text to standard error as the message
// box's default does and refuses: nothing is given up without a user to ask.
ChoiceBoxHandler SetChoiceBoxHandler(ChoiceBoxHandler handler);

// Asks text (captioned with the application title) with the buttons accept
// and refuse; true when the user chose accept.
bool AskAppChoice(const std::string& text, std::uint32_t flags, const std::string& accept, const std::string& refuse);

// The system's own message box, a MessageBoxHandler for a window program
// that has no toolkit's: MessageBoxW on Windows (message_box_windows.cpp);
// POSIX has none, so there it writes the line to standard error as the
// default handler does (message_box_posix.cpp).
void ShowSystemMessageBox(const std::string& text, const std::string& caption, std::uint32_t flags);

}  // namespace twnalo
