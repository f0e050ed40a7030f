#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_read_system.h"
#include "platform/unique_handle.h"

namespace twnalo {

FileRead WithFile(const std::string& path, FileKinds kinds,
                  const std::function<FileRead(unsigned long long size, bool regular, const ReadSome& read_some)>& read)
{
    // O_NONBLOCK: opening a named pipe must not wait for a writer before
    // its kind is known; one that is taken is opened again below to wait.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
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
    const bool regular = S_ISREG(status.st_mode) && status.st_size >= 0;
    const bool stream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
    if (!regular && !(stream && kinds == FileKinds::kStreamsToo)) {
        return FileRead::kNotRegular;
    }
    if (S_ISFIFO(status.st_mode)) {
        // Opened without O_NONBLOCK, a pipe's first read waits for its
        // writer instead of telling an end that has not come.
        file.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
        if (file.get() < 0) {
            return FileRead::kCannotOpen;
        }
    } else if (stream && ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0) {
        return FileRead::kCannotOpen;
    }
    const auto size = regular ? static_cast<unsigned long long>(status.st_size) : 0ULL;
    return read(size, regular, [&](char* data, std::size_t size) -> std::ptrdiff_t {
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
