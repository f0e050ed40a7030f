// The window's saves: what each type of file holds (nalo's own output, byte
// for byte, read back as CSV, JSON and iCalendar), the folder remembered,
// and a save that fails, which shows why and loses nothing.

#include "window/window_save.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/places.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "window/main_window.h"
#include "quiet_shell.h"
#include "window/settings_file.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// One folder serves the whole run, because the settings file's place cannot move after its first
// use. The first call makes the folder and then sets the executable path in it; later calls only
// return it. The initialiser of set is what makes that happen once.
const fs::path& Folder()
{
    static const TempDir dir{"twnalo-window-save"};
    static const bool set = [] {
        SetAppExecutablePath(Utf8Path(dir.path() / "TWNalo.exe"));
        return true;
    }();
    static_cast<void>(set);
    return dir.path();
}

// Finds a type's index in the list the dialog offers, so the tests need not know the order. An
// unknown format records a failure and returns 0, which keeps the index usable.
std::size_t TypeIndex(SaveFormat format)
{
    const auto types = SaveFileTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i].format == format) {
            return i;
        }
    }
    ADD_FAILURE() << "no type";
    return 0;
}

// What nalo writes for args with the same rule file.
std::string NaloOutput(std::vector<std::string> args)
{
    // The rule file's option is put before the caller's arguments, so nalo reads the very file the
    // window lists from.
    args.insert(args.begin(), {"--file", Utf8Path(Folder() / "Nalo_ja.csv")});
    const ProcessOutcome run = RunProcess(NALO_PATH, args, {}, false);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// Saves through the window's logic with a QuietShell as the user. As the folder is shared, SetUp
// empties it before each test, the settings file included, so no test sees a folder or type
// remembered by another.
class WindowSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(Folder())) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(entry.path());
        }
        // Copied anew for each test, as one of them overwrites it. ListYear comes after the copy,
        // since the holidays are read from this file.
        fs::copy_file(NALO_SOURCE_DIR "/data/Nalo_ja.csv", Folder() / "Nalo_ja.csv");
        fs::create_directory(Folder() / "out");
        logic_.ListYear();
    }

    // Saves with the dialog answering path and the type of format.
    void SaveAs(const fs::path& path, SaveFormat format, MenuCommand command = MenuCommand::kSaveYear)
    {
        // The answer stays set after the save. A test that wants a cancelled dialog next has to
        // reset it to nullopt.
        shell_.answer = SaveAnswer{Utf8Path(path), TypeIndex(format)};
        logic_.Choose(command, 0);
    }

    // Made first: the settings file's place is fixed at its first use.
    const fs::path& folder_ = Folder();
    QuietShell shell_;
    MainWindowLogic logic_{shell_, GetIniFile()};
};

TEST_F(WindowSaveTest, DialogOffersExcelsCsvFirstThenTheOtherTypes)
{
    const auto types = SaveFileTypes();
    // The order is more than looks: a typed .csv takes the first CSV type unless the other is
    // chosen, and a key of no type falls back to index 0.
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[0].format, SaveFormat::kCsvUtf8Bom);
    EXPECT_EQ(types[1].format, SaveFormat::kCsvCp932);
    EXPECT_EQ(types[2].format, SaveFormat::kIcs);
    EXPECT_EQ(types[3].format, SaveFormat::kJson);
}

