#pragma once
// The message tables of each language, for messages.cpp alone.

#include <string_view>

#include "words/messages.h"
#include "words/patterns.h"

namespace twnalo {

using Pattern = IdText<MessageId>;

std::string_view EnglishPattern(MessageId id);
std::string_view JapanesePattern(MessageId id);

}  // namespace twnalo
