#include "platform/output_encoding.h"

#include <windows.h>

namespace twnalo {

// GetConsoleOutputCP is 0 for a process without a console (started from
// the Explorer, a service, a scheduled task): UTF-8 then.
OutputEncoding DefaultOutputEncoding()
{
    return OutputEncodingForConsoleCodePage(::GetConsoleOutputCP());
}

}  // namespace twnalo
