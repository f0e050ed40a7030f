#include "calendar/text_line_reader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace twnalo {
namespace {

using Lines = std::vector<std::string>;

Lines all_lines(std::istream& in)
{
    TextLineReader reader(in);
    Lines lines;
    std::string line;
    while (reader.NextLine(line)) {
        lines.push_back(line);
    }
    EXPECT_FALSE(reader.NextLine(line)) << "the end is for good";
    EXPECT_EQ(line, "");
    return lines;
}

std::string unread(std::istream& in)
{
    in.clear();
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TextLineReader, CutsTheTextAndReadsNothingPastItsEnd)
{
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
        std::string rest;  // left in the stream after the last line
    };
    const Case cases[] = {
        {"LF and CR LF line ends", "a,1\nb,2\r\n", {"a,1", "b,2"}, ""},
        {"last line without LF", "a\nb", {"a", "b"}, ""},
        {"CR anywhere is dropped, CR alone ends no line", "\ra\rb\r\r\nc\r", {"ab", "c"}, ""},
        {"empty lines are lines, none after the last LF", "\n\r\n\n", {"", "", ""}, ""},
        {"empty text", "", {}, ""},
        {"Ctrl-Z ends the text, the rest stays unread", "a\n\x1A" "b\nc", {"a"}, "b\nc"},
        {"Ctrl-Z inside a line ends it", "ab\x1A" "c\n", {"ab"}, "c\n"},
        {"Ctrl-Z first", "\x1A" "a", {}, "a"},
        {"bytes above 0x7F and NUL are kept", std::string("\x8a\x43\0z\n", 5), {std::string("\x8a\x43\0z", 4)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        EXPECT_EQ(all_lines(in), c.lines);
        EXPECT_EQ(unread(in), c.rest);
    }
}

TEST(TextLineReader, TakesNothingPastTheLineItReturns)
{
    std::istringstream in("one\r\ntwo\nthree");
    TextLineReader reader(in);
    std::string line;
    ASSERT_TRUE(reader.NextLine(line));
    EXPECT_EQ(line, "one");
    EXPECT_EQ(unread(in), "two\nthree");
}

// A stream whose reading fails after the bytes it was given.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string bytes) : bytes_(std::move(bytes))
    {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("device error"); }

private:
    std::string bytes_;
};

TEST(TextLineReader, ReadErrorIsTheEndOfTheText)
{
    FailingBuffer buffer("a\nb");
    std::istream in(&buffer);
    EXPECT_EQ(all_lines(in), (Lines{"a", "b"}));
    EXPECT_TRUE(in.bad());
}

}  // namespace
}  // namespace twnalo
