#include "cli/annotate.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calendar/iso_date.h"
#include "calendar/workdays.h"
#include "cli/csv_format.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "cli/workday_commands.h"
#include "platform/code_page.h"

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
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool digits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

unsigned number(std::string_view text)
{
    unsigned n = 0;
    for (const char c : text) {
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

// The input, seekable: a regular file as it is; standard input or a pipe
// copied to a temporary file as it is read. The encoding is decided on the
// whole of it: UTF-8 when valid throughout, else code page 932.
struct Input {
    File file;
    std::FILE* stream = nullptr;
    bool utf8 = true;
};

std::optional<Input> open_input(const std::string& path, std::string& error)
{
    Input in;
    if (path.empty() || path == "-") {
        in.stream = stdin;
    } else {
        in.file.reset(std::fopen(path.c_str(), "rb"));
        if (!in.file) {
            error = "cannot open " + path;
            return std::nullopt;
        }
        in.stream = in.file.get();
    }
    const bool seekable = std::fseek(in.stream, 0, SEEK_SET) == 0;
    File copy;
    if (!seekable) {
        copy.reset(std::tmpfile());
        if (!copy) {
            error = "cannot make a temporary copy of standard input";
            return std::nullopt;
        }
    }
    std::string chunk;
    std::string carry;  // up to three bytes of a sequence that the next piece ends
    chunk.resize(kChunk);
    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, kChunk, in.stream);
        if (n == 0) {
            break;
        }
        if (copy && std::fwrite(chunk.data(), 1, n, copy.get()) != n) {
            error = "cannot make a temporary copy of standard input";
            return std::nullopt;
        }
        if (in.utf8) {
            carry.append(chunk.data(), n);
            const std::size_t valid = ValidUtf8Prefix(carry);
            in.utf8 = carry.size() - valid < 4;
            carry.erase(0, valid);
        }
    }
    if (std::ferror(in.stream)) {
        error = "cannot read " + (path.empty() ? std::string("standard input") : path);
        return std::nullopt;
    }
    in.utf8 = in.utf8 && carry.empty();
    if (copy) {
        in.file = std::move(copy);
        in.stream = in.file.get();
    }
    std::rewind(in.stream);
    return in;
}

// The added fields of each covered day, made at first use.
class Cells {
public:
    Cells(const Options& options, const WorkdayCalendar& calendar, std::vector<ListedHoliday> holidays, bool utf8)
        : options_(options), calendar_(calendar), utf8_(utf8)
    {
        const auto days = static_cast<std::size_t>(index(kLastCoveredDay) + 1);
        names_.resize(days);
        for (ListedHoliday& h : holidays) {
            std::string& names = names_[static_cast<std::size_t>(index(h.date))];
            if (names.find(h.name) == std::string::npos) {
                names += (names.empty() ? "" : ", ") + h.name;
            }
        }
        cells_.resize(days);
        empty_ = std::string(options.annotate.add.size(), ',');
    }

    const std::string& Of(const year_month_day& date)
    {
        std::string& cell = cells_[static_cast<std::size_t>(index(date))];
        if (cell.empty()) {
            for (const AddedColumn column : options_.annotate.add) {
                cell += ',' + CsvField(text(date, column));
            }
        }
        return cell;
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
            const std::string& names = names_[static_cast<std::size_t>(index(date))];
            return InInputEncoding(names);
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
    std::vector<std::string> names_;  // UTF-8, by day
    std::vector<std::string> cells_;  // by day; empty until made
    std::string empty_;
};

// Output gathered in a buffer and written in large pieces.
class Out {
public:
    explicit Out(std::FILE* stream) : stream_(stream) { buffer_.reserve(2 * kChunk); }

    void Write(std::string_view bytes)
    {
        buffer_.append(bytes);
        if (buffer_.size() >= kChunk) {
            Flush();
        }
    }

    bool Flush()
    {
        if (stream_ && !buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size()) {
            failed_ = true;
        }
        buffer_.clear();
        return !failed_;
    }

    bool Failed() const { return failed_; }

private:
    std::FILE* stream_;  // null: nothing is written (the check of --strict)
    std::string buffer_;
    bool failed_ = false;
};

// One pass over the CSV: each record's bytes copied as they are, the added
// fields put before its line end.
class Annotator {
public:
    Annotator(const Options& options, Cells& cells, std::string name)
        : options_(options), cells_(cells), name_(std::move(name))
    {
        const auto& column = options.annotate.column;
        if (column && digits(*column)) {
            column_ = number(*column) - 1;
            column_known_ = true;
        } else if (!column) {
            column_known_ = true;
        }
    }

