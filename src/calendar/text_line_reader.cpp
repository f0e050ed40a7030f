#include "calendar/text_line_reader.h"

namespace twnalo {
namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

bool TextLineReader::NextLine(std::string& line)
{
    line.clear();
    if (ended_) {
        return false;
    }
    for (;;) {
        const int c = in_.get();  // a read error sets a flag and gives eof
        if (c == std::istream::traits_type::eof() || c == kCtrlZ) {
            ended_ = true;
            return !line.empty();
        }
        if (c == '\n') {
            return true;
        }
        if (c != '\r') {
            line.push_back(static_cast<char>(c));
        }
    }
}

}  // namespace twnalo
