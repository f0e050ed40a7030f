#pragma once

namespace twnalo {

// The title both programs set at start; every message box carries it, and
// nalo --version prints it.
inline constexpr char kApplicationTitle[] = "Tarnwick/Holiday Ver.1.0";

}  // namespace twnalo
