#include "calendar/text_line_reader.h"

#include <algorithm>
#include <cstring>
#include <streambuf>

namespace twnalo {
namespace {

constexpr int kCtrlZ = 0x1A;
constexpr int kEof = std::istream::traits_type::eof();  // -1
constexpr int kReadError = -2;

// Bytes taken at a time with Take::kAhead; a file's buffer holds about as
// many.
constexpr std::size_t kBlockSize = 8192;

// The next byte [0, 255] taken from buffer, kEof, or kReadError when the
// buffer throws, which the stream's own reads also turn into its bad state.
int next_byte(std::streambuf& buffer)
{
    try {
        return buffer.sbumpc();
    } catch (...) {
        return kReadError;
    }
}

// Appends [begin, end) to line without its CR bytes.
void append_without_cr(std::string& line, const char* begin, const char* end)
{
    while (begin != end) {
        const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(end - begin));
        const char* stop = cr != nullptr ? static_cast<const char*>(cr) : end;
        line.append(begin, stop);
        begin = stop == end ? end : stop + 1;
    }
}

}  // namespace

TextLineReader::TextLineReader(std::istream& in, Take take) : in_(in)
{
    if (take == Take::kAhead) {
        block_ = std::make_unique<char[]>(kBlockSize);
    }
}

TextLineReader::~TextLineReader() = default;

bool TextLineReader::NextLine(std::string& line)
{
    line.clear();
    if (ended_) {
        return false;
    }
    return block_ ? next_line_from_blocks(line) : next_line_byte_by_byte(line);
}

bool TextLineReader::next_line_byte_by_byte(std::string& line)
{
    // The stream's buffer is read directly, a byte at a time, behind one
    // sentry a line: istream::get makes a sentry for every byte, which cost
    // more than all the rest of a listing.
    const std::istream::sentry ready(in_, /*noskipws=*/true);
    if (!ready) {
        ended_ = true;
        return false;
    }
    std::streambuf& buffer = *in_.rdbuf();
    // Bytes gather in a small local block and join the line a block at a
    // time: appending byte by byte to the string costs more than reading.
    char block[256];
    std::size_t held = 0;  // [0, sizeof block]
    for (;;) {
        const int c = next_byte(buffer);
        // Every byte that needs a look sorts at or below Ctrl-Z.
        if (c > kCtrlZ) {
            block[held++] = static_cast<char>(c);
            if (held == sizeof block) {
                line.append(block, held);
                held = 0;
            }
            continue;
        }
        if (c == '\r') {
            continue;
        }
        line.append(block, held);
        held = 0;
        if (c == '\n') {
            return true;
        }
        if (c == kCtrlZ || c < 0) {
            ended_ = true;
            if (c == kEof) {
                in_.setstate(std::ios::eofbit | std::ios::failbit);  // as get() leaves it
            } else if (c == kReadError) {
                in_.setstate(std::ios::badbit);  // throws when the stream asks for that
            }
            return !line.empty();
        }
        line.push_back(static_cast<char>(c));
    }
}

bool TextLineReader::next_line_from_blocks(std::string& line)
{
    for (;;) {
        if (next_ == held_ && (text_ends_in_block_ || !fill_block())) {
            ended_ = true;
            return !line.empty();
        }
        const char* begin = block_.get() + next_;
        const char* end = block_.get() + held_;
        const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
        const char* line_end = lf != nullptr ? static_cast<const char*>(lf) : end;
        append_without_cr(line, begin, line_end);
        if (lf != nullptr) {
            next_ = static_cast<std::size_t>(line_end + 1 - block_.get());
            return true;
        }
        next_ = held_;  // the line goes on in the next block, if any
    }
}

// Takes the next block from what the stream holds buffered; false at the end
// of the stream or at a read error.
bool TextLineReader::fill_block()
{
    // peek makes the buffer read more when it holds nothing, and turns a
    // failing buffer into the stream's bad state, as get() does. What it
    // holds then is taken whole, and only that: a buffer that fails cannot
    // lose bytes it has already given.
    if (in_.peek() == kEof) {
        return false;
    }
    std::streambuf& buffer = *in_.rdbuf();
    std::streamsize taken = 0;
    try {
        // At least the byte that peek saw, for a buffer that keeps none.
        taken = buffer.sgetn(block_.get(), std::clamp<std::streamsize>(buffer.in_avail(), 1, kBlockSize));
    } catch (...) {
        in_.setstate(std::ios::badbit);  // throws when the stream asks for that
        return false;
    }
    next_ = 0;
    held_ = static_cast<std::size_t>(taken);
    // A Ctrl-Z ends the text: the block is cut before it, and is the last.
    if (const void* ctrl_z = std::memchr(block_.get(), kCtrlZ, held_)) {
        held_ = static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - block_.get());
        text_ends_in_block_ = true;
    }
    return taken > 0;
}

}  // namespace twnalo
