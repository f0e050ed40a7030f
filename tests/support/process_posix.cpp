/*
 * Spawns the program with its standard streams redirected, waits for it and reads its output back
 * from files. The child's environment and arguments are first built as strings, then handed over
 * as null-ended pointer arrays. Input is written by a thread of its own, so a child slow to read
 * cannot keep the caller from its wait. The output files lie in a temporary folder that lives
 * until the return, so they are read before it goes.
 */
#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "support/temp_dir.h"

extern char** environ;

namespace twnalo::testing_support {

ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::vector<std::pair<std::string, std::string>>& env, bool merged,
                          const std::string* input)
{
    const TempDir dir;
    const std::string out_path = (dir.path() / "out").string();
    const std::string err_path = merged ? out_path : (dir.path() / "err").string();

    std::vector<std::string> env_strings;
    for (const auto& [name, value] : env) {
        env_strings.push_back(name + "=" + value);
    }
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view var(*e);
        bool overridden = false;
        for (const auto& [name, value] : env) {
            // The "=" belongs to the match: with PATH in env, "PATH=/bin" is left out but
            // "PATHEXT=x" is kept.
            overridden = overridden || var.starts_with(name + "=");
        }
        if (!overridden) {
            env_strings.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    // Points into env_strings, which must not grow from here on: a reallocation would leave these
    // pointers dangling.
    for (std::string& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argv_strings = {program.string()};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argv_strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_fds[2] = {-1, -1};
    if (input != nullptr) {
        // A program that stops reading early must not end this one.
        ::signal(SIGPIPE, SIG_IGN);
        if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
            return {};
        }
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (merged) {
        // Must follow the open of 1. Both descriptors then share one file offset, so neither
        // stream overwrites the other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    std::thread writer;
    if (input != nullptr) {
        ::close(pipe_fds[0]);
        writer = std::thread([fd = pipe_fds[1], input] {
            for (std::size_t at = 0; at < input->size();) {
                // 10000 bytes go as 4093, 4093 and 1814; after a short write the next piece starts
                // where it stopped.
                const ssize_t n = ::write(fd, input->data() + at, std::min(kInputPiece, input->size() - at));
                if (n <= 0) {
                    break;
                }
                at += static_cast<std::size_t>(n);
            }
            ::close(fd);
        });
    }
    ProcessOutcome o;
    if (rc == 0) {
        o.started = true;
        int wstatus = 0;
        // A child ended by a signal sets signal and leaves status at -1.
        if (waitpid(pid, &wstatus, 0) == pid) {
            if (WIFEXITED(wstatus)) {
                o.status = WEXITSTATUS(wstatus);
            } else if (WIFSIGNALED(wstatus)) {
                o.signal = WTERMSIG(wstatus);
            }
        }
    }
    // Joined even when the spawn failed, as destroying a joinable thread would end this process.
    if (writer.joinable()) {
        writer.join();
    }
    if (rc != 0) {
        return o;
    }
    o.out = ReadFileBytes(out_path);
    if (!merged) {
        o.err = ReadFileBytes(err_path);
    }
    return o;
}

}  // namespace twnalo::testing_support
