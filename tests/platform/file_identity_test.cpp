// Two paths name one file when the file is the same, whatever the names.

#include "platform/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

TEST(SameFile, TellsTheFileNotItsName)
{
    const TempDir dir("file_identity_test");
    const fs::path file = dir.path() / "Nalo_ja.csv";
    WriteFileBytes(file, "rules\n");
    // Same bytes in a second file, so a comparison of contents would wrongly call the two one
    // file.
    WriteFileBytes(dir.path() / "copy.csv", "rules\n");
    fs::create_directory(dir.path() / "sub");
    // A hard link is a second directory entry for the same file. Neither path leads to the other,
    // so resolving both and comparing the texts would not find the match.
    fs::create_hard_link(file, dir.path() / "sub" / "link.csv");
    struct Case {
        const char* what;
        fs::path other;
        bool same;
    };
    const Case cases[] = {
        {"the same path", file, true},
        {"through another folder", dir.path() / "sub" / ".." / "Nalo_ja.csv", true},
        {"a hard link", dir.path() / "sub" / "link.csv", true},
        {"a copy with the same bytes", dir.path() / "copy.csv", false},
        {"its folder", dir.path(), false},
        {"a missing file", dir.path() / "missing.csv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SameFile(Utf8Path(file), Utf8Path(c.other)), c.same);
        // Asked both ways round, because the answer must not depend on which path comes first,
        // also when only one of the two files exists.
        EXPECT_EQ(SameFile(Utf8Path(c.other), Utf8Path(file)), c.same);
    }
    EXPECT_FALSE(SameFile(Utf8Path(dir.path() / "missing.csv"), Utf8Path(dir.path() / "missing.csv")))
        << "no file, no identity";
}

}  // namespace
}  // namespace twnalo
