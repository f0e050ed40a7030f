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
    if (file.get() < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return FileRead::kMissing;
        case EACCES:
        case EPERM:
            return FileRead::kDenied;
        case ENXIO:  // a named pipe or a socket that nothing serves
            return FileRead::kNotRegular;
        default:
            return FileRead::kCannotOpen;
        }
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return FileRead::kCannotOpen;
    }
    if (S_ISDIR(status.st_mode)) {
        return FileRead::kFolder;
    }
    if (!S_ISREG(status.st_mode) || status.st_size < 0) {
        return FileRead::kNotRegular;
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
