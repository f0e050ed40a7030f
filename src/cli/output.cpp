#include "cli/output.h"

#include <cstdio>

#include "cli/run.h"
#include "platform/message_box.h"

namespace twnalo::cli {

void WriteOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void Report(const std::string& text)
{
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

int Finish(bool yes, int errors)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Report("nalo: cannot write to standard output");
        return kExitError;
    }
    if (errors > 0) {
        return kExitError;
    }
    return yes ? kExitOk : kExitNo;
}

}  // namespace twnalo::cli
