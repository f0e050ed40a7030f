#include "cli/annotate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/iso_date.h"
#include "calendar/number_parse.h"
#include "calendar/workdays.h"
#include "cli/csv_format.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "cli/workday_commands.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/file_read.h"
#include "platform/file_write.h"

namespace twnalo::cli {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::size_t kChunk = std::size_t{1} << 20;
// Longer than any date form: a field beyond it is no date, and no more of
// it is kept.
constexpr std::size_t kMaxDateText = 16;
// A header field kept for --column NAME; longer names are cut.
constexpr std::size_t kMaxHeaderField = 1024;
constexpr int kRowsReported = 10;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// True when every byte that read_some gives is well-formed UTF-8. Each
// piece is read in after the up to three bytes of a sequence that the last
// piece began, so the check needs no copy of the input. With copy, every
// byte is written there too (and the check goes on to the end). read_error
// tells a read error or a failed copy.
bool all_utf8(const ReadSome& read_some, std::FILE* copy, bool& read_error)
{
    std::string buffer(kChunk + 3, '\0');
    std::size_t carried = 0;  // [0, 3]
    bool valid = true;
    for (;;) {
        const std::ptrdiff_t n = read_some(buffer.data() + carried, kChunk);
        if (n < 0) {
            read_error = true;
            return false;
        }
        if (n == 0) {
            return valid && carried == 0;
        }
        const auto read = static_cast<std::size_t>(n);
        if (copy != nullptr && std::fwrite(buffer.data() + carried, 1, read, copy) != read) {
            read_error = true;
            return false;
        }
        if (valid) {
            const std::string_view bytes(buffer.data(), carried + read);
            const std::size_t prefix = ValidUtf8Prefix(bytes);
            carried = bytes.size() - prefix;
            valid = carried <= 3;
            if (valid) {
                std::memmove(buffer.data(), buffer.data() + prefix, carried);
            }
        } else {
            carried = 0;
        }
        if (!valid && copy == nullptr) {
            return false;
        }
    }
}

// The CSV's bytes, which annotate reads more than once: once to decide their
// encoding, once to annotate (and once before that with --strict, to check
// that every row has its date). A file is read again from its path;
// standard input, which can be read once only, is copied to a temporary
// file as it is first read.
class Input {
public:
    // Reads the input once, to decide its encoding; false when it could
    // not be opened or read (reported).
    bool Open(const std::string& path)
    {
        path_ = path;
        bool read_error = false;
        if (path.empty() || path == "-") {
            copy_.reset(std::tmpfile());
            if (!copy_) {
                Report(Message(MessageId::kInputNoCopy));
                return false;
            }
            utf8_ = all_utf8(ReadStandardInput, copy_.get(), read_error);
            if (read_error || std::fflush(copy_.get()) != 0) {
                Report(Message(MessageId::kStandardInputCannotRead));
                return false;
            }
            return true;
        }
        const FileRead read = ReadRegularFileBy(path, [&](const ReadSome& read_some) {
            utf8_ = all_utf8(read_some, nullptr, read_error);
            return FileRead::kRead;
        });
        if (read != FileRead::kRead || read_error) {
            Report(Message(read_error ? MessageId::kInputCannotRead : MessageId::kInputCannotOpen, {path}));
            return false;
        }
        return true;
    }

    // UTF-8 when the input is valid UTF-8 throughout, else code page 932.
    bool Utf8() const { return utf8_; }

