#pragma once
// Runs a program as a process of its own and collects what it wrote, for
// the tests that take a built program as a user would.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace twnalo::testing_support {

struct ProcessOutcome {
    bool started = false;
    int status = -1;  // the exit status; -1 when it did not start or did not exit
    int signal = 0;   // the signal that ended it (POSIX); 0 when none did
    std::string out, err;
};

// Runs program with args (in UTF-8) in the environment of this process with
// the variables of env set over it, standard input empty (or, with input,
// those bytes through a pipe, written in pieces of a few KiB as a pipe
// delivers them), and standard output and error to files (or both to one
// file when merged, err then empty); waits for it. process_posix.cpp spawns
// it; process_windows.cpp builds a wide command line with Windows' quoting
// for CreateProcessW.
ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::vector<std::pair<std::string, std::string>>& env, bool merged,
                          const std::string* input = nullptr);

// The size of the pieces in which RunProcess writes its input: not a
// power of two, so that pieces end in the middle of characters and lines.
inline constexpr std::size_t kInputPiece = 4093;

}  // namespace twnalo::testing_support
