#pragma once
// A file for bytes that come once but must be read more than once, such as
// standard input that annotate reads once to learn its encoding and again to
// annotate it: in the user's folder for temporary files ($TMPDIR, else /tmp;
// on Windows the folder GetTempPathW names), and gone when it is closed or
// the program ends, however it ends (unlinked at once on POSIX, deleted on
// close on Windows).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_read.h"

namespace twnalo {

struct ScratchFileState;  // each system's (scratch_file_posix.cpp, scratch_file_windows.cpp)

class ScratchFile {
public:
    // Makes the file; Ok() tells whether that worked.
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // False when the file could not be made, or a write failed.
    bool Ok() const { return state_ != nullptr && !failed_; }

    // The folder it lies in (UTF-8), as a message names it.
    const std::string& Folder() const { return folder_; }

    // Appends bytes; false when they could not all be written (and every
    // later write fails too).
    bool Write(std::string_view bytes);

    // True when a write failed for want of room on the disk.
    bool DiskFull() const { return disk_full_; }

    // A reader of every byte written, from the first (each call starts
    // again there); a read error is a negative count, as ReadSome's.
    ReadSome ReadFromStart();

private:
    std::unique_ptr<ScratchFileState, void (*)(ScratchFileState*)> state_;
    std::string folder_;
    bool failed_ = false;
    bool disk_full_ = false;
};

}  // namespace twnalo
