#include "library/shipped_rules.h"

#include <string>
#include <string_view>

#include "calendar/rule_file.h"
#include "platform/file_read.h"
#include "platform/path_parts.h"
#include "platform/places.h"

namespace twnalo::library {
namespace {

// The folder relative_folder names from folder, its leading "../" taken
// off folder as the system would: the path a message shows then names no
// folder that is left again.
std::string relative_to(std::string folder, std::string_view relative_folder)
{
    while (relative_folder.starts_with("../")) {
        folder = SplitPath(folder).folder;
        relative_folder.remove_prefix(3);
    }
    return relative_folder.empty() ? folder : JoinPath(folder, std::string(relative_folder));
}

bool exists(const std::string& path)
{
    // A bound of no byte refuses any file before reading it, and still
    // tells whether there is one.
    std::string none;
    return ReadRegularFile(path, 0, none) != FileRead::kMissing;
}

}  // namespace

RuleFilePath ShippedRulesPath()
{
    const std::string library = ModulePath();
    const std::string beside = HolidayFilePathBeside(library);
    if (exists(beside)) {
        return {beside, beside};
    }
    // TWNALO_DATA_FROM_LIBRARY: the install's data folder relative to its
    // library folder, as the build configured them ("../share/twnalo").
    const std::string installed =
        JoinPath(relative_to(SplitPath(library).folder, TWNALO_DATA_FROM_LIBRARY), kHolidayFileName);
    return {installed, installed};
}

}  // namespace twnalo::library
