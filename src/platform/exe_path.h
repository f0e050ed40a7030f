#pragma once

#include <string>

namespace twnalo {

// The full path of the running program's executable file, or the empty text
// when the system does not tell it.
std::string ExecutablePath();

}  // namespace twnalo
