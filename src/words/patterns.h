#pragma once
// The message texts of each language, for words.cpp alone.

#include <cstddef>
#include <string>
#include <string_view>

#include "words/words.h"

namespace twnalo {

// One message's text in one language.
struct Pattern {
    MessageId id;
    const char* text;
};

// True when patterns lists every MessageId once, in order, so that a text
// is found by its id.
constexpr bool InOrder(const auto& patterns)
{
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (static_cast<std::size_t>(patterns[i].id) != i) {
            return false;
        }
    }
    return patterns.size() == static_cast<std::size_t>(MessageId::kCount);
}

std::string_view EnglishPattern(MessageId id);
std::string_view JapanesePattern(MessageId id);

// "2 月".
std::string JapaneseMonthText(unsigned month);

}  // namespace twnalo
