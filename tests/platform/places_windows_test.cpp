// Places on Windows: the executable's path, the user's folder under
// %APPDATA%, writability, and folders whose names the code page 932 rules
// would cut or could not hold.

#include "platform/places.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/file_read.h"
#include "platform/wide_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::Utf8Path;
using testing_support::WriteFileBytes;

// Goes through UTF-16 because a narrow string given to fs::path on Windows can be read in the ANSI
// code page, which would garble UTF-8 names.
fs::path path_of(const std::string& utf8_path)
{
    return fs::path(WideFromUtf8(utf8_path));
}

// Names whose code page 932 bytes end in 0x5C, the backslash, and one that
// code page 932 cannot hold at all.
const char* const kFolderNames[] = {"デスクトップ", "表", "ソ能", "Zoë😀"};

TEST(ExecutablePath, NamesThisTestProgram)
{
    const std::string path = ExecutablePath();
    // substr(1, 2) below throws on an empty string, so a failed lookup stops here with a plain
    // failure.
    ASSERT_GT(path.size(), 3u);
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    EXPECT_TRUE(path.ends_with("\\places_windows_test.exe")) << path;
}

TEST(UserConfigFolder, AppDataWhereItIsAbsoluteElseTheKnownFolder)
{
    {
        // The block ends this ScopedEnv before the next one for the same variable is made. The
        // test creates no such folder, so the expected value is just the variable's text with
        // \twnalo added.
        const ScopedEnv app_data("APPDATA", "D:\\Users\\u\\AppData\\Roaming");
        EXPECT_EQ(UserConfigFolder(), "D:\\Users\\u\\AppData\\Roaming\\twnalo");
    }
    // Roaming has neither drive nor root, so it would depend on the current folder and must be
    // passed over.
    const ScopedEnv relative("APPDATA", "Roaming");
    const std::string known = UserConfigFolder();
    EXPECT_TRUE(known.ends_with("\\twnalo")) << known;
    // The ending alone would also fit Roaming\twnalo, so this and the next check rule out the
    // relative value.
    EXPECT_NE(known, "Roaming\\twnalo");
    EXPECT_TRUE(path_of(known).is_absolute()) << known;
}

