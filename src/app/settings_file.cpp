#include "app/settings_file.h"

#include <filesystem>
#include <memory>

#include "app/app_exe_path.h"
#include "path/path_string.h"
#include "platform/app_assert.h"
#include "platform/user_config.h"

namespace twnalo {

std::string SettingsFilePath()
{
    path_string beside(AppExecutablePath().c_str());
    beside.replace_extension("ini");
    if (IniFileCanBeWritten(beside)) {
        return beside;
    }
    const std::filesystem::path folder = UserConfigFolder();
    if (folder.empty()) {
        return beside;
    }
    return (folder / std::filesystem::path(std::string(beside)).filename()).string();
}

TIniFile& GetIniFile()
{
    // The sole owner; it releases the object at program end.
    static std::unique_ptr<TIniFile> pifIniFile;
    if (!pifIniFile) {
        pifIniFile = std::make_unique<TIniFile>(SettingsFilePath(), nullptr, IniMissingFolder::create);
    }
    TWNALO_ASSERT(pifIniFile.get() != NULL);
    return *pifIniFile;
}

}  // namespace twnalo
