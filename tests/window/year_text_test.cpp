/*
 * Checks how typed or pasted year text becomes a number, using tables of inputs and expected
 * results. Digits of several scripts are valued one UTF-16 code unit at a time, and folding
 * rewrites them as ASCII. Typed text is classified as digits, refused or no text. The final
 * conversion accepts ASCII digits alone, so text in another script has to be folded first: "２０１９"
 * yields no number, but its folded form "2019" yields 2019.
 */
#include "window/year_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace twnalo {
namespace {

TEST(YearText, DecimalDigitsOfEveryScriptHaveTheirValue)
{
    struct Case {
        const char* what;
        char16_t c;
        // An empty optional means no decimal digit, which keeps a refusal distinct from the digit
        // zero, whose value is 0.
        std::optional<int> value;
    };
    const Case cases[] = {
        {"ASCII 0", u'0', 0},
        {"ASCII 9", u'9', 9},
        {"full-width 0", u'０', 0},
        {"full-width 2", u'２', 2},
        {"full-width 9", u'９', 9},
        {"Arabic-Indic 7", u'\u0667', 7},
        {"Devanagari 4", u'\u096A', 4},
        {"Thai 5", u'\u0E55', 5},
        {"before the full-width digits", u'\uFF0F', std::nullopt},
        {"after the full-width digits", u'\uFF1A', std::nullopt},
        {"after ASCII 9", u':', std::nullopt},
        {"before ASCII 0", u'/', std::nullopt},
        {"letter", u'x', std::nullopt},
        {"full-width letter", u'ｘ', std::nullopt},
        {"superscript two", u'²', std::nullopt},
        {"circled one", u'①', std::nullopt},
        {"kanji two", u'二', std::nullopt},
        {"roman numeral", u'Ⅻ', std::nullopt},
        {"a surrogate half", u'\xD835', std::nullopt},
        {"the last code unit", u'\xFFFF', std::nullopt},
        {"NUL", u'\0', std::nullopt},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what ties each failure
        // to its row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecimalDigitValue(c.c), c.value);
    }
}

TEST(YearText, FoldsDigitsToAsciiAndKeepsTheRest)
{
    struct Case {
        const char* what;
        std::u16string text;
        std::u16string folded;
    };
    const Case cases[] = {
        {"full-width year", u"２０１９", u"2019"},
        {"ASCII year", u"2019", u"2019"},
        {"mixed", u"2０1９", u"2019"},
        {"Arabic-Indic year", u"\u0662\u0660\u0661\u0669", u"2019"},
        {"letters kept", u"２x１", u"2x1"},
        {"empty", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FoldDigits(c.text), c.folded);
    }
}

// One bad character refuses the whole text: "20x5" is not cut down to its digits. Control
// characters and empty text count as no text, whereas a blank is refused.
TEST(YearText, TypedTextIsTakenWholeOrRefusedWhole)
{
    struct Case {
        const char* what;
        std::u16string text;
        TypedText kind;
    };
    const Case cases[] = {
        {"ASCII digit", u"7", TypedText::kDigits},
        {"full-width digits", u"２０１９", TypedText::kDigits},
        {"letter", u"x", TypedText::kRefused},
        {"full-width letter", u"ｙ", TypedText::kRefused},
        {"digits and a letter", u"20x5", TypedText::kRefused},
        {"blank", u" ", TypedText::kRefused},
        {"minus", u"-", TypedText::kRefused},
        {"superscript", u"²", TypedText::kRefused},
        {"kanji", u"二〇一九", TypedText::kRefused},
        {"no text (Shift, arrows)", u"", TypedText::kNoText},
        {"Backspace", u"\b", TypedText::kNoText},
        {"Enter", u"\r", TypedText::kNoText},
        {"Ctrl+A", u"\x01", TypedText::kNoText},
        {"Delete", u"\x7F", TypedText::kNoText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClassifyTypedText(c.text), c.kind);
    }
}

// The limit is on length, not value: nine digits always fit a 32-bit int, and 1000000000 is turned
// down although it would fit too. Leading zeros are accepted, so "007" gives 7.
TEST(YearText, AsciiNumberTakesDigitsAlone)
{
    struct Case {
        std::u16string text;
        std::optional<int> number;
    };
    const Case cases[] = {
        {u"2019", 2019},      {u"0", 0},
        {u"007", 7},          {u"999999999", 999999999},
        {u"1000000000", std::nullopt},  // ten digits
        {u"", std::nullopt},  {u"+2003", std::nullopt},
        {u" 2003", std::nullopt}, {u"2003 ", std::nullopt},
        {u"2,003", std::nullopt}, {u"２０１９", std::nullopt},
    };
    for (const Case& c : cases) {
        // Narrowing keeps only the low byte of a full-width digit, which affects the label but not
        // the comparison below.
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(AsciiNumber(c.text), c.number);
    }
}

}  // namespace
}  // namespace twnalo
