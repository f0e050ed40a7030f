#include "cli/output.h"

#include <cstddef>
#include <cstdio>

#include "cli/messages.h"
#include "cli/run.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/message_box.h"

namespace twnalo::cli {

std::string ShownText(std::string_view utf8)
{
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char escape[8];
        const std::size_t control = ControlCharacterLength(utf8, i);
        if (c == '\t' || c == '\n' || c == '\r') {
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
        } else if (control == 1) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        } else if (control == 2) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(utf8[++i]));
            shown += escape;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

void WriteOut(std::string_view text)
{
    WriteStandardOutput(text);
}

void Report(const std::string& text)
{
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

int Finish(bool yes, int errors)
{
    if (!FlushStandardOutput()) {
        Report(Message(MessageId::kCannotWriteOutput));
        return kExitError;
    }
    if (errors > 0) {
        return kExitError;
    }
    return yes ? kExitOk : kExitNo;
}

}  // namespace twnalo::cli
