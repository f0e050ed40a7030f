#include "platform/output_encoding.h"

#include <windows.h>

namespace twnalo {

// GetConsoleOutputCP is 0 for a process without a console (started from
// the Explorer, a service, a scheduled task): UTF-8 then.
OutputEncoding DefaultOutputEncoding()
{
    return OutputEncodingForConsoleCodePage(::GetConsoleOutputCP());
}

std::string_view DefaultOutputEncodingAsNamed()
{
    return "code page 932 to a file or a pipe when the console's code\n"
           "page is 932 (chcp), else UTF-8; a console window shows every\n"
           "character";
}

}  // namespace twnalo
