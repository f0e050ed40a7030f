// Prints the options each command of nalo takes, one command a line, as
// "COMMAND:OPTION OPTION ..." (the listing, which has no command word, as
// ":..."), so that the tests of the bash completion compare it with the
// table nalo parses by.

#include <cstdio>
#include <string>

#include "cli/options.h"

int main()
{
    for (const auto& [command, options] : twnalo::cli::CommandOptionsTable()) {
        std::printf("%s:%s\n", std::string(command).c_str(), std::string(options).c_str());
    }
}