    // Returns false when --strict met a row without a date (reported), or
    // when the header lacks the --column named (reported).
    bool Run(std::FILE* in, Out& out)
    {
        std::string chunk(kChunk, '\0');
        bool first_chunk = true;
        for (;;) {
            const std::size_t n = std::fread(chunk.data(), 1, kChunk, in);
            if (n == 0) {
                break;
            }
            std::string_view bytes(chunk.data(), n);
            std::size_t start = 0;
            if (first_chunk && bytes.starts_with(kByteOrderMark)) {
                start = kByteOrderMark.size();  // copied, but no part of the first field
            }
            first_chunk = false;
            if (!scan(bytes, start, out)) {
                return false;
            }
        }
        if (held_cr_) {
            out.Write("\r");
            take_byte('\r');
        }
        if (record_bytes_) {
            if (!end_record(out, "")) {
                return false;
            }
        }
        return true;
    }

    std::int64_t BadRows() const { return bad_rows_; }

private:
    bool scan(std::string_view bytes, std::size_t i, Out& out)
    {
        std::size_t span = 0;  // the first byte not yet written
        if (held_cr_) {
            held_cr_ = false;
            if (!bytes.empty() && bytes[0] == '\n') {
                ++line_;
                if (!end_record(out, "\r\n")) {
                    return false;
                }
                span = 1;
                i = std::max<std::size_t>(i, 1);
            } else {
                out.Write("\r");
                take_byte('\r');
            }
        }
        for (; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (in_quotes_) {
                if (quote_seen_) {
                    quote_seen_ = false;
                    if (c == '"') {
                        take_byte('"');
                        continue;
                    }
                    in_quotes_ = false;  // the closing quote: c is read as outside quotes
                } else {
                    if (c == '"') {
                        quote_seen_ = true;
                    } else {
                        line_ += c == '\n';
                        take_byte(c);
                    }
                    continue;
                }
            }
            if (c == ',') {
                ++field_;
                field_start_ = true;
                record_bytes_ = true;
            } else if (c == '"' && field_start_) {
                in_quotes_ = true;
                field_start_ = false;
                record_bytes_ = true;
            } else if (c == '\n' || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
                const bool crlf = c == '\r';
                out.Write(bytes.substr(span, i - span));
                ++line_;
                if (!end_record(out, crlf ? "\r\n" : "\n")) {
                    return false;
                }
                i += crlf;
                span = i + 1;
            } else if (c == '\r' && i + 1 == bytes.size()) {
                out.Write(bytes.substr(span, i - span));
                held_cr_ = true;  // a line end if the next piece begins with LF
                return true;
            } else {
                field_start_ = false;
                take_byte(c);
            }
        }
        out.Write(bytes.substr(span));
        return true;
    }

    void take_byte(char c)
    {
        record_bytes_ = true;
        field_start_ = false;
        if (!header_done_ && first_fields_.size() <= field_) {
            first_fields_.resize(field_ + 1);
        }
        if (!header_done_ && first_fields_[field_].size() < kMaxHeaderField) {
            first_fields_[field_] += c;
        }
        if (field_ == column_ && field_text_.size() <= kMaxDateText) {
            field_text_ += c;
        }
    }

