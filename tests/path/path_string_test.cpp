/*
 * Runs basic_path_string through tables of paths under four sets of rules: Windows with code page
 * 932, with single bytes and with UTF-8, and POSIX. The rule types are named directly, so all four
 * are tested on every system; only the choice of path_string depends on the platform. Most tables
 * go through check_cases, which tries the name position, the extension and both replacements on
 * each path. A separate table covers the backward search for a character, and the last test covers
 * the preconditions.
 */
#include "path/path_string.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

namespace twnalo {
namespace {

// 表 in code page 932: a lead byte, then the byte of the backslash.
#define HYO "\x95\x5C"

constexpr std::size_t npos = std::string::npos;

using Cp932Path = basic_path_string<WindowsCp932PathRules>;
using SingleBytePath = basic_path_string<WindowsSingleBytePathRules>;
using PosixPath = basic_path_string<PosixPathRules>;
using WindowsPath = basic_path_string<WindowsUtf8PathRules>;

// The program's own paths are UTF-8 on every system; on Windows the code
// page 932 rules are for byte paths of that code page only.
#ifdef _WIN32
static_assert(std::is_same_v<path_string, WindowsPath>);
#else
// Checked by the compiler, so a wrong choice of rules for the platform stops the build before a
// test runs.
static_assert(std::is_same_v<path_string, PosixPath>);
#endif

struct PathCase {
    const char* what;
    const char* path;
    // A byte offset, not a count of characters. It equals the path's length when nothing follows
    // the last separator, as for "C:\\dir\\" with 7.
    std::size_t file_name_pos;
    // A full stop that begins the name doesn't count, one that ends it does: false for ".profile",
    // true for "name.".
    bool has_extension;
    const char* with_ini;  // after replace_extension("ini")
    const char* with_csv;  // after replace_file_name("Nalo_ja.csv")
};

template <class Path>
void check_cases(std::span<const PathCase> cases)
{
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Path path(c.path);
        EXPECT_EQ(path.file_name_pos(), c.file_name_pos);
        EXPECT_EQ(path.has_extension(), c.has_extension);

        // Each replacement works on its own copy, so the second starts from the original path and
        // not from the first one's result.
        Path with_ini = path;
        // Comparing addresses shows that the call returns the object itself and not a copy, so
        // that calls can be chained.
        EXPECT_EQ(&with_ini.replace_extension("ini"), &with_ini);
        EXPECT_EQ(static_cast<const std::string&>(with_ini), c.with_ini);

        Path with_csv = path;
        EXPECT_EQ(&with_csv.replace_file_name("Nalo_ja.csv"), &with_csv);
        EXPECT_EQ(static_cast<const std::string&>(with_csv), c.with_csv);
    }
}

TEST(PathString, WindowsRulesWithCodePage932)
{
    // In "C:\\Tools\\TWNalo.exe" the last backslash is byte 8, so the name starts at 9. In
    // "C:/dir/file.txt" the colon at byte 1 is the last separator, so replace_file_name drops
    // everything after "C:", while the extension is still found at the last full stop.
    const PathCase cases[] = {
        {"executable", "C:\\Tools\\TWNalo.exe", 9, true, "C:\\Tools\\TWNalo.ini", "C:\\Tools\\Nalo_ja.csv"},
        {"name with extension", "C:\\dir\\name.ext", 7, true, "C:\\dir\\name.ini", "C:\\dir\\Nalo_ja.csv"},
        {"full stop in a directory", "C:\\a.b\\file", 7, false, "C:\\a.b\\file.ini", "C:\\a.b\\Nalo_ja.csv"},
        {"two extensions", "a.tar.gz", 0, true, "a.tar.ini", "Nalo_ja.csv"},
        {"bare name", "name", 0, false, "name.ini", "Nalo_ja.csv"},
        {"leading full stop", ".profile", 0, false, ".profile.ini", "Nalo_ja.csv"},
        {"leading full stop in a directory", "C:\\dir\\.profile", 7, false, "C:\\dir\\.profile.ini",
         "C:\\dir\\Nalo_ja.csv"},
        {"trailing full stop", "name.", 0, true, "name.ini", "Nalo_ja.csv"},
        {"trailing backslash", "C:\\dir\\", 7, false, "C:\\dir\\.ini", "C:\\dir\\Nalo_ja.csv"},
        {"drive-relative name", "C:name.txt", 2, true, "C:name.ini", "C:Nalo_ja.csv"},
        {"drive only", "C:", 2, false, "C:.ini", "C:Nalo_ja.csv"},
        {"slash is no separator", "C:/dir/file.txt", 2, true, "C:/dir/file.ini", "C:Nalo_ja.csv"},
        {"empty path", "", 0, false, ".ini", "Nalo_ja.csv"},
        {"double-byte name with extension", "C:\\dir\\" HYO ".exe", 7, true, "C:\\dir\\" HYO ".ini",
         "C:\\dir\\Nalo_ja.csv"},
        {"double-byte name", "C:\\dir\\" HYO, 7, false, "C:\\dir\\" HYO ".ini", "C:\\dir\\Nalo_ja.csv"},
    };
    check_cases<Cp932Path>(cases);
}

TEST(PathString, WindowsRulesWithoutLeadBytesTakeTrailByteForSeparator)
{
    // The same bytes as in the table before, read without lead bytes: the 0x5C at byte 8 now
    // counts as a separator and the name starts at 9. What is left is ".exe", whose full stop
    // begins the name, so it has no extension and ".ini" is added behind it.
    const PathCase cases[] = {
        {"double-byte name with extension", "C:\\dir\\" HYO ".exe", 9, false, "C:\\dir\\" HYO ".exe.ini",
         "C:\\dir\\" HYO "Nalo_ja.csv"},
        {"double-byte name", "C:\\dir\\" HYO, 9, false, "C:\\dir\\" HYO ".ini", "C:\\dir\\" HYO "Nalo_ja.csv"},
    };
    check_cases<SingleBytePath>(cases);
}

TEST(PathString, RfindMbcharStepsOverDoubleByteCharacters)
{
    // The two numbers differ just where the wanted byte is the second half of a pair. In
    // "\x81\x95\\" the first two bytes form a pair, which leaves the backslash at 2 on its own, so
    // both searches find it.
    const struct {
        const char* what;
        const char* path;
        char c;
        std::size_t cp932;
        std::size_t single_byte;
    } cases[] = {
        {"character not held", "C:\\Tools\\TWNalo.exe", '/', npos, npos},
        {"empty path, backslash", "", '\\', npos, npos},
        {"empty path, colon", "", ':', npos, npos},
        {"last of several", "a:b:c", ':', 3, 3},
        {"trail byte 0x5C", "C:\\dir\\" HYO ".exe", '\\', 6, 8},
        {"trail byte 0x5C only", "x" HYO, '\\', npos, 2},
        {"lead byte pairs with any next byte", "\x81:", ':', npos, 1},
        // Read backwards, 0x95 looks like the lead byte of the 0x5C after it.
        {"pairing counts from the start", "\x81\x95\\", '\\', 2, 2},
        // Long enough to live on the heap, where the sanitizer sees a read past the end.
        {"lead byte last ends the search", "C:\\Program Files\\TWNalo\\\x95", '\\', 23, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Cp932Path(c.path).rfind_mbchar(c.c), c.cp932);
        EXPECT_EQ(SingleBytePath(c.path).rfind_mbchar(c.c), c.single_byte);
    }
}

TEST(PathString, LinuxRules)
{
    // Positions count UTF-8 bytes: "/srv/" is 5 and 祝 is 3, so the slash is byte 8 and the name
    // starts at 9. With code page 932 rules, 0x9D would take that slash as its trail byte and the
    // directory would be lost.
    const PathCase cases[] = {
        {"executable", "/opt/twnalo/TWNalo", 12, false, "/opt/twnalo/TWNalo.ini", "/opt/twnalo/Nalo_ja.csv"},
        {"full stop in a directory", "/opt/twnalo-1.0/TWNalo", 16, false, "/opt/twnalo-1.0/TWNalo.ini",
         "/opt/twnalo-1.0/Nalo_ja.csv"},
        {"name with extension", "/opt/twnalo/TWNalo.bin", 12, true, "/opt/twnalo/TWNalo.ini",
         "/opt/twnalo/Nalo_ja.csv"},
        {"hidden file", "/home/user/.twnalo", 11, false, "/home/user/.twnalo.ini", "/home/user/Nalo_ja.csv"},
        // 祝 ends in byte 0x9D, a code page 932 lead byte, right before the slash.
        {"UTF-8 names", "/srv/祝/休日.exe", 9, true, "/srv/祝/休日.ini", "/srv/祝/Nalo_ja.csv"},
        {"backslash and colon are plain bytes", "/mnt/c:\\name.exe", 5, true, "/mnt/c:\\name.ini",
         "/mnt/Nalo_ja.csv"},
        {"colon is a plain byte", "c:name", 0, false, "c:name.ini", "Nalo_ja.csv"},
        {"file in the root", "/TWNalo", 1, false, "/TWNalo.ini", "/Nalo_ja.csv"},
        {"empty path", "", 0, false, ".ini", "Nalo_ja.csv"},
        {"bare name", "TWNalo", 0, false, "TWNalo.ini", "Nalo_ja.csv"},
        {"trailing slash", "/opt/twnalo/", 12, false, "/opt/twnalo/.ini", "/opt/twnalo/Nalo_ja.csv"},
    };
    check_cases<PosixPath>(cases);
}

TEST(PathString, WindowsRulesWithUtf8)
{
    // Both slashes and the drive's colon separate here, and the last of them in the path decides.
    // In "C:\\Tools/bin\\x/nalo" the last backslash is byte 12 and the last slash byte 14, so the
    // name starts at 15. "C:\\Zoë😀\\" takes 12 bytes, since ë has two and the emoji four.
    const PathCase cases[] = {
        {"executable", "C:\\Tools\\nalo.exe", 9, true, "C:\\Tools\\nalo.ini", "C:\\Tools\\Nalo_ja.csv"},
        // Their code page 932 bytes end in 0x5C; in UTF-8 no byte does.
        {"desktop folder", "C:\\Users\\ユーザー\\デスクトップ\\nalo.exe", 41, true,
         "C:\\Users\\ユーザー\\デスクトップ\\nalo.ini", "C:\\Users\\ユーザー\\デスクトップ\\Nalo_ja.csv"},
        {"folders 表 and ソ能", "D:\\表\\ソ能\\nalo.exe", 14, true, "D:\\表\\ソ能\\nalo.ini",
         "D:\\表\\ソ能\\Nalo_ja.csv"},
        {"name ending in 表", "D:\\data\\表", 8, false, "D:\\data\\表.ini", "D:\\data\\Nalo_ja.csv"},
        {"characters outside code page 932", "C:\\Zoë😀\\nalo.exe", 12, true, "C:\\Zoë😀\\nalo.ini",
         "C:\\Zoë😀\\Nalo_ja.csv"},
        {"slash separates", "C:/Tools/nalo.exe", 9, true, "C:/Tools/nalo.ini", "C:/Tools/Nalo_ja.csv"},
        {"slash after backslash", "C:\\Tools/bin\\x/nalo", 15, false, "C:\\Tools/bin\\x/nalo.ini",
         "C:\\Tools/bin\\x/Nalo_ja.csv"},
        {"backslash after slash", "C:/Tools\\nalo", 9, false, "C:/Tools\\nalo.ini", "C:/Tools\\Nalo_ja.csv"},
        {"UNC name", "\\\\server\\share\\nalo.exe", 15, true, "\\\\server\\share\\nalo.ini",
         "\\\\server\\share\\Nalo_ja.csv"},
        {"UNC share's root", "\\\\server\\share\\", 15, false, "\\\\server\\share\\.ini",
         "\\\\server\\share\\Nalo_ja.csv"},
        {"long-path prefix", "\\\\?\\C:\\Tools\\nalo.exe", 13, true, "\\\\?\\C:\\Tools\\nalo.ini",
         "\\\\?\\C:\\Tools\\Nalo_ja.csv"},
        {"drive-relative name", "C:nalo.exe", 2, true, "C:nalo.ini", "C:Nalo_ja.csv"},
        {"bare name", "nalo", 0, false, "nalo.ini", "Nalo_ja.csv"},
        {"full stop in a folder", "C:\\a.b/file", 7, false, "C:\\a.b/file.ini", "C:\\a.b/Nalo_ja.csv"},
    };
    check_cases<WindowsPath>(cases);
}

TEST(PathStringDeathTest, PreconditionsAreAsserted)
{
    const PosixPath path("/opt/twnalo/TWNalo");
    // Each statement runs in a child process, so the failed assertion ends that process and the
    // next check still runs. The character looked for must be neither zero nor a byte from 0x80
    // up, which could be part of a longer character.
    EXPECT_EXIT(path.rfind_mbchar('\0'), testing::ExitedWithCode(3), "Assertion failed");
    EXPECT_EXIT(path.rfind_mbchar('\x80'), testing::ExitedWithCode(3), "Assertion failed");
    // A null pointer is refused, unlike an empty string, which the tables above use as a valid
    // path.
    EXPECT_EXIT(PosixPath(nullptr), testing::ExitedWithCode(3), "Assertion failed");
}

}  // namespace
}  // namespace twnalo
