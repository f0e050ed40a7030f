/*
 * Keeps the bytes in an unlinked temporary file that is reached only through one descriptor. The
 * constructor opens it, Write appends through that descriptor and ReadFromStart rewinds the same
 * one. Both move a single file position, so all writing must be done before reading starts, and a
 * reader must not outlive its ScratchFile.
 */
#include "platform/scratch_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "platform/places.h"
#include "platform/unique_handle.h"

namespace twnalo {

struct ScratchFileState {
    UniqueFd fd;
};

namespace {

void delete_state(ScratchFileState* state) { delete state; }

}  // namespace

ScratchFile::ScratchFile() : state_(nullptr, delete_state), folder_(TemporaryFolder())
{
    std::string path = folder_ + "/nalo-XXXXXX";
    // mkostemp replaces the six X in place, so path afterwards holds the real name that unlink
    // needs.
    UniqueFd fd(::mkostemp(path.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return;
    }
    // Unlinked at once: nothing is left behind, whatever ends the program.
    ::unlink(path.c_str());
    state_.reset(new ScratchFileState{std::move(fd)});
}

ScratchFile::~ScratchFile() = default;

bool ScratchFile::Write(std::string_view bytes)
{
    while (Ok() && !bytes.empty()) {
        const ssize_t n = ::write(state_->fd.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failed_ = true;
            disk_full_ = n < 0 && (errno == ENOSPC || errno == EDQUOT);
            break;
        }
        // write may take fewer bytes than offered; the next round offers the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Ok();
}

ReadSome ScratchFile::ReadFromStart()
{
    const int fd = state_ ? state_->fd.get() : -1;
    const bool rewound = fd >= 0 && ::lseek(fd, 0, SEEK_SET) == 0;
    return [fd, rewound](char* data, std::size_t size) -> std::ptrdiff_t {
        if (!rewound) {
            return -1;
        }
        for (;;) {
            const ssize_t n = ::read(fd, data, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return n;
        }
    };
}

}  // namespace twnalo
