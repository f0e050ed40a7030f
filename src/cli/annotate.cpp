#include "cli/annotate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <variant>
#include <memory>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/iso_date.h"
#include "calendar/number_parse.h"
#include "calendar/workdays.h"
#include "formats/csv_format.h"
#include "cli/holiday_names.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "formats/row_format.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "cli/workday_commands.h"
#include "csv/csv_reader.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/scratch_file.h"

namespace twnalo::cli {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::size_t kChunk = std::size_t{1} << 20;
// Longer than any date form: a field beyond it is no date, and no more of
// it is kept.
constexpr std::size_t kMaxDateText = 16;
constexpr int kRowsReported = 10;

// Reads the bytes that read_some gives, each piece handed to on_piece, to
// their end or until on_piece returns false; false on a read error.
bool read_all(const ReadSome& read_some, const std::function<bool(std::string_view)>& on_piece)
{
    std::string buffer(kChunk, '\0');
    for (;;) {
        const std::ptrdiff_t n = read_some(buffer.data(), buffer.size());
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        if (!on_piece(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
            return true;
        }
    }
}

// What the input's bytes may be, watched as they are first read: UTF-8
// throughout, code page 932 throughout, or neither, and where each reading
// fails; UTF-16 by its first bytes.
class EncodingWatch {
public:
    void Add(std::string_view piece)
    {
        if (head_.size() < kUtf16HeadBytes) {
            head_.append(piece.substr(0, kUtf16HeadBytes - head_.size()));
        }
        utf8_.Add(piece);
        cp932_.Add(piece);
    }

    // True once no byte to come can make the input readable: read no more.
    bool Refused() const
    {
        return !utf8_.MayBeValid() && !cp932_.MayBeValid() && head_.size() >= kUtf16HeadBytes;
    }

    bool Utf8() const { return utf8_.Valid(); }

    // Why the input, ended here, is none that annotate writes into, and
    // the offset of the byte that shows it; nullopt for UTF-8 or code page
    // 932 throughout. A file of one encoding with a stray byte reads as
    // that encoding up to it, past where the other failed.
    std::optional<std::pair<MessageId, std::uint64_t>> Refusal() const
    {
        if (LooksLikeUtf16(head_)) {
            return std::pair(MessageId::kInputUtf16, std::uint64_t{0});
        }
        const std::optional<std::uint64_t> utf8 = utf8_.FailsAt(), cp932 = cp932_.FailsAt();
        if (!utf8 || !cp932) {
            return std::nullopt;
        }
        if (*utf8 > *cp932) {
            return std::pair(MessageId::kInputUtf8Breaks, *utf8);
        }
        if (*cp932 > *utf8) {
            return std::pair(MessageId::kInputCp932Breaks, *cp932);
        }
        return std::pair(MessageId::kInputNoEncoding, *utf8);
    }

private:
    Utf8Check utf8_;
    Cp932Check cp932_;
    std::string head_;  // the first kUtf16HeadBytes
};

// The CSV's bytes, which annotate reads more than once: once to decide their
// encoding, once to annotate (and once before that with --strict, to check
// that every row has its date). A regular file is read again from its path;
// standard input, a pipe or a device, which can be read once only, is
// copied to a scratch file as it is first read.
class Input {
public:
    // Reads the input once, to decide its encoding; false when it could
    // not be opened or read, or is in none that annotate takes (reported).
    bool Open(const std::string& path)
    {
        path_ = path;
        if (path.empty() || path == "-") {
            return copy(ReadStandardInput) && one_encoding();
        }
        bool ok = true;
        const FileRead read = ReadFileOrStreamBy(path, [&](const ReadSome& read_some, bool regular) {
            if (!regular) {
                ok = copy(read_some);
                return FileRead::kRead;
            }
            ok = read_all(read_some, [&](std::string_view piece) {
                watch_.Add(piece);
                return !watch_.Refused();
            });
            if (!ok) {
                Report(Message(MessageId::kInputCannotRead, {path}));
            }
            return FileRead::kRead;
        });
        if (read != FileRead::kRead) {
            Report(Message(read == FileRead::kMissing  ? MessageId::kInputMissing
                           : read == FileRead::kDenied ? MessageId::kInputDenied
                           : read == FileRead::kFolder ? MessageId::kInputFolder
                                                       : MessageId::kInputCannotOpen,
                           {path}));
            return false;
        }
        return ok && one_encoding();
    }

    // UTF-8 when the input is valid UTF-8 throughout, else code page 932.
    bool Utf8() const { return watch_.Utf8(); }

    // Reads the input from its start through read; false when it could not
    // be read again (reported). read returns false for a read error.
    bool ReadAgain(const std::function<bool(const ReadSome&)>& read)
    {
        bool read_ok = false;
        if (copy_) {
            read_ok = read(copy_->ReadFromStart());
        } else {
            const FileRead opened = ReadRegularFileBy(path_, [&](const ReadSome& read_some) {
                read_ok = read(read_some);
                return FileRead::kRead;
            });
            read_ok = read_ok && opened == FileRead::kRead;
        }
        if (!read_ok) {
            Report(Message(MessageId::kInputCannotRead, {Name()}));
        }
        return read_ok;
    }

    // The input as a message about it names it: its path, or standard input.
    std::string Name() const
    {
        return path_.empty() || path_ == "-" ? Message(MessageId::kStandardInput) : path_;
    }

private:
    // Copies what read_some gives to a scratch file, checking its encoding
    // on the way; false when that failed (reported).
    bool copy(const ReadSome& read_some)
    {
        copy_ = std::make_unique<ScratchFile>();
        if (!copy_->Ok()) {
            Report(Message(MessageId::kInputNoCopy, {Name(), copy_->Folder()}));
            return false;
        }
        const bool read = read_all(read_some, [&](std::string_view piece) {
            watch_.Add(piece);
            return copy_->Write(piece) && !watch_.Refused();
        });
        if (!copy_->Ok()) {
            Report(Message(copy_->DiskFull() ? MessageId::kInputCopyDiskFull : MessageId::kInputNoCopy,
                           {Name(), copy_->Folder()}));
            return false;
        }
        if (!read) {
            Report(Message(MessageId::kInputCannotRead, {Name()}));
        }
        return read;
    }

    // False when the input is in no one encoding (reported with the line
    // that shows it): annotated, it would get names of one encoding among
    // bytes of another, and its rows messages of lines it does not have.
    bool one_encoding()
    {
        const auto refusal = watch_.Refusal();
        if (!refusal) {
            return true;
        }
        std::int64_t line = 0;
        if (!line_at(refusal->second, line)) {
            return false;
        }
        const std::string name = path_.empty() ? "-" : path_;
        Report(Message(refusal->first, {name, std::to_string(line)}));
        return false;
    }

    // The line, from 1, of the byte at offset, as the CSV reader counts
    // lines outside quotes (LF, CR LF, a CR alone); read again, as only a
    // refused input needs it. False when the input could not be read again
    // (reported).
    bool line_at(std::uint64_t offset, std::int64_t& line)
    {
        line = 1;
        std::uint64_t at = 0;
        bool held_cr = false;
        const bool read = ReadAgain([&](const ReadSome& read_some) {
            return read_all(read_some, [&](std::string_view piece) {
                const auto before = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), offset - at));
                for (const char c : piece.substr(0, before)) {
                    if (held_cr && c != '\n') {
                        ++line;  // a CR alone ended a line
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    held_cr = c == '\r';
                }
                at += before;
                return at < offset;
            });
        });
        if (held_cr) {
            ++line;  // the byte at offset is no LF: it is no text
        }
        return read;
    }

