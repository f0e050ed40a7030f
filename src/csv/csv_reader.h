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

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    Ended Read(const ReadSome& read_some, CsvSink& sink);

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

    bool scan(std::string_view bytes, std::size_t i, CsvSink& sink);
    bool at_record_start() const;
    std::size_t plain_record_end(std::string_view bytes, std::size_t i);
    void take_plain_record(std::string_view record);
    void take(std::string_view bytes);
    bool end_record(CsvSink& sink, std::string_view line_end);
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

}  // namespace twnalo
