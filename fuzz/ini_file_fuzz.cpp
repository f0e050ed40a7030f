// The settings file's reader and writer: any starting text, then a sequence
// of integer writes (FuzzedDataProvider: the text and each name are
// backslash-ended strings from the front, the choices and values come from
// the back).
//
// After every write each value written so far reads back, under either
// letter case of its names, and the old text's lines are all still there:
// the write replaced one key line's value in place, inserted one key line,
// or appended its section and key. A write is refused exactly when a name
// could not be read back. Now and then the same writes go through TIniFile
// in a temporary folder, which must end with the same bytes.

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "platform/exception.h"
#include "settings/ini_file.h"
#include "settings/ini_text.h"
#include "words/words.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_lead_byte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Flips the case of every ASCII letter that is not the second byte of a
// double-byte character: the same name to the reader.
std::string other_case(std::string name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        if (is_lead_byte(c)) {
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

// One spelling for all the spellings of a name that match.
std::string folded(std::string name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        if (is_lead_byte(c)) {
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

// The names the header promises to take: not empty, no blank at either end,
// no line end; for a section no lead byte last; for a key no "=" and no ";"
// or "[" first.
bool writable_name(std::string_view name, bool is_key)
{
    if (name.empty() || is_blank(name.front()) || is_blank(name.back()) ||
        name.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    if (is_key) {
        return name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[';
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (is_lead_byte(name[i]) && ++i == name.size()) {
            return false;
        }
    }
    return true;
}

// The lines of a text without their ends; CR LF, LF or CR ends a line.
std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t stop = std::min(text.find_first_of("\r\n", pos), text.size());
        lines.push_back(text.substr(pos, stop - pos));
        pos = stop;
        if (pos < text.size()) {
            pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    return lines;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && is_blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && is_blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The old lines are all in the new text; at most the value of one key line
// of the name written changed, or one key line or a section with its key
// line came in.
void check_lines_kept(std::string_view before, std::string_view after, const std::string& section,
                      const std::string& key, int value)
{
    const std::vector<std::string_view> old_lines = lines_of(before);
    const std::vector<std::string_view> new_lines = lines_of(after);
    const std::string number = std::to_string(value);
    const std::string key_line = key + "=" + number;
    if (new_lines.size() == old_lines.size()) {
        for (std::size_t i = 0; i < old_lines.size(); ++i) {
            if (old_lines[i] == new_lines[i]) {
                continue;
            }
            const std::size_t equals = old_lines[i].find('=');
            FUZZ_CHECK(equals != std::string_view::npos);
            FUZZ_CHECK(folded(std::string(trimmed(old_lines[i].substr(0, equals)))) == folded(key));
            FUZZ_CHECK(new_lines[i].substr(0, equals + 1) == old_lines[i].substr(0, equals + 1));
            FUZZ_CHECK(trimmed(new_lines[i].substr(equals + 1)) == number);
            for (std::size_t j = i + 1; j < old_lines.size(); ++j) {
                FUZZ_CHECK(old_lines[j] == new_lines[j]);
            }
            return;
        }
    } else if (new_lines.size() == old_lines.size() + 1) {
        std::size_t i = 0;
        while (i < old_lines.size() && old_lines[i] == new_lines[i]) {
            ++i;
        }
        FUZZ_CHECK(new_lines[i] == key_line);
        for (; i < old_lines.size(); ++i) {
            FUZZ_CHECK(old_lines[i] == new_lines[i + 1]);
        }
    } else {
        FUZZ_CHECK(new_lines.size() == old_lines.size() + 2);
        for (std::size_t i = 0; i < old_lines.size(); ++i) {
            FUZZ_CHECK(old_lines[i] == new_lines[i]);
        }
        FUZZ_CHECK(new_lines[old_lines.size()] == "[" + section + "]");
        FUZZ_CHECK(new_lines[old_lines.size() + 1] == key_line);
    }
}

struct Write {
    std::string section;
    std::string key;
    int value = 0;
};

std::string name_from(FuzzedDataProvider& input)
{
    // Mostly the program's own names and their relatives, so that writes
    // meet each other and the names in the text.
    static const char* const kNames[] = {"Window", "Left", "Top",  "Width",         "Height",
                                         "WINDOW", "left", "Other", "\x83\x41\x83\x5D", "\x83\x61"};
    const auto choice = input.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames));
    if (choice < std::size(kNames)) {
        return kNames[choice];
    }
    return input.ConsumeRandomLengthString(24);
}

// A folder of its own for one input's file writes, removed with what is in
// it (libFuzzer ends without running atexit handlers). In memory where there
// is such a place: every write is synced.
class ScratchDir {
public:
    ScratchDir()
    {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "twnalo_ini_fuzz.XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void check_through_file(const std::string& start, const std::vector<Write>& writes, const std::string& end,
                        const std::map<std::pair<std::string, std::string>, Write>& written)
{
    const ScratchDir dir;
    const fs::path path = dir.path() / "TWNalo.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << start;
    const TIniFile file(path.string());
    for (const Write& w : writes) {
        const bool usable = writable_name(w.section, false) && writable_name(w.key, true);
        try {
            file.WriteInteger(w.section, w.key, w.value);
            FUZZ_CHECK(usable);
        } catch (const Exception& e) {
            FUZZ_CHECK(!usable);
            FUZZ_CHECK(e.Message() == path.string() + " に書き込めません。" + kSaveWriteFailedReason);
        }
    }
    FUZZ_CHECK(read_bytes(path) == end);
    for (const auto& [names, w] : written) {
        FUZZ_CHECK(file.ReadInteger(w.section, w.key, w.value == INT_MAX ? 0 : w.value + 1) == w.value);
    }
}

void check(FuzzedDataProvider& input)
{
    const bool through_file = input.ConsumeIntegralInRange<int>(0, 63) == 0;
    const std::string start = input.ConsumeRandomLengthString(8192);
    std::string text = start;
    std::vector<Write> writes;
    std::map<std::pair<std::string, std::string>, Write> written;  // by folded names
    while (input.remaining_bytes() > 0 && writes.size() < 16) {
        Write w;
        w.section = name_from(input);
        w.key = name_from(input);
        w.value = input.ConsumeIntegral<int>();
        writes.push_back(w);

        const std::optional<std::string> next = WithIniInteger(text, w.section, w.key, w.value);
        FUZZ_CHECK(next.has_value() == (writable_name(w.section, false) && writable_name(w.key, true)));
        if (!next) {
            continue;
        }
        check_lines_kept(text, *next, w.section, w.key, w.value);
        text = *next;
        written[{folded(w.section), folded(w.key)}] = w;
        for (const auto& [names, v] : written) {
            const int other = v.value == INT_MAX ? 0 : v.value + 1;
            FUZZ_CHECK(ReadIniInteger(text, v.section, v.key, other) == v.value);
            FUZZ_CHECK(ReadIniInteger(text, other_case(v.section), other_case(v.key), other) == v.value);
        }
    }
    if (through_file) {
        check_through_file(start, writes, text, written);
    }
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    twnalo::check(input);
    return 0;
}