    std::string path_;
    std::unique_ptr<ScratchFile> copy_;  // of a stream
    EncodingWatch watch_;
};

// The added fields of each covered day, made at first use.
class Cells {
public:
    // The added fields of a day, each after a comma, and the first added
    // column whose answer lies outside the covered days (its field empty).
    struct Fields {
        std::string_view text;  // holds until the next call of Of
        std::optional<AddedColumn> outside;
    };

    // Every name of holidays must be one that the output's encoding holds
    // (NameOutsideCp932 tells).
    Cells(const Options& options, const WorkdayCalendar& calendar, const std::vector<ListedHoliday>& holidays,
          bool utf8)
        : options_(options), calendar_(calendar), utf8_(utf8)
    {
        for (const ListedHoliday& h : holidays) {
            AddNameOnce(names_[index(h.date)], h.name);
        }
        spans_.resize(static_cast<std::size_t>(index(kLastCoveredDay) + 1));
        empty_ = std::string(options.annotate.add.size(), ',');
    }

    Fields Of(const year_month_day& date)
    {
        Span& span = spans_[static_cast<std::size_t>(index(date))];
        if (span.size == 0) {
            std::string cell;
            span.outside = kNone;
            for (std::size_t i = 0; i < options_.annotate.add.size(); ++i) {
                const std::optional<std::string> field = text(date, options_.annotate.add[i]);
                if (!field && span.outside == kNone) {
                    span.outside = static_cast<std::uint8_t>(i);
                }
                cell += ',' + CsvField(field.value_or(""));
            }
            span.offset = static_cast<std::uint32_t>(made_.size());
            span.size = static_cast<std::uint32_t>(cell.size());
            made_ += cell;
        }
        Fields fields{std::string_view(made_).substr(span.offset, span.size), std::nullopt};
        if (span.outside != kNone) {
            fields.outside = options_.annotate.add[span.outside];
        }
        return fields;
    }

