#include "platform/open_document.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <signal.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "platform/open_document_system.h"
#include "platform/places.h"
#include "platform/unique_handle.h"

namespace twnalo {
namespace {

// The first executable file named name in a folder of PATH; empty when none.
std::string find_on_path(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // An empty entry is the working folder, as the shell reads it.
        const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (colon == std::string_view::npos) {
            return "";
        }
        folders.remove_prefix(colon + 1);
    }
}

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteTemporaryDocument(std::string_view stem, std::string_view extension,
                                                  std::string_view content)
{
    std::string path = TemporaryFolder() + "/" + std::string(stem) + "-" + std::to_string(::getpid()) + "-XXXXXX" +
                       std::string(extension);
    // mkostemps makes a new file of mode 0600 and never follows a link that
    // someone else left in a shared /tmp under the name.
    UniqueFd fd(::mkostemps(path.data(), static_cast<int>(extension.size()), O_CLOEXEC));
    if (!fd.valid()) {
        return std::nullopt;
    }
    if (!write_all(fd.get(), content) || !CloseChecked(fd)) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

void RemoveEarlierDocuments(const std::function<bool(std::string_view stem)>& is_ours, std::string_view extension)
{
    const std::string folder = TemporaryFolder();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) {
        return;
    }
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::optional<unsigned long> writer = DocumentWriter(entry->d_name, extension, is_ours);
        // A process that is there, whoever's (EPERM), may still be showing it.
        if (!writer || *writer > static_cast<unsigned long>(std::numeric_limits<pid_t>::max()) ||
            ::kill(static_cast<pid_t>(*writer), 0) == 0 || errno != ESRCH) {
            continue;
        }
        const std::string path = folder + "/" + entry->d_name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == user) {
            ::unlink(path.c_str());
        }
    }
}

// How long a print waits for the opener's answer, the window still the
// while. xdg-open answers at once when it has no program for the file (0.05
// to 0.11 s here, a shell script that looks at the desktop, at a load of 12
// on 15 cores); with one, it may stay for as long as that program runs in
// the foreground, which the window must not wait for.
constexpr long kOpenerWaitMilliseconds = 1000;

bool OpenDocument(const std::string& path)
{
    // Everything the child needs is made before fork: between fork and exec
    // a child of a program with threads (the Qt window's) may only make
    // async-signal-safe calls.
    const std::string opener = find_on_path("xdg-open");
    if (opener.empty()) {
        return false;
    }
    std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(path.c_str()), nullptr};
    int report[2];  // the grandchild's errno when exec fails; closed by a good exec
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    UniqueFd read_end(report[0]), write_end(report[1]);
    // Twice forked, so that the opener, which may wait for the browser it
    // starts, is no child of ours to wait for: the child waits a moment for
    // the opener's status and ends with its answer, and init reaps an
    // opener still running then. The child calls only async-signal-safe
    // functions.
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(argv[0], argv.data());
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (grandchild < 0) {
            ::_exit(1);
        }
        const timespec pause{0, 20'000'000};
        for (long waited = 0; waited < kOpenerWaitMilliseconds; waited += 20) {
            int opener_status = 0;
            const pid_t ended = ::waitpid(grandchild, &opener_status, WNOHANG);
            if (ended == grandchild) {
                ::_exit(WIFEXITED(opener_status) && WEXITSTATUS(opener_status) == 0 ? 0 : 1);
            }
            if (ended < 0 && errno != EINTR) {
                break;
            }
            ::nanosleep(&pause, nullptr);
        }
        ::_exit(0);
    }
    write_end.reset();
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n = 0;
    while ((n = ::read(read_end.get(), &error, sizeof error)) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

}  // namespace twnalo
