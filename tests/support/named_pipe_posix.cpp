#include "support/named_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "support/temp_dir.h"

namespace twnalo::testing_support {

NamedPipeReader::NamedPipeReader(const std::filesystem::path& folder) : path_(Utf8Path(folder / "pipe"))
{
    if (::mkfifo(path_.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the FIFO " + path_);
    }
    reader_ = std::thread([this] {
        // Waits in open for the writer, then reads until it closes.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n > 0) {
                read_.append(buffer, static_cast<std::size_t>(n));
            } else if (errno != EINTR) {
                break;
            }
        }
        if (fd >= 0) {
            ::close(fd);
        }
        done_ = true;
    });
}

NamedPipeReader::~NamedPipeReader()
{
    if (!reader_.joinable()) {
        return;
    }
    // A writer's open and close end the reader's wait in open, or its read;
    // the open fails while the reader has not come to its own open yet.
    while (!done_) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader_.join();
}

std::string NamedPipeReader::Read()
{
    reader_.join();
    return read_;
}

}  // namespace twnalo::testing_support