    const std::string& Empty() const { return empty_; }

    // UTF-8 text as the input writes it: in code page 932 for an input that
    // is not UTF-8. A text that code page 932 cannot hold stays UTF-8: the
    // names are checked before (NameOutsideCp932), the rest is ASCII or the
    // program's own Japanese.
    std::string InInputEncoding(const std::string& utf8) const
    {
        if (utf8_) {
            return utf8;
        }
        std::optional<std::string> cp932 = Cp932FromUtf8(utf8);
        return cp932 ? std::move(*cp932) : utf8;
    }

    std::string Header() const
    {
        std::string header;
        for (const AddedColumn column : options_.annotate.add) {
            header += ',' + ColumnName(column, WordsLanguage(options_.language));
        }
        return InInputEncoding(header);
    }

    // The column's name in the header, in language.
    static std::string ColumnName(AddedColumn column, UiLanguage language)
    {
        switch (column) {
        case AddedColumn::kHoliday: return MessageText(MessageId::kColumnHoliday, language);
        case AddedColumn::kWorkday: return MessageText(MessageId::kColumnWorkday, language);
        case AddedColumn::kNextWorkday: return MessageText(MessageId::kColumnNextWorkday, language);
        case AddedColumn::kPreviousWorkday: return MessageText(MessageId::kColumnPreviousWorkday, language);
        case AddedColumn::kRolled: return MessageText(MessageId::kColumnRolled, language);
        }
        return "";
    }

private:
    static constexpr std::uint8_t kNone = 0xFF;

    static std::int64_t index(const year_month_day& date)
    {
        return (sys_days{date} - sys_days{kFirstCoveredDay}).count();
    }

    // The field of column on date; nullopt for a day that lies outside the
    // covered days.
    std::optional<std::string> text(const year_month_day& date, AddedColumn column) const
    {
        const auto day = [&](Roll roll) -> std::optional<std::string> {
            const auto rolled = calendar_.Rolled(date, roll);
            return rolled ? std::optional(IsoDate(*rolled)) : std::nullopt;
        };
        switch (column) {
        case AddedColumn::kHoliday: {
            const auto names = names_.find(index(date));
            return names == names_.end() ? std::string() : InInputEncoding(JoinedNames(names->second));
        }
        case AddedColumn::kWorkday: return calendar_.Classify(date).workday ? "1" : "0";
        case AddedColumn::kNextWorkday: return day(Roll::kFollowing);
        case AddedColumn::kPreviousWorkday: return day(Roll::kPreceding);
        case AddedColumn::kRolled: return day(options_.workday.roll.value_or(Roll::kFollowing));
        }
        return std::string();
    }

