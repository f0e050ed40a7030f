// The settings file as Windows' own private-profile functions read it: random
// texts read by TIniFile and by GetPrivateProfileStringW, and TIniFile's
// writes read back by the latter. They agree, but for the classes of text
// named in kKnownDifferences, where ours is kept for the reason given there.
//
// The system reads a copy of each text in UTF-16 (with its byte-order mark),
// decoded as code page 932: so it reads the names as a Japanese system does,
// whatever code page the test runs under.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "settings/ini_file.h"
#include "settings/ini_file_fixture.h"
#include "settings/ini_text.h"
#include "support/temp_dir.h"

namespace twnalo::ini_file_test {
namespace {

constexpr int kAbsent = -777;  // no generated value spells it

// Names in code page 932: ア's second byte is "A", 表's is "\", and the
// full-width letters differ in letter case alone.
const std::vector<std::string> kSections = {"Window", "window", "WINDOW", "Other", "\x83\x41", "\x95\x5C",
                                            "\x82\x60", "\x82\x81"};
const std::vector<std::string> kKeys = {"Left", "left", "TOP", "Width", "Height", "\x8D\x82\x82\xB3", "\x83\x41"};
// What is asked of each text: fewer names than the texts hold, as each
// question reads the system's file anew.
const std::vector<std::string> kQuerySections = {"Window", "WINDOW", "\x83\x41", "\x95\x5C", "\x82\x81"};
const std::vector<std::string> kQueryKeys = {"Left", "TOP", "Height", "\x8D\x82\x82\xB3"};
const std::vector<std::string> kValues = {"640",  " -12 ", "\"300\"", "'40'",        "0x1F", "$10", "X7",
                                          "abc",  "",      "\"12'",   "99999999999", "+5",   "1 2", "\"\""};
const std::vector<std::string> kBlanks = {"", " ", "\t", "  "};
const std::vector<std::string> kLineEnds = {"\r\n", "\n", "\r"};

// Text of a kind where the two readers are known to differ.
enum class Known { kNone, kUnterminatedHeader, kLineWithoutEquals };

struct KnownDifference {
    Known kind;
    const char* what;
    const char* why_ours_is_kept;
};

const KnownDifference kKnownDifferences[] = {
    {Known::kUnterminatedHeader, "a header without its \"]\" ([Window)",
     "the system's reader takes it for no header at all, so the keys below it stay in the section before; "
     "ours reads the name to the line's end, as the section the user meant, and a save edits the keys "
     "there instead of adding a second [Window] section below"},
    {Known::kLineWithoutEquals, "a line without \"=\" (Left)",
     "the system's reader takes it for a key with an empty value, which hides a later key of that name; "
     "ours skips it, so a stray word in the file does not cost the window its saved bounds"},
};

struct Text {
    std::string bytes;  // code page 932
    std::vector<Known> kinds;
};

class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t seed) : random_(seed) {}

    Text next()
    {
        Text text;
        const bool mixed_ends = pick(4) == 0;
        const std::string& end = kLineEnds[pick(kLineEnds.size())];
        const std::size_t lines = 1 + pick(12);
        for (std::size_t i = 0; i < lines; ++i) {
            text.bytes += line(text.kinds);
            text.bytes += mixed_ends ? kLineEnds[pick(kLineEnds.size())] : end;
        }
        if (pick(5) == 0) {
            text.bytes.resize(text.bytes.size() - 1);  // no end after the last line
        }
        return text;
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    const std::string& any(const std::vector<std::string>& of) { return of[pick(of.size())]; }

private:
    std::string line(std::vector<Known>& kinds)
    {
        switch (pick(12)) {
        case 0:
        case 1:
            return any(kBlanks) + "[" + any(kSections) + "]" + any(kBlanks);
        case 2:
            return "[" + any(kBlanks) + any(kSections) + any(kBlanks) + "]";
        case 3:
            return ";" + any(kKeys) + "=" + any(kValues);
        case 4:
            return any(kBlanks);
        case 5:
            // Rare, so that most texts hold none of the known differences.
            if (pick(4) == 0) {
                kinds.push_back(Known::kUnterminatedHeader);
                return "[" + any(kSections);
            }
            return "[" + any(kSections) + "] x=1";
        case 6:
            if (pick(4) == 0) {
                kinds.push_back(Known::kLineWithoutEquals);
                return any(kBlanks) + any(kKeys) + any(kBlanks);
            }
            return any(kKeys) + "==" + any(kValues);
        default:
            return any(kBlanks) + any(kKeys) + any(kBlanks) + "=" + any(kBlanks) + any(kValues) + any(kBlanks);
        }
    }

    std::mt19937 random_;
};

std::wstring wide_of_cp932(const std::string& bytes)
{
    if (bytes.empty()) {
        return {};
    }
    const int length = ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                             nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                          length);
    return wide;
}

