// Writes the table of code page 932 that code_page_posix.cpp decodes with,
// as the system's iconv converts each byte and each pair of bytes: converting
// a name through iconv costs more than listing its holiday, and loading
// iconv's module for code page 932 more than listing a year.
//
//   make_cp932_table OUTPUT
//
// The table holds, for each byte, the code point it stands for alone (or
// kNoCharacter, U+FFFF, which code page 932 has not), and for each lead byte (a byte that iconv reads as the start
// of a longer character) the code point of each pair it begins.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The one code point that bytes convert to as a whole; nullopt when they are
// not one whole character. incomplete tells a start of a character cut off.
std::optional<std::uint32_t> one_character(iconv_t cd, std::string bytes, bool* incomplete = nullptr)
{
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    unsigned char out[16];
    char* in = bytes.data();
    std::size_t in_left = bytes.size();
    char* dst = reinterpret_cast<char*>(out);
    std::size_t dst_left = sizeof out;
    const std::size_t rc = ::iconv(cd, &in, &in_left, &dst, &dst_left);
    if (incomplete != nullptr) {
        *incomplete = rc == static_cast<std::size_t>(-1) && errno == EINVAL;
    }
    if (rc == static_cast<std::size_t>(-1) || in_left != 0 || sizeof out - dst_left != 4) {
        return std::nullopt;
    }
    const std::uint32_t code_point = std::uint32_t{out[0]} | std::uint32_t{out[1]} << 8 |
                                     std::uint32_t{out[2]} << 16 | std::uint32_t{out[3]} << 24;
    // The table holds 16 bits a character, U+FFFF (no character) for none.
    if (code_point >= 0xFFFF) {
        std::cerr << "make_cp932_table: U+" << std::hex << code_point << " does not fit the table\n";
        std::exit(1);
    }
    return code_point;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_cp932_table OUTPUT\n";
        return 2;
    }
    const iconv_t cd = ::iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::cerr << "make_cp932_table: iconv cannot convert from CP932\n";
        return 1;
    }
    std::string text = "// Made by make_cp932_table from the system's iconv; not edited by hand.\n";
    std::vector<int> leads;
    text += "constexpr std::uint16_t kSingleByte[256] = {";
    for (int b = 0; b < 256; ++b) {
        bool incomplete = false;
        const std::optional<std::uint32_t> cp = one_character(cd, std::string(1, char(b)), &incomplete);
        if (incomplete) {
            leads.push_back(b);
        }
        text += (b % 8 == 0 ? "\n    " : " ") + (cp ? std::to_string(*cp) : std::string("kNoCharacter")) + ",";
    }
    text += "\n};\n";
    text += "constexpr std::uint8_t kLeadIndex[256] = {";  // 1 + the row of kPair; 0 for no lead byte
    std::vector<int> index(256, 0);
    for (std::size_t i = 0; i < leads.size(); ++i) {
        index[static_cast<std::size_t>(leads[i])] = static_cast<int>(i) + 1;
    }
    for (int b = 0; b < 256; ++b) {
        text += (b % 16 == 0 ? "\n    " : " ") + std::to_string(index[static_cast<std::size_t>(b)]) + ",";
    }
    text += "\n};\n";
    text += "constexpr std::uint16_t kPair[" + std::to_string(leads.size()) + "][256] = {\n";
    for (const int lead : leads) {
        text += "    {";
        for (int trail = 0; trail < 256; ++trail) {
            const std::optional<std::uint32_t> cp = one_character(cd, {char(lead), char(trail)});
            text += (trail % 8 == 0 ? "\n        " : " ") + (cp ? std::to_string(*cp) : std::string("kNoCharacter")) + ",";
        }
        text += "\n    },\n";
    }
    text += "};\n";
    ::iconv_close(cd);
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    return out.good() ? 0 : 1;
}
