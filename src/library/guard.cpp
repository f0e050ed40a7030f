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
thread_local std::string t_file;
thread_local std::int32_t t_line = 0;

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
    return FailAt(status, message, {}, 0);
}

int FailAt(int status, std::string_view message, std::string_view file, std::int64_t line) noexcept
{
    t_file.clear();
    t_line = 0;
    try {
        t_message.assign(message);
        t_fixed_message = nullptr;
        t_file.assign(file);
    } catch (...) {
        t_fixed_message = kOutOfMemory;
        return TWNALO_E_NOMEM;
    }
    // A line number past int32_t would need a file of 2 GiB; files are
    // bounded to 24 KiB.
    t_line = static_cast<std::int32_t>(line);
    return status;
}

const char* LastMessage() noexcept
{
    return t_fixed_message != nullptr ? t_fixed_message : t_message.c_str();
}

const char* LastFile() noexcept
{
    return t_file.c_str();
}

std::int32_t LastLine() noexcept
{
    return t_line;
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
