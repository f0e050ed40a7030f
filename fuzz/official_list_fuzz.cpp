// The official list's reader on any bytes.
//
// Every day it gives exists, lies in 1900-2099 and has a name without a
// comma or a line feed; line numbers rise, and an error stands after the
// last day read and names no more than the date field. The days, written back as UTF-8 rows with ISO dates and
// quoted names, read back as the same days, and a second read of the same
// bytes gives the same.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "calendar/official_list.h"
#include "fuzz_check.h"

namespace twnalo {
namespace {

bool same(const OfficialList& a, const OfficialList& b)
{
    if (a.days.size() != b.days.size() || a.error.has_value() != b.error.has_value()) {
        return false;
    }
    for (std::size_t i = 0; i < a.days.size(); ++i) {
        if (a.days[i].date != b.days[i].date || a.days[i].name != b.days[i].name ||
            a.days[i].line_number != b.days[i].line_number) {
            return false;
        }
    }
    return !a.error || (a.error->line_number == b.error->line_number && a.error->kind == b.error->kind &&
                         a.error->field == b.error->field);
}

void check(std::string_view bytes)
{
    const OfficialList list = ReadOfficialList(bytes);
    std::int64_t last_line = 0;
    std::string written;
    for (const OfficialDay& day : list.days) {
        FUZZ_CHECK(day.date.ok());
        FUZZ_CHECK(static_cast<int>(day.date.year()) >= kFirstCoveredYear);
        FUZZ_CHECK(static_cast<int>(day.date.year()) <= kLastCoveredYear);
        FUZZ_CHECK(!day.name.empty());
        FUZZ_CHECK(day.name.find_first_of(",\n") == std::string::npos);
        FUZZ_CHECK(day.line_number > last_line);
        last_line = day.line_number;
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(day.date.year()),
                      static_cast<unsigned>(day.date.month()), static_cast<unsigned>(day.date.day()));
        written += std::string(date) + ",\"" + day.name + "\"\n";
    }
    if (list.error) {
        FUZZ_CHECK(list.error->line_number > last_line);
        FUZZ_CHECK(list.error->field.find_first_of(",\n") == std::string::npos);  // the date field alone
    }
    FUZZ_CHECK(same(ReadOfficialList(bytes), list));

    const OfficialList again = ReadOfficialList(written);
    FUZZ_CHECK(!again.error);
    FUZZ_CHECK(again.days.size() == list.days.size());
    for (std::size_t i = 0; i < list.days.size(); ++i) {
        FUZZ_CHECK(again.days[i].date == list.days[i].date);
        FUZZ_CHECK(again.days[i].name == list.days[i].name);
    }
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        twnalo::check(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        twnalo::fuzz::CheckFailed("the reader throws nothing", __FILE__, __LINE__);
    }
    return 0;
}
