#pragma once
// The encoding of the text a program writes to standard output, and the
// encoder that turns its UTF-8 into it as it streams.
//
// Which encoding a run takes when the user names none is the one thing the
// systems decide differently (output_encoding_posix.cpp: UTF-8;
// output_encoding_windows.cpp: by the console's output code page, since
// cmd's `type` and PowerShell 5.1 read a native program's bytes in it).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

enum class OutputEncoding {
    kUtf8,
    kUtf8WithBom,  // UTF-8 after a byte-order mark, as Excel wants a CSV
    kCp932,        // code page 932 (Shift JIS)
};

// The encoding named "utf-8", "utf-8-bom" or "cp932" (as the command line
// writes them, in this case only); nullopt for any other name.
std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name);

// The encoding for output to a pipe or a file on a system whose console
// writes code page console_code_page (0: no console): code page 932 under
// 932, UTF-8 under every other, which could not hold the names (65001 after
// `chcp 65001` among them).
OutputEncoding OutputEncodingForConsoleCodePage(unsigned console_code_page);

// The encoding of standard output when the user names none: UTF-8 on
// POSIX; on Windows OutputEncodingForConsoleCodePage(GetConsoleOutputCP()).
// (A console window itself takes characters, whatever this says, and every
// character: no encoding is a console's.)
OutputEncoding DefaultOutputEncoding();

// DefaultOutputEncoding() as help words it, lines of at most 60 characters
// joined by LF, each line of help's indent to be put in front: "UTF-8" on
// POSIX, the rule of the console's code page on Windows.
std::string_view DefaultOutputEncodingAsNamed();

// Turns UTF-8 text, given in pieces cut anywhere, into an encoding, with the
// byte-order mark before the first byte of output. UTF-8 passes as it is;
// for code page 932 whole lines are converted (a piece's last line that has
// no end yet waits for the next piece), so that a character the code page
// lacks stops the output at the start of its line, never in the middle of
// a row, and nothing is ever replaced by a stand-in.
class OutputEncoder {
public:
    explicit OutputEncoder(OutputEncoding encoding);

    // Appends to out what of piece may be written now. False once a line
    // holds a character the encoding lacks (or is no well-formed UTF-8):
    // nothing from that line on is appended, now or later.
    bool Add(std::string_view piece, std::string& out);

    // Appends what waits, a last line without line end; false as Add.
    bool End(std::string& out);

    // The line that stopped the output, without its line end; empty while
    // nothing did.
    const std::string& FailedLine() const { return failed_line_; }

private:
    bool convert(std::string_view lines, std::string& out);

    OutputEncoding encoding_;
    bool started_ = false;  // the byte-order mark, if any, is written
    bool failed_ = false;
    std::string waiting_;   // a cut-off line, code page 932 only
    std::string failed_line_;
};

}  // namespace twnalo
