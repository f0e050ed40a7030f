// nalo: the holidays of Japan on standard output, for scripts and terminals.

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/run.h"
#include "platform/message_box.h"

int main(int argc, char** argv)
{
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const twnalo::cli::ParseResult parsed = twnalo::cli::ParseOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", twnalo::cli::UsageErrorLine(parsed.error).c_str());
        return twnalo::cli::kExitError;
    }
    try {
        return twnalo::cli::Run(parsed.options);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "nalo: %s\n", e.what());
        return twnalo::cli::kExitError;
    }
}
