#pragma once
// What the window says of the rule file it reads, in Japanese; the
// calendar's EConvertError carries one of them to it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace twnalo {

// The message of the date encoder's EConvertError.
extern const char kDateConvertErrorMessage[];

// Shown when the rule file cannot be opened, whatever the reason.
extern const char kMissingHolidayFileMessage[];

// Shown for a rule file larger than max_bytes, which is not read.
std::string TooLargeHolidayFileMessage(std::size_t max_bytes);

// "祝日定義ファイル <line_number> 行の祝日定義に誤りがありました。"
std::string BadHolidayLineMessage(std::int64_t line_number);

}  // namespace twnalo
