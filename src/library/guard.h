#pragma once
// What every entry point of the C contract runs in: the thread's last
// message, and a guard that turns every exception into a status with its
// message, so that none crosses the contract. A failed assertion of the
// core is one of them (guard.cpp sets the core's assertion handler as the
// library is loaded): TWNALO_E_INTERNAL, and the host's process goes on.

#include <cstdint>
#include <exception>
#include <new>
#include <string_view>

#include "library/twnalo.h"
#include "platform/ui_language.h"

namespace twnalo::library {

// Keeps message as this thread's last, about no file, and returns status;
// TWNALO_E_NOMEM, with a fixed message, when the message cannot be kept.
int Fail(int status, std::string_view message) noexcept;

// Fail, about line of file (0: the file as a whole).
int FailAt(int status, std::string_view message, std::string_view file, std::int64_t line) noexcept;

// This thread's last message: "" before the first failure.
const char* LastMessage() noexcept;

// The file and line of this thread's last failure: "" and 0 for one about
// no file.
const char* LastFile() noexcept;
std::int32_t LastLine() noexcept;

// The words of an exception the guard met, in language.
int FailOutOfMemory(UiLanguage language) noexcept;

// Runs body and returns its status; an exception becomes a status, and its
// text the thread's message.
template <class Body>
int Guarded(UiLanguage language, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return FailOutOfMemory(language);
    } catch (const std::exception& e) {
        return Fail(TWNALO_E_INTERNAL, e.what());
    } catch (...) {
        return Fail(TWNALO_E_INTERNAL, "an exception of no known type");
    }
}

}  // namespace twnalo::library