    // Reads the input from its start through read; false when it could not
    // be read again (reported). read returns false for a read error.
    bool ReadAgain(const std::function<bool(const ReadSome&)>& read)
    {
        bool read_ok = false;
        if (copy_) {
            std::rewind(copy_.get());
            std::FILE* copy = copy_.get();
            read_ok = read([copy](char* data, std::size_t size) -> std::ptrdiff_t {
                const std::size_t n = std::fread(data, 1, size, copy);
                return n == 0 && std::ferror(copy) ? -1 : static_cast<std::ptrdiff_t>(n);
            });
        } else {
            const FileRead opened = ReadRegularFileBy(path_, [&](const ReadSome& read_some) {
                read_ok = read(read_some);
                return FileRead::kRead;
            });
            read_ok = read_ok && opened == FileRead::kRead;
        }
        if (!read_ok) {
            Report(copy_ ? Message(MessageId::kStandardInputCannotRead)
                         : Message(MessageId::kInputCannotRead, {path_}));
        }
        return read_ok;
    }

private:
    std::string path_;
    File copy_;  // of standard input
    bool utf8_ = true;
};

// The added fields of each covered day, made at first use.
class Cells {
public:
    Cells(const Options& options, const WorkdayCalendar& calendar, std::vector<ListedHoliday> holidays, bool utf8)
        : options_(options), calendar_(calendar), utf8_(utf8)
    {
        for (ListedHoliday& h : holidays) {
            std::string& names = names_[index(h.date)];
            if (names.find(h.name) == std::string::npos) {
                names += (names.empty() ? "" : ", ") + h.name;
            }
        }
        spans_.resize(static_cast<std::size_t>(index(kLastCoveredDay) + 1));
        empty_ = std::string(options.annotate.add.size(), ',');
    }

    // The added fields of a covered day, each after a comma. The view holds
    // until the next call.
    std::string_view Of(const year_month_day& date)
    {
        Span& span = spans_[static_cast<std::size_t>(index(date))];
        if (span.size == 0) {
            std::string cell;
            for (const AddedColumn column : options_.annotate.add) {
                cell += ',' + CsvField(text(date, column));
            }
            span = {static_cast<std::uint32_t>(made_.size()), static_cast<std::uint32_t>(cell.size())};
            made_ += cell;
        }
        return std::string_view(made_).substr(span.offset, span.size);
    }

    const std::string& Empty() const { return empty_; }

    // UTF-8 text as the input writes it.
    // A name with a character that code page 932 lacks (from an --also file
    // in UTF-8) is written with "?" for each byte beyond ASCII.
    std::string InInputEncoding(const std::string& utf8) const
    {
        if (utf8_) {
            return utf8;
        }
        if (std::optional<std::string> cp932 = Cp932FromUtf8(utf8)) {
            return std::move(*cp932);
        }
        std::string ascii;
        for (const char c : utf8) {
            ascii += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        }
        return ascii;
    }

    std::string Header() const
    {
        const bool ja = options_.language == Language::kJa;
        std::string header;
        for (const AddedColumn column : options_.annotate.add) {
            switch (column) {
            case AddedColumn::kHoliday: header += ja ? ",祝日" : ",holiday"; break;
            case AddedColumn::kWorkday: header += ja ? ",営業日" : ",workday"; break;
            case AddedColumn::kNextWorkday: header += ja ? ",翌営業日" : ",next-workday"; break;
            case AddedColumn::kPreviousWorkday: header += ja ? ",前営業日" : ",previous-workday"; break;
            case AddedColumn::kRolled: header += ja ? ",調整日" : ",rolled"; break;
            }
        }
        return InInputEncoding(header);
    }

private:
    static std::int64_t index(const year_month_day& date)
    {
        return (sys_days{date} - sys_days{kFirstCoveredDay}).count();
    }

    std::string text(const year_month_day& date, AddedColumn column) const
    {
        const auto day = [&](Roll roll) {
            const auto rolled = calendar_.Rolled(date, roll);
            return rolled ? IsoDate(*rolled) : std::string();
        };
        switch (column) {
        case AddedColumn::kHoliday: {
            const auto names = names_.find(index(date));
            return names == names_.end() ? std::string() : InInputEncoding(names->second);
        }
        case AddedColumn::kWorkday: return calendar_.Classify(date).workday ? "1" : "0";
        case AddedColumn::kNextWorkday: return day(Roll::kFollowing);
        case AddedColumn::kPreviousWorkday: return day(Roll::kPreceding);
        case AddedColumn::kRolled: return day(options_.workday.roll.value_or(Roll::kFollowing));
        }
        return "";
    }

