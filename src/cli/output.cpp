#include "cli/output.h"

#include <cstddef>
#include <cstdio>

#include <vector>

#include "calendar/rule_file_set.h"
#include "cli/messages.h"
#include "cli/run.h"
#include "platform/code_page.h"
#include "platform/console.h"

namespace twnalo::cli {

namespace {

// A rule line whose name the output's encoding cannot hold.
struct UnwritableName {
    std::string file;  // as messages name it
    std::int64_t line = 0;
    std::string name;  // shown
};

struct Output {
    OutputEncoding encoding = OutputEncoding::kUtf8;
    OutputEncoder encoder{OutputEncoding::kUtf8};
    std::string encoded;  // a piece's bytes, kept to spare an allocation a row
    std::vector<UnwritableName> unwritable;
};

Output& output()
{
    static Output o;
    return o;
}

// What the line the encoder stopped at is: a holiday's name, named with its
// rule line, or some other text (a path, a name from the official list).
std::string unwritable_message(const std::string& failed_line)
{
    const std::string shown = ShownText(failed_line);
    for (const UnwritableName& name : output().unwritable) {
        if (shown.find(name.name) != std::string::npos) {
            return Message(MessageId::kNameOutsideOutputCp932, {name.file, std::to_string(name.line), name.name});
        }
    }
    return Message(MessageId::kTextOutsideOutputCp932, {shown});
}

}  // namespace

void ChooseOutputEncoding(std::optional<OutputEncoding> asked)
{
    Output& o = output();
    // A console window takes characters (WriteConsoleW) and shows each one
    // whatever its code page: an encoding and its limits are for bytes, a
    // file's or a pipe's.
    o.encoding = StandardOutputTakesCharacters() ? OutputEncoding::kUtf8 : asked.value_or(DefaultOutputEncoding());
    o.encoder = OutputEncoder(o.encoding);
}

bool OutputEncodingHolds(std::string_view text)
{
    return output().encoding != OutputEncoding::kCp932 || Cp932FromUtf8(text).has_value();
}

std::string_view RangeDash()
{
    return OutputEncodingHolds("\u2013") ? " \u2013 " : " \uFF5E ";
}

void NoteUnwritableNames(const RuleFileSet& rules)
{
    Output& o = output();
    if (o.encoding != OutputEncoding::kCp932) {
        return;
    }
    for (const NamedRuleFile& source : rules.Sources()) {
        for (const RuleFile::Definition& definition : source.file.Definitions()) {
            for (const std::string_view field : {definition.def.name, definition.def.english_name()}) {
                const std::string name = source.file.Utf8(field);
                if (!name.empty() && !Cp932FromUtf8(name)) {
                    o.unwritable.push_back({source.shown, definition.line_number, ShownText(name)});
                }
            }
        }
    }
}

void WriteOut(std::string_view text)
{
    Output& o = output();
    if (o.encoding == OutputEncoding::kUtf8) {
        WriteStandardOutput(text);  // as it is: the listing's own speed
        return;
    }
    o.encoded.clear();
    o.encoder.Add(text, o.encoded);
    WriteStandardOutput(o.encoded);
}

void Report(std::string_view text)
{
    WriteErrorLine(text);
}

std::string CannotWriteMessage(const ReplacingFile& file, const std::string& path)
{
    const auto id = [&] {
        switch (WhyNotWritten(path, file.Failure())) {
        case WriteRefusal::kDiskFull: return MessageId::kCannotWriteFileDiskFull;
        case WriteRefusal::kTooLarge: return MessageId::kCannotWriteFileTooLarge;
        case WriteRefusal::kFolder: return MessageId::kCannotWriteFileFolder;
        case WriteRefusal::kDevice: return MessageId::kCannotWriteFileDevice;
        case WriteRefusal::kFileReadOnly: return MessageId::kCannotWriteFileReadOnly;
        case WriteRefusal::kNoFolder: return MessageId::kCannotWriteFileNoFolder;
        case WriteRefusal::kFolderReadOnly: return MessageId::kCannotWriteFolderReadOnly;
        case WriteRefusal::kUnknown: break;
        }
        return MessageId::kCannotWriteFile;
    };
    return Message(id(), {path});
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
    Output& o = output();
    o.encoded.clear();
    const bool encoded = o.encoder.End(o.encoded);
    WriteStandardOutput(o.encoded);
    if (!encoded) {
        FlushStandardOutput();
        Report(unwritable_message(o.encoder.FailedLine()));
        return kExitError;
    }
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
