#pragma once
// Where nalo's commands write: rows and answers to standard output, messages
// on standard error.

#include <optional>
#include <string>
#include <string_view>

#include "formats/shown_text.h"
#include "platform/file_write.h"
#include "platform/output_encoding.h"

namespace twnalo {
class RuleFileSet;
}

namespace twnalo::cli {

// Chooses the encoding in which WriteOut writes: asked (--encoding), else
// the system's default (DefaultOutputEncoding). Run calls it once, before
// anything is written.
void ChooseOutputEncoding(std::optional<OutputEncoding> asked);

// Whether the output's encoding holds every character of text (UTF-8).
bool OutputEncodingHolds(std::string_view text);

// The dash between the first and the last day of a range, with its blanks:
// " – ", or where the output's encoding lacks the en dash (code page 932)
// " ～ ", as Japanese writes a range.
std::string_view RangeDash();

// Takes note of the rule lines of rules whose name (either of them) the
// output's encoding cannot hold, so that an output that stops at one names
// the holiday and its line. ReadRuleFiles calls it.
void NoteUnwritableNames(const RuleFileSet& rules);

// Writes text, UTF-8, to standard output in the output's encoding, as it
// streams. From a line that the encoding cannot hold on, nothing more is
// written; Finish says so.
void WriteOut(std::string_view text);

// Reports text, one message, on a line of standard error: the one way every
// message of nalo goes (nalo shows no message box).
void Report(std::string_view text);

// The message that file, opened for path, could not be written: a full disk
// said as such.
std::string CannotWriteMessage(const ReplacingFile& file, const std::string& path);

// Writes bytes, a whole document, to output: standard output when none or
// "-", else the file at that path through a ReplacingFile, so that a failed
// write leaves the old file as it was. False when the file could not be
// written (reported); a failure of standard output shows in Finish.
bool WriteDocument(const std::optional<std::string>& output, std::string_view bytes);

// Flushes standard output and returns the exit status: kExitError when
// errors were reported, standard output could not be written or its
// encoding could not hold a line (each reported), else kExitOk when the answer is yes, kExitNo when it is no.
int Finish(bool yes, int errors = 0);

}  // namespace twnalo::cli