    const Options& options_;
    const WorkdayCalendar& calendar_;
    bool utf8_;
    std::map<std::int64_t, std::string> names_;  // UTF-8, by day
    // Where a day's added fields lie in made_: rows of a big file fall on
    // days all over the covered years, so the day's lookup is one small
    // entry of a flat table (8 bytes a day, some 600 KB for the 73,000
    // days), and the fields themselves lie together, made at first use.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;  // 0: not made yet (made, it holds a comma at least)
    };
    std::vector<Span> spans_;
    std::string made_;
    std::string empty_;
};

// Output gathered in a buffer and written in large pieces to write (none:
// nothing is written, for the check of --strict).
class Out {
public:
    using Write = std::function<bool(std::string_view bytes)>;

    explicit Out(Write write) : write_(std::move(write)) { buffer_.reserve(2 * kChunk); }

    void Append(std::string_view bytes)
    {
        buffer_.append(bytes);
        if (buffer_.size() >= kChunk) {
            Flush();
        }
    }

    // False when any write so far failed.
    bool Flush()
    {
        if (write_ && !buffer_.empty() && !write_(buffer_)) {
            failed_ = true;
        }
        buffer_.clear();
        return !failed_;
    }

private:
    Write write_;
    std::string buffer_;
    bool failed_ = false;
};

// The bytes that end an unquoted stretch of a field: a comma, a quote (which
// opens a quoted field only at the field's start), a line end.
constexpr std::array<bool, 256> kStops = [] {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(',')] = stops[static_cast<unsigned char>('"')] = true;
    stops[static_cast<unsigned char>('\n')] = stops[static_cast<unsigned char>('\r')] = true;
    return stops;
}();

// One pass over the CSV: each record's bytes copied as they are, the added
// fields put before its line end. The bytes are read in large pieces and
// scanned a stretch at a time: only the date column's field (and, for the
// header, the first record's fields) is copied aside.
class Annotator {
public:
    enum class Ended { kDone, kStopped, kReadError };

    Annotator(const Options& options, Cells& cells, std::string name)
        : options_(options), cells_(cells), name_(std::move(name))
    {
        const auto& column = options.annotate.column;
        if (column && AllDigits(*column)) {
            std::size_t n = 0;  // 1 to 999999, as the option takes it
            std::from_chars(column->data(), column->data() + column->size(), n);
            column_ = n - 1;
            column_known_ = true;
        } else if (!column) {
            column_known_ = true;
        }
    }

    // kStopped when --strict met a row without a date, or the header lacks
    // the --column named (both reported).
    Ended Run(const ReadSome& read_some, Out& out)
    {
        std::string chunk(kChunk, '\0');
        bool first_chunk = true;
        for (;;) {
            const std::ptrdiff_t n = read_some(chunk.data(), kChunk);
            if (n < 0) {
                return Ended::kReadError;
            }
            if (n == 0) {
                break;
            }
            std::string_view bytes(chunk.data(), static_cast<std::size_t>(n));
            std::size_t start = 0;
            if (first_chunk && bytes.starts_with(kUtf8ByteOrderMark)) {
                out.Append(kUtf8ByteOrderMark);  // copied, but no part of the first field
                start = kUtf8ByteOrderMark.size();
            }
            first_chunk = false;
            if (!scan(bytes, start, out)) {
                return Ended::kStopped;
            }
        }
        if (held_cr_) {
            out.Append("\r");
            take(std::string_view("\r"));
        }
        if (record_bytes_ && !end_record(out, "")) {
            return Ended::kStopped;
        }
        return Ended::kDone;
    }

