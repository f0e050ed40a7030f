#include "calendar/rule_file.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page.h"
#include "platform/file_read.h"

namespace twnalo {
namespace {

constexpr char kCtrlZ = '\x1A';

// Drops the CR bytes of text[begin, end) in place; returns the new end.
std::size_t drop_cr(char* text, std::size_t begin, std::size_t end)
{
    char* out = static_cast<char*>(std::memchr(text + begin, '\r', end - begin));
    if (out == nullptr) {
        return end;
    }
    for (const char* in = out + 1; in != text + end; ++in) {
        if (*in != '\r') {
            *out++ = *in;
        }
    }
    return static_cast<std::size_t>(out - text);
}

// The shape of bytes, the file as read.
RuleFile::Shape shape_of(std::string_view bytes)
{
    RuleFile::Shape shape;
    shape.utf16 = LooksLikeUtf16(bytes);
    // A line end as the lines are read: LF, with any CRs before it dropped
    // (CR LF, CR CR LF). A run of CRs before anything but LF ends no line,
    // and where such runs are as many as the LFs, the CRs were meant as the
    // line ends. A run at the very end ends the last line either way.
    std::size_t lone_crs = 0;
    for (std::size_t i = bytes.find('\r'); i != std::string_view::npos; i = bytes.find('\r', i)) {
        while (i < bytes.size() && bytes[i] == '\r') {
            ++i;
        }
        if (i < bytes.size() && bytes[i] != '\n') {
            ++lone_crs;
        }
    }
    const auto lfs = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    shape.cr_only = lone_crs > 0 && lone_crs >= lfs;
    return shape;
}

}  // namespace

bool IsDefinitionLine(std::string_view line)
{
    return !line.empty() && line.front() != '#';
}

namespace {

constexpr std::string_view kCoversPrefix = "# covers: ";

std::optional<std::int32_t> four_digits(std::string_view text)
{
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), IsAsciiDigit)) {
        return std::nullopt;
    }
    return (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
}

}  // namespace

std::string CoversLine(CoveredSpan span)
{
    return std::string(kCoversPrefix) + std::to_string(span.first) + '-' + std::to_string(span.last);
}

std::optional<CoveredSpan> ReadCoversLine(std::string_view line)
{
    if (!line.starts_with(kCoversPrefix)) {
        return std::nullopt;
    }
    line.remove_prefix(kCoversPrefix.size());
    if (line.size() != 9 || line[4] != '-') {
        return std::nullopt;
    }
    const std::optional<std::int32_t> first = four_digits(line.substr(0, 4));
    const std::optional<std::int32_t> last = four_digits(line.substr(5));
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return CoveredSpan{*first, *last};
}

RuleFile::RuleFile() : text_(std::make_shared<const std::string>()) {}

std::vector<std::string_view> CutIntoLines(std::string& text)
{
    if (const void* ctrl_z = std::memchr(text.data(), kCtrlZ, text.size())) {
        text.resize(static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - text.data()));
    }
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 32 + 1);
    char* const bytes = text.data();
    const std::size_t size = text.size();
    for (std::size_t start = 0; start < size;) {
        const void* lf = std::memchr(bytes + start, '\n', size - start);
        const std::size_t end = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) : size;
        const std::size_t line_end = drop_cr(bytes, start, end);
        // A last line without LF counts when something is left of it.
        if (lf != nullptr || line_end > start) {
            lines.emplace_back(bytes + start, line_end - start);
        }
        start = end + 1;
    }
    return lines;
}

RuleFile::RuleFile(std::string bytes)
{
    const std::string_view before_ctrl_z = std::string_view(bytes).substr(0, bytes.find(kCtrlZ));
    const bool byte_order_mark =
        before_ctrl_z.starts_with(kUtf8ByteOrderMark) && IsValidUtf8(before_ctrl_z.substr(kUtf8ByteOrderMark.size()));
    cp932_ = !byte_order_mark && !IsValidUtf8(before_ctrl_z);
    shape_ = shape_of(before_ctrl_z);
    auto text = std::make_shared<std::string>(std::move(bytes));
    lines_ = CutIntoLines(*text);
    text_ = std::move(text);
    if (byte_order_mark) {
        lines_.front().remove_prefix(kUtf8ByteOrderMark.size());
    }

    definitions_.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (IsDefinitionLine(lines_[i])) {
            Definition& d = definitions_.emplace_back();
            d.line_number = static_cast<std::int64_t>(i) + 1;
            d.def = ParseHolidayDef(lines_[i]);
        } else if (!covers_) {
            covers_ = ReadCoversLine(lines_[i]);
        }
    }
}

std::string RuleFile::Utf8(std::string_view bytes) const
{
    // ASCII reads alike in both encodings, and English names are ASCII.
    if (!cp932_ || IsAscii(bytes)) {
        return std::string(bytes);
    }
    return Cp932ToUtf8(bytes);
}

RuleFileRead ReadRuleFile(const std::string& path)
{
    std::string bytes;
    const FileRead read = ReadRegularFile(path, kMaxHolidayFileBytes, bytes);
    if (read != FileRead::kRead) {
        return {std::nullopt, read, path};
    }
    return {RuleFile(std::move(bytes)), read, path};
}

}  // namespace twnalo