    const Options& options_;
    const WorkdayCalendar& calendar_;
    bool utf8_;
    std::map<std::int64_t, std::vector<std::string>> names_;  // UTF-8, by day
    // Where a day's added fields lie in made_: rows of a big file fall on
    // days all over the covered years, so the day's lookup is one small
    // entry of a flat table (12 bytes a day, some 900 KB for the 73,000
    // days), and the fields themselves lie together, made at first use.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;  // 0: not made yet (made, it holds a comma at least)
        std::uint8_t outside = kNone;  // the index in add of the first column outside the covered days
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

// True when a first row's field in the date column reads as a column's
// name: text without a digit (a date always has some).
bool LooksLikeAName(std::string_view field)
{
    return !field.empty() && std::none_of(field.begin(), field.end(), IsAsciiDigit);
}

// Each record of the CSV as the reader hands it on: its bytes copied as
// they are, the added fields of its date put before its line end; the first
// record, when it is the header, with the added columns' names instead.
class Annotator final : public CsvSink {
public:
    using Ended = AnnotateOutcome::Ended;

    Annotator(const Options& options, Cells& cells, std::string name, const AnnotateReport& report, Out& out)
        : options_(options), cells_(cells), name_(std::move(name)), report_(report), out_(out)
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
        reader_.SetColumn(column_);
    }

    // kStopped when the input cannot be annotated as a whole (the header
    // lacks the --column named or names it twice, a quote is never closed)
    // or --strict met a bad row: each reported.
    Ended Run(const ReadSome& read_some)
    {
        switch (reader_.Read(read_some, *this)) {
        case CsvReader::Ended::kDone:
            return Ended::kDone;
        case CsvReader::Ended::kReadError:
            return Ended::kReadError;
        case CsvReader::Ended::kUnterminatedQuote:
            report_(Message(MessageId::kInputUnterminatedQuote, {name_, std::to_string(reader_.QuoteLine())}));
            break;
        case CsvReader::Ended::kStopped:
            break;
        }
        return Ended::kStopped;
    }

    std::int64_t BadRows() const { return bad_rows_; }

    void Bytes(std::string_view bytes) override { out_.Append(bytes); }

    // Puts the added fields after the record's bytes, then its line end.
    bool RecordEnd(const CsvRecord& record, std::string_view line_end) override
    {
        if (record.empty) {
            out_.Append(line_end);  // an empty line stays empty
            return true;
        }
        // Its two words read one by one: the reader has just stored them one by
        // one, and a single wider load of both would wait for the stores to
        // reach the cache (no store forwards to a load it only partly covers).
        // Copied whole (field = record.field), a row runs 28 instructions
        // fewer and yet 10 M rows take 0.61 s instead of 0.53 s, 15 % more
        // (scripts/bench_annotate.sh, Release build, AMD EPYC).
        std::string_view field(record.field.data(), record.field.size());
        if (record.first_fields) {
            bool ok = true;
            if (take_header(record, field, line_end, ok) || !ok) {
                return ok;
            }
        }
        const bool has_column = record.last_field >= column_;
        const std::optional<year_month_day> date = has_column ? ReadDataDate(field) : std::nullopt;
        // The line's number as text only for a message: most rows have none.
        const auto line = [&record] { return std::to_string(record.line); };
        bool go_on = true;
        if (date) {
            const Cells::Fields fields = cells_.Of(*date);
            out_.Append(fields.text);
            if (fields.outside) {
                go_on = bad_row(Message(MessageId::kInputAnswerOutside,
                                        {name_, line(),
                                         Cells::ColumnName(*fields.outside, MessageLanguage()),
                                         IsoDate(*date), std::to_string(kFirstCoveredYear),
                                         std::to_string(kLastCoveredYear)}));
            }
        } else {
            out_.Append(cells_.Empty());
            go_on = bad_row(has_column ? no_date_message(field, line())
                                       : Message(MessageId::kInputNoColumn,
                                                 {name_, line(), std::to_string(column_ + 1)}));
        }
        if (!go_on) {
            return false;
        }
        out_.Append(line_end);
        return true;
    }

private:
    // Finds the column that --column names in the first record, and its
    // field there; false when the header has none of that name, or two
    // (reported).
    bool find_named_column(const CsvRecord& record, std::string_view& field)
    {
        const std::vector<std::string>& first_fields = *record.first_fields;
        const std::string& name = *options_.annotate.column;
        const std::string wanted = cells_.InInputEncoding(name);
        std::vector<std::size_t> found;
        for (std::size_t k = 0; k < first_fields.size(); ++k) {
            if (first_fields[k] == wanted) {
                found.push_back(k);
            }
        }
        if (found.empty()) {
            report_(Message(MessageId::kInputNoColumnNamed, {name_, std::to_string(record.line), name}));
            return false;
        }
        if (found.size() > 1) {
            report_(Message(MessageId::kUsageError,
                                   {Message(MessageId::kInputColumnTwice, {name_, name, std::to_string(found[0] + 1),
                                                                           std::to_string(found[1] + 1)})}));
            return false;
        }
        column_ = found.front();
        column_known_ = true;
        reader_.SetColumn(column_);
        field = std::string_view(first_fields[column_]).substr(0, kMaxDateText + 1);
        return true;
    }

