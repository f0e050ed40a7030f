#include "platform/standard_streams.h"

namespace twnalo {

// A file here is a HANDLE of CreateFileW, never one of the C runtime's
// descriptors 0 to 2, which stay reserved for the standard streams even
// when the process has none; a missing standard handle makes its writes
// fail, and nothing of the program's lands anywhere else.
void HoldStandardStreamsOpen() noexcept {}

}  // namespace twnalo
