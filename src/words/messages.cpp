/*
 * Turns a message id, a language and arguments into finished text: MessageText picks the
 * language's pattern and FormatPattern fills it.
 */
#include "words/messages.h"

#include <array>

#include <fmt/format.h>

#include "words/message_patterns.h"

namespace twnalo {
namespace {

// More than any message takes: those not given are put in empty.
constexpr std::size_t kMostArguments = 9;

}  // namespace

std::string FormatPattern(std::string_view pattern, std::span<const std::string_view> args)
{
    // Unset slots stay empty views, so a pattern may name {0} to {8} whatever the caller gave;
    // arguments past the ninth are dropped.
    std::array<std::string_view, kMostArguments> a{};
    std::size_t i = 0;
    for (const std::string_view arg : args) {
        if (i < a.size()) {
            a[i++] = arg;
        }
    }
    return fmt::vformat(pattern, fmt::make_format_args(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]));
}

std::string MessageText(MessageId id, UiLanguage language, std::span<const std::string_view> args)
{
    return FormatPattern(language == UiLanguage::kJapanese ? JapanesePattern(id) : EnglishPattern(id), args);
}

}  // namespace twnalo
