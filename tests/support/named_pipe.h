#pragma once
// A pipe that a program opens by a name, as it opens a file, and a thread
// that reads what is written into it: a FIFO in a folder on POSIX
// (named_pipe_posix.cpp), a pipe of its own name under \\.\pipe\ on Windows
// (named_pipe_windows.cpp).

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace twnalo::testing_support {

class NamedPipeReader {
public:
    // Makes the pipe (on POSIX, in folder) and starts waiting for a writer.
    explicit NamedPipeReader(const std::filesystem::path& folder);

    // Lets a reader that no writer came to go, and waits for it.
    ~NamedPipeReader();

    NamedPipeReader(const NamedPipeReader&) = delete;
    NamedPipeReader& operator=(const NamedPipeReader&) = delete;

    // The pipe's name in the program's UTF-8.
    const std::string& path() const { return path_; }

    // What the writer wrote, once it has closed the pipe.
    std::string Read();

private:
    std::string path_;
    std::string read_;
    std::atomic<bool> done_{false};  // the reader has closed its end
    std::thread reader_;
};

}  // namespace twnalo::testing_support
