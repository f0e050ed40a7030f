/*
 * Reads and rewrites the settings file by joining the platform's file functions to the text
 * functions of ini_text. Reads share read_text() and turn its failure into the caller's default,
 * while writes pass a text-to-text function to edit(), which turns failure into an Exception. No
 * text is kept between calls, so two reads in a row may see different contents.
 */
#include "settings/ini_file.h"

#include <utility>

#include "platform/exception.h"
#include "platform/file_read.h"
#include "settings/ini_text.h"
#include "settings/write_failure_reason.h"
#include "words/words.h"

namespace twnalo {

TIniFile::TIniFile(std::string path, FileWriteFunction write_function, MissingFolder missing_folder,
                   std::string read_instead)
    : path_(std::move(path)), write_(write_function), missing_folder_(missing_folder),
      read_instead_(std::move(read_instead))
{
}

std::optional<std::string> TIniFile::read_text() const
{
    std::string text;
    FileRead read = ReadWholeRegularFile(path_, kMaxSettingsFileBytes, text);
    // Only a missing file leads to the fallback: one that exists but is too large or unreadable
    // gives nullopt, so its settings are not silently swapped for read_instead_'s.
    if (read == FileRead::kMissing && !read_instead_.empty()) {
        read = ReadWholeRegularFile(read_instead_, kMaxSettingsFileBytes, text);
    }
    if (read != FileRead::kRead) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> TIniFile::TooLargeFile() const
{
    std::string text;
    const FileRead read = ReadRegularFile(path_, kMaxSettingsFileBytes, text);
    if (read == FileRead::kMissing && !read_instead_.empty() &&
        ReadRegularFile(read_instead_, kMaxSettingsFileBytes, text) == FileRead::kTooLarge) {
        return read_instead_;
    }
    // With path_ missing and the fallback within bounds, read is still kMissing here, giving
    // nullopt.
    return read == FileRead::kTooLarge ? std::optional<std::string>(path_) : std::nullopt;
}

void TIniFile::edit(const FileEdit& edit) const
{
    WriteFailure failure = WriteFailure::kNone;
    if (!RewriteFile(path_, kMaxSettingsFileBytes, edit, write_, missing_folder_, &failure)) {
        throw Exception(CannotWriteSettingsMessage(path_, WriteFailureReason(path_, failure, kMaxSettingsFileBytes)));
    }
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int default_value) const
{
    const std::optional<std::string> text = read_text();
    return text ? ReadIniInteger(*text, section, key, default_value) : default_value;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& default_value) const
{
    const std::optional<std::string> text = read_text();
    return text ? ReadIniString(*text, section, key).value_or(default_value) : default_value;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) const
{
    // A value with a line end, or a name that could not be read back, makes this return nullopt
    // instead of new text.
    edit([&](std::string_view old_text) { return WithIniString(old_text, section, key, value); });
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) const
{
    // Written without quotes: -5 becomes key=-5, where WriteString gives key="-5"; ReadInteger
    // reads both as -5.
    edit([&](std::string_view old_text) { return WithIniInteger(old_text, section, key, value); });
}

}  // namespace twnalo
