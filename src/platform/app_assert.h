#pragma once
// The program's assertion for preconditions of its own functions. No user
// input can reach one; a failed one is a bug and ends the program.

#include <string>

namespace twnalo {

// Where the assertion text goes before the program ends. The default writes
// it to standard error; the window program replaces it with a message box.
using AssertionReporter = void (*)(const std::string& text);
void SetAssertionReporter(AssertionReporter reporter);

// Reports "Assertion failed: <expr>, file <source>, line <line>", then
// "Abnormal program termination", and exits with code 3.
[[noreturn]] void AssertionFailed(const char* expression, const char* source, int line);

}  // namespace twnalo

// The source name is the program's module name, which the text shows.
#define TWNALO_ASSERT(expr) \
    ((expr) ? static_cast<void>(0) : ::twnalo::AssertionFailed(#expr, "TWNaloApp", __LINE__))