    // Puts the added fields after the record's bytes, then its line end.
    bool end_record(Out& out, std::string_view line_end)
    {
        const std::int64_t line = record_line_;
        record_line_ = line_;  // line_ counts the line end just read
        if (!record_bytes_) {
            out.Write(line_end);  // an empty line stays empty
            return true;
        }
        if (!header_done_) {
            header_done_ = true;
            if (!column_known_) {
                const auto& name = *options_.annotate.column;
                const auto it = std::find(first_fields_.begin(), first_fields_.end(), cells_.InInputEncoding(name));
                if (it == first_fields_.end()) {
                    report_stop(name_ + ":" + std::to_string(line) + ": the header has no column '" + name + "'");
                    return false;
                }
                column_ = static_cast<std::size_t>(it - first_fields_.begin());
                column_known_ = true;
                field_text_ = first_fields_[column_].substr(0, kMaxDateText + 1);
            }
            const bool header = options_.annotate.header.value_or(options_.annotate.column && !digits(*options_.annotate.column)
                                                                      ? true
                                                                      : !ReadDataDate(field_text_));
            first_fields_.clear();
            first_fields_.shrink_to_fit();
            if (header) {
                out.Write(cells_.Header());
                out.Write(line_end);
                reset_record();
                return true;
            }
        }
        const bool has_column = field_ >= column_;
        const std::optional<year_month_day> date = has_column ? ReadDataDate(field_text_) : std::nullopt;
        if (date) {
            out.Write(cells_.Of(*date));
        } else {
            out.Write(cells_.Empty());
            ++bad_rows_;
            const std::string what =
                name_ + ":" + std::to_string(line) + ": " +
                (has_column ? "no date from 1900 to 2099: '" + printable(field_text_) + "'"
                            : "no column " + std::to_string(column_ + 1));
            if (options_.annotate.strict) {
                report_stop(what);
                return false;
            }
            if (bad_rows_ <= kRowsReported) {
                std::fprintf(stderr, "%s\n", what.c_str());
            }
        }
        out.Write(line_end);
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

    static void report_stop(const std::string& what)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", what.c_str());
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
    unsigned y = 0, m = 0, d = 0;
    if (text.size() == 8 && digits(text)) {
        y = number(text.substr(0, 4));
        m = number(text.substr(4, 2));
        d = number(text.substr(6, 2));
    } else {
        const std::size_t first = text.find_first_of("-/");
        if (first != 4 || !digits(text.substr(0, 4))) {
            return std::nullopt;
        }
        const std::size_t second = text.find(text[first], first + 1);
        if (second == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view month = text.substr(first + 1, second - first - 1);
        const std::string_view day = text.substr(second + 1);
        const bool iso = text[first] == '-';
        // ISO text is zero-padded; a slashed date may leave the padding out.
        const bool fits = iso ? month.size() == 2 && day.size() == 2
                              : month.size() >= 1 && month.size() <= 2 && day.size() >= 1 && day.size() <= 2;
        if (!fits || !digits(month) || !digits(day)) {
            return std::nullopt;
        }
        y = number(text.substr(0, 4));
        m = number(month);
        d = number(day);
    }
    const year_month_day date{std::chrono::year{static_cast<int>(y)}, std::chrono::month{m}, std::chrono::day{d}};
    return IsCoveredDay(date) ? std::optional(date) : std::nullopt;
}

int RunAnnotate(const Options& options)
{
    const AnnotateOptions& a = options.annotate;
    const std::string name = a.input.empty() || a.input == "-" ? std::string("-") : a.input;
    std::string error;
    std::optional<Input> in = open_input(a.input, error);
    if (!in) {
        Report("nalo: " + error);
        return kExitError;
    }
    std::optional<CoveredDays> covered = ReadCoveredDays(options);
    if (!covered) {
        return kExitError;
    }
    const int messages = covered->messages;
    const WorkdayCalendar& calendar = covered->calendar;
    Cells cells(options, calendar, std::move(covered->holidays), in->utf8);
    if (a.strict) {
        // Nothing is written unless every row has its date.
        Out none(nullptr);
        if (!Annotator(options, cells, name).Run(in->stream, none)) {
            return kExitError;
        }
        std::rewind(in->stream);
    }
    File file;
    std::string part;
    if (a.output) {
        part = *a.output + ".part";
        file.reset(std::fopen(part.c_str(), "wbx"));
        if (!file) {
            Report("nalo: cannot write " + part);
            return kExitError;
        }
    }
    Out out(file ? file.get() : stdout);
    Annotator annotator(options, cells, name);
    const bool done = annotator.Run(in->stream, out);
    bool written = out.Flush() && done && !std::ferror(in->stream);
    if (file) {
        written = std::fclose(file.release()) == 0 && written;
        if (!written || std::rename(part.c_str(), a.output->c_str()) != 0) {
            std::remove(part.c_str());
            Report("nalo: cannot write " + *a.output);
            return kExitError;
        }
    }
    if (!done) {
        return kExitError;
    }
    if (annotator.BadRows() > kRowsReported) {
        std::fprintf(stderr, "%s: %lld more rows without a date\n", name.c_str(),
                     static_cast<long long>(annotator.BadRows() - kRowsReported));
    }
    return Finish(written && messages == 0 && annotator.BadRows() == 0);
}

}  // namespace twnalo::cli
