// annotate on any bytes, read in pieces of any size as a pipe delivers them.
//
// Input: one byte of flags (bit 0: --header, else --no-header; bit 1: the
// date in column 2, else 1; bit 2: the input taken as code page 932), one
// byte that seeds the sizes of the pieces, then the CSV. A plain reader of
// CSV, one byte at a time, splits the same bytes into records (LF, CR LF or
// a CR alone outside quotes ends one; a quote opens a quoted field only at
// the field's start, and "" inside stands for one quote); the output must be
// each record's bytes unchanged, then the added fields of the date its
// column holds, then its line end. A quote never closed must stop the pass.
// The encoding checks give the same answer for the input in pieces of any
// size as for it whole.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "calendar/iso_date.h"
#include "calendar/workdays.h"
#include "cli/annotate.h"
#include "formats/csv_format.h"
#include "cli/holiday_names.h"
#include "fuzz_check.h"
#include "platform/code_page.h"

namespace twnalo {
namespace {

using namespace std::chrono;

struct Record {
    std::string bytes;      // without its line end
    std::string line_end;   // "\n", "\r\n", "\r" or "" (the last, unended)
    std::size_t fields = 0;
    std::string date_field;  // as read: quotes taken away
};

// The records of csv; unterminated when a quote opened and never closed.
std::vector<Record> split(std::string_view csv, std::size_t column, bool& unterminated)
{
    std::vector<Record> records;
    Record r;
    bool quoted = false, field_start = true, any = false;
    std::size_t field = 0;
    const auto keep = [&](char c) {
        if (field == column) r.date_field += c;
    };
    const auto end = [&](std::string line_end) {
        r.fields = any ? field + 1 : 0;
        r.line_end = std::move(line_end);
        records.push_back(std::move(r));
        r = Record();
        field = 0;
        field_start = true;
        any = false;
    };
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            r.bytes += c;
            if (c == '"') {
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    r.bytes += '"';
                    keep('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                keep(c);
            }
            continue;
        }
        if (c == '\n' || c == '\r') {
            const bool crlf = c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n';
            end(crlf ? "\r\n" : std::string(1, c));
            i += crlf ? 1 : 0;
            continue;
        }
        any = true;
        r.bytes += c;
        if (c == ',') {
            ++field;
            field_start = true;
        } else if (c == '"' && field_start) {
            quoted = true;
            field_start = false;
        } else {
            field_start = false;
            keep(c);
        }
    }
    unterminated = quoted;
    if (any) {
        end("");
    }
    return records;
}

void check(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return;
    }
    const std::uint8_t flags = data[0];
    std::uint32_t seed = data[1] + 1;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    cli::Options options;
    options.action = cli::Action::kAnnotate;
    options.language = cli::Language::kJa;
    options.annotate.header = (flags & 1) != 0;
    options.annotate.column = (flags & 2) != 0 ? "2" : "1";
    const bool utf8 = (flags & 4) == 0;
    static const std::vector<ListedHoliday> holidays = {
        {year{2026} / May / 6, "振替休日", 1},
        {year{2026} / May / 6, "休日", 2},
        {year{2026} / January / 1, "元日", 3},
        {year{2099} / December / 31, "a,\"b\"", 4},
    };
    static const WorkdayCalendar calendar = [] {
        std::vector<year_month_day> dates;
        for (const ListedHoliday& h : holidays) dates.push_back(h.date);
        return WorkdayCalendar(dates, WeekdaySet::SaturdaySunday());
    }();

    // Pieces of 1 to 64 bytes, or of up to 4 KiB now and then.
    std::size_t at = 0;
    const ReadSome read_some = [&](char* buffer, std::size_t want) -> std::ptrdiff_t {
        seed = seed * 1103515245u + 12345u;
        const std::size_t piece = (seed >> 16) % 8 == 0 ? (seed >> 8) % 4096 + 1 : (seed >> 16) % 64 + 1;
        const std::size_t n = std::min({piece, want, input.size() - at});
        std::copy_n(input.data() + at, n, buffer);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    std::string out;
    const cli::AnnotateOutcome outcome = cli::AnnotateStream(
        options, calendar, holidays, utf8, "f.csv", read_some,
        [&](std::string_view bytes) {
            out += bytes;
            return true;
        },
        [](const std::string&) {});

    // The checks that decide the input's encoding answer for the whole,
    // however the pieces fall.
    Utf8Check utf8_whole, utf8_pieces;
    Cp932Check cp932_whole, cp932_pieces;
    utf8_whole.Add(input);
    cp932_whole.Add(input);
    std::uint32_t piece_seed = data[1] + 7u;
    for (std::size_t from = 0; from < input.size();) {
        piece_seed = piece_seed * 1103515245u + 12345u;
        const std::size_t n = std::min<std::size_t>((piece_seed >> 16) % 40 + 1, input.size() - from);
        utf8_pieces.Add(input.substr(from, n));
        cp932_pieces.Add(input.substr(from, n));
        from += n;
    }
    FUZZ_CHECK(utf8_pieces.FailsAt() == utf8_whole.FailsAt());
    FUZZ_CHECK(utf8_whole.Valid() == IsValidUtf8(input));
    FUZZ_CHECK(utf8_whole.Valid() == !utf8_whole.FailsAt());
    FUZZ_CHECK(!utf8_whole.FailsAt() || IsValidUtf8(input.substr(0, *utf8_whole.FailsAt())));
    FUZZ_CHECK(cp932_pieces.FailsAt() == cp932_whole.FailsAt());
    FUZZ_CHECK(cp932_whole.Valid() == !cp932_whole.FailsAt());

    std::string_view csv = input;
    std::string expected;
    if (csv.starts_with(kUtf8ByteOrderMark)) {
        expected += kUtf8ByteOrderMark;
        csv.remove_prefix(kUtf8ByteOrderMark.size());
    }
    const std::size_t column = (flags & 2) != 0 ? 1 : 0;
    bool unterminated = false;
    const std::vector<Record> records = split(csv, column, unterminated);
    if (unterminated) {
        FUZZ_CHECK(outcome.ended == cli::AnnotateOutcome::Ended::kStopped);
        return;
    }
    FUZZ_CHECK(outcome.ended == cli::AnnotateOutcome::Ended::kDone);
    const auto encoded = [&](const std::string& text) {
        return utf8 ? text : Cp932FromUtf8(text).value_or("?");
    };
    bool header_due = *options.annotate.header;
    std::int64_t bad_rows = 0;
    for (const Record& r : records) {
        expected += r.bytes;
        if (r.fields == 0) {
            expected += r.line_end;
            continue;
        }
        if (header_due) {
            header_due = false;
            expected += encoded(",祝日,営業日") + r.line_end;
            continue;
        }
        const auto date = r.fields > column ? ReadDataDate(r.date_field) : std::nullopt;
        if (date) {
            std::vector<std::string> names;
            for (const ListedHoliday& h : holidays) {
                if (h.date == *date) cli::AddNameOnce(names, h.name);
            }
            expected += "," + CsvField(encoded(cli::JoinedNames(names))) + "," +
                        (calendar.Classify(*date).workday ? "1" : "0");
        } else {
            expected += ",,";
            ++bad_rows;
        }
        expected += r.line_end;
    }
    FUZZ_CHECK(out == expected);
    FUZZ_CHECK(outcome.bad_rows == bad_rows);
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        twnalo::check(data, size);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        twnalo::fuzz::CheckFailed("annotate throws nothing", __FILE__, __LINE__);
    }
    return 0;
}
