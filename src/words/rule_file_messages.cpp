/*
 * Words the rule file's errors in Japanese, two as fixed texts and two with numbers put in.
 */
#include "words/rule_file_messages.h"

#include <fmt/format.h>

namespace twnalo {

const char kDateConvertErrorMessage[] = "日付に変換できない値が渡されました";

const char kMissingHolidayFileMessage[] = "祝日定義ファイルが存在しません。";

std::string TooLargeHolidayFileMessage(std::size_t max_bytes)
{
    // The shift divides by 1024 and drops any remainder: 1048576 bytes show as 1024 KiB.
    return fmt::format("祝日定義ファイルが大きすぎます。読み込めるのは {} KiB ({} バイト) までです。", max_bytes >> 10,
                       max_bytes);
}

std::string BadHolidayLineMessage(std::int64_t line_number)
{
    return fmt::format("祝日定義ファイル {} 行の祝日定義に誤りがありました。", line_number);
}

}  // namespace twnalo
