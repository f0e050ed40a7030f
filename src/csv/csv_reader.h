#pragma once
// A CSV read in one pass, in pieces of any size, for a program that copies
// every byte and adds something at each record's end: the bytes go to a
// sink as they come, and at each record's end the sink is given the one
// field it asked for (and, for the first record, every field, so that a
// column may be found by its name).
//
// Records end with LF, CR LF, or a CR alone as Excel for the classic Mac
// ends a line; a quote opens a quoted field only at the field's start, and
// "" inside one stands for a quote.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_read.h"

namespace twnalo {

// A record as the reader has read it.
struct CsvRecord {
    std::int64_t line = 1;  // where it begins, from 1
    bool empty = true;      // no byte but its line end
    // The index of its last field, counted no further than the column read:
    // the record has that column when this is at least the column.
    std::size_t last_field = 0;
    // The column's field, quotes taken away, cut at one byte more than the
    // reader's max_field (so that a longer one shows as longer).
    std::string_view field;
    // The first record that is not empty: each of its fields up to the last
    // that holds a byte, cut at 1024 bytes; null for every other record.
    const std::vector<std::string>* first_fields = nullptr;
};

class CsvSink {
public:
    virtual ~CsvSink() = default;
    // Bytes of the input as they come, but for the line ends.
    virtual void Bytes(std::string_view bytes) = 0;
    // A record has ended with line_end ("\n", "\r\n", "\r", or "" for a last
    // record without one); false stops the reading.
    virtual bool RecordEnd(const CsvRecord& record, std::string_view line_end) = 0;
};

class CsvReader {
public:
    enum class Ended {
        kDone,
        kStopped,            // the sink stopped it
        kReadError,
        kUnterminatedQuote,  // a quote opened at QuoteLine() was never closed
    };

    // max_field: the longest field of the column that the sink needs whole.
    explicit CsvReader(std::size_t max_field) : max_field_(max_field) {}

    // The column (from 0) whose field each record hands on; 0 at first. Set
    // while the first record ends (a column found by its name), it holds
    // from the next record on.
    void SetColumn(std::size_t column);

    // Reads what read_some gives to its end, through sink. A UTF-8 byte
    // order mark whole in the first piece goes to the sink as bytes, no part
    // of the first field (a file's first read holds more than its three
    // bytes).
    template <class Sink>
    Ended Read(const ReadSome& read_some, Sink& sink);

    std::int64_t QuoteLine() const { return quote_line_; }

private:
    // Where the next of one byte lies in the piece being scanned, looked for
    // once: the scan asks again at each record, and a piece with few of that
    // byte (none at all: a file with CR line ends has no LF) is still
    // scanned once, not once a record.
    class NextOf {
    public:
        explicit NextOf(char byte) : byte_(byte) {}
        // Forgets the last piece.
        void Reset() { at_ = std::string_view::npos; }
        // The index of the first byte at or after i in bytes, bytes.size()
        // when there is none. i must not go back within a piece.
        std::size_t In(std::string_view bytes, std::size_t i);

    private:
        char byte_;
        std::size_t at_ = std::string_view::npos;
    };

    template <class Sink>
    bool scan(std::string_view bytes, std::size_t i, Sink& sink);
    bool at_record_start() const;
    std::size_t plain_record_end(std::string_view bytes, std::size_t i);
    void take_plain_record(std::string_view record);
    void take(std::string_view bytes);
    template <class Sink>
    bool end_record(Sink& sink, std::string_view line_end);
    void reset_record();

    std::size_t max_field_;
    std::size_t column_ = 0;
    bool first_done_ = false;  // the first record that is not empty has ended
    std::vector<std::string> first_fields_;
    // The record being read.
    std::size_t field_ = 0;
    bool field_start_ = true, in_quotes_ = false, quote_seen_ = false, record_bytes_ = false, held_cr_ = false;
    std::string field_text_;  // of the column, at most max_field_ + 1 bytes
    std::int64_t line_ = 1, record_line_ = 1;
    std::int64_t quote_line_ = 0;  // where the last quoted field opened
    NextOf next_lf_{'\n'}, next_cr_{'\r'}, next_quote_{'"'};
};


// The reader lies in this header, its sink a template parameter, so that a
// sink's calls are made directly and inlined into the scan: annotate hands
// every record of a file of ten million rows to its sink.

namespace csv_detail {

inline constexpr std::size_t kChunk = std::size_t{1} << 20;
// A field of the first record kept for a column's name; longer names are cut.
inline constexpr std::size_t kMaxFirstField = 1024;

// The bytes that end an unquoted stretch of a field: a comma, a quote (which
// opens a quoted field only at the field's start), a line end.
inline constexpr std::array<bool, 256> kStops = [] {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(',')] = stops[static_cast<unsigned char>('"')] = true;
    stops[static_cast<unsigned char>('\n')] = stops[static_cast<unsigned char>('\r')] = true;
    return stops;
}();

}  // namespace csv_detail

