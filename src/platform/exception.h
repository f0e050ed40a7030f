#pragma once
// Errors meant for the user. Every error the program raises for the user is
// an Exception carrying the exact text that the error report shows.

#include <stdexcept>
#include <string>

namespace twnalo {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    const std::string& Message() const noexcept { return message_; }

private:
    // Kept as well as in runtime_error so Message() can hand out a reference.
    std::string message_ = what();
};

// Raised by the date encoder for a year, month or day outside the calendar.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The text of the application's error report for an error: its message,
// with a full stop added when the last byte sorts after ".".
std::string ErrorReportText(const std::string& message);

}  // namespace twnalo
