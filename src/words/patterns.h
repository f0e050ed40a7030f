#pragma once
// The tables of texts by id, for the catalogue's own files alone.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace twnalo {

// One text in one language, by its id.
template <class Id>
struct IdText {
    Id id;
    const char* text;
};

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

}  // namespace twnalo