inline std::size_t CsvReader::NextOf::In(std::string_view bytes, std::size_t i)
{
    if (at_ == std::string_view::npos || at_ < i) {
        const void* found = std::memchr(bytes.data() + i, byte_, bytes.size() - i);
        at_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
    }
    return at_;
}

inline void CsvReader::SetColumn(std::size_t column)
{
    column_ = column;
}

template <class Sink>
CsvReader::Ended CsvReader::Read(const ReadSome& read_some, Sink& sink)
{
    // Left unfilled: a short input touches only the pages it reads into.
    const std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(csv_detail::kChunk);
    bool first_chunk = true;
    for (;;) {
        std::ptrdiff_t n = read_some(chunk.get(), csv_detail::kChunk);
        if (n < 0) {
            return Ended::kReadError;
        }
        if (n == 0) {
            break;
        }
        // A first piece too short to tell a byte-order mark (a pipe may hand
        // on a byte at a time) is filled first, so that a mark cut between
        // two reads is still the mark and not the first record's bytes.
        while (first_chunk && static_cast<std::size_t>(n) < kUtf8ByteOrderMark.size() &&
               kUtf8ByteOrderMark.starts_with(std::string_view(chunk.get(), static_cast<std::size_t>(n)))) {
            const std::ptrdiff_t more = read_some(chunk.get() + n, csv_detail::kChunk - static_cast<std::size_t>(n));
            if (more < 0) {
                return Ended::kReadError;
            }
            if (more == 0) {
                break;
            }
            n += more;
        }
        std::string_view bytes(chunk.get(), static_cast<std::size_t>(n));
        std::size_t start = 0;
        if (first_chunk && bytes.starts_with(kUtf8ByteOrderMark)) {
            sink.Bytes(kUtf8ByteOrderMark);
            start = kUtf8ByteOrderMark.size();
        }
        first_chunk = false;
        if (!scan(bytes, start, sink)) {
            return Ended::kStopped;
        }
    }
    if (held_cr_) {
        held_cr_ = false;
        ++line_;
        if (!end_record(sink, "\r")) {
            return Ended::kStopped;
        }
    }
    if (in_quotes_ && !quote_seen_) {
        return Ended::kUnterminatedQuote;
    }
    if (record_bytes_ && !end_record(sink, "")) {
        return Ended::kStopped;
    }
    return Ended::kDone;
}

// Scans bytes from i; the bytes before i are handed on already.
template <class Sink>
bool CsvReader::scan(std::string_view bytes, std::size_t i, Sink& sink)
{
    next_lf_.Reset();
    next_cr_.Reset();
    next_quote_.Reset();
    std::size_t span = i;  // the first byte not yet handed on
    if (held_cr_) {
        // The CR that ended the last piece ends a record, with the LF that
        // may begin this one.
        held_cr_ = false;
        ++line_;
        const bool crlf = !bytes.empty() && bytes[0] == '\n';
        if (!end_record(sink, crlf ? "\r\n" : "\r")) {
            return false;
        }
        span = i = crlf ? 1 : 0;
    }
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    while (i < size) {
        if (at_record_start() && first_done_) {
            // Most records hold no quote and end within the piece: the line
            // end and the column's field are found by a few memchr calls, no
            // byte looked at twice. Through the byte-by-byte path below alone,
            // annotate's row runs 1,048 instructions instead of 859
            // (scripts/bench_instructions.sh).
            if (const std::size_t end = plain_record_end(bytes, i); end != 0) {
                const bool crlf = end - i >= 2 && data[end - 2] == '\r';
                const std::size_t content_end = end - 1 - (crlf ? 1 : 0);
                take_plain_record(bytes.substr(i, content_end - i));
                sink.Bytes(bytes.substr(span, content_end - span));
                ++line_;
                if (!end_record(sink, crlf ? "\r\n" : "\n")) {
                    return false;
                }
                i = span = end;
                continue;
            }
        }
        if (in_quotes_) {
            if (quote_seen_) {
                quote_seen_ = false;
                if (data[i] == '"') {
                    take(std::string_view("\""));
                    ++i;
                    continue;
                }
                in_quotes_ = false;  // that was the closing quote: data[i] is outside quotes
            } else {
                // Up to the next quote, line breaks and all.
                const std::size_t end = next_quote_.In(bytes, i);
                const std::string_view inside(data + i, end - i);
                line_ += std::count(inside.begin(), inside.end(), '\n');
                take(inside);
                quote_seen_ = end < size;
                i = end < size ? end + 1 : size;
                continue;
            }
        }
        const char c = data[i];
        if (c == ',') {
            ++field_;
            field_start_ = true;
            record_bytes_ = true;
            ++i;
        } else if (c == '"' && field_start_) {
            in_quotes_ = true;
            quote_line_ = line_;
            field_start_ = false;
            record_bytes_ = true;
            ++i;
        } else if (c == '\r' && i + 1 == size) {
            sink.Bytes(bytes.substr(span, i - span));
            held_cr_ = true;  // a line end, CR LF if the next piece begins with LF
            return true;
        } else if (c == '\n' || c == '\r') {
            const bool crlf = c == '\r' && data[i + 1] == '\n';
            sink.Bytes(bytes.substr(span, i - span));
            ++line_;
            if (!end_record(sink, crlf ? "\r\n" : c == '\r' ? "\r" : "\n")) {
                return false;
            }
            i += crlf ? 2 : 1;
            span = i;
        } else {
            // A stretch of the field up to the next byte that may end it.
            std::size_t end = i + 1;
            while (end < size && !csv_detail::kStops[static_cast<unsigned char>(data[end])]) {
                ++end;
            }
            take(std::string_view(data + i, end - i));
            i = end;
        }
    }
    sink.Bytes(bytes.substr(span));
    return true;
}

