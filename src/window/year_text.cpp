#include "window/year_text.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace twnalo {
namespace {

// The zero of every run of ten decimal digits (general category Nd) in the
// Basic Multilingual Plane, ascending. A digit outside the plane comes as a
// surrogate pair and is no digit here: the field refuses it.
constexpr std::array<char16_t, 37> kDigitZeros = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
    0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
    0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
    0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool is_control(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::optional<int> DecimalDigitValue(char16_t c)
{
    // The last zero not after c: c is its digit when it lies within ten of it.
    const auto after = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), c);
    if (after == kDigitZeros.begin()) {
        return std::nullopt;
    }
    const int offset = c - *std::prev(after);
    if (offset > 9) {
        return std::nullopt;
    }
    return offset;
}

std::u16string FoldDigits(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t& c : folded) {
        if (const auto digit = DecimalDigitValue(c)) {
            c = static_cast<char16_t>(u'0' + *digit);
        }
    }
    return folded;
}

TypedText ClassifyTypedText(std::u16string_view text)
{
    if (std::all_of(text.begin(), text.end(), is_control)) {
        return TypedText::kNoText;
    }
    const bool digits = std::all_of(text.begin(), text.end(), [](char16_t c) { return DecimalDigitValue(c).has_value(); });
    return digits ? TypedText::kDigits : TypedText::kRefused;
}

std::optional<int> AsciiNumber(std::u16string_view text)
{
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace twnalo
