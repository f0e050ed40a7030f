#pragma once
// The language the user reads the program's messages in, as the system
// tells it: on POSIX (ui_language_posix.cpp) the locale of messages
// (LC_ALL, then LC_MESSAGES, then LANG, the first one set); on Windows
// (ui_language_windows.cpp) the user's UI language.

#include <string_view>

namespace twnalo {

// The two languages the programs speak.
enum class UiLanguage { kEnglish, kJapanese };

// The user's language: kJapanese when the system names Japanese, kEnglish
// for anything else.
UiLanguage UserUiLanguage();

// What the user sets to choose UserUiLanguage(), as help names it: the
// locale variables on POSIX, the UI language on Windows.
std::string_view UiLanguageSourceAsNamed();

// The language a POSIX locale name gives ("ja_JP.UTF-8", "ja", "C", empty):
// kJapanese for a name of the language "ja".
UiLanguage UiLanguageOfLocale(std::string_view locale);

}  // namespace twnalo
