// WriteTemporaryDocument on either system; OpenDocument, which starts the
// desktop's opener, is tested with a stand-in opener on POSIX
// (tests/calendar_page/open_year_page_test.cpp).

#include "platform/open_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using twnalo::testing_support::PathFromUtf8;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::ScopedEnv;
using twnalo::testing_support::TempDir;

// The variable that names the user's temporary folder.
#ifdef _WIN32
const char kTemporaryVariable[] = "TMP";
#else
const char kTemporaryVariable[] = "TMPDIR";
#endif

TEST(WriteTemporaryDocument, ANewFileOfItsOwnInTheTemporaryFolder)
{
    // Declared before the variable's guard, so the folder object is destroyed after it.
    const TempDir dir;
    const ScopedEnv tmp(kTemporaryVariable, dir.path().string().c_str());
    // The body is a short head with a non-ASCII character and line ends, then 3 << 20 = 3145728
    // bytes of 'x'. A write that stops short, converts the text or turns "\n" into "\r\n" fails
    // the byte comparison below.
    const std::string content = "<!DOCTYPE html>\n<title>2026年</title>\n" + std::string(3 << 20, 'x');
    const auto first = twnalo::WriteTemporaryDocument("twnalo-2026", ".html", content);
    const auto second = twnalo::WriteTemporaryDocument("twnalo-2026", ".html", "second");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Both calls pass the same stem and extension, so the difference must come from the part
    // between them; a shared name would let the second page overwrite the first.
    EXPECT_NE(*first, *second);
    for (const auto& path : {PathFromUtf8(*first), PathFromUtf8(*second)}) {
        // Asks the file system whether both paths lead to the same folder, so another spelling of
        // the temporary folder, as through a symbolic link, still passes.
        EXPECT_TRUE(fs::equivalent(path.parent_path(), dir.path())) << path;
        // With start position 0, rfind can match at index 0 and nowhere else, which makes this a
        // test for a prefix.
        EXPECT_EQ(path.filename().string().rfind("twnalo-2026-", 0), 0u) << path;
        EXPECT_EQ(path.extension(), ".html");
    }
    EXPECT_EQ(ReadFileBytes(PathFromUtf8(*first)), content);
    EXPECT_EQ(ReadFileBytes(PathFromUtf8(*second)), "second");
}

TEST(WriteTemporaryDocument, NoneWhereNoFileCanBeMade)
{
    const TempDir dir;
    // The variable names a folder that is not created, so no file can be opened in it.
    const ScopedEnv tmp(kTemporaryVariable, (dir.path() / "missing").string().c_str());
    EXPECT_FALSE(twnalo::WriteTemporaryDocument("twnalo-2026", ".html", "page"));
    // The failed call must not have made the folder on its way.
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

}  // namespace
