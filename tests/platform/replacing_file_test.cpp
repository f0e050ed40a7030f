#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_write.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::Utf8Path;
using testing_support::TempDir;

// The names in folder, to see that no temporary is left.
std::size_t entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplacingFile, TakesThePlaceOfTheFileOnlyOnCommit)
{
    struct Case {
        const char* what;
        const char* old_content;  // null: no file
        bool commit;
        const char* expected;  // null: no file
    };
    const Case cases[] = {
        {"a new file, committed", nullptr, true, "first\nsecond\n"},
        {"an old file, committed", "old\n", true, "first\nsecond\n"},
        {"an old file, not committed", "old\n", false, "old\n"},
        {"no file, not committed", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path path = dir.path() / fs::path(u8"出力.csv");
        if (c.old_content != nullptr) {
            std::ofstream(path, std::ios::binary) << c.old_content;
        }
        {
            ReplacingFile file(Utf8Path(path));
            ASSERT_TRUE(file.Ok());
            EXPECT_TRUE(file.Write("first\n"));
            EXPECT_TRUE(file.Write("second\n"));
            if (c.commit) {
                EXPECT_TRUE(file.Commit());
            }
        }
        EXPECT_EQ(fs::exists(path), c.expected != nullptr);
        if (c.expected != nullptr) {
            EXPECT_EQ(ReadFileBytes(path), c.expected);
        }
        EXPECT_EQ(entries(dir.path()), c.expected != nullptr ? 1u : 0u) << "a temporary was left";
    }
}

TEST(ReplacingFile, FailsInAFolderThatIsNotThere)
{
    const TempDir dir;
    ReplacingFile file(Utf8Path(dir.path() / "missing" / "out.csv"));
    EXPECT_FALSE(file.Ok());
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(entries(dir.path()), 0u);
}

}  // namespace
}  // namespace twnalo
