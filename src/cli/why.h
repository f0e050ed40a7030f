#pragma once
// nalo why: each holiday on the days asked about, with where it comes from.
//
//   2026-09-22 国民の休日
//     Nalo_ja.csv:212: 国民の休日,9,d22,2026,2026,Citizens' Holiday
//     22 September, in 2026 only
//     a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)
//   2026-05-07: no holiday
//     next: 2026-07-20 海の日
//
// The explanation itself is the calendar's (ExplainHoliday, AnswerWhy), and
// its words those of words/reasons; this file only lays the answer out, in
// the answers' language (AnswerLanguage), or as JSON, whose words stay
// English.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_reason.h"
#include "calendar/why_answer.h"
#include "formats/json_format.h"
#include "cli/options.h"
#include "words/words.h"

namespace twnalo::cli {

// The file name of path, without its folders: how why and compare name the
// rule file.
std::string FileNameOf(const std::string& path);

// One answer as text (above), in language: the rule and the reason as
// RuleWords and ReasonWords say them, in Japanese the window's own words,
// "9月22日、2026年のみ", "敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日".
std::string WhyText(const WhyAnswer& answer, UiLanguage language);

// One answer as items of the JSON array that json writes: an object a
// holiday, or one for a day without a holiday.
std::string WhyJsonItems(const WhyAnswer& answer, JsonFormat& json);

// Carries out nalo why: exit 0 when every day is a holiday, 1 when one is
// not, 2 (and no answer) when a rule file cannot be read or gave a message.
int RunWhy(const Options& options);

}  // namespace twnalo::cli