    std::int64_t BadRows() const { return bad_rows_; }

private:
    // Scans bytes from i; the bytes before i are written already.
    bool scan(std::string_view bytes, std::size_t i, Out& out)
    {
        std::size_t span = i;  // the first byte not yet written
        if (held_cr_) {
            held_cr_ = false;
            if (!bytes.empty() && bytes[0] == '\n') {
                ++line_;
                if (!end_record(out, "\r\n")) {
                    return false;
                }
                span = i = 1;
            } else {
                out.Append("\r");
                take(std::string_view("\r"));
            }
        }
        const char* const data = bytes.data();
        const std::size_t size = bytes.size();
        while (i < size) {
            if (at_record_start() && header_done_) {
                // Most records hold no quote and end within the piece: the
                // line end and the date's field are found by a few memchr
                // calls, no byte looked at twice.
                if (const std::size_t end = plain_record_end(bytes, i); end != 0) {
                    const bool crlf = end - i >= 2 && data[end - 2] == '\r';
                    const std::size_t content_end = end - 1 - (crlf ? 1 : 0);
                    take_plain_record(bytes.substr(i, content_end - i));
                    out.Append(bytes.substr(span, content_end - span));
                    ++line_;
                    if (!end_record(out, crlf ? "\r\n" : "\n")) {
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
                    const void* quote = std::memchr(data + i, '"', size - i);
                    const std::size_t end =
                        quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - data) : size;
                    const std::string_view inside(data + i, end - i);
                    line_ += std::count(inside.begin(), inside.end(), '\n');
                    take(inside);
                    quote_seen_ = quote != nullptr;
                    i = quote ? end + 1 : size;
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
                field_start_ = false;
                record_bytes_ = true;
                ++i;
            } else if (c == '\n' || (c == '\r' && i + 1 < size && data[i + 1] == '\n')) {
                const bool crlf = c == '\r';
                out.Append(bytes.substr(span, i - span));
                ++line_;
                if (!end_record(out, crlf ? "\r\n" : "\n")) {
                    return false;
                }
                i += crlf ? 2 : 1;
                span = i;
            } else if (c == '\r' && i + 1 == size) {
                out.Append(bytes.substr(span, i - span));
                held_cr_ = true;  // a line end if the next piece begins with LF
                return true;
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
        out.Append(bytes.substr(span));
        return true;
    }

    bool at_record_start() const
    {
        return field_ == 0 && field_start_ && !record_bytes_ && !in_quotes_ && !quote_seen_;
    }

    // One past the LF that ends the record at i, when that record has no
    // quote and ends within bytes; 0 otherwise.
    static std::size_t plain_record_end(std::string_view bytes, std::size_t i)
    {
        const void* lf = std::memchr(bytes.data() + i, '\n', bytes.size() - i);
        if (lf == nullptr) {
            return 0;
        }
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
        return std::memchr(bytes.data() + i, '"', end - i) == nullptr ? end : 0;
    }

    // Takes a whole record without quotes, its line end left out: its
    // date's field, and how many fields it has up to that one.
    void take_plain_record(std::string_view record)
    {
        record_bytes_ = !record.empty();
        std::size_t start = 0;
        while (field_ < column_) {
            const std::size_t comma = record.find(',', start);
            if (comma == std::string_view::npos) {
                return;  // a record without the date's column
            }
            ++field_;
            start = comma + 1;
        }
        const std::size_t comma = record.find(',', start);
        const std::size_t length = (comma == std::string_view::npos ? record.size() : comma) - start;
        field_text_.assign(record.substr(start, std::min(length, kMaxDateText + 1)));
    }

    // Takes bytes of the present field: kept when it is the date column's
    // (up to one byte more than a date can be) or one of the first record's.
    void take(std::string_view bytes)
    {
        record_bytes_ = true;
        field_start_ = false;
        if (!header_done_) {
            if (first_fields_.size() <= field_) {
                first_fields_.resize(field_ + 1);
            }
            std::string& kept = first_fields_[field_];
            kept.append(bytes.substr(0, kMaxHeaderField - std::min(kMaxHeaderField, kept.size())));
        }
        if (field_ == column_ && field_text_.size() <= kMaxDateText) {
            field_text_.append(bytes.substr(0, kMaxDateText + 1 - field_text_.size()));
        }
    }

    // Puts the added fields after the record's bytes, then its line end.
    bool end_record(Out& out, std::string_view line_end)
    {
        const std::int64_t line = record_line_;
        record_line_ = line_;  // line_ counts the line end just read
        if (!record_bytes_) {
            out.Append(line_end);  // an empty line stays empty
            return true;
        }
        if (!header_done_) {
            header_done_ = true;
            if (!column_known_) {
                const auto& name = *options_.annotate.column;
                const auto it = std::find(first_fields_.begin(), first_fields_.end(), cells_.InInputEncoding(name));
                if (it == first_fields_.end()) {
                    WriteErrorLine(Message(MessageId::kInputNoColumnNamed, {name_, std::to_string(line), name}));
                    return false;
                }
                column_ = static_cast<std::size_t>(it - first_fields_.begin());
                column_known_ = true;
                field_text_ = first_fields_[column_].substr(0, kMaxDateText + 1);
            }
            // A column named by its header name means a header.
            const bool named = options_.annotate.column && !AllDigits(*options_.annotate.column);
            const bool header = options_.annotate.header.value_or(named || !ReadDataDate(field_text_));
            first_fields_.clear();
            first_fields_.shrink_to_fit();
            if (header) {
                out.Append(cells_.Header());
                out.Append(line_end);
                reset_record();
                return true;
            }
        }
        const bool has_column = field_ >= column_;
        const std::optional<year_month_day> date = has_column ? ReadDataDate(field_text_) : std::nullopt;
        if (date) {
            out.Append(cells_.Of(*date));
        } else {
            out.Append(cells_.Empty());
            ++bad_rows_;
            const std::string what =
                has_column ? Message(MessageId::kInputNoDate,
                                     {name_, std::to_string(line), printable(field_text_),
                                      std::to_string(kFirstCoveredYear), std::to_string(kLastCoveredYear)})
                           : Message(MessageId::kInputNoColumn, {name_, std::to_string(line), std::to_string(column_ + 1)});
            if (options_.annotate.strict) {
                WriteErrorLine(what);
                return false;
            }
            if (bad_rows_ <= kRowsReported) {
                WriteErrorLine(what);
            }
        }
        out.Append(line_end);
        reset_record();
        return true;
    }

    static std::string printable(const std::string& text)
    {
        std::string shown = text.substr(0, kMaxDateText);
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
        }
        return text.size() > kMaxDateText ? shown + "..." : shown;
    }

    void reset_record()
    {
        field_ = 0;
        field_start_ = true;
        record_bytes_ = false;
        field_text_.clear();
    }

    const Options& options_;
    Cells& cells_;
    std::string name_;
    std::size_t column_ = 0;
    bool column_known_ = false;
    bool header_done_ = false;
    std::vector<std::string> first_fields_;  // of the first record, for --column NAME
    // The record being read.
    std::size_t field_ = 0;
    bool field_start_ = true, in_quotes_ = false, quote_seen_ = false, record_bytes_ = false, held_cr_ = false;
    std::string field_text_;  // of the date column, at most kMaxDateText + 1 bytes
    std::int64_t line_ = 1, record_line_ = 1;
    std::int64_t bad_rows_ = 0;
};

}  // namespace

std::optional<year_month_day> ReadDataDate(std::string_view text)
{
    // The number that the count digits at text[at] write; -1 when one is no
    // digit. count is at most 4, so it cannot overflow.
    const auto number_at = [&](std::size_t at, std::size_t count) {
        int n = 0;
        for (std::size_t k = at; k < at + count; ++k) {
            if (text[k] < '0' || text[k] > '9') {
                return -1;
            }
            n = n * 10 + (text[k] - '0');
        }
        return n;
    };
    int y = -1, m = -1, d = -1;
    if (text.size() == 8 && text[4] != '-' && text[4] != '/') {
        y = number_at(0, 4);
        m = number_at(4, 2);
        d = number_at(6, 2);
    } else if (text.size() >= 8 && text.size() <= 10 && (text[4] == '-' || text[4] == '/')) {
        const char separator = text[4];
        std::size_t second = 5;
        while (second < text.size() && text[second] != separator) {
            ++second;
        }
        const std::size_t month_digits = second - 5;
        const std::size_t day_digits = second < text.size() ? text.size() - second - 1 : 0;
        // ISO text is zero-padded; a slashed date may leave the padding out.
        const bool fits = separator == '-'
                              ? month_digits == 2 && day_digits == 2
                              : month_digits >= 1 && month_digits <= 2 && day_digits >= 1 && day_digits <= 2;
        if (fits) {
            y = number_at(0, 4);
            m = number_at(5, month_digits);
            d = number_at(second + 1, day_digits);
        }
    }
    if (y < 0 || m < 0 || d < 0) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                              std::chrono::day{static_cast<unsigned>(d)}};
    return IsCoveredDay(date) ? std::optional(date) : std::nullopt;
}

