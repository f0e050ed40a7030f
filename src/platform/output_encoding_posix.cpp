#include "platform/output_encoding.h"

namespace twnalo {

// A POSIX terminal, pipe and file all take the locale's bytes, which for
// Japanese text today is UTF-8; a user who wants Shift JIS says so.
OutputEncoding DefaultOutputEncoding()
{
    return OutputEncoding::kUtf8;
}

std::string_view DefaultOutputEncodingAsNamed()
{
    return "UTF-8";
}

}  // namespace twnalo
