#pragma once
// The definition file cut into lines the way it is read as text: every CR
// byte is dropped, a Ctrl-Z byte ends the text, a read error counts as the
// end, and the rest is cut into lines at LF. The listing reads with it, and
// so does its benchmark's floor, so that both follow the same rules.

#include <istream>
#include <string>

namespace twnalo {

class TextLineReader {
public:
    explicit TextLineReader(std::istream& in) : in_(in) {}

    // Sets line to the next line without its LF and without any CR; false at
    // the end of the text (end of file, a read error or Ctrl-Z) when no byte
    // is left. Takes nothing from the stream past the LF or Ctrl-Z that ends
    // the line, so a caller that stops reading leaves the rest unread.
    bool NextLine(std::string& line);

private:
    std::istream& in_;
    bool ended_ = false;
};

}  // namespace twnalo
