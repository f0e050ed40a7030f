/*
 * Runs UiLanguageOfLocale over a table of locale names: Japanese may come back only where the
 * language part, the text before any _, . or @, is exactly ja.
 */
#include "platform/ui_language.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

TEST(UiLanguageOfLocale, JapaneseOnlyForTheLanguageJa)
{
    struct Case {
        const char* locale;
        UiLanguage language;
    };
    // jam_JM starts with ja as well, so comparing just two letters would fail here.
    const Case cases[] = {
        {"ja_JP.UTF-8", UiLanguage::kJapanese}, {"ja", UiLanguage::kJapanese},
        {"ja_JP", UiLanguage::kJapanese},       {"ja.eucJP", UiLanguage::kJapanese},
        {"ja@cjknarrow", UiLanguage::kJapanese}, {"C", UiLanguage::kEnglish},
        {"C.UTF-8", UiLanguage::kEnglish},      {"en_US.UTF-8", UiLanguage::kEnglish},
        {"jam_JM", UiLanguage::kEnglish},       {"", UiLanguage::kEnglish},
        {"POSIX", UiLanguage::kEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(UiLanguageOfLocale(c.locale), c.language);
    }
}

}  // namespace
}  // namespace twnalo
