#pragma once
// The holiday definition file, read once into memory.
//
// The file is read as text: every CR byte is dropped, a Ctrl-Z byte ends the
// text, and the rest is cut into lines at LF. Lines are numbered from 1,
// counting every line. Empty lines and lines whose first byte is "#" are
// skipped; nothing is trimmed. Every other line is a definition, read once
// into a HolidayDef.
//
// The file's encoding is decided once for the whole file: a text that is
// valid UTF-8 throughout (a byte-order mark allowed, and skipped) is UTF-8,
// any other is code page 932, the file's own encoding. A name is converted
// to UTF-8 where it is shown (Utf8), not when the file is read: a year lists
// a few of the file's lines. A RuleFile is an immutable value that threads
// may share.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_def.h"
#include "platform/file_read.h"
#include "words/words.h"

namespace twnalo {

// The largest rule file read: the shipped file (18 KB) with room for a
// few hundred lines of the user's own, and small enough that the worst file
// under it (every line a rule holding every year, or every line malformed,
// or one line of it all) runs every command of nalo within 2 s and 256 MB
// (make bench measures it).
inline constexpr std::size_t kMaxHolidayFileBytes = std::size_t{24} << 10;

// True for the lines that are definitions: neither empty nor a comment
// (first byte "#").
bool IsDefinitionLine(std::string_view line);

// The years a rule file says its rules are made for, in a comment line of
// the one form "# covers: 1900-2099" (four digits each, the first not after
// the last): a reader that knows nothing of it skips it as any comment, and
// nalo says when it is asked about a year outside.
struct CoveredSpan {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const CoveredSpan&) const = default;
};

// The line that says so, without its line end.
std::string CoversLine(CoveredSpan span);

// The span that line says, when it is such a line.
std::optional<CoveredSpan> ReadCoversLine(std::string_view line);

// Cuts text, a rule file's bytes, into lines by the reading rules: the text
// ends at its first Ctrl-Z (text is cut there), each line's CR bytes are
// dropped in place, and an LF ends a line. The views point into text.
std::vector<std::string_view> CutIntoLines(std::string& text);

class RuleFile {
public:
    struct Definition {
        std::int64_t line_number = 0;  // from 1
        HolidayDef def;                // views into the file's text
    };

    // An empty file: no line.
    RuleFile();
    // Cuts bytes, the file's content, into lines and reads its definitions.
    explicit RuleFile(std::string bytes);

    // The lines as read (CRs dropped, in the file's encoding); line number
    // n is Lines()[n - 1].
    const std::vector<std::string_view>& Lines() const { return lines_; }

    // The definition lines in file order.
    const std::vector<Definition>& Definitions() const { return definitions_; }

    // bytes of this file (a line or a field) as UTF-8: as they are in a
    // UTF-8 file, converted from code page 932 otherwise, with U+FFFD for a
    // byte that begins no character.
    std::string Utf8(std::string_view bytes) const;

    // The encoding the file was read in: code page 932, else UTF-8.
    bool Cp932() const { return cp932_; }

    // The years its first covers line says (ReadCoversLine); none without one.
    const std::optional<CoveredSpan>& Covers() const { return covers_; }

    // How the bytes looked before they were cut into lines, for nalo check.
    struct Shape {
        bool utf16 = false;    // a UTF-16 byte-order mark, or a NUL byte in every other place
        bool cr_only = false;  // lines end in CR alone at least as often as in LF
    };
    const Shape& BytesShape() const { return shape_; }

private:
    // As read, cut at a Ctrl-Z, the lines' CRs dropped in place; shared by
    // copies, so the views stay valid. Never changed once read.
    std::shared_ptr<const std::string> text_;
    bool cp932_ = false;  // the file's encoding: code page 932, else UTF-8
    std::optional<CoveredSpan> covers_;
    Shape shape_;
    std::vector<std::string_view> lines_;
    std::vector<Definition> definitions_;
};

// A rule file read from disk, or what kept it from being read: a value the
// caller words in its own language and manner.
struct RuleFileRead {
    std::optional<RuleFile> file;
    // kRead with a file; else why there is none: the reason it did not open
    // (kMissing, kDenied, kFolder, kNotRegular, kCannotOpen), or kTooLarge.
    FileRead read = FileRead::kRead;
    std::string path;                              // as asked for
    std::size_t max_bytes = kMaxHolidayFileBytes;  // the bound a kTooLarge file is over
};

// Reads the rule file at path once: not opened when it is no regular file,
// refused unread when it is larger than kMaxHolidayFileBytes. A read error
// ends the text, as the end of the file would.
RuleFileRead ReadRuleFile(const std::string& path);

}  // namespace twnalo
