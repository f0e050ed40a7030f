#include "cli/output.h"

#include "cli/run.h"
#include "platform/console.h"
#include "platform/message_box.h"

namespace twnalo::cli {

void WriteOut(std::string_view text)
{
    WriteStandardOutput(text);
}

void Report(const std::string& text)
{
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

int Finish(bool good)
{
    if (!FlushStandardOutput()) {
        Report("nalo: cannot write to standard output");
        return kExitReported;
    }
    return good ? kExitOk : kExitReported;
}

}  // namespace twnalo::cli
