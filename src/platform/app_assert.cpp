#include "platform/app_assert.h"

#include <cstdlib>

#include "platform/console.h"
#include "words/words.h"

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
    g_reporter(AssertionFailedText(expression, source, line));
    g_reporter(kAbnormalTerminationText);
    // No destructors, no atexit handlers: the program state is not to be trusted.
    std::_Exit(3);
}

}  // namespace twnalo
