#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_read_system.h"
#include "platform/unique_handle.h"

namespace twnalo {

FileRead WithRegularFile(const std::string& path,
                         const std::function<FileRead(unsigned long long size, const ReadSome& read_some)>& read)
{
    // O_NONBLOCK: opening a named pipe must not wait for a writer; it is
    // refused below like every file that is not a regular one.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        return FileRead::kCannotOpen;
    }
    return read(static_cast<unsigned long long>(status.st_size), [&](char* data, std::size_t size) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t n = ::read(file.get(), data, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return n;
        }
    });
}

}  // namespace twnalo
