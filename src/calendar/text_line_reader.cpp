#include "calendar/text_line_reader.h"

#include <streambuf>

namespace twnalo {
namespace {

constexpr int kCtrlZ = 0x1A;
constexpr int kEof = std::istream::traits_type::eof();  // -1
constexpr int kReadError = -2;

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

}  // namespace

bool TextLineReader::NextLine(std::string& line)
{
    line.clear();
    if (ended_) {
        return false;
    }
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

}  // namespace twnalo
