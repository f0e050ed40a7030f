#include "platform/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace twnalo {
namespace {

// What a child with the descriptors of closed closed finds after the call,
// as its exit status: 0 when each closed one is the null device in the mode
// contrary to its use, the others as they were, and the next file opened
// takes a number above 2; else the number of the first check that failed.
int child_after_closing(const std::set<int>& closed)
{
    for (const int fd : closed) {
        ::close(fd);
    }
    HoldStandardStreamsOpen();
    for (int fd = 0; fd <= 2; ++fd) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1) {
            return 10 + fd;
        }
        const int contrary = fd == 0 ? O_WRONLY : O_RDONLY;
        if (closed.contains(fd) && (flags & O_ACCMODE) != contrary) {
            return 20 + fd;
        }
    }
    char byte = 'x';
    if (closed.contains(0) && ::read(0, &byte, 1) != -1) {
        return 30;  // a closed input still reads as none
    }
    if (closed.contains(2) && ::write(2, &byte, 1) != -1) {
        return 32;  // a closed output still cannot be written
    }
    const int next = ::open("/dev/null", O_RDONLY);
    return next > 2 ? 0 : 40;
}

TEST(HoldStandardStreamsOpen, EachClosedOneIsTheNullDevice)
{
    for (const std::set<int>& closed : {std::set<int>{}, {0}, {1}, {2}, {0, 2}, {0, 1, 2}}) {
        SCOPED_TRACE(closed.size());
        const pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            ::_exit(child_after_closing(closed));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
}  // namespace twnalo
