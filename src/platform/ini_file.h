#pragma once
// The INI settings file: integers under section and key, with the rules of
// the Windows private-profile functions. The text functions do all the work
// on in-memory text; TIniFile only moves that text to and from the file.
//
// Text rules: CR LF, LF or CR ends a line; lines are trimmed of blanks
// (space, tab); "[" starts a section header whose name runs to its last "]";
// ";" starts a comment line; any other line with "=" is a key line, split at
// its first "="; a value in one pair of matching quotes (' or ") loses them.
// Names match ignoring ASCII case, the double-byte characters of code page
// 932 exactly. Only the first section of a name, and its first key of a
// name, count.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// The integer a settings value stands for: after blanks, an optional sign and
// decimal digits, or hexadecimal digits after "0x", "0X", "$", "x" or "X".
// Empty for any other text and for a value outside [-2^31, 2^31 - 1].
std::optional<int> ParseIniInteger(std::string_view value);

// The integer under key in section of the INI text, or default_value when
// the section, the key or a valid number is missing.
int ReadIniInteger(std::string_view text, std::string_view section, std::string_view key, int default_value);

// The INI text with value, in decimal, under key in section: an existing
// key's value is replaced in place, a missing key goes after the last key
// line of its section, a missing section goes at the end as "[section]" with
// the key below it. New lines end in CR LF; every other byte stays. Empty
// when a name could not be read back (empty, blanks at either end, a line
// end; for a section the first byte of a double-byte character last, which
// would take the "]" for its second byte; for a key "=" anywhere or ";" or
// "[" first).
std::optional<std::string> WithIniInteger(std::string_view text, std::string_view section, std::string_view key,
                                          int value);

// Writes the bytes of a new settings file, with the contract of POSIX write.
// Replaced only by tests, to make a write fail as on a full disk.
using IniWriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// What a write does when the file's folder is missing.
enum class IniMissingFolder {
    fail,    // the write fails, as any write to a folder that is not there
    create,  // the folder and any missing folder above it are made, for the user alone
};

// A settings file named by its path. Nothing is kept open or cached: each
// read and write goes to the file at once.
class TIniFile {
public:
    explicit TIniFile(std::string path, IniWriteFunction write_function = nullptr,
                      IniMissingFolder missing_folder = IniMissingFolder::fail);

    const std::string& FileName() const noexcept { return path_; }

    // The integer under key in section, or default_value when it is absent,
    // unreadable or the file cannot be read.
    int ReadInteger(const std::string& section, const std::string& key, int default_value) const;

    // Stores value under key in section, creating the file, the section or
    // the key as needed; a write that changes nothing leaves the file alone.
    // Where the folder can be written the new content replaces the old file
    // whole (through a temporary beside it), so a crash or a failure leaves
    // the old file as it was. A file that can be written in a folder that
    // cannot is rewritten in place; its part that needs new room on the disk
    // is written first, so a full disk too leaves the old file as it was.
    // Throws Exception "<path> に書き込めません" when the file cannot be
    // written.
    void WriteInteger(const std::string& section, const std::string& key, int value) const;

private:
    std::string path_;
    IniWriteFunction write_;
    IniMissingFolder missing_folder_;
};

}  // namespace twnalo
