#include "words/words.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace twnalo {
namespace {

// The marks "@0@" ... "@8@" a text shows where its arguments went.
std::set<char> places(const std::string& text)
{
    std::set<char> found;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '@' && text[i + 2] == '@' && text[i + 1] >= '0' && text[i + 1] <= '8') {
            found.insert(text[i + 1]);
        }
    }
    return found;
}

// Every text of both languages is a pattern fmt takes, and both take the
// same arguments: no language drops the file or the line.
TEST(MessageText, EveryTextFormatsAndBothLanguagesTakeTheSameArguments)
{
    const std::array<std::string_view, 9> marks = {"@0@", "@1@", "@2@", "@3@", "@4@", "@5@", "@6@", "@7@", "@8@"};
    for (int id = 0; id < static_cast<int>(MessageId::kCount); ++id) {
        SCOPED_TRACE(id);
        std::string english;
        std::string japanese;
        ASSERT_NO_THROW(english = MessageText(static_cast<MessageId>(id), UiLanguage::kEnglish, marks));
        ASSERT_NO_THROW(japanese = MessageText(static_cast<MessageId>(id), UiLanguage::kJapanese, marks));
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(japanese.empty());
        EXPECT_EQ(places(english), places(japanese));
    }
}

// An argument is text, never a pattern: braces in a path stay as they are,
// and an argument not given is empty.
TEST(MessageText, PutsArgumentsInAsTheyAre)
{
    const std::array<std::string_view, 2> args = {"{0}{}.csv", "{:>9}"};
    EXPECT_EQ(MessageText(MessageId::kBadLine, UiLanguage::kEnglish, args),
              "nalo: line {:>9} of {0}{}.csv is no holiday definition (name,month,day rule,first year,last year)");
    EXPECT_EQ(MessageText(MessageId::kOfficialDateAgain, UiLanguage::kJapanese, {}),
              "nalo: ::  が再び挙がっています (最初は  行)");
}

TEST(Names, MonthsAndWeekdays)
{
    const std::array<std::string_view, 12> months = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
    for (unsigned m = 1; m <= 12; ++m) {
        EXPECT_EQ(EnglishMonthName(m), months[m - 1]);
        EXPECT_EQ(MonthText(m, UiLanguage::kJapanese), std::to_string(m) + " 月");
    }
    struct Day {
        unsigned c_encoding;
        std::string_view english, japanese;
    };
    const Day days[] = {{0, "Sunday", "日曜日"},   {1, "Monday", "月曜日"},   {2, "Tuesday", "火曜日"},
                        {3, "Wednesday", "水曜日"}, {4, "Thursday", "木曜日"}, {5, "Friday", "金曜日"},
                        {6, "Saturday", "土曜日"}};
    for (const Day& d : days) {
        const std::chrono::weekday day{d.c_encoding};
        EXPECT_EQ(EnglishWeekdayName(day), d.english);
        EXPECT_EQ(JapaneseWeekdayName(day), d.japanese);
    }
}

TEST(WindowTexts, TooLargeFileNamesTheLimit)
{
    EXPECT_EQ(TooLargeHolidayFileMessage(24576),
              "祝日定義ファイルが大きすぎます。読み込めるのは 24 KiB (24576 バイト) までです。");
}

// nalo's usage errors are patterns fmt takes, their arguments put in as they
// are (an option the user typed may hold braces); --help's pieces are text,
// each a whole number of lines but the title the synopsis follows.
TEST(UsageText, EveryErrorFormatsAndPutsArgumentsInAsTheyAre)
{
    for (int id = 0; id < static_cast<int>(en::UsageId::kCount); ++id) {
        SCOPED_TRACE(id);
        std::string text;
        ASSERT_NO_THROW(text = en::UsageText(static_cast<en::UsageId>(id), {"@0@", "@1@", "@2@"}));
        EXPECT_FALSE(text.empty());
    }
    EXPECT_EQ(en::UsageText(en::UsageId::kGoesWithAnnotateOnly, {"--{0}"}), "--{0} goes with annotate only");
    EXPECT_EQ(en::UsageText(en::UsageId::kOneCommandOnly, {"why"}), "one command only, but why and ");
}

TEST(HelpWords, EveryPieceEndsItsLines)
{
    for (int id = 0; id < static_cast<int>(en::HelpId::kCount); ++id) {
        SCOPED_TRACE(id);
        const std::string_view text = en::HelpWords(static_cast<en::HelpId>(id));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.ends_with('\n'), static_cast<en::HelpId>(id) != en::HelpId::kUsage);
    }
}

}  // namespace
}  // namespace twnalo
