#include "support/named_pipe.h"

#include <windows.h>

#include <random>
#include <stdexcept>

#include "platform/wide_text.h"

namespace twnalo::testing_support {

NamedPipeReader::NamedPipeReader(const std::filesystem::path&)
    : path_("\\\\.\\pipe\\twnalo_test." + std::to_string(std::random_device()()))
{
    // One instance: a second open while the reader is connected is refused.
    const HANDLE pipe = ::CreateNamedPipeW(WideFromUtf8(path_).c_str(),
                                           PIPE_ACCESS_INBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                           PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot make the pipe " + path_);
    }
    reader_ = std::thread([this, pipe] {
        // Waits for the writer, then reads until it closes. A writer that
        // came (ERROR_PIPE_CONNECTED), or came and went (ERROR_NO_DATA),
        // before the wait has left what it wrote all the same.
        ::ConnectNamedPipe(pipe, nullptr);
        char buffer[4096];
        DWORD n = 0;
        while (::ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
            read_.append(buffer, n);
        }
        ::CloseHandle(pipe);
        done_ = true;
    });
}

NamedPipeReader::~NamedPipeReader()
{
    if (!reader_.joinable()) {
        return;
    }
    if (!done_) {
        // Opens only while the reader waits for a writer, whose wait this
        // ends (the pipe is there from the start, so this open never comes
        // too early); once a writer came, the one instance is taken or gone.
        const HANDLE writer = ::CreateFileW(WideFromUtf8(path_).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (writer != INVALID_HANDLE_VALUE) {
            ::CloseHandle(writer);
        }
    }
    reader_.join();
}

std::string NamedPipeReader::Read()
{
    reader_.join();
    return read_;
}

}  // namespace twnalo::testing_support
