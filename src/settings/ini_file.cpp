#include "settings/ini_file.h"

#include <utility>

#include "platform/exception.h"
#include "platform/file_read.h"
#include "settings/ini_text.h"
#include "words/words.h"

namespace twnalo {

TIniFile::TIniFile(std::string path, FileWriteFunction write_function, MissingFolder missing_folder,
                   std::string read_instead)
    : path_(std::move(path)), write_(write_function), missing_folder_(missing_folder),
      read_instead_(std::move(read_instead))
{
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int default_value) const
{
    std::string text;
    FileRead read = ReadWholeRegularFile(path_, kMaxSettingsFileBytes, text);
    if (read == FileRead::kMissing && !read_instead_.empty()) {
        read = ReadWholeRegularFile(read_instead_, kMaxSettingsFileBytes, text);
    }
    if (read != FileRead::kRead) {
        return default_value;
    }
    return ReadIniInteger(text, section, key, default_value);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) const
{
    const auto edit = [&](std::string_view old_text) { return WithIniInteger(old_text, section, key, value); };
    if (!RewriteFile(path_, kMaxSettingsFileBytes, edit, write_, missing_folder_)) {
        throw Exception(CannotWriteSettingsMessage(path_));
    }
}

}  // namespace twnalo
