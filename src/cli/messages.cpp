/*
 * Turns a message id and its arguments into one finished text: each argument passes through
 * ShownText, then the catalogue's MessageText puts them in. The language is the caller's choice,
 * the user's, or the one that follows from --lang.
 */
#include "cli/messages.h"

#include <array>
#include <cstddef>

#include "cli/output.h"

namespace twnalo::cli {
namespace {

// More than any message takes.
constexpr std::size_t kMostArguments = 9;

}  // namespace

std::string MessageText(MessageId id, UiLanguage language, std::initializer_list<std::string_view> args)
{
    std::array<std::string, kMostArguments> shown;
    std::array<std::string_view, kMostArguments> views;
    std::size_t n = 0;
    for (const std::string_view arg : args) {
        // Arguments past the ninth are dropped rather than written beyond the arrays.
        if (n < shown.size()) {
            shown[n] = ShownText(arg);
            // The view points into shown, which has to outlive the catalogue call below.
            views[n] = shown[n];
            ++n;
        }
    }
    return twnalo::MessageText(id, language, std::span<const std::string_view>(views.data(), n));
}

UiLanguage MessageLanguage()
{
    static const UiLanguage language = UserUiLanguage();
    return language;
}

UiLanguage WordsLanguage(std::optional<Language> language)
{
    return language.value_or(Language::kJa) == Language::kJa ? UiLanguage::kJapanese : UiLanguage::kEnglish;
}

UiLanguage AnswerLanguage(std::optional<Language> language)
{
    return language ? WordsLanguage(language) : MessageLanguage();
}

std::string Message(MessageId id, std::initializer_list<std::string_view> args)
{
    return MessageText(id, MessageLanguage(), args);
}

}  // namespace twnalo::cli
