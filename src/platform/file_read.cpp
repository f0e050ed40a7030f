#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace twnalo {
namespace {

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes)
{
    bytes.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer; it is
    // refused below like every file that is not a regular one.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileRead::kCannotOpen;
    }
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > max_bytes) {
        return FileRead::kTooLarge;
    }
    // The size is a hint: the file may grow or shrink while it is read, and
    // files of /proc tell 0. One byte more than the bound tells growth past it.
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t held = 0;
    for (;;) {
        if (held == bytes.size()) {
            if (held > max_bytes) {
                bytes.clear();
                return FileRead::kTooLarge;
            }
            bytes.resize(std::min(max_bytes + 1, held * 2 + 4096));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + held, bytes.size() - held);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;  // the end, or a read error, which ends the text as the end does
        }
        held += static_cast<std::size_t>(n);
    }
    bytes.resize(held);
    return FileRead::kRead;
}

}  // namespace twnalo
