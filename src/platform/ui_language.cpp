#include "platform/ui_language.h"

namespace twnalo {

UiLanguage UiLanguageOfLocale(std::string_view locale)
{
    // "ja", "ja_JP", "ja_JP.UTF-8", "ja.eucJP@..."; not "jam" nor "japanese" spelt out.
    if (locale.starts_with("ja") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@')) {
        return UiLanguage::kJapanese;
    }
    return UiLanguage::kEnglish;
}

}  // namespace twnalo
