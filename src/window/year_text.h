#pragma once
// The text of the year field as the user types or pastes it. An input method
// set to Japanese gives full-width digits ("２０１９"), which a font shows as
// the year they are: they are read as that year, and the field then shows it
// in ASCII digits. Text is UTF-16, as both window toolkits hand it over.

#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// The value [0, 9] of c when it is a decimal digit of any script (ASCII,
// full-width, Arabic-Indic, Devanagari, ...); nullopt for anything else,
// superscripts and circled numbers among them.
std::optional<int> DecimalDigitValue(char16_t c);

// text with every decimal digit replaced by its ASCII digit; every other
// code unit kept as it is.
std::u16string FoldDigits(std::u16string_view text);

// What the year field does with text that a key, an input method or a paste
// puts in.
enum class TypedText {
    kNoText,   // nothing printable (Backspace, Enter, Tab, Ctrl+letter): the field's own keys
    kDigits,   // decimal digits only, of any script: taken, folded to ASCII
    kRefused,  // anything else: ignored whole, so that a selected year is not typed over
};
TypedText ClassifyTypedText(std::u16string_view text);

// The whole number that text spells in ASCII digits alone: no sign, no
// blank, no separator; nullopt for anything else or for more than nine
// digits (a number past them could not be a position anyway).
std::optional<int> AsciiNumber(std::u16string_view text);

}  // namespace twnalo
