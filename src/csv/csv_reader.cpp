#include "csv/csv_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/code_page.h"

namespace twnalo {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;
// A field of the first record kept for a column's name; longer names are cut.
constexpr std::size_t kMaxFirstField = 1024;

// The bytes that end an unquoted stretch of a field: a comma, a quote (which
// opens a quoted field only at the field's start), a line end.
constexpr std::array<bool, 256> kStops = [] {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(',')] = stops[static_cast<unsigned char>('"')] = true;
    stops[static_cast<unsigned char>('\n')] = stops[static_cast<unsigned char>('\r')] = true;
    return stops;
}();

}  // namespace

std::size_t CsvReader::NextOf::In(std::string_view bytes, std::size_t i)
{
    if (at_ == std::string_view::npos || at_ < i) {
        const void* found = std::memchr(bytes.data() + i, byte_, bytes.size() - i);
        at_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
    }
    return at_;
}

void CsvReader::SetColumn(std::size_t column)
{
    column_ = column;
}

CsvReader::Ended CsvReader::Read(const ReadSome& read_some, CsvSink& sink)
{
    // Left unfilled: a short input touches only the pages it reads into.
    const std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    bool first_chunk = true;
    for (;;) {
        const std::ptrdiff_t n = read_some(chunk.get(), kChunk);
        if (n < 0) {
            return Ended::kReadError;
        }
        if (n == 0) {
            break;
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
bool CsvReader::scan(std::string_view bytes, std::size_t i, CsvSink& sink)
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
            // byte looked at twice.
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
            while (end < size && !kStops[static_cast<unsigned char>(data[end])]) {
                ++end;
            }
            take(std::string_view(data + i, end - i));
            i = end;
        }
    }
    sink.Bytes(bytes.substr(span));
    return true;
}

bool CsvReader::at_record_start() const
{
    return field_ == 0 && field_start_ && !record_bytes_ && !in_quotes_ && !quote_seen_;
}

// One past the LF that ends the record at i, when that record has no quote,
// no CR but the one of a CR LF, and ends within bytes; 0 otherwise.
std::size_t CsvReader::plain_record_end(std::string_view bytes, std::size_t i)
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
void CsvReader::take_plain_record(std::string_view record)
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
void CsvReader::take(std::string_view bytes)
{
    record_bytes_ = true;
    field_start_ = false;
    if (!first_done_) {
        if (first_fields_.size() <= field_) {
            first_fields_.resize(field_ + 1);
        }
        std::string& kept = first_fields_[field_];
        kept.append(bytes.substr(0, kMaxFirstField - std::min(kMaxFirstField, kept.size())));
    }
    if (field_ == column_ && field_text_.size() <= max_field_) {
        field_text_.append(bytes.substr(0, max_field_ + 1 - field_text_.size()));
    }
}

bool CsvReader::end_record(CsvSink& sink, std::string_view line_end)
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

void CsvReader::reset_record()
{
    field_ = 0;
    field_start_ = true;
    record_bytes_ = false;
    field_text_.clear();
}

}  // namespace twnalo
