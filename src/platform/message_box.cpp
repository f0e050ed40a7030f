/*
 * Routes messages and questions to two replaceable process-wide handlers, passing the stored title
 * as caption. Each handler slot starts with a default that writes to standard error. The setters
 * put that default in place of an empty function, so the slots are called without a check.
 */
#include "platform/message_box.h"

#include <utility>

#include "platform/app_assert.h"
#include "platform/console.h"

namespace twnalo {
namespace {

void write_to_stderr(const std::string& text, const std::string&, std::uint32_t)
{
    WriteErrorLine(text);
}

std::string& title()
{
    // Built on first use, so a call during another file's static initialization finds it ready.
    static std::string s;
    return s;
}

MessageBoxHandler& handler()
{
    static MessageBoxHandler h = write_to_stderr;
    return h;
}

bool refuse_on_stderr(const std::string& text, const std::string&, std::uint32_t, const std::string&,
                      const std::string&)
{
    WriteErrorLine(text);
    return false;
}

ChoiceBoxHandler& choice_handler()
{
    static ChoiceBoxHandler h = refuse_on_stderr;
    return h;
}

}  // namespace

void SetApplicationTitle(const std::string& new_title)
{
    title() = new_title;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler new_handler)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!new_handler) {
        new_handler = write_to_stderr;
    }
    return std::exchange(handler(), std::move(new_handler));
}

ChoiceBoxHandler SetChoiceBoxHandler(ChoiceBoxHandler new_handler)
{
    if (!new_handler) {
        new_handler = refuse_on_stderr;
    }
    return std::exchange(choice_handler(), std::move(new_handler));
}

bool AskAppChoice(const std::string& text, std::uint32_t flags, const std::string& accept, const std::string& refuse)
{
    return choice_handler()(text, title(), flags, accept, refuse);
}

void ShowAppMessage(const char* pszMessage, std::uint32_t flags)
{
    TWNALO_ASSERT(pszMessage != NULL);
    handler()(pszMessage, title(), flags);
}

}  // namespace twnalo
