#include <cstdlib>

#include "platform/ui_language.h"

namespace twnalo {

std::string_view UiLanguageSourceAsNamed()
{
    return "LC_ALL, LC_MESSAGES, LANG";
}

UiLanguage UserUiLanguage()
{
    // The order in which the C library picks the locale of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return UiLanguageOfLocale(value);
        }
    }
    return UiLanguage::kEnglish;
}

}  // namespace twnalo
