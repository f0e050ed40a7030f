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
