#include "platform/console.h"

#include <cstdio>

namespace twnalo {

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return args;
}

std::ptrdiff_t ReadStandardInput(char* data, std::size_t size)
{
    const std::size_t n = std::fread(data, 1, size, stdin);
    return n == 0 && std::ferror(stdin) ? -1 : static_cast<std::ptrdiff_t>(n);
}

void WriteStandardOutput(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool FlushStandardOutput()
{
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

void WriteErrorLine(std::string_view text) noexcept
{
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace twnalo
