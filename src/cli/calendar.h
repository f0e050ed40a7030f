#pragma once
// nalo calendar: the year's calendar page (calendar_page/page_html.h) or
// its SVG picture, from the holidays of the rule files.

#include "cli/options.h"

namespace twnalo::cli {

// kCalendar: writes the page of options.year in options.format (html when
// none was given) to --output or standard output. Returns the exit status:
// 0; or 2 when a rule file cannot be read, its listing gave a message (each
// reported as the listing reports it, and no page written: a calendar to
// hang on the wall should lack no holiday) or the output cannot be written.
int RunCalendar(const Options& options);

}  // namespace twnalo::cli
