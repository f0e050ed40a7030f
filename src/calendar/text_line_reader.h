#pragma once
// The definition file cut into lines the way it is read as text: every CR
// byte is dropped, a Ctrl-Z byte ends the text, a read error counts as the
// end, and the rest is cut into lines at LF. The listing reads with it, and
// so does its benchmark's floor, so that both follow the same rules.

#include <istream>
#include <memory>
#include <string>

namespace twnalo {

class TextLineReader {
public:
    // How much of the stream the reader may take.
    enum class Take {
        // Nothing past the LF or Ctrl-Z that ends the line returned, so a
        // caller that stops reading leaves the rest of the stream unread.
        kLine,
        // Whole blocks of what the stream has buffered, for a stream that
        // nothing else reads, such as a file opened for the listing alone.
        // The same lines, at a fraction of the cost.
        kAhead,
    };

    explicit TextLineReader(std::istream& in, Take take = Take::kLine);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // Sets line to the next line without its LF and without any CR; false at
    // the end of the text (end of file, a read error or Ctrl-Z) when no byte
    // is left.
    bool NextLine(std::string& line);

private:
    bool next_line_byte_by_byte(std::string& line);
    bool next_line_from_blocks(std::string& line);
    bool fill_block();

    std::istream& in_;
    bool ended_ = false;
    // Take::kAhead only: bytes taken from the stream, [next_, held_) unread.
    std::unique_ptr<char[]> block_;
    std::size_t next_ = 0;
    std::size_t held_ = 0;
    bool text_ends_in_block_ = false;  // a Ctrl-Z cut the block held
};

}  // namespace twnalo
