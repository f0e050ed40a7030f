#include "platform/app_assert.h"

#include <cstdlib>

#include "platform/console.h"

namespace twnalo {
namespace {

void report_to_stderr(const std::string& text)
{
    WriteErrorLine(text);
}

AssertionReporter g_reporter = report_to_stderr;

}  // namespace

void SetAssertionReporter(AssertionReporter reporter)
{
    g_reporter = reporter ? reporter : report_to_stderr;
}

void AssertionFailed(const char* expression, const char* source, int line)
{
    g_reporter(std::string("Assertion failed: ") + expression + ", file " + source + ", line " +
               std::to_string(line));
    g_reporter("Abnormal program termination");
    // No destructors, no atexit handlers: the program state is not to be trusted.
    std::_Exit(3);
}

}  // namespace twnalo
