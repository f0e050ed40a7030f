#pragma once
// A console program's standard streams and arguments, the same on every
// system: UTF-8 in, UTF-8 out, the bytes as they are.
//
// On Windows (console_windows.cpp) the arguments come from the wide command
// line, text for a console window goes through WriteConsoleW (so Japanese
// shows whatever the console's code page), and text for a pipe or a file is
// the program's UTF-8 bytes with its own line ends: no LF becomes CR LF. On
// POSIX (console_posix.cpp) each is the C library's plain call.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace twnalo {

// The program's arguments after its own name, in UTF-8. On POSIX they are
// argv as it is; on Windows argc and argv are ignored for the wide command
// line (GetCommandLineW), which holds every character whatever the code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Reads up to size bytes of standard input as they are (on Windows too, no
// CR LF made LF): the count read, 0 at its end, less than 0 on an error.
std::ptrdiff_t ReadStandardInput(char* data, std::size_t size);

// Writes text to standard output as it is (buffered). Errors show in
// FlushStandardOutput.
void WriteStandardOutput(std::string_view text);

// True when standard output goes to a console window that takes characters
// rather than bytes (WriteConsoleW on Windows); never on POSIX, where a
// terminal takes bytes as a file does.
bool StandardOutputTakesCharacters();

// Writes what standard output holds; false when any of it, now or before,
// could not be written.
bool FlushStandardOutput();

// The help's example of telling "no" (exit status 1) from an error (2)
// after a --date, in the words of the system's own shell: lines joined by
// LF, none of them indented.
std::string_view ExitStatusExampleAsNamed();

// The one way a message line reaches standard error: standard output is
// flushed first, so that what was written before stays before, then text
// and a line end are written and flushed. Never throws.
void WriteErrorLine(std::string_view text) noexcept;

}  // namespace twnalo
