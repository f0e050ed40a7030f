#pragma once
// The message texts of each language, for words.cpp alone.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "words/words.h"

namespace twnalo {

// One text in one language, by its id.
template <class Id>
struct IdText {
    Id id;
    const char* text;
};
using Pattern = IdText<MessageId>;
using UsagePattern = IdText<en::UsageId>;
using HelpPattern = IdText<en::HelpId>;

// True when texts lists every id of its kind once, in order, so that a text
// is found by its id.
template <class Id, std::size_t n>
constexpr bool InOrder(const std::array<IdText<Id>, n>& texts)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<std::size_t>(texts[i].id) != i) {
            return false;
        }
    }
    return n == static_cast<std::size_t>(Id::kCount);
}

// pattern with args put in as they are; an argument not given is empty.
std::string FormatPattern(std::string_view pattern, std::span<const std::string_view> args);

std::string_view EnglishPattern(MessageId id);
std::string_view JapanesePattern(MessageId id);

// "2 月".
std::string JapaneseMonthText(unsigned month);

}  // namespace twnalo
