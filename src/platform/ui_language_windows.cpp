/*
 * Picks the message language from the user's Windows UI language; only its primary part is
 * compared, so regional variants do not matter.
 */
#include <windows.h>

#include "platform/ui_language.h"

namespace twnalo {

std::string_view UiLanguageSourceAsNamed()
{
    return "the UI language of Windows";
}

UiLanguage UserUiLanguage()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE ? UiLanguage::kJapanese
                                                                         : UiLanguage::kEnglish;
}

}  // namespace twnalo
