#include <windows.h>

#include "platform/ui_language.h"

namespace twnalo {

UiLanguage UserUiLanguage()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE ? UiLanguage::kJapanese
                                                                         : UiLanguage::kEnglish;
}

}  // namespace twnalo
