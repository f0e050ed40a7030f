#include "calendar/rule_check.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "calendar/number_parse.h"
#include "platform/code_page.h"
#include "words/words.h"

namespace twnalo {
namespace {

using enum HolidayDefVerdict;
using enum HolidayDefCause;
using Kind = RuleFinding::Kind;

// What one line did over the range.
struct LineRecord {
    std::optional<HolidayDefDiagnosis> malformed;    // the first malformed verdict
    std::optional<HolidayDefDiagnosis> no_such_day;  // the first no-such-day verdict
    int no_such_day_years = 0;
};

// The date a line gives in a year.
struct GivenDate {
    std::uint16_t year = 0, month = 0, day = 0;

    unsigned key() const { return static_cast<unsigned>(month) << 5 | day; }  // within one year
};

// A later line that gives the date an earlier line gives.
struct Duplicate {
    GivenDate first;  // the first year's date
    int years = 0;
};

// A signed decimal number and nothing else.
bool plain_number(std::string_view text)
{
    return AllDigits(text.starts_with('-') ? text.substr(1) : text);
}

std::string low16_text(std::int64_t value)
{
    return std::to_string(static_cast<std::uint16_t>(value));  // modulo 2^16
}

// A day rule's letter and its number ("d5", "w2"). Appended to the letter
// rather than "d" + number: GCC 12 at -O3 takes the insert at the front of
// the temporary for an overlapping copy.
std::string letter_and_number(char letter, std::string_view number)
{
    std::string text(1, letter);
    text += number;
    return text;
}

// "w<n>d<k>" and nothing else.
bool plain_weekday_rule(std::string_view rule)
{
    if (!rule.starts_with('w')) {
        return false;
    }
    const std::size_t d = rule.find('d');
    return d != std::string_view::npos && AllDigits(rule.substr(1, d - 1)) && AllDigits(rule.substr(d + 1));
}

bool plain_day_rule(std::string_view rule)
{
    return rule == "eqx" || (rule.starts_with('d') && AllDigits(rule.substr(1))) || plain_weekday_rule(rule);
}

// The rule likely meant by rule, which is of no known form: the rule in
// lower case without white space, when that is one; else empty.
std::string meant_rule(std::string_view rule)
{
    std::string meant;
    for (const char c : rule) {
        if (c != ' ' && c != '\t') {
            meant += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return plain_day_rule(meant) ? meant : std::string();
}

// Any of the control characters that text output escapes.
bool has_control(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (ControlCharacterLength(utf8, i) > 0) {
            return true;
        }
    }
    return false;
}

// utf8 without its leading blanks: spaces, TABs and the ideographic space
// (U+3000) that a Japanese input method types.
std::string_view without_leading_blanks(std::string_view utf8)
{
    constexpr std::string_view kIdeographicSpace = "\u3000";
    while (!utf8.empty()) {
        if (utf8.front() == ' ' || utf8.front() == '\t') {
            utf8.remove_prefix(1);
        } else if (utf8.starts_with(kIdeographicSpace)) {
            utf8.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return utf8;
}

// A name that shows as nothing: blanks only, one at least.
bool blank(std::string_view utf8)
{
    return !utf8.empty() && without_leading_blanks(utf8).empty();
}

// The lenient readings of one definition, in field order; its years
// against those from first to last.
class LineReadings {
public:
    LineReadings(const RuleFile& file, const RuleFile::Definition& d, std::int32_t first, std::int32_t last,
                 std::vector<RuleFinding>& out)
        : line_(d.line_number), out_(out)
    {
        const HolidayDef& def = d.def;
        if (!def.well_formed) {
            return;  // malformed: said as such
        }
        name(def.name, file.Utf8(def.name));
        const std::optional<std::int32_t> month = ParseSigned32(def.month_field);
        if (month) {
            number(Field::kMonth, def.month_field, *month, true);
        }
        rule(def.rule_field, def.month_field, month);
        if (def.first_year) {
            number(Field::kFirstYear, def.first_year_field, *def.first_year, false);
        }
        if (def.last_year) {
            number(Field::kLastYear, def.last_year_field, *def.last_year, false);
        }
        years(def, first, last);
        english_name(def, file.Utf8(def.english_name()));
    }

private:
    using Field = RuleFinding::Field;

    RuleFinding& add(Kind kind, std::string_view field, Field which = Field::kNone, std::string read_as = {})
    {
        RuleFinding& f = out_.emplace_back();
        f.kind = kind;
        f.line_number = line_;
        f.field = field;
        f.which = which;
        f.read_as = std::move(read_as);
        return f;
    }

    // name as it stands in the file, and as utf8.
    void name(std::string_view name, const std::string& utf8)
    {
        // A line is a comment only when "#" is its first byte: a blank
        // before it makes a holiday of what was meant to be left out.
        if (without_leading_blanks(utf8).starts_with('#')) {
            add(Kind::kCommentAfterBlank, name);
        } else if (name.empty()) {
            add(Kind::kEmptyName, name);
        } else if (has_control(utf8)) {
            add(Kind::kControlInName, name);
        } else if (utf8.find(kUtf8ByteOrderMark) != std::string::npos) {
            // The mark of a file joined after another (cat a.csv b.csv): it
            // shows nowhere, yet the name is no longer the one written.
            add(Kind::kByteOrderMarkInName, name);
        } else if (blank(utf8)) {
            add(Kind::kBlankName, name);
        }
    }

    // A month (taken modulo 2^16 when wraps) or a year, read as value.
    void number(Field which, std::string_view field, std::int32_t value, bool wraps)
    {
        if (!ReadsDigits(field)) {
            add(Kind::kNotANumber, field, which, "0");
        } else if (!plain_number(field)) {
            add(Kind::kTrailingText, field, which, wraps ? low16_text(value) : std::to_string(value));
        } else if (wraps && (value < 0 || value > 0xFFFF)) {
            add(Kind::kNumberWraps, field, which, low16_text(value));
        } else if (!wraps && value < 0) {
            // Read as written, it holds (or ends) before any year a
            // calendar of Japan names: a stray sign.
            add(Kind::kNegativeYear, field, which, std::string(field.substr(1)));
        }
    }

    void rule(std::string_view field, std::string_view month_field, std::optional<std::int32_t> month)
    {
        const auto weekday_text = [](std::int64_t n, std::int32_t k) {
            return letter_and_number('w', std::to_string(n)) + letter_and_number('d', std::to_string(k));
        };
        if (field.starts_with('d')) {
            const std::optional<std::uint32_t> day = ParseUnsigned32(field.substr(1));
            if (!day) {
                return;  // malformed: said as such
            }
            if (!ReadsDigits(field.substr(1))) {
                add(Kind::kNotANumber, field, Field::kDayRule, "d0");
            } else if (!AllDigits(field.substr(1))) {
                add(Kind::kTrailingText, field, Field::kDayRule, letter_and_number('d', low16_text(*day)));
            } else if (*day > 0xFFFF) {
                add(Kind::kNumberWraps, field, Field::kDayRule, letter_and_number('d', low16_text(*day)));
            }
        } else if (field.starts_with('w')) {
            const WeekdayRule w = ScanWeekdayRule(field);
            if (!ReadsDigits(field.substr(1))) {
                add(Kind::kNotANumber, field, Field::kDayRule, weekday_text(w.n, w.k));
            } else if (!plain_weekday_rule(field)) {
                add(Kind::kTrailingText, field, Field::kDayRule, weekday_text(w.n, w.k));
            } else if (w.n > 0xFFFF) {
                // Seven days a week: n and n + 2^16 give the same day modulo 2^16.
                add(Kind::kNumberWraps, field, Field::kDayRule, weekday_text(w.n % 0x10000, w.k));
            } else if (w.n < 1 || w.n > 5 || w.k < 1 || w.k > 7) {
                add(Kind::kWeekdayOutOfRange, field, Field::kDayRule);
            }
        } else if (field.starts_with("eqx")) {
            if (field != "eqx") {
                add(Kind::kTrailingText, field, Field::kDayRule, "eqx");
            }
            // Evaluation takes the month's low 16 bits, as it does for any rule.
            const std::uint16_t taken = month ? static_cast<std::uint16_t>(*month) : 0;
            if (month && taken != 3 && taken != 9) {
                add(Kind::kEquinoxMonth, month_field);
            }
        } else {
            add(Kind::kUnknownDayRule, field, Field::kDayRule, meant_rule(field));
        }
    }

    // A line whose years never meet first to last gives no holiday there.
    void years(const HolidayDef& def, std::int32_t first, std::int32_t last)
    {
        if (first > last) {
            add(Kind::kOutsideRange, {});  // no year to hold in
            return;
        }
        if (!def.first_year || (!def.open_ended() && !def.last_year)) {
            return;  // malformed: said as such
        }
        const std::int32_t from = *def.first_year;
        const std::optional<std::int32_t> to = def.open_ended() ? std::nullopt : def.last_year;
        Kind kind = Kind::kOutsideRange;
        if (to && from > *to) {
            kind = Kind::kFirstAfterLast;
        } else if (from <= last && (!to || *to >= first)) {
            return;
        }
        RuleFinding& f = add(kind, {});
        f.first_year = from;
        f.last_year = to;
    }

    // The sixth field, read for --lang en, and what follows it, which
    // nothing reads.
    void english_name(const HolidayDef& def, const std::string& utf8)
    {
        const std::string_view english = def.english_name();
        if (blank(utf8)) {
            add(Kind::kBlankEnglishName, english);
        } else if (!IsAscii(english)) {
            add(Kind::kEnglishNotAscii, english);
        }
        const std::string_view further = def.further_fields;
        const std::size_t comma = further.find(',');
        // Commas alone, as a spreadsheet pads its rows, hold nothing.
        if (comma != std::string_view::npos &&
            further.find_first_not_of(',', comma) != std::string_view::npos) {
            add(Kind::kExtraFields, further.substr(comma + 1));
        }
    }

    std::int64_t line_;
    std::vector<RuleFinding>& out_;
};

// A file read as code page 932 whose lines are UTF-8 but for a few, or but
// for lines that code page 932 cannot read either: those are what made it
// code page 932 (a stray byte), and are said; else the UTF-8 lines among
// code page 932 ones are.
void encoding_readings(const RuleFile& file, std::vector<RuleFinding>& out)
{
    if (!file.Cp932()) {
        return;
    }
    std::vector<std::size_t> utf8_lines, other_lines;
    for (std::size_t i = 0; i < file.Lines().size(); ++i) {
        const std::string_view line = file.Lines()[i];
        if (!IsAscii(line)) {
            (IsValidUtf8(line) ? utf8_lines : other_lines).push_back(i);
        }
    }
    // A line that code page 932 cannot read either holds a stray byte.
    const auto no_cp932 = [&](std::size_t i) {
        return Cp932ToUtf8(file.Lines()[i]).find(kReplacementCharacter) != std::string::npos;
    };
    const bool utf8_file = !utf8_lines.empty() && (utf8_lines.size() > other_lines.size() ||
                                                   std::any_of(other_lines.begin(), other_lines.end(), no_cp932));
    for (const std::size_t i : utf8_file ? other_lines : utf8_lines) {
        const std::string_view line = file.Lines()[i];
        if (!utf8_file && !IsDefinitionLine(line)) {
            continue;  // a comment's text garbles nothing
        }
        RuleFinding& f = out.emplace_back();
        f.kind = utf8_file ? Kind::kNotUtf8 : Kind::kUtf8InCp932;
        f.line_number = static_cast<std::int64_t>(i) + 1;
        f.field = utf8_file ? line : ParseHolidayDef(line).name;
    }
}

// Whether the line of a finding may still be evaluated to the day: not
// when a number of it is read otherwise than written, which would only
// show wrapped values.
bool number_finding(const RuleFinding& f)
{
    return f.kind == Kind::kNotANumber || f.kind == Kind::kTrailingText || f.kind == Kind::kNumberWraps ||
           f.kind == Kind::kWeekdayOutOfRange;
}

class Checker {
public:
    explicit Checker(const RuleFile& file) : file_(file), records_(file.Lines().size()) {}

    void Year(std::int32_t year)
    {
        dates_.clear();
        for (const RuleFile::Definition& d : file_.Definitions()) {
            record(static_cast<std::size_t>(d.line_number - 1), EvaluateHolidayDef(d.def, year));
        }
        // Equal dates stand together, each run in line order; every later
        // line of a run repeats the run's first.
        std::stable_sort(dates_.begin(), dates_.end(),
                         [](const auto& a, const auto& b) { return a.first.key() < b.first.key(); });
        for (std::size_t start = 0, end = 0; start < dates_.size(); start = end) {
            for (end = start + 1; end < dates_.size() && dates_[end].first.key() == dates_[start].first.key(); ++end) {
                Duplicate& dup = duplicates_[{dates_[end].second, dates_[start].second}];
                if (dup.years++ == 0) {
                    dup.first = dates_[end].first;
                }
            }
        }
    }

    std::vector<RuleFinding> Findings() const
    {
        std::vector<RuleFinding> findings;
        auto dup = duplicates_.begin();
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const auto add = [&](RuleFinding f) {
                f.line_number = static_cast<std::int64_t>(i) + 1;
                findings.push_back(f);
            };
            const LineRecord& r = records_[i];
            if (r.malformed) {
                RuleFinding f;
                f.kind = Kind::kMalformed;
                f.cause = r.malformed->cause;
                f.field = r.malformed->field;
                add(f);
            }
            if (r.no_such_day) {
                const HolidayDefDiagnosis& d = *r.no_such_day;
                RuleFinding f;
                f.kind = Kind::kNoSuchDay;
                f.year = d.year;
                f.month = d.month;
                f.day = d.day;
                f.years = r.no_such_day_years;
                add(f);
            }
            for (; dup != duplicates_.end() && dup->first.first == i; ++dup) {
                const Duplicate& d = dup->second;
                RuleFinding f;
                f.kind = Kind::kDuplicate;
                f.year = d.first.year;
                f.month = d.first.month;
                f.day = d.first.day;
                f.years = d.years;
                f.earlier_line = static_cast<std::int64_t>(dup->first.second) + 1;
                add(f);
            }
        }
        return findings;
    }

private:
    void record(std::size_t i, const HolidayDefDiagnosis& d)
    {
        LineRecord& r = records_[i];
        switch (d.verdict) {
        case kHolds:
            dates_.push_back({GivenDate{d.year, d.month, d.day}, i});
            break;
        case kMalformed:
            if (!r.malformed) {
                r.malformed = d;
            }
            break;
        case kNoSuchDay:
            if (r.no_such_day_years++ == 0) {
                r.no_such_day = d;
            }
            break;
        case kNothing:
            break;
        }
    }

    const RuleFile& file_;
    std::vector<LineRecord> records_;  // by line, from line 1
    // This year's dates and the lines that give them.
    std::vector<std::pair<GivenDate, std::size_t>> dates_;
    // (later line, earlier line) -> when they meet; ordered by the later line.
    std::map<std::pair<std::size_t, std::size_t>, Duplicate> duplicates_;
};

}  // namespace

std::vector<RuleFinding> LenientReadings(const RuleFile& file, std::int32_t first_year, std::int32_t last_year)
{
    std::vector<RuleFinding> findings;
    const auto whole = [&](Kind kind) { findings.emplace_back().kind = kind; };
    if (file.BytesShape().utf16) {
        whole(Kind::kUtf16);  // every line of it is noise
        return findings;
    }
    if (file.BytesShape().cr_only) {
        whole(Kind::kCrOnlyLineEnds);
    }
    if (file.Definitions().empty()) {
        whole(Kind::kNoDefinitionLine);
    }
    std::vector<RuleFinding> lines;
    encoding_readings(file, lines);
    for (const RuleFile::Definition& d : file.Definitions()) {
        LineReadings(file, d, first_year, last_year, lines);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RuleFinding& a, const RuleFinding& b) { return a.line_number < b.line_number; });
    findings.insert(findings.end(), lines.begin(), lines.end());
    return findings;
}

bool MayChangeHolidays(const RuleFinding& finding)
{
    switch (finding.kind) {
    case Kind::kFirstAfterLast:
    case Kind::kUnknownDayRule:
    case Kind::kEquinoxMonth:
    case Kind::kOutsideRange:
    case Kind::kNotANumber:
    case Kind::kTrailingText:
    case Kind::kNumberWraps:
    case Kind::kNegativeYear:
    case Kind::kWeekdayOutOfRange:
    case Kind::kCommentAfterBlank:
    case Kind::kUtf16:
    case Kind::kCrOnlyLineEnds:
    case Kind::kNoDefinitionLine:
        return true;
    default:
        return false;
    }
}

std::vector<RuleFinding> CheckRuleFile(const RuleFile& file, std::int32_t first_year, std::int32_t last_year)
{
    std::vector<RuleFinding> lenient = LenientReadings(file, first_year, last_year);
    if (file.BytesShape().utf16) {
        return lenient;
    }
    Checker checker(file);
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        checker.Year(year);
    }
    // Each line's lenient readings, then what its evaluation met; a day that
    // does not exist of a number read otherwise than written is no news.
    std::vector<RuleFinding> findings;
    findings.reserve(lenient.size());
    std::size_t next = 0;
    std::int64_t misread_line = -1;
    const auto take_lenient_to = [&](std::int64_t line) {
        for (; next < lenient.size() && lenient[next].line_number <= line; ++next) {
            if (number_finding(lenient[next])) {
                misread_line = lenient[next].line_number;
            }
            findings.push_back(lenient[next]);
        }
    };
    for (RuleFinding& f : checker.Findings()) {
        take_lenient_to(f.line_number);
        if (f.kind == Kind::kNoSuchDay && f.line_number == misread_line) {
            continue;
        }
        findings.push_back(std::move(f));
    }
    take_lenient_to(std::numeric_limits<std::int64_t>::max());
    // The mark of a file joined after another (cat a.csv b.csv) keeps its
    // first line from being the comment it was: said as the cause.
    if (!file.Cp932()) {
        for (RuleFinding& f : findings) {
            // A malformed finding is a definition's, at a line of the file;
            // those of the whole file stand at line 0.
            const auto index = static_cast<std::size_t>(f.line_number - 1);
            if (f.kind != Kind::kMalformed || f.line_number < 1 || index >= file.Lines().size()) {
                continue;
            }
            const std::string_view line = file.Lines()[index];
            if (line.starts_with(kUtf8ByteOrderMark) && line.substr(kUtf8ByteOrderMark.size()).starts_with('#')) {
                f.kind = Kind::kMarkBeforeComment;
            }
        }
    }
    return findings;
}

}  // namespace twnalo
