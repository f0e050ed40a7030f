/*
 * Checks how a stream is cut into lines under both ways of taking bytes, one that stops at the
 * line returned and one that reads ahead in blocks. A shared table gives the text, its lines and
 * what has to stay in the stream. all_lines drains a reader, and unread then collects what the
 * reader left behind. Two special buffers stand for a stream that holds nothing ready and for one
 * that fails midway.
 */
#include "calendar/text_line_reader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "support/failing_buffer.h"

namespace twnalo {
namespace {

using Lines = std::vector<std::string>;
using Take = TextLineReader::Take;

Lines all_lines(std::istream& in, Take take)
{
    TextLineReader reader(in, take);
    Lines lines;
    std::string line;
    while (reader.NextLine(line)) {
        lines.push_back(line);
    }
    // Asking again after the end must give the same answer and leave the line empty, not holding
    // the last text.
    EXPECT_FALSE(reader.NextLine(line)) << "the end is for good";
    EXPECT_EQ(line, "");
    return lines;
}

std::string unread(std::istream& in)
{
    in.clear();
    // Takes raw characters from the stream buffer, so blanks and line ends in the rest are not
    // skipped as formatted input would skip them.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives its bytes one at a time and keeps none buffered, as a stream over a
// pipe may.
class UnbufferedBuffer : public std::streambuf {
public:
    explicit UnbufferedBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

protected:
    // Looks at the next byte without consuming it. to_int_type keeps a byte such as 0xFF distinct
    // from eof.
    int_type underflow() override { return next_ < bytes_.size() ? traits_type::to_int_type(bytes_[next_]) : traits_type::eof(); }
    // Has to be overridden: the inherited version advances the get area's pointer, and this buffer
    // never sets up a get area.
    int_type uflow() override
    {
        const int_type c = underflow();
        if (c != traits_type::eof()) {
            ++next_;
        }
        return c;
    }

private:
    std::string bytes_;
    std::size_t next_ = 0;
};

using testing_support::FailingBuffer;

struct Case {
    const char* what;
    std::string text;
    Lines lines;
    std::string rest;  // left in the stream by Take::kLine after the last line
};

const std::vector<Case>& cases()
{
    // Take::kAhead takes at most 8192 bytes at a time.
    static const std::string kLong(8191, 'x');
    // kLong and its CR fill 8192 bytes exactly, so the LF that ends the line opens the next block;
    // kLong and an LF end right on the boundary. In the later-block case 8193 + 8191 bytes come
    // first, which puts Ctrl-Z at offset 16384, the start of the third full block.
    static const std::vector<Case> all = {
        {"LF and CR LF line ends", "a,1\nb,2\r\n", {"a,1", "b,2"}, ""},
        {"last line without LF", "a\nb", {"a", "b"}, ""},
        {"CR anywhere is dropped, CR alone ends no line", "\ra\rb\r\r\nc\r", {"ab", "c"}, ""},
        {"empty lines are lines, none after the last LF", "\n\r\n\n", {"", "", ""}, ""},
        {"empty text", "", {}, ""},
        {"Ctrl-Z ends the text, the rest stays unread", "a\n\x1A" "b\nc", {"a"}, "b\nc"},
        {"Ctrl-Z inside a line ends it", "ab\x1A" "c\n", {"ab"}, "c\n"},
        {"Ctrl-Z first", "\x1A" "a", {}, "a"},
        {"bytes above 0x7F and NUL are kept", std::string("\x8a\x43\0z\n", 5), {std::string("\x8a\x43\0z", 4)}, ""},
        {"a line across blocks, its CR last in the first", kLong + "\r\nb\n", {kLong, "b"}, ""},
        {"LF last in a block", kLong + "\nb", {kLong, "b"}, ""},
        {"Ctrl-Z in a later block", kLong + "y\n" + kLong + "\x1A" "z\n", {kLong + "y", kLong}, "z\n"},
        {"a line longer than a block", kLong + kLong + "\r\n", {kLong + kLong}, ""},
    };
    return all;
}

TEST(TextLineReader, CutsTheTextAndReadsNothingPastItsEnd)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        EXPECT_EQ(all_lines(in, Take::kLine), c.lines);
        // Ctrl-Z itself is consumed, so the rest begins with the byte after it.
        EXPECT_EQ(unread(in), c.rest);
    }
}

TEST(TextLineReader, TakesNothingPastTheLineItReturns)
{
    std::istringstream in("one\r\ntwo\nthree");
    // Without a Take argument the reader must leave the following lines to whoever reads the
    // stream next.
    TextLineReader reader(in);
    std::string line;
    ASSERT_TRUE(reader.NextLine(line));
    EXPECT_EQ(line, "one");
    EXPECT_EQ(unread(in), "two\nthree");
}

TEST(TextLineReader, TakingAheadGivesTheSameLines)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        // Only the lines are compared here, since reading ahead may take bytes past the end of the
        // text.
        EXPECT_EQ(all_lines(in, Take::kAhead), c.lines);
    }
}

TEST(TextLineReader, EveryWayOfTakingReadsABufferThatKeepsNone)
{
    for (const Take take : {Take::kLine, Take::kAhead}) {
        UnbufferedBuffer buffer("a\r\nb\x1A" "c");
        std::istream in(&buffer);
        EXPECT_EQ(all_lines(in, take), (Lines{"a", "b"}));
    }
}

TEST(TextLineReader, ReadErrorIsTheEndOfTheTextAndNoLineIsLost)
{
    for (const Take take : {Take::kLine, Take::kAhead}) {
        FailingBuffer buffer("a\nb");
        std::istream in(&buffer);
        EXPECT_EQ(all_lines(in, take), (Lines{"a", "b"}));
        // The unfinished "b" is still returned as a line; the bad bit is what tells a failed read
        // from a normal end.
        EXPECT_TRUE(in.bad());
    }
}

}  // namespace
}  // namespace twnalo