// The name typed says what the file holds; the type chosen fills in what
// the name leaves open.
TEST(ChooseSaveTarget, TheExtensionTypedChoosesTheType)
{
    const std::size_t utf8 = TypeIndex(SaveFormat::kCsvUtf8Bom);
    const std::size_t cp932 = TypeIndex(SaveFormat::kCsvCp932);
    const std::size_t ics = TypeIndex(SaveFormat::kIcs);
    const std::size_t json = TypeIndex(SaveFormat::kJson);
    struct Case {
        const char* what;
        const char* path;
        std::size_t chosen;
        SaveTarget target;
    };
    // Only the part after the last dot of the file name counts, in any case of letters. If the
    // chosen type has that extension, it is kept; else the first type that has it wins; if none
    // has, the chosen type's extension is appended. So "/d/x." has an empty extension and gets
    // ".json" after its dot, giving "/d/x..json", while the dot in "/d.ics/x" belongs to the
    // folder and is not seen.
    const Case cases[] = {
        {"ics typed, CSV chosen", "/d/祝日.ics", utf8, {"/d/祝日.ics", ics}},
        {"csv typed, iCalendar chosen: the first CSV", "/d/x.csv", ics, {"/d/x.csv", utf8}},
        {"csv typed, code page 932 chosen: kept", "/d/x.csv", cp932, {"/d/x.csv", cp932}},
        {"CSV in capitals, JSON chosen", "/d/X.CSV", json, {"/d/X.CSV", utf8}},
        {"Json in mixed case", "/d/x.Json", utf8, {"/d/x.Json", json}},
        {"the type's own extension", "/d/x.ics", ics, {"/d/x.ics", ics}},
        {"no extension", "/d/holidays-2026", json, {"/d/holidays-2026.json", json}},
        {"no extension, code page 932", "/d/x", cp932, {"/d/x.csv", cp932}},
        {"an extension of no type", "/d/x.txt", ics, {"/d/x.txt.ics", ics}},
        {"the last extension counts", "/d/x.ics.txt", utf8, {"/d/x.ics.txt.csv", utf8}},
        {"a dot ending the name", "/d/x.", json, {"/d/x..json", json}},
        {"a dot in the folder alone", "/d.ics/x", utf8, {"/d.ics/x.csv", utf8}},
        {"an extension that only begins as one", "/d/x.icsx", json, {"/d/x.icsx.json", json}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveTarget target = ChooseSaveTarget(c.path, c.chosen);
        EXPECT_EQ(target.path, c.target.path);
        EXPECT_EQ(target.type, c.target.type);
    }
}

TEST_F(WindowSaveTest, EachTypeIsNalosOutputByteForByte)
{
    struct Case {
        const char* what;
        SaveFormat format;
        MenuCommand command;
        std::vector<std::string> nalo_args;
    };
    // The encoding is spelled out for nalo, so that the comparison does not depend on its default.
    // The last case runs the other menu command, whose range is 1900 to 2099.
    const Case cases[] = {
        {"csv utf-8 with bom", SaveFormat::kCsvUtf8Bom, MenuCommand::kSaveYear,
         {"--format", "csv", "--encoding", "utf-8-bom", "2026"}},
        {"csv cp932", SaveFormat::kCsvCp932, MenuCommand::kSaveYear,
         {"--format", "csv", "--encoding", "cp932", "2026"}},
        {"ics", SaveFormat::kIcs, MenuCommand::kSaveYear, {"--format", "ics", "--encoding", "utf-8", "2026"}},
        {"json", SaveFormat::kJson, MenuCommand::kSaveYear, {"--format", "json", "--encoding", "utf-8", "2026"}},
        {"every covered year, json", SaveFormat::kJson, MenuCommand::kSaveCoveredYears,
         {"--format", "json", "--encoding", "utf-8", "--from", "1900", "--to", "2099"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = Folder() / "out" / "saved";
        fs::remove(path);
        SaveAs(path, c.format, c.command);
        // The shell is shared by the cases, so a box from one case fails the later ones too.
        EXPECT_EQ(shell_.boxes, std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(path)) << "the type's extension is added to a name without one";
        const char* extension = SaveFileTypes()[TypeIndex(c.format)].extension;
        const fs::path saved = Folder() / "out" / (std::string("saved.") + extension);
        EXPECT_EQ(ReadFileBytes(saved), NaloOutput(c.nalo_args));
        // Both CSV types write saved.csv. Were it left, a save that wrote nothing could be
        // compared with the file of the case before.
        fs::remove(saved);
    }
}

TEST_F(WindowSaveTest, TheFilesReadBackAsTheYearsHolidays)
{
    const fs::path out = Folder() / "out";
    SaveAs(out / "bom.csv", SaveFormat::kCsvUtf8Bom);
    SaveAs(out / "sjis.csv", SaveFormat::kCsvCp932);
    SaveAs(out / "year.json", SaveFormat::kJson);
    SaveAs(out / "year.ics", SaveFormat::kIcs);
    // Stops here on any box, as the reads below need all four files.
    ASSERT_EQ(shell_.boxes, std::vector<std::string>{});

    // 2026 as the list shows it: 18 holidays, 元日 first, a 国民の休日 on 22 September.
    const std::string bom = ReadFileBytes(out / "bom.csv");
    ASSERT_TRUE(bom.starts_with("\xEF\xBB\xBF")) << "Excel reads a CSV as UTF-8 only after a byte-order mark";
    // Drops the mark's three bytes, which the code page 932 file has no counterpart for; the rest
    // must be the same text.
    const std::string csv = bom.substr(3);
    EXPECT_EQ(Cp932ToUtf8(ReadFileBytes(out / "sjis.csv")), csv) << "the same text in code page 932";
    EXPECT_TRUE(csv.starts_with("date,name\r\n2026-01-01,元日\r\n")) << csv;
    EXPECT_NE(csv.find("\r\n2026-09-22,国民の休日\r\n"), std::string::npos) << csv;

    const auto json = nlohmann::json::parse(ReadFileBytes(out / "year.json"));
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 18u);
    EXPECT_EQ(json[0], (nlohmann::json{{"date", "2026-01-01"}, {"name", "元日"}}));
    std::size_t records = 0;
    // Counts line ends, stepping over the two bytes of each one found. With 18 holidays and the
    // header that makes 19, which holds only if the last record is ended too.
    for (std::size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) {
        ++records;
    }
    EXPECT_EQ(records, json.size() + 1) << "the header and a record a holiday";

    const std::string ics = ReadFileBytes(out / "year.ics");
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\n")) << ics;
    EXPECT_TRUE(ics.ends_with("END:VCALENDAR\r\n")) << ics;
    std::size_t events = 0;
    // One byte further is enough here, since the searched text cannot overlap itself.
    for (std::size_t at = 0; (at = ics.find("BEGIN:VEVENT\r\n", at)) != std::string::npos; ++at) {
        ++events;
    }
    EXPECT_EQ(events, json.size());
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20260101\r\n"), std::string::npos) << ics;
}

TEST_F(WindowSaveTest, DialogOpensInTheFolderOfTheLastSave)
{
    // No answer means the dialog was cancelled; the questions are still noted, and they are what
    // is checked.
    shell_.answer = std::nullopt;
    logic_.Save(MenuCommand::kSaveYear);
    logic_.Save(MenuCommand::kSaveCoveredYears);
    ASSERT_EQ(shell_.questions.size(), 2u);
    EXPECT_EQ(shell_.questions[0].folder, "");
    // The name is offered without an extension, so the type chosen in the dialog supplies it.
    EXPECT_EQ(shell_.questions[0].file_name, "holidays-2026");
    EXPECT_EQ(shell_.questions[1].file_name, "holidays-1900-2099");
    EXPECT_FALSE(fs::exists(Folder() / "TWNalo.ini")) << "a cancelled dialog remembers nothing";

    // A space and letters outside ASCII in the name show that the folder comes back from the
    // settings file unchanged.
    const fs::path folder = Folder() / "out" / "フォルダー 1";
    fs::create_directory(folder);
    SaveAs(folder / "a.json", SaveFormat::kJson);
    EXPECT_EQ(ReadSaveFolder(GetIniFile()), Utf8Path(folder));
    shell_.answer = std::nullopt;
    logic_.Save(MenuCommand::kSaveYear);
    // The last question is taken, as the save in between asked one as well.
    EXPECT_EQ(shell_.questions.back().folder, Utf8Path(folder));
}

// The dialog opens with the type of the last save chosen: the type written,
// which the name may have chosen over the dialog's.
TEST_F(WindowSaveTest, DialogChoosesTheTypeOfTheLastSave)
{
    shell_.answer = std::nullopt;
    logic_.Save(MenuCommand::kSaveYear);
    EXPECT_EQ(shell_.questions.back().type, TypeIndex(SaveFormat::kCsvUtf8Bom)) << "nothing saved yet";
    struct Case {
        const char* what;
        const char* name;
        SaveFormat chosen;
        SaveFormat written;
        const char* key;
    };
    // For "b.json" the dialog says iCalendar but the name wins, so "json" is remembered. "c" has
    // no extension, so the chosen iCalendar is written, as c.ics.
    const Case cases[] = {
        {"code page 932", "a.csv", SaveFormat::kCsvCp932, SaveFormat::kCsvCp932, "csv-cp932"},
        {"JSON by its name", "b.json", SaveFormat::kIcs, SaveFormat::kJson, "json"},
        {"iCalendar", "c", SaveFormat::kIcs, SaveFormat::kIcs, "ics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveAs(Folder() / "out" / c.name, c.chosen);
        EXPECT_EQ(ReadSaveType(GetIniFile()), c.key);
        // Without this the next Save would write the same file again instead of only asking.
        shell_.answer = std::nullopt;
        logic_.Save(MenuCommand::kSaveYear);
        EXPECT_EQ(shell_.questions.back().type, TypeIndex(c.written));
    }
    EXPECT_TRUE(fs::exists(Folder() / "out" / "c.ics"));
    // The settings file is text that may hold any key, so an unknown one has to give a valid
    // index: the first type.
    EXPECT_EQ(SaveFileTypeOfKey("no such type"), 0u);
    EXPECT_TRUE(shell_.boxes.empty());
}

// The shell's dialog is the one a save asks, once, and its answer is the file written.
TEST_F(WindowSaveTest, TheShellsDialogAnswersTheSave)
{
    const fs::path path = Folder() / "out" / "by-the-shell.ics";
    shell_.answer = SaveAnswer{Utf8Path(path), TypeIndex(SaveFormat::kIcs)};
    // Calls Save directly, where SaveAs goes through the menu command.
    logic_.Save(MenuCommand::kSaveYear);
    EXPECT_EQ(shell_.questions.size(), 1u);
    EXPECT_TRUE(fs::exists(path));
}

// Each failure is shown naming the file and the reason, and leaves the old
// file as it was and the folder unremembered.
TEST_F(WindowSaveTest, AFailedSaveShowsWhyAndLosesNothing)
{
    const fs::path locked = Folder() / "out" / "locked";
    struct Case {
        const char* what;
        fs::path path;
        SaveFormat format;
        std::string holiday_file;  // empty: the shipped one
        std::string reason;
    };
    // The last case replaces the rule file and nothing puts it back within the test, so it stays
    // at the end; the next SetUp copies the shipped file again. Its second holiday has a character
    // code page 932 lacks, and the reason quotes the whole record, date and name, so the user can
    // find it.
    const Case cases[] = {
        // Read-only, file and folder alike: root too is refused a file
        // without write permission, and Windows a read-only file.
        {"a read-only file in a folder that cannot be written", locked / "old.csv", SaveFormat::kCsvUtf8Bom, "",
         "ファイルが読み取り専用か、書き込めるファイルではありません。"},
        {"a folder that does not exist", Folder() / "out" / "missing" / "new.csv", SaveFormat::kCsvUtf8Bom, "",
         "フォルダーがないか、フォルダーに書き込めません。"},
        {"a name that code page 932 lacks", Folder() / "out" / "old.csv", SaveFormat::kCsvCp932,
         "元日,1,d1,1949,\n\xF0\x9F\x8E\x8D の日,1,d2,2026,2026\n",
         "'2026-01-02,\xF0\x9F\x8E\x8D の日' に、コードページ 932 にない文字があります (CSV UTF-8 で保存できます)。"},
    };
    fs::create_directory(locked);
    // Written before the permissions are taken away, as nothing can be created in the folder
    // afterwards.
    WriteFileBytes(locked / "old.csv", "old content\r\n");
    fs::permissions(locked / "old.csv", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Read and search stay allowed, so the test can still list the folder and read the old file;
    // without write permission no temporary can be made in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    WriteFileBytes(Folder() / "out" / "old.csv", "old content\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.holiday_file.empty()) {
            WriteFileBytes(Folder() / "Nalo_ja.csv", c.holiday_file);
            logic_.ListYear();
        }
        // Noted before the save, to tell an old file that must keep its content from a path where
        // nothing may appear.
        const bool had_file = fs::exists(c.path);
        shell_.boxes.clear();
        SaveAs(c.path, c.format);
        EXPECT_EQ(shell_.boxes, std::vector<std::string>{PathAsShown(Utf8Path(c.path)) + " に保存できません。" + c.reason});
        if (had_file) {
            EXPECT_EQ(ReadFileBytes(c.path), "old content\r\n");
        } else {
            EXPECT_FALSE(fs::exists(c.path));
        }
        // The dialog did answer with a folder, but it is remembered only once a save has
        // succeeded.
        EXPECT_EQ(ReadSaveFolder(GetIniFile()), "");
    }
    EXPECT_EQ(FileNames(locked), std::vector<std::string>{"old.csv"}) << "no temporary is left";
    std::vector<std::string> in_out = FileNames(Folder() / "out");
    // A directory is listed in no fixed order, so the names are sorted first. "missing" is not
    // among them: a failed save does not create the folder either.
    std::sort(in_out.begin(), in_out.end());
    EXPECT_EQ(in_out, (std::vector<std::string>{"locked", "old.csv"})) << "no temporary is left";
    // Given back so that the next SetUp can empty the folder: on POSIX a file cannot be removed
    // from a folder without write permission.
    fs::permissions(locked, fs::perms::owner_all);
    fs::permissions(locked / "old.csv", fs::perms::owner_all);
}

}  // namespace
}  // namespace twnalo
