#include "app/settings_file.h"

#include <memory>

#include "platform/places.h"

namespace twnalo {

TIniFile& GetIniFile()
{
    // The sole owner; it releases the object at program end.
    static std::unique_ptr<TIniFile> pifIniFile;
    if (!pifIniFile) {
        pifIniFile = std::make_unique<TIniFile>(SettingsFilePath(), nullptr, MissingFolder::create);
    }
    return *pifIniFile;
}

}  // namespace twnalo
