/*
 * Holds the Japanese reasons and messages for a file that could not be written. The header's
 * extern declarations give the constants external linkage; without that include, const would keep
 * them private to this source.
 */
#include "words/write_reasons.h"

#include <fmt/format.h>

namespace twnalo {

const char kSaveDiskFullReason[] = "ディスクがいっぱいです。";
const char kSaveFolderCannotBeWrittenReason[] = "フォルダーがないか、フォルダーに書き込めません。";
const char kSaveFileCannotBeWrittenReason[] = "ファイルが読み取り専用か、書き込めるファイルではありません。";
const char kSaveWriteFailedReason[] = "書き込みに失敗しました。";

std::string TooLargeSettingsReason(std::size_t max_bytes)
{
    return fmt::format("ファイルが {} MiB ({} バイト) を超えていて、設定ファイルとして扱えません。", max_bytes >> 20,
                       max_bytes);
}

std::string CannotWriteSettingsMessage(std::string_view path, std::string_view reason)
{
    return fmt::format("{} に書き込めません。{}", path, reason);
}

}  // namespace twnalo
