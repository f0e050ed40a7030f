#include "app/settings_file.h"

#include <memory>

#include "app/app_exe_path.h"
#include "path/path_string.h"
#include "platform/app_assert.h"

namespace twnalo {

TIniFile& GetIniFile()
{
    // The sole owner; it releases the object at program end.
    static std::unique_ptr<TIniFile> pifIniFile;
    if (!pifIniFile) {
        path_string path(AppExecutablePath().c_str());
        path.replace_extension("ini");
        pifIniFile = std::make_unique<TIniFile>(path);
    }
    TWNALO_ASSERT(pifIniFile.get() != NULL);
    return *pifIniFile;
}

}  // namespace twnalo
