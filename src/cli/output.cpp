#include "cli/output.h"

#include <cstddef>
#include <cstdio>

#include "cli/run.h"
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
        if (c == '\t' || c == '\n' || c == '\r') {
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080 to U+009F: the C1 controls, CSI (U+009B) among them.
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
        Report("nalo: cannot write to standard output");
        return kExitError;
    }
    if (errors > 0) {
        return kExitError;
    }
    return yes ? kExitOk : kExitNo;
}

}  // namespace twnalo::cli
