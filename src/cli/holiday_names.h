#pragma once
// The names of the holidays on a day or a run of days, as one text shows
// them: each name once, compared whole (振替休日 is not 休日), in the order
// first met, joined by ", ".

#include <string>
#include <vector>

namespace twnalo::cli {

// Adds name to names unless names holds it already.
void AddNameOnce(std::vector<std::string>& names, const std::string& name);

// "a, b".
std::string JoinedNames(const std::vector<std::string>& names);

}  // namespace twnalo::cli