    // Takes the first record: true when it is the header (then written
    // with the added columns' names); false in ok when the run must stop.
    bool take_header(const CsvRecord& record, std::string_view& field, std::string_view line_end, bool& ok)
    {
        ok = column_known_ || find_named_column(record, field);
        if (!ok) {
            return false;
        }
        // A column named by its header name means a header; without a word
        // from the user, a name where the date would stand means one too,
        // and the guess is said.
        const bool named = options_.annotate.column && !AllDigits(*options_.annotate.column);
        const bool header = options_.annotate.header.value_or(named || LooksLikeAName(field));
        if (header && !options_.annotate.header && !named) {
            report_(Message(MessageId::kInputHeaderTaken, {name_, std::to_string(record.line),
                                                           std::to_string(column_ + 1), printable(field)}));
        }
        if (header) {
            out_.Append(cells_.Header());
            out_.Append(line_end);
        }
        return header;
    }

    // Why field gives no date: a day that does not exist (2026-02-30) is
    // told from text that is none, or a day outside the covered years.
    std::string no_date_message(std::string_view field, const std::string& line) const
    {
        const std::optional<year_month_day> written = ReadDateText(field, kDataDateForms);
        if (written && !written->ok()) {
            return Message(MessageId::kInputNoSuchDay, {name_, line, printable(field)});
        }
        return Message(MessageId::kInputNoDate, {name_, line, printable(field), std::to_string(kFirstCoveredYear),
                                                 std::to_string(kLastCoveredYear)});
    }

    // Reports a row that gets no answer, or only part of one; false when
    // --strict stops the run there.
    bool bad_row(const std::string& what)
    {
        ++bad_rows_;
        if (options_.annotate.strict) {
            report_(what);
            return false;
        }
        if (bad_rows_ <= kRowsReported) {
            report_(what);
        }
        return true;
    }

    // The field as a message quotes it: cut after kMaxDateText bytes (the
    // message escapes what is no UTF-8 text, such as code page 932 bytes).
    static std::string printable(std::string_view text)
    {
        if (text.size() <= kMaxDateText) {
            return std::string(text);
        }
        std::size_t cut = kMaxDateText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;  // not inside a UTF-8 character
        }
        return std::string(text.substr(0, cut)) + "...";
    }

    const Options& options_;
    Cells& cells_;
    std::string name_;
    const AnnotateReport& report_;
    Out& out_;
    CsvReader reader_{kMaxDateText};
    std::size_t column_ = 0;
    bool column_known_ = false;
    std::int64_t bad_rows_ = 0;
};

}  // namespace

AnnotateOutcome AnnotateStream(const Options& options, const WorkdayCalendar& calendar,
                               const std::vector<ListedHoliday>& holidays, bool utf8, const std::string& name,
                               const ReadSome& read_some, const AnnotateWrite& write, const AnnotateReport& report)
{
    Cells cells(options, calendar, holidays, utf8);
    Out out(write);
    Annotator annotator(options, cells, name, report, out);
    AnnotateOutcome outcome;
    outcome.ended = annotator.Run(read_some);
    outcome.bad_rows = annotator.BadRows();
    // Stopped: what the buffer holds is not written (the header, say, that
    // lacks the column named).
    if (outcome.ended != AnnotateOutcome::Ended::kStopped && !out.Flush()) {
        outcome.ended = AnnotateOutcome::Ended::kWriteError;
    }
    return outcome;
}

