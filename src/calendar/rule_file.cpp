#include "calendar/rule_file.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page.h"
#include "platform/file_read.h"

namespace twnalo {
namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

}  // namespace

struct RuleFile::Text {
    std::string bytes;  // as read, cut at a Ctrl-Z; the lines' CRs dropped in place
    TextEncoding encoding = TextEncoding::kUtf8;
    std::vector<std::optional<std::string>> names;  // by definition, once converted
    std::vector<std::optional<std::string>> english_names;
};

std::string TooLargeHolidayFileMessage()
{
    return "祝日定義ファイルが大きすぎます。読み込めるのは " + std::to_string(kMaxHolidayFileBytes >> 20) +
           " MiB (" + std::to_string(kMaxHolidayFileBytes) + " バイト) までです。";
}

bool IsDefinitionLine(std::string_view line)
{
    return !line.empty() && line.front() != '#';
}

RuleFile::RuleFile() : text_(std::make_shared<Text>()) {}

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

RuleFile::RuleFile(std::string bytes) : text_(std::make_shared<Text>())
{
    Text& t = *text_;
    t.bytes = std::move(bytes);
    const std::string_view before_ctrl_z = std::string_view(t.bytes).substr(0, t.bytes.find(kCtrlZ));
    const bool byte_order_mark =
        before_ctrl_z.starts_with(kByteOrderMark) && IsValidUtf8(before_ctrl_z.substr(kByteOrderMark.size()));
    if (!byte_order_mark && !IsValidUtf8(before_ctrl_z)) {
        t.encoding = TextEncoding::kCp932;
    }
    lines_ = CutIntoLines(t.bytes);
    if (byte_order_mark) {
        lines_.front().remove_prefix(kByteOrderMark.size());
    }

    definitions_.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (IsDefinitionLine(lines_[i])) {
            definitions_.push_back({static_cast<std::int64_t>(i) + 1, ParseHolidayDef(lines_[i])});
        }
    }
}

TextEncoding RuleFile::Encoding() const
{
    return text_->encoding;
}

std::string RuleFile::Utf8(std::string_view bytes) const
{
    const auto ascii = [](std::string_view text) {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                return false;
            }
        }
        return true;
    };
    // ASCII reads alike in both encodings, and English names are ASCII.
    if (text_->encoding == TextEncoding::kUtf8 || ascii(bytes)) {
        return std::string(bytes);
    }
    return Cp932ToUtf8(bytes);
}

const std::string& RuleFile::Name(std::size_t index) const
{
    return cached_utf8(text_->names, index, definitions_.at(index).def.name);
}

const std::string& RuleFile::EnglishName(std::size_t index) const
{
    return cached_utf8(text_->english_names, index, definitions_.at(index).def.english_name());
}

const std::string& RuleFile::cached_utf8(std::vector<std::optional<std::string>>& cache, std::size_t index,
                                         std::string_view bytes) const
{
    if (cache.size() != definitions_.size()) {
        cache.resize(definitions_.size());
    }
    std::optional<std::string>& text = cache.at(index);
    if (!text) {
        text = Utf8(bytes);
    }
    return *text;
}

void RuleFile::ConvertNames(std::span<const std::size_t> indices) const
{
    std::vector<std::optional<std::string>>& names = text_->names;
    if (names.size() != definitions_.size()) {
        names.resize(definitions_.size());
    }
    // The names joined by LF, which no name holds (it ends a line) and which
    // converts to itself: each name comes out as it would alone, even one
    // that ends in a cut-off character.
    if (std::all_of(indices.begin(), indices.end(), [&](std::size_t i) { return names.at(i).has_value(); })) {
        return;  // a later year of the same file: every name is known
    }
    std::string joined;
    std::vector<std::size_t> pending;
    for (const std::size_t i : indices) {
        if (!names.at(i)) {
            joined.append(definitions_[i].def.name).push_back('\n');
            pending.push_back(i);
            names[i].emplace();  // the same index twice is converted once
        }
    }
    const std::string converted = Utf8(joined);
    std::size_t start = 0;
    for (const std::size_t i : pending) {
        const std::size_t end = converted.find('\n', start);
        names[i] = converted.substr(start, end - start);
        start = end + 1;
    }
}

RuleFileRead ReadRuleFile(const std::string& path)
{
    std::string bytes;
    switch (ReadRegularFile(path, kMaxHolidayFileBytes, bytes)) {
    case FileRead::kCannotOpen:
        return {std::nullopt, kMissingHolidayFileMessage};
    case FileRead::kTooLarge:
        return {std::nullopt, TooLargeHolidayFileMessage()};
    case FileRead::kRead:
        break;
    }
    return {RuleFile(std::move(bytes)), {}};
}

}  // namespace twnalo
