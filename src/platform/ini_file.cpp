#include "platform/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/code_page.h"
#include "platform/exception.h"
#include "platform/places.h"

namespace twnalo {
namespace {

static_assert(sizeof(int) == 4, "settings values are signed 32-bit integers");

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_hex_digit(char c)
{
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The settings file is in code page 932: the second byte of a double-byte
// character may look like an ASCII letter or "]".
constexpr bool is_lead_byte(unsigned char b) { return IsCp932LeadByte(b); }

constexpr unsigned char fold_ascii(unsigned char b) { return (b >= 'A' && b <= 'Z') ? b + ('a' - 'A') : b; }

std::string_view trim(std::string_view s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && is_blank(s[begin])) {
        ++begin;
    }
    while (end > begin && is_blank(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

// Names match ignoring ASCII case; a double-byte character matches only
// byte for byte, its second byte included.
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        if (fold_ascii(x) != fold_ascii(static_cast<unsigned char>(b[i]))) {
            return false;
        }
        if (is_lead_byte(x) && i + 1 < a.size()) {
            ++i;
            if (a[i] != b[i]) {
                return false;
            }
        }
    }
    return true;
}

// Whether a name written into the file would be found again by reading it.
bool is_usable_name(std::string_view name, bool is_key)
{
    if (name.empty() || is_blank(name.front()) || is_blank(name.back()) ||
        name.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    return !is_key || (name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[');
}

// A section name whose last byte begins a double-byte character would take
// the "]" written after it for its second byte, and so never be found again.
bool ends_in_lead_byte(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(name[i])) && ++i == name.size()) {
            return true;
        }
    }
    return false;
}

struct IniLine {
    enum class Kind { other, section, key };
    Kind kind = Kind::other;
    std::string_view name;        // trimmed; a section's or a key's
    std::size_t value_begin = 0;  // a key's trimmed value, as offsets in the text
    std::size_t value_end = 0;
    std::size_t end = 0;  // just past the line's end
    bool has_line_end = false;
};

// Position of the section header's closing "]": the last one that is not
// the second byte of a double-byte character, or the end when there is none.
std::size_t closing_bracket(std::string_view header)
{
    std::size_t found = header.size();
    for (std::size_t i = 1; i < header.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(header[i]))) {
            ++i;
        } else if (header[i] == ']') {
            found = i;
        }
    }
    return found;
}

IniLine classify(std::string_view text, std::string_view content)
{
    IniLine line;
    content = trim(content);
    if (content.empty() || content.front() == ';') {
        return line;
    }
    if (content.front() == '[') {
        line.kind = IniLine::Kind::section;
        line.name = trim(content.substr(1, closing_bracket(content) - 1));
        return line;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
        return line;
    }
    const std::string_view value = trim(content.substr(equals + 1));
    line.kind = IniLine::Kind::key;
    line.name = trim(content.substr(0, equals));
    line.value_begin = static_cast<std::size_t>(value.data() - text.data());
    line.value_end = line.value_begin + value.size();
    return line;
}

std::vector<IniLine> scan_lines(std::string_view text)
{
    std::vector<IniLine> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        std::size_t next = stop + 1;
        if (stop == std::string_view::npos) {
            stop = text.size();
            next = stop;
        } else if (text[stop] == '\r' && next < text.size() && text[next] == '\n') {
            ++next;
        }
        IniLine line = classify(text, text.substr(pos, stop - pos));
        line.end = next;
        line.has_line_end = next > stop;
        lines.push_back(line);
        pos = next;
    }
    return lines;
}

struct KeyPlace {
    std::optional<std::size_t> section;  // index of the section's header line
    std::optional<std::size_t> key;      // index of the key's line
    std::size_t last = 0;                // the section's last key line, else its header
};

KeyPlace find_key(const std::vector<IniLine>& lines, std::string_view section, std::string_view key)
{
    KeyPlace place;
    for (std::size_t i = 0; i < lines.size() && !place.section; ++i) {
        if (lines[i].kind == IniLine::Kind::section && same_name(lines[i].name, section)) {
            place.section = i;
        }
    }
    if (!place.section) {
        return place;
    }
    place.last = *place.section;
    for (std::size_t i = *place.section + 1; i < lines.size() && lines[i].kind != IniLine::Kind::section; ++i) {
        if (lines[i].kind == IniLine::Kind::key) {
            if (same_name(lines[i].name, key)) {
                place.key = i;
                break;
            }
            place.last = i;
        }
    }
    return place;
}

