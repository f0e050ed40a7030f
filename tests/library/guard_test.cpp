// What no call through twnalo.h can reach, since no input makes the core
// fail: a failed assertion, or an exception, inside an entry point's guard
// becomes a status and the thread's message, and the process goes on.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "library/guard.h"
#include "platform/app_assert.h"

namespace twnalo::library {
namespace {

TEST(Guard, TurnsWhatTheCoreThrowsIntoAStatusAndItsMessage)
{
    struct Case {
        const char* what;
        int (*body)();
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"a failed assertion", []() -> int { TWNALO_ASSERT(1 + 1 == 3); return TWNALO_OK; }, TWNALO_E_INTERNAL,
         "Assertion failed: 1 + 1 == 3, file TWNaloApp, line "},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, TWNALO_E_NOMEM, "out of memory"},
        {"an exception", []() -> int { throw std::logic_error("a bug's own words"); }, TWNALO_E_INTERNAL,
         "a bug's own words"},
        {"anything thrown", []() -> int { throw 42; }, TWNALO_E_INTERNAL, "an exception of no known type"},
        {"a status", []() -> int { return TWNALO_E_RANGE; }, TWNALO_E_RANGE, "an exception of no known type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Guarded(UiLanguage::kEnglish, c.body), c.status);
        // The message stays until the next failure: a status alone leaves it.
        EXPECT_EQ(std::string(LastMessage()).substr(0, c.message.size()), c.message);
    }
    EXPECT_EQ(Guarded(UiLanguage::kJapanese, []() -> int { throw std::bad_alloc(); }), TWNALO_E_NOMEM);
    EXPECT_STREQ(LastMessage(), "メモリが足りません");
}

TEST(Guard, KeepsEachThreadsMessageItsOwn)
{
    Fail(TWNALO_E_ARG, "this thread's");
    std::string other;
    std::thread([&] {
        other = LastMessage();
        Fail(TWNALO_E_RANGE, "the other's");
    }).join();
    EXPECT_EQ(other, "");
    EXPECT_STREQ(LastMessage(), "this thread's");
}

}  // namespace
}  // namespace twnalo::library
