#pragma once
// Sets or unsets an environment variable for one scope and puts back what
// was there.

#include <stdlib.h>

#include <optional>
#include <string>

namespace twnalo::testing_support {

class ScopedEnv {
public:
    // A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = ::getenv(name)) {
            old_ = old;
        }
        set(name, value);
    }
    ~ScopedEnv() { set(name_.c_str(), old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void set(const char* name, const char* value)
    {
#ifdef _WIN32
        // The empty value unsets a variable on Windows.
        ::_putenv_s(name, value != nullptr ? value : "");
#else
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
#endif
    }

    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace twnalo::testing_support
