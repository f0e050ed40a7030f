#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace twnalo {

void HoldStandardStreamsOpen() noexcept
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number, fd itself, as those below it are open by
        // now; inherited as a standard stream is by the program's children.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened > STDERR_FILENO) {
            ::close(opened);  // cannot be: fd was free
        }
    }
}

}  // namespace twnalo
