/*
 * Checks the three functions that take paths apart and put them together as plain text: SplitPath,
 * JoinPath and ReplaceFileName. One table of paths serves both the split test and the round trip
 * through JoinPath. Rows for drives, shares and backslashes are compiled in on Windows only, since
 * elsewhere a backslash is an ordinary character of a name.
 */
#include "platform/path_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twnalo {
namespace {

// A path and the two parts that SplitPath must make of it; what labels the row in a failure
// message.
struct SplitCase {
    const char* what;
    std::string path;
    std::string folder;
    std::string name;
};

// Returned as a vector, because the system decides which rows are added to the common ones.
std::vector<SplitCase> split_cases()
{
    std::vector<SplitCase> cases = {
        {"bare name lies in the current folder", "TWNalo.ini", ".", "TWNalo.ini"},
        {"a file at the root keeps the root's separator", "/TWNalo.ini", "/", "TWNalo.ini"},
        {"a nested file", "/home/u/.config/twnalo/TWNalo.ini", "/home/u/.config/twnalo", "TWNalo.ini"},
        {"a relative folder", "twnalo/TWNalo.ini", "twnalo", "TWNalo.ini"},
        {"a trailing separator leaves no name", "twnalo/", "twnalo", ""},
        {"the root alone", "/", "/", ""},
    };
#ifdef _WIN32
    // Either slash separates, and a drive's root keeps its separator as "/" does.
    cases.push_back({"a backslash separates", "C:\\Users\\u\\TWNalo.ini", "C:\\Users\\u", "TWNalo.ini"});
    cases.push_back({"mixed separators, the last one counts", "C:/Users\\u/TWNalo.ini", "C:/Users\\u", "TWNalo.ini"});
    cases.push_back({"a file at a drive's root", "C:\\TWNalo.ini", "C:\\", "TWNalo.ini"});
    // Unlike a drive's root, the share is given without a separator at its end.
    cases.push_back({"a file at a server's share", "\\\\server\\share\\TWNalo.ini", "\\\\server\\share", "TWNalo.ini"});
    // In code page 932 表 is the bytes 95 5C, and 5C is also the backslash, so a search byte by
    // byte in that encoding would cut inside the character.
    cases.push_back({"a name in Japanese whose code page 932 bytes end in 0x5C", "C:\\祝日 表\\表", "C:\\祝日 表", "表"});
    // The colon ends the folder here. Adding a separator would change the meaning: "C:\" is the
    // drive's root, "C:" its current folder.
    cases.push_back({"a name in a drive's current folder", "C:TWNalo.ini", "C:", "TWNalo.ini"});
    cases.push_back({"a drive alone", "C:", "C:", ""});
#else
    cases.push_back({"a backslash is part of a name", "/tmp/a\\b", "/tmp", "a\\b"});
#endif
    return cases;
}

TEST(SplitPath, CutsAtTheLastSeparatorOfTheSystem)
{
    for (const SplitCase& c : split_cases()) {
        SCOPED_TRACE(c.what);
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder);
        EXPECT_EQ(parts.name, c.name);
    }
}

TEST(JoinPath, PutsOneSeparatorBetweenFolderAndName)
{
    EXPECT_EQ(JoinPath("/tmp", "x"), "/tmp/x");
    EXPECT_EQ(JoinPath("/", "x"), "/x");
    // A split folder joined with its name gives the path back.
    for (const SplitCase& c : split_cases()) {
        SCOPED_TRACE(c.what);
        // Left out are the bare name, whose "." never stood in its path, and the paths that have
        // no name to join.
        if (c.folder != "." && !c.name.empty() && c.path.find("/\\") == std::string::npos) {
            const PathParts parts = SplitPath(c.path);
            // Folders are compared, not whole paths: on Windows "twnalo/TWNalo.ini" is joined
            // again as "twnalo\TWNalo.ini", yet its folder is still "twnalo".
            EXPECT_EQ(SplitPath(JoinPath(parts.folder, parts.name)).folder, c.folder);
        }
    }
#ifdef _WIN32
    EXPECT_EQ(JoinPath("C:\\", "x"), "C:\\x");
    EXPECT_EQ(JoinPath("C:\\Users", "x"), "C:\\Users\\x") << "the separator the folder writes";
    EXPECT_EQ(JoinPath("C:", "x"), "C:x") << "a name in the drive's current folder";
    EXPECT_EQ(JoinPath("twnalo", "x"), "twnalo\\x") << "the system's own where the folder writes none";
#endif
}

// The files beside the executable: its folder as it is written, whatever
// the name put in its place.
TEST(ReplaceFileName, KeepsTheFolderAsWritten)
{
    struct Case {
        const char* what;
        std::string path;
        std::string replaced;
    };
    std::vector<Case> cases = {
        {"a nested file", "/opt/twnalo/TWNalo", "/opt/twnalo/Nalo_ja.csv"},
        {"a bare name gains no folder", "TWNalo", "Nalo_ja.csv"},
        {"no path at all", "", "Nalo_ja.csv"},
        {"a folder's path", "/opt/twnalo/", "/opt/twnalo/Nalo_ja.csv"},
        {"at the root", "/TWNalo", "/Nalo_ja.csv"},
    };
#ifdef _WIN32
    cases.push_back({"a backslash separates", "C:\\Program Files\\TWNalo\\TWNalo.exe",
                     "C:\\Program Files\\TWNalo\\Nalo_ja.csv"});
    cases.push_back({"a drive's current folder", "C:TWNalo.exe", "C:Nalo_ja.csv"});
#else
    // The name is all of "a\TWNalo", so the "a" goes with it and the new name lies in /opt.
    cases.push_back({"a backslash is part of a name", "/opt/a\\TWNalo", "/opt/Nalo_ja.csv"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is not SplitPath followed by JoinPath: the split gives "." for the bare "TWNalo",
        // but here the result must be "Nalo_ja.csv" without a folder.
        EXPECT_EQ(ReplaceFileName(c.path, "Nalo_ja.csv"), c.replaced);
    }
}

}  // namespace
}  // namespace twnalo