std::string_view unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool ends_with_line_end(std::string_view text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// ---- The file layer ----

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now, to learn whether the last data reached the file.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A temporary beside the settings file; removed unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    // O_EXCL makes the name ours alone; a name left by a crashed run is skipped.
    int create(const std::string& dir, const std::string& base)
    {
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string path = dir + "/." + base.substr(0, 200) + ".tmp" + std::to_string(::getpid()) + '-' +
                               std::to_string(++counter);
            // 0666 lets the umask decide, as for any new file.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                path_ = std::move(path);
                return fd;
            }
            if (errno != EEXIST) {
                return -1;
            }
        }
        return -1;
    }
    const std::string& path() const { return path_; }
    void keep() { path_.clear(); }

private:
    std::string path_;
};

enum class ReadResult { ok, missing, failed };

ReadResult read_file(const std::string& path, std::string& text)
{
    // O_NONBLOCK so that a FIFO in the file's place cannot hang the program.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        return errno == ENOENT ? ReadResult::missing : ReadResult::failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return ReadResult::failed;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadResult::failed;
        }
        if (n == 0) {
            return ReadResult::ok;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool write_all(int fd, std::string_view text, IniWriteFunction write)
{
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || static_cast<std::size_t>(n) > text.size()) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

struct Target {
    std::string path;  // the file itself, symbolic links resolved
    bool exists = false;
};

// The file that a write replaces. A symbolic link is followed so that its
// target is replaced and the link stays; a link to nothing is refused rather
// than guessed at.
bool resolve_target(const std::string& path, Target& target)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            return false;
        }
        target.path = path;
        target.exists = false;
        return true;
    }
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        return false;
    }
    target.path = real.get();
    target.exists = true;
    return true;
}

// The folder that holds path, and the file's name in it.
struct PathParts {
    std::string folder;
    std::string name;
};

PathParts split_path(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Makes the folder and each missing folder above it. Mode 0700: a folder of
// one user's settings is no one else's business.
bool make_folders(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    if (errno != ENOENT) {
        return false;
    }
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !make_folders(folder.substr(0, slash))) {
        return false;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Replaces the file at target with text, through a synced temporary in the
// same folder renamed over it: a crash or a full disk leaves either the old
// file or the new one whole. old is the old file's status, null when there
// is no old file.
bool replace_file(const Target& target, const PathParts& parts, const struct stat* old, std::string_view text,
                  IniWriteFunction write)
{
    TemporaryFile temporary;
    FileDescriptor fd(temporary.create(parts.folder, parts.name));
    if (fd.get() < 0) {
        return false;
    }
    if (old != nullptr) {
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            // Only a privileged writer can give the file back to its owner;
            // anyone else makes it their own, as any editor would.
        }
        if (::fchmod(fd.get(), old->st_mode & 0777) != 0) {
            return false;
        }
    }
    if (!write_all(fd.get(), text, write) || ::fsync(fd.get()) != 0 || !fd.close()) {
        return false;
    }
    if (::rename(temporary.path().c_str(), target.path.c_str()) != 0) {
        return false;
    }
    temporary.keep();
    // The rename is durable only once the folder is synced. The new file is
    // in place by now, so a failure here is no failure of the write.
    FileDescriptor folder_fd(::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd.get() >= 0) {
        ::fsync(folder_fd.get());
    }
    return true;
}

// Rewrites the file at path, old_size bytes long, to hold text. Without a
// writable folder there is no room for a temporary, so the file itself is
// written: first the part of text past the old end, which is the only part
// that needs new room on the disk and is taken back when it fails, and only
// then the old bytes.
bool rewrite_in_place(const std::string& path, std::size_t old_size, std::string_view text, IniWriteFunction write)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != old_size) {
        return false;
    }
    if (text.size() > old_size) {
        if (::lseek(fd.get(), static_cast<off_t>(old_size), SEEK_SET) < 0) {
            return false;
        }
        if (!write_all(fd.get(), text.substr(old_size), write)) {
            if (::ftruncate(fd.get(), static_cast<off_t>(old_size)) != 0) {
                // Nothing more to be done: the old bytes are whole, only
                // part of the new end may be left after them.
            }
            return false;
        }
    }
    const std::size_t overwritten = std::min(old_size, text.size());
    if (::lseek(fd.get(), 0, SEEK_SET) < 0 || !write_all(fd.get(), text.substr(0, overwritten), write)) {
        return false;
    }
    if (text.size() < old_size && ::ftruncate(fd.get(), static_cast<off_t>(text.size())) != 0) {
        return false;
    }
    return ::fsync(fd.get()) == 0 && fd.close();
}