inline bool CsvReader::at_record_start() const
{
    return field_ == 0 && field_start_ && !record_bytes_ && !in_quotes_ && !quote_seen_;
}

// One past the LF that ends the record at i, when that record has no quote,
// no CR but the one of a CR LF, and ends within bytes; 0 otherwise.
inline std::size_t CsvReader::plain_record_end(std::string_view bytes, std::size_t i)
{
    const std::size_t lf = next_lf_.In(bytes, i);
    if (lf == bytes.size() || next_quote_.In(bytes, i) < lf) {
        return 0;
    }
    const std::size_t cr = next_cr_.In(bytes, i);
    return cr < lf && cr + 1 != lf ? 0 : lf + 1;
}

// Takes a whole record without quotes, its line end left out: the column's
// field, and how many fields it has up to that one.
inline void CsvReader::take_plain_record(std::string_view record)
{
    record_bytes_ = !record.empty();
    std::size_t start = 0;
    while (field_ < column_) {
        const std::size_t comma = record.find(',', start);
        if (comma == std::string_view::npos) {
            return;  // a record without the column
        }
        ++field_;
        start = comma + 1;
    }
    const std::size_t comma = record.find(',', start);
    const std::size_t length = (comma == std::string_view::npos ? record.size() : comma) - start;
    field_text_.assign(record.substr(start, std::min(length, max_field_ + 1)));
}

// Takes bytes of the present field: kept when it is the column's (up to one
// byte more than max_field_) or one of the first record's.
inline void CsvReader::take(std::string_view bytes)
{
    record_bytes_ = true;
    field_start_ = false;
    if (!first_done_) {
        if (first_fields_.size() <= field_) {
            first_fields_.resize(field_ + 1);
        }
        std::string& kept = first_fields_[field_];
        kept.append(bytes.substr(0, csv_detail::kMaxFirstField - std::min(csv_detail::kMaxFirstField, kept.size())));
    }
    if (field_ == column_ && field_text_.size() <= max_field_) {
        field_text_.append(bytes.substr(0, max_field_ + 1 - field_text_.size()));
    }
}

template <class Sink>
bool CsvReader::end_record(Sink& sink, std::string_view line_end)
{
    CsvRecord record;
    record.line = record_line_;
    record_line_ = line_;  // line_ counts the line end just read
    if (!record_bytes_) {
        return sink.RecordEnd(record, line_end);  // nothing of this record was taken
    }
    record.empty = false;
    const bool first = !first_done_;
    first_done_ = true;
    if (first) {
        record.first_fields = &first_fields_;
    }
    record.last_field = field_;
    record.field = field_text_;
    bool go_on = sink.RecordEnd(record, line_end);
    if (first) {
        first_fields_.clear();
        first_fields_.shrink_to_fit();
    }
    reset_record();
    return go_on;
}

inline void CsvReader::reset_record()
{
    field_ = 0;
    field_start_ = true;
    record_bytes_ = false;
    field_text_.clear();
}

}  // namespace twnalo
