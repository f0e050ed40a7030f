/*
 * Gathers distinct names by a linear search, which keeps the order of first meeting, and joins
 * them into one text.
 */
#include "cli/holiday_names.h"

#include <algorithm>

namespace twnalo::cli {

void AddNameOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

std::string JoinedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

}  // namespace twnalo::cli
