#pragma once
// nalo's messages: the catalogue's texts (words/messages.h) in the language
// of the run, the user's (UserUiLanguage), never both. The Japanese texts are
// the window's own, byte for byte, with the file and the line added.
//
// Every argument is put in as text output shows a name (ShownText): a path,
// an argument or a field of a file drives no terminal and breaks no line,
// and no message carries a line break of its own.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "platform/ui_language.h"
#include "words/messages.h"

namespace twnalo::cli {

// The text of id in language, its arguments shown as ShownText shows them.
std::string MessageText(MessageId id, UiLanguage language, std::initializer_list<std::string_view> args = {});

// The language of this run's messages: the user's, asked once.
UiLanguage MessageLanguage();

// The language of the words that go with names in a format's values (--lang,
// Japanese when not given): an iCalendar break's title beside Japanese
// names is Japanese, as are annotate's column names.
UiLanguage WordsLanguage(std::optional<Language> language);

// The language of the text answers of why, workday and breaks: that of
// --lang when given, else the user's (MessageLanguage).
UiLanguage AnswerLanguage(std::optional<Language> language);

// MessageText in MessageLanguage().
std::string Message(MessageId id, std::initializer_list<std::string_view> args = {});

}  // namespace twnalo::cli
