#pragma once
// What the settings file's tests on every system share: a folder of their
// own, and the file's bytes, folder and failures as a test sees them. Paths
// are UTF-8, as in the program, on Windows too.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "settings/ini_file.h"
#include "support/temp_dir.h"
#include "words/words.h"

namespace twnalo::ini_file_test {

namespace fs = std::filesystem;

inline fs::path path_of(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

inline std::string utf8_of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::string read_bytes(const std::string& path)
{
    std::ifstream in(path_of(path), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path_of(path), std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::set<std::string> entries(const std::string& dir)
{
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(path_of(dir))) {
        names.insert(utf8_of(e.path().filename()));
    }
    return names;
}

// The message of the Exception that writing value under key in section
// Window throws, or "no error".
inline std::string write_error(const TIniFile& file, const std::string& key, int value)
{
    try {
        file.WriteInteger("Window", key, value);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

// Feigns a disk that fills up after four bytes of the new file.
inline std::ptrdiff_t write_until_full(std::size_t offset, std::size_t size)
{
    return offset >= 4 ? -1 : static_cast<std::ptrdiff_t>(std::min<std::size_t>(size, 4 - offset));
}

// Never lets a byte through; a writer that kept retrying would never end.
inline std::ptrdiff_t write_nothing(std::size_t, std::size_t)
{
    static int calls = 0;
    if (++calls > 100) {
        ADD_FAILURE() << "the writer retries a write that makes no progress";
        return -1;
    }
    return 0;
}

inline constexpr const char* kMessy =
    "; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 3\r\n\r\n; \x83\x5D\x83\x41\n[Last]\r\nA=\"x\"";

// A folder of its own for each test, or for each case of a table (Fresh),
// removed with it, write permissions given back first.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    void Fresh()
    {
        temp_.reset();
        temp_.emplace("ini_file_test");
        dir_ = utf8_of(temp_->path());
        path_ = dir_ + "/TWNalo.ini";
    }

    // One case of a failed write: prepare spoils the folder dir_ or the
    // settings file path_, holding kMessy; the write through TIniFile of
    // path (empty: the settings file) must fail with the usual message and
    // the reason, and leave the file and the folder as they were.
    struct FailedWrite {
        const char* what;
        std::function<void(const std::string& dir, const std::string& path)> prepare;
        FileWriteFunction write;
        std::string path;
        std::string reason;
    };
    void ExpectEachWriteFails(const std::vector<FailedWrite>& cases)
    {
        for (const FailedWrite& c : cases) {
            SCOPED_TRACE(c.what);
            Fresh();
            write_bytes(path_, kMessy);
            c.prepare(dir_, path_);
            const std::set<std::string> names = entries(dir_);
            const std::string path = c.path.empty() ? path_ : dir_ + "/" + c.path;
            const TIniFile file(path, c.write);
            EXPECT_EQ(write_error(file, "Left", 640), path + " に書き込めません。" + c.reason);
            EXPECT_EQ(read_bytes(path_), kMessy);
            EXPECT_EQ(entries(dir_), names);
        }
    }

    std::optional<testing_support::TempDir> temp_;
    std::string dir_;
    std::string path_;
};

}  // namespace twnalo::ini_file_test