int RunAnnotate(const Options& options)
{
    const AnnotateOptions& a = options.annotate;
    const std::string name = a.input.empty() || a.input == "-" ? std::string("-") : a.input;
    Input in;
    if (!in.Open(a.input)) {
        return kExitError;
    }
    std::optional<CoveredDays> covered = ReadCoveredDays(options);
    if (!covered) {
        return kExitError;
    }
    const int messages = covered->messages;
    Cells cells(options, covered->calendar, std::move(covered->holidays), in.Utf8());
    Annotator::Ended ended = Annotator::Ended::kDone;
    const auto annotate = [&](Out& out) {
        Annotator annotator(options, cells, name);
        const bool read = in.ReadAgain([&](const ReadSome& read_some) {
            ended = annotator.Run(read_some, out);
            return ended != Annotator::Ended::kReadError;
        });
        return read ? annotator.BadRows() : std::int64_t{-1};
    };
    if (a.strict) {
        // Nothing is written unless every row has its date.
        Out none(nullptr);
        if (annotate(none) < 0 || ended == Annotator::Ended::kStopped) {
            return kExitError;
        }
    }
    std::unique_ptr<ReplacingFile> file;
    if (a.output) {
        file = std::make_unique<ReplacingFile>(*a.output);
        if (!file->Ok()) {
            Report(Message(MessageId::kCannotWriteFile, {*a.output}));
            return kExitError;
        }
    }
    Out out(file ? Out::Write([&](std::string_view bytes) { return file->Write(bytes); })
                 : Out::Write([](std::string_view bytes) {
                       WriteStandardOutput(bytes);
                       return true;  // a failure shows in Finish
                   }));
    const std::int64_t bad_rows = annotate(out);
    if (bad_rows < 0 || ended == Annotator::Ended::kStopped) {
        // Stopped: the header lacks the column named, so no row can be
        // annotated, and the header's bytes, still in the buffer, are not
        // written either.
        if (ended != Annotator::Ended::kStopped) {
            out.Flush();
        }
        return Finish(false, 1);  // the temporary of --output goes with file
    }
    if (bad_rows > kRowsReported) {
        WriteErrorLine(Message(MessageId::kInputMoreRowsWithoutDate, {name, std::to_string(bad_rows - kRowsReported)}));
    }
    if (file && (!out.Flush() || !file->Commit())) {
        Report(Message(MessageId::kCannotWriteFile, {*a.output}));
        return kExitError;
    }
    out.Flush();
    return Finish(bad_rows == 0, messages);
}

}  // namespace twnalo::cli
