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

int Finish(bool good)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Report("nalo: cannot write to standard output");
        return kExitReported;
    }
    return good ? kExitOk : kExitReported;
}

}  // namespace twnalo::cli
