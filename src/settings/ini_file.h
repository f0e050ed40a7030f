#pragma once
// The INI settings file on disk. The text rules and all the work on the
// text are settings/ini_text.h; TIniFile only moves that text to and from
// the file, through the platform's file functions.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/file_write.h"

namespace twnalo {

// The largest settings file read or rewritten. The window's file holds a
// handful of keys, some tens of bytes; a file past this bound is no file of
// ours: reads give the defaults, and a write fails and leaves it alone.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// A settings file named by its path. Nothing is kept open or cached: each
// read and write goes to the file at once. A file given as read_instead is
// read in its place while the file at path does not exist; it is never
// written.
class TIniFile {
public:
    explicit TIniFile(std::string path, FileWriteFunction write_function = nullptr,
                      MissingFolder missing_folder = MissingFolder::fail, std::string read_instead = {});

    const std::string& FileName() const noexcept { return path_; }

    // The integer under key in section, or default_value when it is absent,
    // unreadable or the file cannot be read whole (kMaxSettingsFileBytes).
    // From read_instead's file while the file at path does not exist.
    int ReadInteger(const std::string& section, const std::string& key, int default_value) const;

    // Stores value under key in section, creating the file, the section or
    // the key as needed; a write that changes nothing leaves the file alone.
    // Where the folder can be written the new content replaces the old file
    // whole (through a temporary beside it), so a crash or a failure leaves
    // the old file as it was. A file that can be written in a folder that
    // cannot is rewritten in place; its part that needs new room on the disk
    // is written first, so a full disk too leaves the old file as it was
    // (RewriteFile). Throws Exception "<path> に書き込めません。<reason>"
    // (WriteFailureReason) when the file cannot be written, read whole, or a
    // name could not be read back.
    void WriteInteger(const std::string& section, const std::string& key, int value) const;

    // The text under key in section (ReadIniString), read and written as the
    // integers are: default_value where ReadInteger would give its default;
    // WriteString throws as WriteInteger does, and for a value with a line end.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& default_value) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;

    // The path of the file read in this one's place (path's, else
    // read_instead's) when it is larger than kMaxSettingsFileBytes, so that
    // every read gives the defaults; nullopt for a file that is not.
    std::optional<std::string> TooLargeFile() const;

private:
    // The file's text, or nullopt when neither it nor read_instead_ can be read whole.
    std::optional<std::string> read_text() const;
    // Rewrites the file by edit, throwing Exception when that fails.
    void edit(const FileEdit& edit) const;

    std::string path_;
    FileWriteFunction write_;
    MissingFolder missing_folder_;
    std::string read_instead_;
};

}  // namespace twnalo
