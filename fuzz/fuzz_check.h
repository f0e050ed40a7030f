#pragma once
// What the fuzz targets share: a check that aborts, so that libFuzzer keeps
// the input as a crash, and an assertion that does the same.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app_assert.h"

namespace twnalo::fuzz {

[[noreturn]] inline void CheckFailed(const char* expression, const char* file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", expression, file, line);
    std::abort();
}

// The program's assertion ends with _Exit(3), which libFuzzer does not see
// as a crash and would leave no input behind; abort instead.
inline void AbortOnAssertion()
{
    SetAssertionReporter([](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::abort();
    });
}

}  // namespace twnalo::fuzz

#define FUZZ_CHECK(expr) ((expr) ? static_cast<void>(0) : ::twnalo::fuzz::CheckFailed(#expr, __FILE__, __LINE__))