// The settings text as the file the system reads: UTF-16 LE after its mark.
void write_for_system(const std::string& path, const std::string& bytes)
{
    const std::wstring wide = wide_of_cp932(bytes);
    std::string file = "\xFF\xFE";
    for (const wchar_t c : wide) {
        file += static_cast<char>(c & 0xFF);
        file += static_cast<char>((c >> 8) & 0xFF);
    }
    write_bytes(path, file);
}

// What the program makes of the system's answer: ParseIniInteger of the
// value GetPrivateProfileStringW gives, kAbsent where none is a number.
int system_reads(const std::string& path, const std::string& section, const std::string& key)
{
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(wide_of_cp932(section).c_str(), wide_of_cp932(key).c_str(), L"", value, 256,
                               WidePathFromUtf8(path).c_str());
    return ParseIniInteger(Utf8FromWide(value)).value_or(kAbsent);
}

std::string shown(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

bool holds_known(const Text& text) { return !text.kinds.empty(); }

class IniProfileTest : public ::testing::Test {
protected:
    std::string dir() const { return utf8_of(temp_.path()); }
    // A name of its own for every file: the system caches what it read by
    // name and time, and two texts may be written within the same tick.
    std::string next_path(const char* what) { return dir() + "/" + what + std::to_string(files_++) + ".ini"; }

    testing_support::TempDir temp_{"twnalo_profile"};
    int files_ = 0;
};

// Each known difference alone, as the two readers read it.
TEST_F(IniProfileTest, KnownDifferencesAsEachReaderReadsThem)
{
    struct Case {
        Known kind;
        std::string text;
        int ours;
        int system;
    };
    const Case cases[] = {
        {Known::kUnterminatedHeader, "[Other]\r\nLeft=1\r\n[Window\r\nLeft=2\r\n", 2, kAbsent},
        {Known::kLineWithoutEquals, "[Window]\r\nLeft\r\nLeft=2\r\n", 2, kAbsent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text));
        const std::string ours = next_path("ours");
        const std::string system = next_path("system");
        write_bytes(ours, c.text);
        write_for_system(system, c.text);
        EXPECT_EQ(TIniFile(ours).ReadInteger("Window", "Left", kAbsent), c.ours);
        EXPECT_EQ(system_reads(system, "Window", "Left"), c.system);
    }
    for (const KnownDifference& known : kKnownDifferences) {
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.kind == known.kind; }))
            << known.what << " has a case above";
    }
}

TEST_F(IniProfileTest, RandomTextsReadAsTheSystemReadsThem)
{
    TextGenerator generate(29);
    for (int i = 0; i < 300; ++i) {
        const Text text = generate.next();
        const std::string ours = next_path("ours");
        const std::string system = next_path("system");
        write_bytes(ours, text.bytes);
        write_for_system(system, text.bytes);
        const TIniFile file(ours);
        for (const std::string& section : kQuerySections) {
            for (const std::string& key : kQueryKeys) {
                const int expected = system_reads(system, section, key);
                if (holds_known(text) && file.ReadInteger(section, key, kAbsent) != expected) {
                    continue;
                }
                EXPECT_EQ(file.ReadInteger(section, key, kAbsent), expected)
                    << "case " << i << ": [" << shown(section) << "] " << shown(key) << " in " << shown(text.bytes);
            }
        }
    }
}

TEST_F(IniProfileTest, WritesReadBackByTheSystem)
{
    TextGenerator generate(2029);
    for (int i = 0; i < 300; ++i) {
        const Text text = generate.next();
        const std::string ours = next_path("ours");
        write_bytes(ours, text.bytes);
        const std::string& section = generate.any(kSections);
        const std::string& key = generate.any(kKeys);
        const int value = static_cast<int>(generate.pick(4000)) - 2000;
        TIniFile(ours).WriteInteger(section, key, value);
        const std::string system = next_path("system");
        write_for_system(system, read_bytes(ours));
        if (holds_known(text) && system_reads(system, section, key) != value) {
            continue;
        }
        EXPECT_EQ(system_reads(system, section, key), value)
            << "case " << i << ": [" << shown(section) << "] " << shown(key) << " written into "
            << shown(text.bytes) << " as " << shown(read_bytes(ours));
    }
}

}  // namespace
}  // namespace twnalo::ini_file_test