TEST(FileCanBeWritten, ReadOnlyAttributeFolderOfTheNameAndAFileHeldOpen)
{
    const TempDir dir;
    const fs::path plain = dir.write("plain.ini", "[Window]\r\n");
    const fs::path read_only = dir.write("read_only.ini", "[Window]\r\n");
    // Cleared again at the end of the test, because DeleteFileW refuses a file with this
    // attribute.
    ASSERT_TRUE(::SetFileAttributesW(read_only.c_str(), FILE_ATTRIBUTE_READONLY));
    fs::create_directory(dir.path() / "folder.ini");
    const fs::path held = dir.write("held.ini", "[Window]\r\n");
    // Share mode 0 makes other opens for reading or writing fail with a sharing violation, so the
    // handle must stay open until the table has been run.
    const HANDLE holder = ::CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    struct Case {
        const char* what;
        fs::path path;
        bool writable;
    };
    const Case cases[] = {
        {"a plain file", plain, true},
        {"a missing file in a folder that can be written", dir.path() / "new.ini", true},
        {"the read-only attribute", read_only, false},
        {"a folder where the file should be", dir.path() / "folder.ini", false},
        {"in a missing folder", dir.path() / "missing" / "new.ini", false},
        // Busy, not read-only: the save fails (and keeps the file) until the
        // other program lets go, but the settings stay where they are.
        {"held open by another without sharing", held, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FileCanBeWritten(Utf8Path(c.path)), c.writable);
    }
    EXPECT_TRUE(FolderCanBeWritten(Utf8Path(dir.path())));
    EXPECT_FALSE(FolderCanBeWritten(Utf8Path(dir.path() / "missing")));
    EXPECT_FALSE(FolderCanBeWritten(Utf8Path(plain))) << "a file is no folder";
    ::CloseHandle(holder);
    ::SetFileAttributesW(read_only.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(SettingsFilePlaces, ReadOnlyOrAFolderBesideTheProgramGoesToAppData)
{
    // beside is true where the settings file is expected in the program's folder, false where it
    // is expected under APPDATA.
    struct Case {
        const char* what;
        bool read_only_file;
        bool folder_of_the_name;
        bool beside;
    };
    const Case cases[] = {
        {"nothing beside the program", false, false, true},
        {"the read-only attribute", true, false, false},
        {"a folder where the file should be", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before app_data, so the variable's scope ends before the folder it points into
        // is removed.
        const TempDir root;
        const fs::path program = root.path() / "bin";
        fs::create_directories(program);
        const ScopedEnv app_data("APPDATA", Utf8Path(root.path() / "AppData").c_str());
        if (c.read_only_file) {
            const fs::path ini = root.write("bin/nalo.ini", "[Window]\r\n");
            ::SetFileAttributesW(ini.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        if (c.folder_of_the_name) {
            fs::create_directory(program / "nalo.ini");
        }
        // No nalo.exe is ever created; only the path is needed to tell which folder counts as the
        // program's.
        SetAppExecutablePath(Utf8Path(program / "nalo.exe"));
        // In the read-only row, path must be AppData\twnalo\nalo.ini under root, and read_instead
        // must be bin\nalo.ini. Neither AppData nor twnalo exists at that point.
        const fs::path expected = c.beside ? program / "nalo.ini" : root.path() / "AppData" / "twnalo" / "nalo.ini";
        const SettingsFilePlace place = SettingsFilePlaces();
        EXPECT_EQ(place.path, Utf8Path(expected));
        EXPECT_EQ(place.read_instead, c.beside ? "" : Utf8Path(program / "nalo.ini"));
        // The checks above are EXPECTs, which do not return on failure, so the override is
        // withdrawn before the next case or test.
        SetAppExecutablePath(std::nullopt);
        if (c.read_only_file) {
            ::SetFileAttributesW((program / "nalo.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

TEST(HolidayFilePath, FoundInFoldersWhoseNamesCodePage932WouldCut)
{
    for (const char* name : kFolderNames) {
        SCOPED_TRACE(name);
        const TempDir root;
        // In code page 932, 表 is 0x95 0x5C, so a bytewise search for the last backslash would
        // split the character. The name stands mid-path, with another Japanese folder below it.
        const fs::path folder = root.path() / path_of(name) / path_of("デスクトップ");
        fs::create_directories(folder);
        const std::string rules = "Mine,6,d1,2025,\r\n";
        WriteFileBytes(folder / "Nalo_ja.csv", rules);
        const std::string exe = Utf8Path(folder / "nalo.exe");
        // This AppData folder is not created, so the first lookup has no user's copy to find and
        // must return the one beside the program.
        const ScopedEnv app_data("APPDATA", Utf8Path(root.path() / "AppData").c_str());

        SetAppExecutablePath(exe);
        const std::string beside = HolidayFilePath();
        EXPECT_EQ(beside, Utf8Path(folder / "Nalo_ja.csv"));
        std::string bytes;
        EXPECT_EQ(ReadRegularFile(beside, 1024, bytes), FileRead::kRead);
        EXPECT_EQ(bytes, rules);
        EXPECT_EQ(SettingsFilePlaces().path, Utf8Path(folder / "nalo.ini"));

        // The user's own copy under a folder of the same kind of name. The
        // wide call: ScopedEnv's values are in the ANSI code page.
        fs::create_directories(folder / "twnalo");
        WriteFileBytes(folder / "twnalo" / "Nalo_ja.csv", rules);
        ASSERT_EQ(::_wputenv_s(L"APPDATA", folder.c_str()), 0);
        // Both copies exist now, so this also shows that the user's copy comes before the one
        // beside the program.
        EXPECT_EQ(HolidayFilePath(), Utf8Path(folder / "twnalo" / "Nalo_ja.csv"));
        ::_wputenv_s(L"APPDATA", (root.path() / "AppData").c_str());
        SetAppExecutablePath(std::nullopt);
    }
}

// Windows' own limit for a path is MAX_PATH (260) characters unless the
// path has the \\?\ prefix or the system allows long paths; the program
// gives the prefix itself, so a file deep in folders is read all the same.
TEST(ReadRegularFile, PathLongerThanMaxPath)
{
    const TempDir root;
    fs::path folder = root.path();
    // Each step adds 41 characters, a separator and 40 of name: a start of 60 gives 265 after five
    // steps and 306 after six, where the loop ends. Each single name stays well below the 255 a
    // component may have.
    while (folder.native().size() < 300) {
        folder /= L"folder-of-forty-characters-in-its-name-x";
    }
    // Windows does not normalise a path with this prefix, so it has to be absolute and use
    // backslashes throughout.
    const std::wstring long_folder = L"\\\\?\\" + folder.native();
    ASSERT_TRUE(fs::create_directories(long_folder));
    const std::wstring file = long_folder + L"\\Nalo_ja.csv";
    const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // WriteFile needs this count's address when no OVERLAPPED is given. The text is 14 bytes, its
    // CR and LF included.
    DWORD written = 0;
    ::WriteFile(h, "A,1,d1,2000,\r\n", 14, &written, nullptr);
    ::CloseHandle(h);

    // Built from folder, not long_folder, so the functions under test get the path without the
    // prefix.
    const std::string path = Utf8Path(folder / "Nalo_ja.csv");
    ASSERT_GT(path.size(), 260u);
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(path, 1024, bytes), FileRead::kRead);
    EXPECT_EQ(bytes, "A,1,d1,2000,\r\n");
    EXPECT_TRUE(FileCanBeWritten(path));
    // The folder's own path is already at least 300 characters, so this check passes the limit
    // without a file name.
    EXPECT_TRUE(FolderCanBeWritten(Utf8Path(folder)));
}

}  // namespace
}  // namespace twnalo
