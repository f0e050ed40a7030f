// The C contract of twnalo.h over the C++ core: each entry point checks its
// arguments, calls the core inside one guard that turns every exception
// (a failed assertion among them) into a status and the thread's message,
// and writes its answers into the caller's buffers.

#include "library/twnalo.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/iso_date.h"
#include "calendar/rule_check.h"
#include "calendar/rule_file.h"
#include "calendar/rule_file_set.h"
#include "calendar/why_answer.h"
#include "cli/check.h"
#include "cli/messages.h"
#include "cli/rule_files.h"
#include "cli/why.h"
#include "formats/json_format.h"
#include "library/guard.h"
#include "library/rules_handle.h"
#include "library/shipped_rules.h"
#include "platform/file_read.h"

// Opens rule files into a handle and answers questions about holidays and working days from it.
// Both opens check their arguments, obtain a RuleFileSetRead and end in finish_open, which alone
// creates the handle. The queries take that handle as const, pick a calendar by weekmask or a
// stretch of the holiday list, and check each element just before answering it, so an error leaves
// the earlier answers in place. Small helpers word the failures and convert between day counts and
// dates. The assertion pins the day bounds, because the queries subtract TWNALO_FIRST_DAY to get a
// calendar index.
static_assert(TWNALO_FIRST_DAY == -25567 && TWNALO_LAST_DAY == 47481);