// Stores text, the new content of the file whose content was old_text, in
// the safest way its folder allows.
bool store_text(const Target& target, std::string_view old_text, std::string_view text, IniWriteFunction write,
                IniMissingFolder missing_folder)
{
    const PathParts parts = split_path(target.path);
    if (parts.name.empty()) {
        return false;
    }
    struct stat old {};
    if (target.exists && (!FileCanBeWritten(target.path) || ::stat(target.path.c_str(), &old) != 0)) {
        return false;
    }
    if (!target.exists && missing_folder == IniMissingFolder::create && !make_folders(parts.folder)) {
        return false;
    }
    if (FolderCanBeWritten(parts.folder)) {
        return replace_file(target, parts, target.exists ? &old : nullptr, text, write);
    }
    return target.exists && rewrite_in_place(target.path, old_text.size(), text, write);
}

bool write_integer(const std::string& path, const std::string& section, const std::string& key, int value,
                   IniWriteFunction write, IniMissingFolder missing_folder)
{
    Target target;
    if (!resolve_target(path, target)) {
        return false;
    }
    std::string old_text;
    if (target.exists && read_file(target.path, old_text) != ReadResult::ok) {
        return false;
    }
    const std::optional<std::string> new_text = WithIniInteger(old_text, section, key, value);
    if (!new_text) {
        return false;
    }
    if (target.exists && *new_text == old_text) {
        return true;
    }
    return store_text(target, old_text, *new_text, write, missing_folder);
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view value)
{
    std::string_view s = trim(value);
    int base = 10;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        s.remove_prefix(2);
        base = 16;
    } else if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        s.remove_prefix(1);
        base = 16;
    } else if (s.starts_with('+')) {
        s.remove_prefix(1);
    }
    // from_chars takes a minus sign in either base, so the first digit is
    // checked here: only a decimal number without "+" may carry a minus.
    const bool minus = base == 10 && s.starts_with('-') && !trim(value).starts_with('+');
    const std::string_view digits = minus ? s.substr(1) : s;
    if (digits.empty() || !(base == 10 ? is_digit(digits.front()) : is_hex_digit(digits.front()))) {
        return std::nullopt;
    }
    int result = 0;
    const char* const end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, result, base);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return result;
}

int ReadIniInteger(std::string_view text, std::string_view section, std::string_view key, int default_value)
{
    if (!is_usable_name(section, false) || !is_usable_name(key, true)) {
        return default_value;
    }
    const std::vector<IniLine> lines = scan_lines(text);
    const KeyPlace place = find_key(lines, section, key);
    if (!place.key) {
        return default_value;
    }
    const IniLine& line = lines[*place.key];
    const std::string_view value = text.substr(line.value_begin, line.value_end - line.value_begin);
    return ParseIniInteger(unquote(value)).value_or(default_value);
}

std::optional<std::string> WithIniInteger(std::string_view text, std::string_view section, std::string_view key,
                                          int value)
{
    if (!is_usable_name(section, false) || !is_usable_name(key, true) || ends_in_lead_byte(section)) {
        return std::nullopt;
    }
    char digits[16];
    const auto converted = std::to_chars(digits, digits + sizeof digits, value);
    const std::string_view number(digits, static_cast<std::size_t>(converted.ptr - digits));

    const std::vector<IniLine> lines = scan_lines(text);
    const KeyPlace place = find_key(lines, section, key);
    std::string result;
    if (place.key) {
        const IniLine& line = lines[*place.key];
        result.append(text.substr(0, line.value_begin));
        result.append(number);
        result.append(text.substr(line.value_end));
    } else if (place.section) {
        const IniLine& last = lines[place.last];
        result.append(text.substr(0, last.end));
        if (!last.has_line_end) {
            result.append("\r\n");
        }
        result.append(key).append("=").append(number).append("\r\n");
        result.append(text.substr(last.end));
    } else {
        result.append(text);
        if (!text.empty() && !ends_with_line_end(text)) {
            result.append("\r\n");
        }
        result.append("[").append(section).append("]\r\n");
        result.append(key).append("=").append(number).append("\r\n");
    }
    return result;
}

TIniFile::TIniFile(std::string path, IniWriteFunction write_function, IniMissingFolder missing_folder)
    : path_(std::move(path)), write_(write_function ? write_function : &::write), missing_folder_(missing_folder)
{
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int default_value) const
{
    std::string text;
    if (read_file(path_, text) != ReadResult::ok) {
        return default_value;
    }
    return ReadIniInteger(text, section, key, default_value);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) const
{
    if (!write_integer(path_, section, key, value, write_, missing_folder_)) {
        throw Exception(path_ + " に書き込めません");
    }
}

}  // namespace twnalo
