#pragma once
// Why a day is a holiday, in words: the calendar explains it as a value
// (ExplainHoliday), and this is its one wording, in English and Japanese.
// nalo why says the rule and the reason in the answer's language; the
// window, which speaks Japanese, shows the whole explanation when the
// pointer rests on a row and copies it as 理由をコピー.
//
// A library of its own above the calendar, unlike the rest of src/words:
// the rest of the catalogue stays below every folder that words something.

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/holiday_reason.h"
#include "platform/ui_language.h"

namespace twnalo {

// The rule: "5 May, every year from 1949", "the second Monday of January,
// every year from 1966 to 1999", "the vernal equinox day by the equinox
// formula, every year from 1949"; "9月22日、2026年のみ", "1月の第2月曜日、
// 2000年から毎年".
std::string RuleWords(const HolidayRule& rule, UiLanguage language);

// The reason of a holiday of year, "" for a rule alone: "in place of
// 憲法記念日 (2026-05-03, a Sunday)", "a day between two holidays: 敬老の日
// (2026-09-21) and 秋分の日 (2026-09-23)"; "憲法記念日 (5月3日 日曜日) の
// 振替休日", "敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日". In
// Japanese a day of another year than year is written with its year; an
// English day always has one.
std::string ReasonWords(const HolidayReason& reason, std::int32_t year, UiLanguage language);

// The window's text, three lines at most, joined by LF:
//   "<file_name> <line> 行: <the line as written>"
//   the rule (RuleWords in Japanese)
//   the reason, when there is one (ReasonWords in Japanese)
std::string HolidayReasonTextJa(const HolidayExplanation& explanation, std::string_view file_name);

}  // namespace twnalo
