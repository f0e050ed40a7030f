#include "platform/code_page.h"

#include <windows.h>

#include <cstring>

#include "platform/code_page_system.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

// The Windows code page of a character set name, or 0 for one this program
// does not know. The names are those the program and its tests use.
UINT code_page_of(const char* name)
{
    struct Name {
        const char* name;
        UINT code_page;
    };
    static constexpr Name kNames[] = {
        {"CP932", 932},      {"SHIFT_JIS", 932},       {"EUC-JP", 20932},
        {"ANSI_X3.4-1968", 20127}, {"US-ASCII", 20127},
    };
    for (const Name& n : kNames) {
        if (_stricmp(name, n.name) == 0) {
            return n.code_page;
        }
    }
    return 0;
}

// The character at the start of bytes, of length 1 or 2, in UTF-16 when the
// code page has one there; empty when it has none.
std::wstring character(UINT code_page, std::string_view bytes)
{
    wchar_t wide[2];
    const int n = ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                                        static_cast<int>(bytes.size()), wide, 2);
    return n > 0 ? std::wstring(wide, static_cast<std::size_t>(n)) : std::wstring();
}

// One character at a time, so that a byte that begins none is replaced on
// its own and the conversion goes on after it, as iconv does: left to
// itself, MultiByteToWideChar takes a lead byte and its trail byte together
// for one default character, and maps bytes of code page 932 that iconv
// rejects (0x80, 0xA0, 0xFD-0xFF) to characters of its own.
std::string convert(UINT code_page, std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    std::wstring run;  // the characters since the last replacement
    const auto flush = [&] {
        out += Utf8FromWide(run);
        run.clear();
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            run += static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        const bool lead = code_page == 932 ? IsCp932LeadByte(b) : ::IsDBCSLeadByteEx(code_page, b) != 0;
        const bool rejected = code_page == 932 && (b == 0x80 || b == 0xA0 || b >= 0xFD);
        std::wstring c;
        std::size_t length = 1;
        if (lead && i + 1 < bytes.size()) {
            length = 2;
            c = character(code_page, bytes.substr(i, 2));
        } else if (!lead && !rejected) {
            c = character(code_page, bytes.substr(i, 1));
        }
        if (c.empty()) {
            flush();
            out += kReplacementCharacter;
            ++i;  // the trail byte, if any, is read again
        } else {
            run += c;
            i += length;
        }
    }
    flush();
    return out;
}

}  // namespace

std::optional<std::string> SystemToUtf8(std::string_view bytes, const char* from_code)
{
    const UINT code_page = code_page_of(from_code);
    if (code_page == 0 || !::IsValidCodePage(code_page)) {
        return std::nullopt;
    }
    return convert(code_page, bytes);
}

std::optional<std::string> SystemCp932ToUtf8(std::string_view bytes)
{
    return convert(932, bytes);
}

bool SystemCp932PairIsCharacter(unsigned char lead, unsigned char trail)
{
    const char two[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    return IsCp932LeadByte(lead) && !character(932, std::string_view(two, 2)).empty();
}

std::optional<std::string> SystemCp932FromUtf8(std::string_view utf8)
{
    const std::wstring wide = WideFromUtf8(utf8);
    if (wide.empty()) {
        return std::string();
    }
    const int length = static_cast<int>(wide.size());
    BOOL defaulted = FALSE;
    const int size = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr,
                                           &defaulted);
    if (size <= 0 || defaulted) {
        return std::nullopt;
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), length, out.data(), size, nullptr, &defaulted);
    return out;
}

}  // namespace twnalo
