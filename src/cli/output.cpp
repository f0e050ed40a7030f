#include "cli/output.h"

#include <cstddef>
#include <cstdio>

#include "cli/messages.h"
#include "cli/run.h"
#include "platform/code_page.h"
#include "platform/console.h"

namespace twnalo::cli {

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    AppendShownText(shown, text);
    return shown;
}

void AppendShownText(std::string& shown, std::string_view text)
{
    char escape[8];
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t control = ControlCharacterLength(text, i);
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (c == '\t' || c == '\n' || c == '\r') {
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
            ++i;
        } else if (control == 1 || length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
            ++i;
        } else if (control == 2) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
            shown += escape;
            i += 2;
        } else {
            shown += text.substr(i, length);
            i += length;
        }
    }
}

void WriteOut(std::string_view text)
{
    WriteStandardOutput(text);
}

void Report(std::string_view text)
{
    WriteErrorLine(text);
}

std::string CannotWriteMessage(const ReplacingFile& file, const std::string& path)
{
    return Message(file.Failure() == WriteFailure::kDiskFull ? MessageId::kCannotWriteFileDiskFull
                                                             : MessageId::kCannotWriteFile,
                   {path});
}

bool WriteDocument(const std::optional<std::string>& output, std::string_view bytes)
{
    if (!output || *output == "-") {
        WriteStandardOutput(bytes);
        return true;
    }
    ReplacingFile file(*output);
    if (!file.Ok() || !file.Write(bytes) || !file.Commit()) {
        Report(CannotWriteMessage(file, *output));
        return false;
    }
    return true;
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
