#pragma once
// The program's assertion for preconditions of its own functions. No user
// input can reach one; a failed one is a bug. The programs end on it; a
// library that must never end its host turns it into an error instead.

#include <string>

namespace twnalo {

// What a failed assertion tells: the expression as written, the module's
// name and the line.
struct AssertionFailure {
    const char* expression;
    const char* source;
    int line;
};

// "Assertion failed: <expression>, file <source>, line <line>", the first
// line of the report; kAbnormalTerminationText is its second. Worded as the
// C runtime's own report is, in English alone, and made here rather than in
// the catalogue: every layer asserts, the platform among them.
std::string AssertionFailedText(const AssertionFailure& failure);
extern const char kAbnormalTerminationText[];

// Where the programs' report goes before the program ends. The default
// writes it to standard error; the window programs replace it with a
// message box.
using AssertionReporter = void (*)(const std::string& text);
void SetAssertionReporter(AssertionReporter reporter);

// What a failed assertion does. The default is the programs': both lines of
// the report through the reporter, then the process ends with code 3. A
// library sets one that throws, so that the failure reaches its caller as
// an error; a handler that returns is followed by the default. Returns the
// handler replaced, null for the default; a null handler brings the default
// back. Set it before any thread may fail one.
using AssertionHandler = void (*)(const AssertionFailure& failure);
AssertionHandler SetAssertionHandler(AssertionHandler handler);

// Hands the failure to the handler.
[[noreturn]] void AssertionFailed(const char* expression, const char* source, int line);

}  // namespace twnalo

// The source name is the program's module name, which the text shows.
#define TWNALO_ASSERT(expr) \
    ((expr) ? static_cast<void>(0) : ::twnalo::AssertionFailed(#expr, "TWNaloApp", __LINE__))
