#include "platform/output_encoding.h"

#include "platform/code_page.h"

namespace twnalo {

std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name)
{
    if (name == "utf-8") {
        return OutputEncoding::kUtf8;
    }
    if (name == "utf-8-bom") {
        return OutputEncoding::kUtf8WithBom;
    }
    if (name == "cp932") {
        return OutputEncoding::kCp932;
    }
    return std::nullopt;
}

OutputEncoding OutputEncodingForConsoleCodePage(unsigned console_code_page)
{
    return console_code_page == 932 ? OutputEncoding::kCp932 : OutputEncoding::kUtf8;
}

OutputEncoder::OutputEncoder(OutputEncoding encoding) : encoding_(encoding) {}

bool OutputEncoder::Add(std::string_view piece, std::string& out)
{
    if (failed_) {
        return false;
    }
    if (piece.empty()) {
        return true;
    }
    if (!started_) {
        started_ = true;
        if (encoding_ == OutputEncoding::kUtf8WithBom) {
            out += kUtf8ByteOrderMark;
        }
    }
    if (encoding_ != OutputEncoding::kCp932) {
        out += piece;
        return true;
    }
    const std::size_t end = piece.rfind('\n');
    if (end == std::string_view::npos) {
        waiting_ += piece;
        return true;
    }
    // The waiting line and the piece's whole lines in one conversion: a row
    // a call would open a converter a row.
    waiting_ += piece.substr(0, end + 1);
    const bool ok = convert(waiting_, out);
    waiting_.assign(piece.substr(end + 1));
    return ok;
}

bool OutputEncoder::End(std::string& out)
{
    if (failed_) {
        return false;
    }
    // For the UTF-8 encodings nothing ever waits, so this is an empty conversion that succeeds.
    const bool ok = convert(waiting_, out);
    waiting_.clear();
    return ok;
}

bool OutputEncoder::convert(std::string_view lines, std::string& out)
{
    if (lines.empty()) {
        return true;
    }
    if (std::optional<std::string> converted = Cp932FromUtf8(lines)) {
        out += *converted;
        return true;
    }
    // Rare: line by line, to write every line before the one that fails.
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        end = end == std::string_view::npos ? lines.size() : end + 1;
        const std::string_view line = lines.substr(start, end - start);
        std::optional<std::string> converted = Cp932FromUtf8(line);
        if (!converted) {
            failed_ = true;
            failed_line_.assign(line.substr(0, line.size() - (line.back() == '\n' ? 1 : 0)));
            return false;
        }
        out += *converted;
        start = end;
    }
    return true;  // a line failed above: '\n' is no part of a multi-byte character
}

}  // namespace twnalo
