/*
 * Drives CsvReader from strings in memory and compares what it hands to its sink with a
 * written-out record. pieces plays the input, giving a few bytes a call, and Recording plays the
 * sink, turning the byte and record-end calls into one text in the order they come. The column is
 * set before reading or from inside the first record's end. The ways a read can finish are checked
 * too: done, stopped by the sink, an open quote and a read error.
 */
#include "csv/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace twnalo {
namespace {

// What the reader handed on: the bytes with "|" and the record's line, its
// field, its line end and how many fields it has up to the column at each
// record's end.
class Recording : public CsvSink {
public:
    explicit Recording(std::size_t stop_at = 0) : stop_at_(stop_at) {}

    void Bytes(std::string_view bytes) override { text += bytes; }

    bool RecordEnd(const CsvRecord& record, std::string_view line_end) override
    {
        text += "|" + std::to_string(record.line) + (record.empty ? "" : ":" + std::string(record.field)) + "#" +
                std::to_string(record.last_field) + (record.first_fields ? "*" : "") + escaped(line_end) + "\n";
        if (record.first_fields) {
            first_fields = *record.first_fields;
        }
        // The count goes up before the comparison, so the default stop_at of 0 never matches and
        // the sink takes every record.
        return ++records != stop_at_;
    }

    std::string text;
    std::vector<std::string> first_fields;
    std::size_t records = 0;

private:
    static std::string escaped(std::string_view line_end)
    {
        std::string s;
        for (char c : line_end) {
            s += c == '\r' ? "<CR>" : "<LF>";
        }
        return s;
    }

    std::size_t stop_at_;
};

// Hands out bytes in pieces of piece bytes.
ReadSome pieces(const std::string& bytes, std::size_t piece)
{
    // bytes is held by reference, so the string must outlive the function returned; at is the
    // function's own state. Once all is given, n is 0, which the reader takes as the end.
    return [&bytes, piece, at = std::size_t{0}](char* data, std::size_t size) mutable {
        const std::size_t n = std::min({piece, size, bytes.size() - at});
        std::memcpy(data, bytes.data() + at, n);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

TEST(CsvReader, HandsOnEveryByteAndTheColumnsFieldInPiecesOfAnySize)
{
    struct Case {
        const char* what;
        std::string csv;
        std::size_t column;
        std::string recorded;
    };
    const Case cases[] = {
        {"LF, CR LF and a CR alone", "a,1\nb,2\r\nc,3\rd,4", 1,
         "a,1|1:1#1*<LF>\nb,2|2:2#1<CR><LF>\nc,3|3:3#1<CR>\nd,4|4:4#1\n"},
        {"empty lines stay empty and count", "a\n\n\r\nb\n", 0, "a|1:a#0*<LF>\n|2#0<LF>\n|3#0<CR><LF>\nb|4:b#0<LF>\n"},
        {"quotes taken away, a doubled one kept, a line end inside", "h\n\"x\"\"y\",\"1\n2\"\nz\n", 1,
         "h|1:#0*<LF>\n\"x\"\"y\",\"1\n2\"|2:1\n2#1<LF>\nz|4:#0<LF>\n"},
        {"a quote inside a field is a byte", "a\"b,c\n", 0, "a\"b,c|1:a\"b#1*<LF>\n"},
        {"a record without the column", "a,b,c\nd\n", 2, "a,b,c|1:c#2*<LF>\nd|2:#0<LF>\n"},
        {"a long field cut one byte past max_field", "h\n12345678901234567890\n", 0,
         "h|1:h#0*<LF>\n12345678901234567890|2:12345678901234567#0<LF>\n"},
        {"a byte order mark is no part of the first field", "\xEF\xBB\xBF" "d\n1\n", 0,
         "\xEF\xBB\xBF" "d|1:d#0*<LF>\n1|2:1#0<LF>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Size 1 splits a CR LF, a doubled quote and the byte order mark between two reads.
        for (std::size_t piece = 1; piece <= c.csv.size(); ++piece) {
            SCOPED_TRACE(piece);
            CsvReader reader(16);
            reader.SetColumn(c.column);
            Recording sink;
            ASSERT_EQ(reader.Read(pieces(c.csv, piece), sink), CsvReader::Ended::kDone);
            EXPECT_EQ(sink.text, c.recorded);
        }
    }
}

TEST(CsvReader, GivesTheFirstRecordsFieldsAndTakesAColumnFromThem)
{
    const std::string csv = "id,\"date\",x\n7,2026-05-05,y\n";
    CsvReader reader(16);
    Recording sink;
    struct Chooser : Recording {
        CsvReader* reader = nullptr;
        bool RecordEnd(const CsvRecord& record, std::string_view line_end) override
        {
            // The first record has already been read with column 0, so it still gives id; the new
            // column holds from record 2.
            if (record.first_fields) {
                reader->SetColumn(1);
            }
            return Recording::RecordEnd(record, line_end);
        }
    } chooser;
    chooser.reader = &reader;
    ASSERT_EQ(reader.Read(pieces(csv, csv.size()), chooser), CsvReader::Ended::kDone);
    EXPECT_EQ(chooser.first_fields, (std::vector<std::string>{"id", "date", "x"}));
    EXPECT_EQ(chooser.text, "id,\"date\",x|1:id#2*<LF>\n7,2026-05-05,y|2:2026-05-05#1<LF>\n");
}

TEST(CsvReader, StopsWhenTheSinkSaysSoOrAQuoteIsNeverClosed)
{
    const std::string stops = "a\nb\nc\n";
    CsvReader reader(16);
    Recording sink(2);
    EXPECT_EQ(reader.Read(pieces(stops, 3), sink), CsvReader::Ended::kStopped);
    EXPECT_EQ(sink.records, 2u);

    const std::string open = "a\nb\n\"c,\nd\n";
    CsvReader unterminated(16);
    Recording all;
    EXPECT_EQ(unterminated.Read(pieces(open, 2), all), CsvReader::Ended::kUnterminatedQuote);
    // The line of the opening quote, not the line where the input ran out.
    EXPECT_EQ(unterminated.QuoteLine(), 3);

    CsvReader failing(16);
    EXPECT_EQ(failing.Read([](char*, std::size_t) { return std::ptrdiff_t{-1}; }, all), CsvReader::Ended::kReadError);
}

}  // namespace
}  // namespace twnalo
