// WriteTemporaryDocument on either system; OpenDocument, which starts the
// desktop's opener, is tested with a stand-in opener on POSIX
// (tests/calendar_page/open_year_page_test.cpp).

#include "platform/open_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using twnalo::testing_support::PathFromUtf8;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::ScopedEnv;
using twnalo::testing_support::TempDir;
using twnalo::testing_support::WriteFileBytes;

// The variable that names the user's temporary folder; this process's id,
// and one that no process has (above Linux's largest, pid_max's 2^22; a
// multiple of 4 above any Windows gives, where the low two bits are ignored).
#ifdef _WIN32
const char kTemporaryVariable[] = "TMP";
const std::string kThisProcess = std::to_string(::GetCurrentProcessId());
const std::string kNoProcess = "4294967292";
#else
const char kTemporaryVariable[] = "TMPDIR";
const std::string kThisProcess = std::to_string(::getpid());
const std::string kNoProcess = "4194305";
#endif

TEST(WriteTemporaryDocument, ANewFileOfItsOwnInTheTemporaryFolder)
{
    const TempDir dir;
    // Declared after the folder and so destroyed before it: the variable is dealt with while the
    // folder still exists.
    const ScopedEnv tmp(kTemporaryVariable, dir.path().string().c_str());
    // 3 << 20 is 3,145,728 bytes of filler, enough that a writer which took one short write for
    // the whole would lose the tail.
    const std::string content = "<!DOCTYPE html>\n<title>2026年</title>\n" + std::string(3 << 20, 'x');
    const auto first = twnalo::WriteTemporaryDocument("twnalo-2026", ".html", content);
    // The same stem and extension again: the second document needs a name of its own and must not
    // replace the first.
    const auto second = twnalo::WriteTemporaryDocument("twnalo-2026", ".html", "second");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    for (const auto& path : {PathFromUtf8(*first), PathFromUtf8(*second)}) {
        // Compared as folders on the disk, since one folder can be spelled in several ways.
        EXPECT_TRUE(fs::equivalent(path.parent_path(), dir.path())) << path;
        EXPECT_EQ(path.filename().string().rfind("twnalo-2026-", 0), 0u) << path;
        EXPECT_EQ(path.extension(), ".html");
    }
    // Read only now, after the second document was written, so this also shows that the first was
    // left alone.
    EXPECT_EQ(ReadFileBytes(PathFromUtf8(*first)), content);
    EXPECT_EQ(ReadFileBytes(PathFromUtf8(*second)), "second");
}

TEST(WriteTemporaryDocument, NoneWhereNoFileCanBeMade)
{
    const TempDir dir;
    // The variable names a folder that does not exist. The call has to give nothing back, and must
    // not make the folder either.
    const ScopedEnv tmp(kTemporaryVariable, (dir.path() / "missing").string().c_str());
    EXPECT_FALSE(twnalo::WriteTemporaryDocument("twnalo-2026", ".html", "page"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST(RemoveEarlierDocuments, TheDocumentsOfEndedProcessesAloneGo)
{
    const TempDir dir;
    const ScopedEnv tmp(kTemporaryVariable, dir.path().string().c_str());
    const auto written = twnalo::WriteTemporaryDocument("twnalo-2026", ".html", "this run's");
    ASSERT_TRUE(written);
    // The hyphens on both sides keep a process id of 123 from being found inside 41235.
    EXPECT_NE(PathFromUtf8(*written).filename().string().find("-" + kThisProcess + "-"), std::string::npos)
        << "the name carries the writer's process id";
    const std::string ended = "twnalo-2026-" + kNoProcess + "-abc123.html";
    // Each name misses one condition for removal: the process still runs, the stem is refused by
    // the predicate, the extension differs, or the name has no such parts at all.
    const std::string others[] = {"twnalo-2026-" + kThisProcess + "-abc123.html", "twnalo-1999-" + kNoProcess + "-abc.html",
                                  "twnalo-2026-" + kNoProcess + "-abc123.txt", "notes.html"};
    WriteFileBytes(dir.path() / ended, "ended");
    for (const std::string& name : others) {
        WriteFileBytes(dir.path() / name, "kept");
    }
    // The predicate is asked about the part before the process id. That part has a hyphen of its
    // own: "twnalo-2026-<id>-abc123.html" must reach it as "twnalo-2026".
    twnalo::RemoveEarlierDocuments([](std::string_view stem) { return stem == "twnalo-2026"; }, ".html");
    EXPECT_FALSE(fs::exists(dir.path() / ended));
    for (const std::string& name : others) {
        EXPECT_EQ(ReadFileBytes(dir.path() / name), "kept") << name;
    }
    EXPECT_EQ(ReadFileBytes(PathFromUtf8(*written)), "this run's");
}

}  // namespace
