#include "library/guard.h"

#include <stdexcept>
#include <string>

#include "platform/app_assert.h"
#include "words/words.h"

namespace twnalo::library {
namespace {

// The message of this thread's last failure. A message that could not be
// stored for want of memory is the fixed one.
thread_local std::string t_message;
thread_local const char* t_fixed_message = nullptr;

constexpr char kOutOfMemory[] = "out of memory";

// A failed assertion of the core, raised in place of ending the process.
class InternalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed assertion of the core throws, for the guard to turn into
// TWNALO_E_INTERNAL with the assertion's text. Set once as the library is
// loaded, before any call can run.
[[noreturn]] void raise_assertion(const AssertionFailure& failure)
{
    throw InternalError(AssertionFailedText(failure));
}
const bool g_assertion_raises = (SetAssertionHandler(raise_assertion), true);

}  // namespace

int Fail(int status, std::string_view message) noexcept
{
    try {
        t_message.assign(message);
        t_fixed_message = nullptr;
    } catch (...) {
        t_fixed_message = kOutOfMemory;
        return TWNALO_E_NOMEM;
    }
    return status;
}

const char* LastMessage() noexcept
{
    return t_fixed_message != nullptr ? t_fixed_message : t_message.c_str();
}

int FailOutOfMemory(UiLanguage language) noexcept
{
    try {
        return Fail(TWNALO_E_NOMEM, MessageText(MessageId::kLibraryOutOfMemory, language, {}));
    } catch (...) {
        return Fail(TWNALO_E_NOMEM, kOutOfMemory);
    }
}

}  // namespace twnalo::library
