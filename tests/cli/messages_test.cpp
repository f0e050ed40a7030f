/*
 * Checks the texts that MessageText makes from a message id, a language and a list of arguments.
 * The first test walks the ids by number and compares only which placeholders the two languages
 * use, with places to collect them. The next two compare whole texts, first with plain arguments,
 * then mostly with bytes that a terminal or a reader of lines would act on. The last covers the
 * month words of MonthText.
 */
#include "cli/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "words/names.h"

namespace twnalo::cli {
namespace {

// The places "{n}" of a text.
std::set<char> places(const std::string& text)
{
    // A set, so that neither order nor repeats count: the message on a missing day names the day
    // first in English and the year first in Japanese.
    std::set<char> found;
    // The sum stays on the left, as size() - 2 would wrap around for a text of fewer than two
    // characters.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 2] == '}') {
            found.insert(text[i + 1]);
        }
    }
    return found;
}

// Both texts of every message take the same arguments, so that no
// language drops the file or the line.
TEST(MessageText, BothLanguagesTakeTheSameArguments)
{
    // Each argument is its own placeholder, so the finished text still shows which ones it used:
    // "{2}" goes in where "{2}" stood.
    const std::initializer_list<std::string_view> marks = {"{1}", "{2}", "{3}", "{4}", "{5}"};
    for (int id = 0; id <= static_cast<int>(MessageId::kCheckYears); ++id) {
        SCOPED_TRACE(id);
        const std::string english = MessageText(static_cast<MessageId>(id), UiLanguage::kEnglish, marks);
        const std::string japanese = MessageText(static_cast<MessageId>(id), UiLanguage::kJapanese, marks);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(japanese.empty());
        EXPECT_NE(english, japanese);
        EXPECT_EQ(places(english), places(japanese));
    }
}

TEST(MessageText, PutsTheArgumentsInAndKeepsTheOldJapaneseTexts)
{
    struct Case {
        MessageId id;
        UiLanguage language;
        std::initializer_list<std::string_view> args;
        std::string text;
    };
    // The arguments keep one order, file, line, year, month, day, and each text picks them by
    // number. The last case passes none: its placeholder becomes nothing, which leaves the blank
    // before the colon.
    const Case cases[] = {
        {MessageId::kNoSuchDay, UiLanguage::kEnglish, {"~/.config/twnalo/Nalo_ja.csv", "12", "2026", "February", "29"},
         "nalo: day 29 of February does not exist in 2026 (line 12 of ~/.config/twnalo/Nalo_ja.csv)"},
        {MessageId::kNoSuchDay, UiLanguage::kJapanese, {"r.csv", "12", "2026", "2 月", "29"},
         "nalo: 日付に変換できない値が渡されました. (2026 年 2 月 29 日、r.csv の 12 行)"},
        {MessageId::kFileMissing, UiLanguage::kJapanese, {"r.csv"}, "nalo: 祝日定義ファイルが存在しません。(r.csv)"},
        {MessageId::kBadLine, UiLanguage::kJapanese, {"r.csv", "3"},
         "nalo: 祝日定義ファイル 3 行の祝日定義に誤りがありました。(r.csv)"},
        {MessageId::kFileMissing, UiLanguage::kEnglish, {}, "nalo: cannot read : there is no such file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageText(c.id, c.language, c.args), c.text);
    }
}

// Whatever the caller hands over, a message is one line that drives no
// terminal: every argument as text output shows names.
TEST(MessageText, ShowsEveryArgumentEscaped)
{
    struct Case {
        const char* what;
        MessageId id;
        UiLanguage language;
        std::initializer_list<std::string_view> args;
        std::string text;
    };
    const Case cases[] = {
        {"an escape sequence in a path", MessageId::kFileMissing, UiLanguage::kEnglish, {"a\x1b[2J.csv"},
         "nalo: cannot read a\\x1b[2J.csv: there is no such file"},
        {"the same in Japanese", MessageId::kFileMissing, UiLanguage::kJapanese, {"a\x1b[2J.csv"},
         "nalo: 祝日定義ファイルが存在しません。(a\\x1b[2J.csv)"},
        {"line breaks and a tab", MessageId::kUsageError, UiLanguage::kEnglish, {"not a year: '1\r\n2\t3'"},
         "nalo: not a year: '1\\r\\n2\\t3'; see nalo --help"},
        {"a C1 control, and a byte of no UTF-8", MessageId::kInputCannotOpen, UiLanguage::kEnglish,
         {"\xC2\x9B" "2J\x9b" "2J"}, "nalo: cannot open \\u009b2J\\x9b2J"},
        {"a character cut off at the end", MessageId::kInputCannotOpen, UiLanguage::kEnglish, {"\xE7\xA5"},
         "nalo: cannot open \\xe7\\xa5"},
        {"text shown escaped already stays as it is", MessageId::kCheckControlInName, UiLanguage::kEnglish,
         {"a\\x1b[31m"}, "the name 'a\\x1b[31m' holds control characters"},
        {"the rest as it is", MessageId::kInputCannotOpen, UiLanguage::kEnglish, {"祝日 \\ 😀.csv"},
         "nalo: cannot open 祝日 \\ 😀.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MessageText(c.id, c.language, c.args), c.text);
    }
}

TEST(MonthText, EnglishNamesJapaneseNumbers)
{
    EXPECT_EQ(MonthText(2, UiLanguage::kEnglish), "February");
    EXPECT_EQ(MonthText(12, UiLanguage::kJapanese), "12 月");
    // A month outside 1 to 12 falls back to its bare number.
    EXPECT_EQ(MonthText(13, UiLanguage::kEnglish), "13");
}

}  // namespace
}  // namespace twnalo::cli
