/*
 * Routes a failed assertion through a replaceable handler, whose default sends two lines to a
 * replaceable reporter and ends the process. Both hooks are atomic function pointers that never
 * hold null, because the setters put the default in its place, so the failure path calls them
 * unchecked.
 */
#include "platform/app_assert.h"

#include <atomic>
#include <cstdlib>

#include "platform/console.h"

namespace twnalo {
namespace {

void report_to_stderr(const std::string& text)
{
    WriteErrorLine(text);
}

// Declared ahead because g_handler starts out pointing to it.
[[noreturn]] void report_and_exit(const AssertionFailure& failure);

std::atomic<AssertionReporter> g_reporter{report_to_stderr};
std::atomic<AssertionHandler> g_handler{report_and_exit};

void report_and_exit(const AssertionFailure& failure)
{
    // Loaded once, so both lines reach the same reporter even if another thread swaps it
    // meanwhile.
    const AssertionReporter reporter = g_reporter.load();
    reporter(AssertionFailedText(failure));
    reporter(kAbnormalTerminationText);
    // No destructors, no atexit handlers: the program state is not to be trusted.
    std::_Exit(3);
}

}  // namespace

std::string AssertionFailedText(const AssertionFailure& failure)
{
    std::string text = "Assertion failed: ";
    text += failure.expression;
    text += ", file ";
    text += failure.source;
    text += ", line ";
    text += std::to_string(failure.line);
    return text;
}

const char kAbnormalTerminationText[] = "Abnormal program termination";

void SetAssertionReporter(AssertionReporter reporter)
{
    g_reporter = reporter ? reporter : report_to_stderr;
}

AssertionHandler SetAssertionHandler(AssertionHandler handler)
{
    const AssertionHandler replaced = g_handler.exchange(handler ? handler : report_and_exit);
    // The default is returned as null, which restores it when passed back in.
    return replaced == report_and_exit ? nullptr : replaced;
}

void AssertionFailed(const char* expression, const char* source, int line)
{
    const AssertionFailure failure{expression, source, line};
    g_handler.load()(failure);
    // Reached only if the handler returns; ending here keeps the [[noreturn]] promise.
    report_and_exit(failure);
}

}  // namespace twnalo