namespace {

using namespace twnalo;
using namespace twnalo::library;

// The core's messages begin with the program's name, which a library's
// host does not want in its own.
std::string without_program(std::string message)
{
    constexpr std::string_view program = "nalo: ";
    // Only a prefix at the very start is cut, so the same text further inside a message, in a path
    // for instance, stays.
    if (message.starts_with(program)) {
        message.erase(0, program.size());
    }
    return message;
}

// The arguments are views, and callers often pass temporaries such as std::to_string(i). Those
// live until the end of the calling expression, which is long enough because the text is built
// here and returned as a string of its own.
std::string words(UiLanguage language, MessageId id, std::initializer_list<std::string_view> args = {})
{
    return cli::MessageText(id, language, args);
}

// Looks at the Japanese bit alone, so a language can be chosen before the flags have been checked,
// even to report unknown ones.
UiLanguage language_of(unsigned flags)
{
    return (flags & TWNALO_JAPANESE) != 0 ? UiLanguage::kJapanese : UiLanguage::kEnglish;
}

// Accepts a null handle, since the entry points call this before they check rules and still need a
// language to report that very error in.
UiLanguage language_of(const twnalo_rules* rules)
{
    return rules != nullptr ? rules->language : UiLanguage::kEnglish;
}

// Returns the status Fail gives, so a caller can return it directly. The name is the C parameter's
// own, or an element such as "also[2]", and is the same in either language.
int null_argument(UiLanguage language, std::string_view name)
{
    return Fail(TWNALO_E_ARG, words(language, MessageId::kLibraryNull, {name}));
}

// Expects a day within the calendar's arithmetic: callers check the range first, as day_text and
// the covered checks do.
std::chrono::year_month_day date_of(std::int64_t day)
{
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

// The inverse of date_of: 1970-01-01 gives 0 and 1900-01-01 gives -25567.
std::int64_t day_of(const std::chrono::year_month_day& date)
{
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

// Takes any 64-bit value, since it words days that were just refused. Day 0 becomes "0
// (1970-01-01)", while 3000000 lies past year 9999 and stays a bare number.
std::string day_text(std::int64_t day)
{
    std::string text = std::to_string(day);
    // A day of years 1 to 9999 (0001-01-01 to 9999-12-31) is shown as a
    // date too; far beyond them the calendar's arithmetic would overflow.
    if (day >= -719162 && day <= 2932896) {
        text += " (" + IsoDate(date_of(day)) + ")";
    }
    return text;
}

std::string first_day_text()
{
    return IsoDate(kFirstCoveredDay);
}

std::string last_day_text()
{
    return IsoDate(kLastCoveredDay);
}

// Both ends are included. A day that passes gives an index from 0 to 73048 once TWNALO_FIRST_DAY
// is subtracted, and that subtraction cannot overflow.
bool covered(std::int64_t day)
{
    return day >= TWNALO_FIRST_DAY && day <= TWNALO_LAST_DAY;
}

// Names the array and index as well as the day, so that a caller passing many days can find the
// one refused. The loops return this at once, leaving out untouched from that index on.
int day_outside(UiLanguage language, std::string_view array, std::size_t index, std::int64_t day)
{
    return Fail(TWNALO_E_RANGE, words(language, MessageId::kLibraryDayOutside,
                                      {array, std::to_string(index), day_text(day), first_day_text(), last_day_text()}));
}

// Checks a weekmask: some working day, no bit past Sunday's.
bool weekmask_ok(std::uint8_t weekmask)
{
    // The handle keeps one calendar slot for each of the kWeekmasks values, so this check must
    // come before Calendar is called: it keeps the mask within 1 to 127.
    return weekmask != 0 && weekmask < kWeekmasks;
}

int bad_weekmask(UiLanguage language, std::uint8_t weekmask)
{
    constexpr char digits[] = "0123456789ABCDEF";
    // Splits the byte into two hex digits, high one first: 0x9F gives 9 and 15, shown as "9F".
    // Small values keep their leading zero, so 0 is shown as "00".
    const std::string hex = {digits[weekmask >> 4], digits[weekmask & 15]};
    return Fail(TWNALO_E_ARG, words(language, MessageId::kLibraryBadWeekmask, {hex}));
}

// A flag added to the header must be added here too, or check_open_arguments refuses it.
constexpr unsigned kKnownFlags = TWNALO_LENIENT | TWNALO_JAPANESE;

// The handle for set, every covered year listed, or why there is none.
int finish_open(twnalo_rules** out, RuleFileSetRead read, const std::vector<RuleFilePath>& paths,
                std::vector<std::string> files, unsigned flags)
{
    const UiLanguage language = language_of(flags);
    const bool lenient = (flags & TWNALO_LENIENT) != 0;
    // Runs before read.set is used for the handle, since a file that could not be read ends the
    // open here. That holds under TWNALO_LENIENT as well, which only lets doubtful readings pass.
    for (const RuleFileNote& note : read.notes) {
        if (note.kind == RuleFileNote::Kind::kCannotRead) {
            return FailAt(TWNALO_E_READ,
                          without_program(cli::FileReadMessage(note.read, paths[note.path].shown, language)),
                          paths[note.path].path, 0);
        }
        if (note.kind == RuleFileNote::Kind::kDoubtfulReading && !lenient) {
            // The first reading that may change a holiday, at its line.
            const NamedRuleFile* source = nullptr;
            // A note's path is an index into paths, not into the sources: a file named twice is
            // read once, so the two lists can differ in length. The source is therefore found by
            // comparing path text.
            for (const NamedRuleFile& s : read.set->Sources()) {
                if (s.path == paths[note.path].path) {
                    source = &s;
                }
            }
            if (source != nullptr) {
                for (const RuleFinding& finding : LenientReadings(source->file)) {
                    // The note alone does not refuse the file. Findings that cannot change a
                    // holiday are passed over, and if none can, the open goes on.
                    if (MayChangeHolidays(finding)) {
                        std::string where = source->shown;
                        if (finding.line_number > 0) {
                            where += ":" + std::to_string(finding.line_number);
                        }
                        return FailAt(TWNALO_E_RULES,
                                      where + ": " +
                                          cli::FindingText(source->file, finding, kFirstCoveredYear,
                                                           kLastCoveredYear, language),
                                      source->path, finding.line_number);
                    }
                }
            }
        }
    }
    // The unique_ptr owns the handle until the listing has succeeded. A failure or an exception
    // before release frees it, and *out keeps the null that check_open_arguments stored.
    auto rules = std::make_unique<twnalo_rules>(std::move(*read.set), std::move(files), language);
    // Must run before the handle is given out: it fills the holiday list that the queries then
    // read without any lock.
    if (const std::optional<OpenFailure> failure = rules->ListCoveredYears(lenient)) {
        return FailAt(failure->status, without_program(failure->message), failure->file, failure->line);
    }
    *out = rules.release();
    return TWNALO_OK;
}

// Checks out before writing through it, then clears it before looking at the flags, so each
// failure after that point leaves the caller with a null handle. Both opens call this first for
// that reason.
int check_open_arguments(twnalo_rules** out, unsigned flags)
{
    const UiLanguage language = language_of(flags & TWNALO_JAPANESE);
    if (out == nullptr) {
        return null_argument(language, "out");
    }
    *out = nullptr;
    if ((flags & ~kKnownFlags) != 0) {
        return Fail(TWNALO_E_ARG, words(language, MessageId::kLibraryUnknownFlags, {std::to_string(flags)}));
    }
    return TWNALO_OK;
}

}  // namespace

extern "C" {

int twnalo_open(twnalo_rules** out, const char* path, const char* const* also, size_t also_count, unsigned flags)
{
    // Worked out before the guard, which needs a language to word an exception in.
    const UiLanguage language = language_of(flags & TWNALO_JAPANESE);
    return Guarded(language, [&]() -> int {
        if (const int status = check_open_arguments(out, flags); status != TWNALO_OK) {
            return status;
        }
        // A null array is accepted with a count of 0, when the loop below never touches it.
        if (also == nullptr && also_count > 0) {
            return null_argument(language, "also");
        }
        std::vector<RuleFilePath> paths;
        // The main file goes first and the added ones follow in the caller's order. The position
        // matters later, as notes refer to a file by its index in paths.
        paths.push_back(path != nullptr ? RuleFilePath{path, path} : ShippedRulesPath());
        for (std::size_t i = 0; i < also_count; ++i) {
            if (also[i] == nullptr) {
                return null_argument(language, "also[" + std::to_string(i) + "]");
            }
            paths.push_back({also[i], also[i]});
        }
        // The last argument is true for a strict read, the reverse of the lenient flag.
        RuleFileSetRead read = RuleFileSet::Read(paths, NameField::kFirst, (flags & TWNALO_LENIENT) == 0);
        // The file each holiday names: the path opened, by source.
        std::vector<std::string> files;
        // Copies the paths in source order, as the handle looks file names up by source index.
        // This has to happen before read is moved into finish_open.
        if (read.set) {
            for (const NamedRuleFile& source : read.set->Sources()) {
                files.push_back(source.path);
            }
        }
        return finish_open(out, std::move(read), paths, std::move(files), flags);
    });
}

int twnalo_open_bytes(twnalo_rules** out, const void* bytes, size_t size, const char* name, unsigned flags)
{
    const UiLanguage language = language_of(flags & TWNALO_JAPANESE);
    return Guarded(language, [&]() -> int {
        if (const int status = check_open_arguments(out, flags); status != TWNALO_OK) {
            return status;
        }
        // Null bytes with size 0 count as empty content, from which the string below is built
        // without reading anything.
        if (bytes == nullptr && size > 0) {
            return null_argument(language, "bytes");
        }
        const std::string shown = name != nullptr ? name : "(bytes)";
        const std::vector<RuleFilePath> paths = {{shown, shown}};
        // Checked before the copy, so oversized input costs no memory. It is reported with the
        // same status and wording as a file that is too large.
        if (size > kMaxHolidayFileBytes) {
            return FailAt(TWNALO_E_READ, without_program(cli::FileReadMessage(FileRead::kTooLarge, shown, language)),
                          shown, 0);
        }
        std::string text(static_cast<const char*>(bytes), size);
        std::vector<NamedRuleFile> files;
        // The name serves as both path and shown text, matching the single entry in paths.
        // finish_open relies on this match to find the source of a doubtful reading.
        files.push_back({shown, shown, RuleFile(std::move(text)), false});
        RuleFileSetRead read = RuleFileSet::Of(std::move(files), NameField::kFirst, (flags & TWNALO_LENIENT) == 0);
        return finish_open(out, std::move(read), paths, {shown}, flags);
    });
}

void twnalo_close(twnalo_rules* rules)
{
    // Deleting a null pointer does nothing, so no check is needed. The holidays' strings belong to
    // the handle and go with it.
    delete rules;
}

const char* twnalo_last_error(void)
{
    return LastMessage();
}

void twnalo_last_error_location(const char** file, int32_t* line)
{
    if (file != nullptr) {
        *file = LastFile();
    }
    if (line != nullptr) {
        *line = LastLine();
    }
}

int twnalo_holidays(const twnalo_rules* rules, int32_t first_year, int32_t last_year, twnalo_holiday* out,
                    size_t capacity, size_t* count)
{
    const UiLanguage language = language_of(rules);
    return Guarded(language, [&]() -> int {
        if (rules == nullptr) {
            return null_argument(language, "rules");
        }
        if (count == nullptr) {
            return null_argument(language, "count");
        }
        // A null out is fine with capacity 0, which is how a caller asks for the number alone.
        if (out == nullptr && capacity > 0) {
            return null_argument(language, "out");
        }
        // Both years must pass before YearsBegin and YearsEnd are called, because these look up a
        // table with entries for the covered years only.
        for (const auto& [what, year] : {std::pair{"first_year", first_year}, std::pair{"last_year", last_year}}) {
            if (!IsCoveredYear(year)) {
                return Fail(TWNALO_E_RANGE, words(language, MessageId::kLibraryYearOutside,
                                                  {what, std::to_string(year), std::to_string(kFirstCoveredYear),
                                                   std::to_string(kLastCoveredYear)}));
            }
        }
        if (first_year > last_year) {
            return Fail(TWNALO_E_ARG, words(language, MessageId::kLibraryYearsReversed,
                                            {std::to_string(first_year), std::to_string(last_year)}));
        }
        const twnalo_holiday* begin = rules->YearsBegin(first_year);
        const twnalo_holiday* end = rules->YearsEnd(last_year);
        // The holidays of all years lie in one array in year order, so a span of years is one
        // contiguous stretch and its length is a pointer difference.
        const auto there = static_cast<std::size_t>(end - begin);
        *count = there;
        // Copies what fits before the shortage is reported. With 20 holidays and capacity 5, the
        // first 5 are copied, *count is 20 and the status is TWNALO_E_BUFFER. With capacity 0 the
        // range is empty and out is not touched.
        std::copy(begin, begin + std::min(there, capacity), out);
        if (there > capacity) {
            return Fail(TWNALO_E_BUFFER, words(language, MessageId::kLibraryTooFewHolidays,
                                               {std::to_string(capacity), std::to_string(there)}));
        }
        return TWNALO_OK;
    });
}

int twnalo_is_holiday(const twnalo_rules* rules, const int64_t* days, size_t n, uint8_t* out)
{
    const UiLanguage language = language_of(rules);
    return Guarded(language, [&]() -> int {
        // The arrays may be null when n is 0. The message names the first null argument in
        // parameter order.
        if (rules == nullptr || (n > 0 && (days == nullptr || out == nullptr))) {
            return null_argument(language, rules == nullptr ? "rules" : days == nullptr ? "days" : "out");
        }
        // The caller gives no weekmask here, so a fixed one is used; only HolidayAt is asked, not
        // which days are worked.
        const WorkdayCalendar& calendar = rules->Calendar(TWNALO_WEEKMASK_MON_FRI);
        for (std::size_t i = 0; i < n; ++i) {
            // In unsigned arithmetic, which wraps where signed would
            // overflow, a day before the first is a large index: one
            // comparison tells both ends.
            const std::uint64_t at = static_cast<std::uint64_t>(days[i]) - static_cast<std::uint64_t>(TWNALO_FIRST_DAY);
            // Day -25568 wraps to the largest 64-bit value and is refused. Day 47481 gives 73048,
            // the last index, and 47482 gives 73049, which is refused.
            if (at >= static_cast<std::uint64_t>(kCoveredDays)) {
                return day_outside(language, "days", i, days[i]);
            }
            out[i] = calendar.HolidayAt(static_cast<std::int64_t>(at)) ? 1 : 0;
        }
        return TWNALO_OK;
    });
}

int twnalo_is_busday(const twnalo_rules* rules, const int64_t* days, size_t n, uint8_t weekmask, uint8_t* out)
{
    const UiLanguage language = language_of(rules);
    return Guarded(language, [&]() -> int {
        if (rules == nullptr || (n > 0 && (days == nullptr || out == nullptr))) {
            return null_argument(language, rules == nullptr ? "rules" : days == nullptr ? "days" : "out");
        }
        // Checked even when n is 0, so a bad weekmask fails whether or not there are days to look
        // at.
        if (!weekmask_ok(weekmask)) {
            return bad_weekmask(language, weekmask);
        }
        const WorkdayCalendar& calendar = rules->Calendar(weekmask);
        for (std::size_t i = 0; i < n; ++i) {
            if (!covered(days[i])) {
                return day_outside(language, "days", i, days[i]);
            }
            // The calendar counts from 1900-01-01, so day 0 of the caller's scale is index 25567.
            out[i] = calendar.WorkdayAt(days[i] - TWNALO_FIRST_DAY) ? 1 : 0;
        }
        return TWNALO_OK;
    });
}

int twnalo_busday_offset(const twnalo_rules* rules, const int64_t* days, const int64_t* offsets, size_t n, int roll,
                         uint8_t weekmask, int64_t* out)
{
    const UiLanguage language = language_of(rules);
    return Guarded(language, [&]() -> int {
        if (rules == nullptr || (n > 0 && (days == nullptr || offsets == nullptr || out == nullptr))) {
            return null_argument(language, rules == nullptr     ? "rules"
                                           : days == nullptr    ? "days"
                                           : offsets == nullptr ? "offsets"
                                                                : "out");
        }
        // Relies on the rolls being consecutive, 0 to 4. A new one needs this bound moved and a
        // case below, or it would behave as TWNALO_ROLL_RAISE.
        if (roll < TWNALO_ROLL_RAISE || roll > TWNALO_ROLL_MODIFIED_PRECEDING) {
            return Fail(TWNALO_E_ARG, words(language, MessageId::kLibraryUnknownRoll, {std::to_string(roll)}));
        }
        if (!weekmask_ok(weekmask)) {
            return bad_weekmask(language, weekmask);
        }
        // Stays empty for TWNALO_ROLL_RAISE alone, and the loop reads that emptiness as the
        // instruction to refuse a day off.
        std::optional<Roll> by;
        switch (roll) {
        case TWNALO_ROLL_FORWARD: by = Roll::kFollowing; break;
        case TWNALO_ROLL_BACKWARD: by = Roll::kPreceding; break;
        case TWNALO_ROLL_MODIFIED_FOLLOWING: by = Roll::kModifiedFollowing; break;
        case TWNALO_ROLL_MODIFIED_PRECEDING: by = Roll::kModifiedPreceding; break;
        default: break;
        }
        const WorkdayCalendar& calendar = rules->Calendar(weekmask);
        for (std::size_t i = 0; i < n; ++i) {
            if (!covered(days[i])) {
                return day_outside(language, "days", i, days[i]);
            }
            // After this check, a walk without a roll starts from a working day.
            if (!by && !calendar.WorkdayAt(days[i] - TWNALO_FIRST_DAY)) {
                return Fail(TWNALO_E_ARG, words(language, MessageId::kLibraryNoWorkingDay,
                                                {"days", std::to_string(i), day_text(days[i])}));
            }
            // From a working day numpy's offset is the step alone, which no
            // roll changes: the walk without a roll.
            const WalkEnd end = calendar.Walk(date_of(days[i]), offsets[i], by);
            // No day means that the roll or the steps left the covered range. The message gives
            // the start and the offset, as there is no answer to show.
            if (!end.day) {
                return Fail(TWNALO_E_RANGE,
                            words(language, MessageId::kLibraryAnswerOutside,
                                  {std::to_string(i), day_text(days[i]), std::to_string(offsets[i]),
                                   first_day_text(), last_day_text()}));
            }
            out[i] = day_of(*end.day);
        }
        return TWNALO_OK;
    });
}

int twnalo_busday_count(const twnalo_rules* rules, const int64_t* begin, const int64_t* end, size_t n,
                        uint8_t weekmask, int64_t* out)
{
    const UiLanguage language = language_of(rules);
    return Guarded(language, [&]() -> int {
        if (rules == nullptr || (n > 0 && (begin == nullptr || end == nullptr || out == nullptr))) {
            return null_argument(language, rules == nullptr   ? "rules"
                                           : begin == nullptr ? "begin"
                                           : end == nullptr   ? "end"
                                                              : "out");
        }
        if (!weekmask_ok(weekmask)) {
            return bad_weekmask(language, weekmask);
        }
        const WorkdayCalendar& calendar = rules->Calendar(weekmask);
        // The end is left out, so the day after the last covered one may
        // bound a range of covered days.
        const auto bound = [](std::int64_t day) { return day >= TWNALO_FIRST_DAY && day <= TWNALO_LAST_DAY + 1; };
        for (std::size_t i = 0; i < n; ++i) {
            // Each bound is checked on its own, in the caller's order, so the message can name the
            // right array even when the two are reversed.
            if (!bound(begin[i])) {
                return day_outside(language, "begin", i, begin[i]);
            }
            if (!bound(end[i])) {
                return day_outside(language, "end", i, end[i]);
            }
            const std::int64_t from = std::min(begin[i], end[i]);
            const std::int64_t to = std::max(begin[i], end[i]);
            // Count includes its last day, hence to - 1: from 0 to 7 it counts 1970-01-01 to
            // 1970-01-07. Equal bounds are answered without it, as to - 1 would then fall before
            // from. With from below to, both dates passed are covered ones, even when to is
            // 2100-01-01.
            const std::int64_t count = from == to ? 0 : calendar.Count(date_of(from), date_of(to - 1));
            // Reversed bounds count the same days and only change the sign: 7 to 0 gives minus the
            // count of 0 to 7.
            out[i] = end[i] < begin[i] ? -count : count;
        }
        return TWNALO_OK;
    });
}

int twnalo_why_json(const twnalo_rules* rules, int64_t day, char* buf, size_t size, size_t* needed)
{
    const UiLanguage language = language_of(rules);
    return Guarded(language, [&]() -> int {
        if (rules == nullptr) {
            return null_argument(language, "rules");
        }
        if (buf == nullptr && size > 0) {
            return null_argument(language, "buf");
        }
        if (!covered(day)) {
            return Fail(TWNALO_E_RANGE, words(language, MessageId::kLibraryOneDayOutside,
                                              {"day", day_text(day), first_day_text(), last_day_text()}));
        }
        // Built anew from the handle's rule files on each call, in source order, and kept local,
        // so threads sharing the handle do not meet here.
        std::vector<NamedListings> listings;
        for (const NamedRuleFile& source : rules->rules.Sources()) {
            listings.push_back({cli::FileNameOf(source.path), HolidayListings(source.file)});
        }
        JsonFormat json;
        std::string text = json.Begin();
        text += cli::WhyJsonItems(AnswerWhy(listings, date_of(day)), json);
        text += json.End();
        // Set before the size is judged, so a caller can ask with size 0, allocate *needed bytes
        // and call again.
        if (needed != nullptr) {
            *needed = text.size() + 1;
        }
        // Guards size - 1, which would wrap to a huge number for size 0. For a text of 100 bytes,
        // size 50 copies 49 and a NUL and then reports that 101 are needed.
        if (size > 0) {
            const std::size_t fits = std::min(text.size(), size - 1);
            std::memcpy(buf, text.data(), fits);
            buf[fits] = '\0';
        }
        if (size < text.size() + 1) {
            return Fail(TWNALO_E_BUFFER, words(language, MessageId::kLibraryBufferTooSmall,
                                               {std::to_string(size), std::to_string(text.size() + 1)}));
        }
        return TWNALO_OK;
    });
}

const char* twnalo_version(void)
{
    // The text is compiled into the library, so a program gets the version of the library it runs
    // with, not that of its header.
    return TWNALO_VERSION_TEXT;
}

}  // extern "C"
