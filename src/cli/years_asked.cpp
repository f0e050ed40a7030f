/*
 * Settles the first and last year to work on: a range wins over a single year, and the clock is
 * read only when neither was given.
 */
#include "cli/years_asked.h"

#include <limits>

#include "cli/messages.h"
#include "cli/output.h"
#include "platform/local_clock.h"

namespace twnalo::cli {
namespace {

// This year by the local clock, within the window's 16-bit year.
std::optional<std::int16_t> clock_year()
{
    const std::optional<int> year = LocalClockYear();
    // Checked before the cast, which would otherwise change a year that does not fit.
    if (!year || *year < std::numeric_limits<std::int16_t>::min() ||
        *year > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*year);
}

}  // namespace

std::optional<std::pair<std::int32_t, std::int32_t>> YearsAsked(const Options& options)
{
    // Only from is tested, so to must be set whenever from is.
    if (options.from) {
        return std::pair<std::int32_t, std::int32_t>{*options.from, *options.to};
    }
    if (const auto year = options.year ? options.year : clock_year()) {
        return std::pair<std::int32_t, std::int32_t>{*year, *year};
    }
    Report(Message(MessageId::kClockGivesNoDate));
    return std::nullopt;
}

}  // namespace twnalo::cli
