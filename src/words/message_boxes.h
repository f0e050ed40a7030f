#pragma once
// The window's message boxes and their buttons, in Japanese. What it says
// of the rule file is in words/rule_file_messages.h, why a file was not
// written in words/write_reasons.h.

#include <cstddef>
#include <string>
#include <string_view>

namespace twnalo {

// The calendar page could not be written into folder, the temporary folder.
std::string CannotWriteCalendarPageMessage(std::string_view folder);
// The desktop would not open the page written at path.
std::string CannotOpenCalendarPageMessage(std::string_view path);

// "<path> に保存できません。<reason>": a save that failed, the old file left
// as it was; the reasons in words/write_reasons.h and below.
std::string CannotSaveFileMessage(std::string_view path, std::string_view reason);
// line, a line of the file as it would be, holds a character code page 932 lacks.
std::string SaveOutsideCp932Reason(std::string_view line);
// The file chosen is the rule file at rule_path that the window lists from.
std::string SaveOverRuleFileReason(std::string_view rule_path);
// The file at path, whose name the save gave its type's extension, exists:
// replace it? The buttons: replace, and kCancelButtonText (below).
std::string ReplaceExistingFileQuestion(std::string_view path);
extern const char kReplaceButtonText[];

// A close that could not save the settings: the failure's message, then the
// question, and the two buttons of its box, the window kept open the default.
std::string CloseWithoutSavingQuestion(std::string_view message);
extern const char kCloseWithoutSavingButtonText[];
extern const char kCancelButtonText[];
// The settings file at path, larger than max_bytes, was not read at start.
std::string SettingsNotReadMessage(std::string_view path, std::size_t max_bytes);

}  // namespace twnalo