namespace {

// The message for the first holiday of covered whose name code page 932
// cannot hold, naming its rule line; nullopt when every name fits.
std::optional<std::string> NameOutsideCp932(const CoveredRules& covered)
{
    std::set<std::string> names;
    for (const ListedHoliday& holiday : covered.days.holidays) {
        names.insert(holiday.name);
    }
    std::string lacking;
    for (const std::string& name : names) {
        if (!Cp932FromUtf8(name)) {
            lacking = name;
            break;
        }
    }
    if (lacking.empty()) {
        return std::nullopt;
    }
    // Its rule line: the first line that gives the name, in either language.
    for (const NamedRuleFile& source : covered.rules.Sources()) {
        for (const RuleFile::Definition& definition : source.file.Definitions()) {
            if (source.file.Utf8(definition.def.name) == lacking ||
                source.file.Utf8(definition.def.english_name()) == lacking) {
                return Message(MessageId::kNameOutsideCp932,
                               {source.shown, std::to_string(definition.line_number), ShownText(lacking)});
            }
        }
    }
    return Message(MessageId::kNameOutsideCp932, {"", "", ShownText(lacking)});  // every listed name has a line
}

}  // namespace

int RunAnnotate(const Options& options)
{
    const AnnotateOptions& a = options.annotate;
    const std::string name = a.input.empty() || a.input == "-" ? std::string("-") : a.input;
    Input in;
    if (!in.Open(a.input)) {
        return kExitError;
    }
    // Every error of the rule files is known before the first byte is
    // written: a run that ends in one writes nothing, and --output stays as
    // it was.
    std::optional<CoveredRules> covered = ReadCoveredDays(options);
    if (!covered) {
        return kExitError;
    }
    if (covered->messages > 0) {
        return Finish(false, covered->messages);
    }
    if (!in.Utf8()) {
        if (const std::optional<std::string> lacking = NameOutsideCp932(*covered)) {
            Report(*lacking);
            return kExitError;
        }
    }
    AnnotateOutcome outcome;
    // False when the pass failed (reported, but for a write error).
    const auto annotate = [&](const AnnotateWrite& write) {
        const bool read = in.ReadAgain([&](const ReadSome& read_some) {
            outcome = AnnotateStream(options, covered->days.calendar, covered->days.holidays, in.Utf8(), name, read_some, write,
                                     [](const std::string& text) { Report(text); });
            return outcome.ended != AnnotateOutcome::Ended::kReadError;
        });
        return read && outcome.ended == AnnotateOutcome::Ended::kDone;
    };
    if (a.strict && !annotate(nullptr)) {
        return kExitError;  // nothing is written unless every row has its date
    }
    // "-" is standard output, as for the input.
    const bool to_file = options.output && *options.output != "-";
    std::unique_ptr<ReplacingFile> file;
    if (to_file) {
        file = std::make_unique<ReplacingFile>(*options.output);
        if (!file->Ok()) {
            Report(CannotWriteMessage(*file, *options.output));
            return kExitError;
        }
    }
    const bool done = annotate(file ? AnnotateWrite([&](std::string_view bytes) { return file->Write(bytes); })
                                    : AnnotateWrite([](std::string_view bytes) {
                                          WriteStandardOutput(bytes);
                                          return true;  // a failure shows in Finish
                                      }));
    const std::int64_t bad_rows = outcome.bad_rows;
    if (done && bad_rows > kRowsReported) {
        Report(Message(MessageId::kInputMoreRowsWithoutDate, {name, std::to_string(bad_rows - kRowsReported)}));
    }
    if (file && (outcome.ended == AnnotateOutcome::Ended::kWriteError || (done && !file->Commit()))) {
        Report(CannotWriteMessage(*file, *options.output));
        return kExitError;
    }
    if (!done) {
        return Finish(false, 1);  // --output is left as it was, its temporary removed with file
    }
    return Finish(bad_rows == 0);
}

}  // namespace twnalo::cli
