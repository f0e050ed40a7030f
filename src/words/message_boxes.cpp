/*
 * Builds the window's Japanese message box texts from fixed patterns, keeping no state and
 * displaying nothing itself. The functions ending in Reason return complete sentences that fit the
 * reason argument of CannotSaveFileMessage.
 */
#include "words/message_boxes.h"

#include <fmt/format.h>

namespace twnalo {

std::string CannotWriteCalendarPageMessage(std::string_view folder)
{
    return fmt::format("{} にカレンダーのページを書き込めません。", folder);
}

std::string CannotOpenCalendarPageMessage(std::string_view path)
{
    return fmt::format("カレンダーのページ {} を開けません。ブラウザーで開くと印刷できます。", path);
}

std::string CannotSaveFileMessage(std::string_view path, std::string_view reason)
{
    // The pattern adds no punctuation after reason, so reason has to bring its own full stop.
    return fmt::format("{} に保存できません。{}", path, reason);
}

std::string SaveOutsideCp932Reason(std::string_view line)
{
    return fmt::format("'{}' に、コードページ 932 にない文字があります (CSV UTF-8 で保存できます)。", line);
}

std::string SaveOverRuleFileReason(std::string_view rule_path)
{
    return fmt::format("このウィンドウが祝日を読む祝日定義ファイル {} です。上書きすると祝日を一覧できなくなります。",
                       rule_path);
}

std::string ReplaceExistingFileQuestion(std::string_view path)
{
    return fmt::format("{} は既にあります。置き換えますか。", path);
}

const char kReplaceButtonText[] = "置き換える";

std::string CloseWithoutSavingQuestion(std::string_view message)
{
    // The failure comes first and the question on its own line below it.
    return fmt::format("{}\nウィンドウの位置と大きさを保存せずに閉じますか。", message);
}

const char kCloseWithoutSavingButtonText[] = "保存せずに閉じる";
const char kCancelButtonText[] = "キャンセル";

std::string SettingsNotReadMessage(std::string_view path, std::size_t max_bytes)
{
    // The shift gives whole MiB, rounded down: 1048576 shows as 1, but 1572864 also shows as 1,
    // beside the exact byte count.
    return fmt::format("設定ファイル {} は {} MiB ({} バイト) を超えているため、読み込みませんでした。"
                       "ウィンドウは初めの位置と大きさで開きます。",
                       path, max_bytes >> 20, max_bytes);
}

}  // namespace twnalo
