// The window's create, change and close sequence, its bounds and its row
// menu, against a window that writes down what it is asked to do.

#include "window/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/local_clock.h"
#include "platform/exception.h"
#include "platform/places.h"
#include "support/temp_dir.h"
#include "window/settings_file.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using namespace testing_support;
using Log = std::vector<std::string>;

}  // namespace

// GoogleTest finds a printer by the namespace of the argument's type, so this one stands in twnalo
// itself, between the two unnamed namespaces; inside either it would not be found and a failed
// comparison of menus would print raw bytes. A separator has an empty text and is named by a word
// instead.
void PrintTo(const RowMenuItem& item, std::ostream* out)
{
    *out << (item.separator ? "separator" : item.text);
}

namespace {

// Gives "left,top widthxheight", such as "0,10 300x400", so that one string comparison covers all
// four values.
std::string Text(const ScreenRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Calls that change the window add a line to log, in the order they come, and the tests compare
// whole logs; the getters leave no line. A test sets position, bounds and dpi directly to choose
// what the logic reads.
class RecordingShell : public MainWindowShell {
public:
    int YearPosition() const override { return position; }
    void SetYearPosition(int value) override
    {
        // Kept as well as logged, so that a later YearPosition gives back the year just set and no
        // longer the 2001 it starts with.
        position = value;
        log.push_back("position " + std::to_string(value));
    }
    ScreenRect OuterBounds() const override { return bounds; }
    ScreenSize MinimumOuterSize() const override { return {150, 100}; }
    std::vector<ScreenRect> Screens() const override { return {{0, 0, 1920, 1080}}; }
    unsigned Dpi() const override { return dpi; }
    void ApplyStartBounds(const StartBounds& start) override
    {
        // A start without a position is logged as "desktop's", which tells a place left to the
        // desktop from one at 0,0.
        log.push_back("bounds " + (start.position ? std::to_string(start.position->x) + "," +
                                                        std::to_string(start.position->y)
                                                  : std::string("desktop's")) +
                      " " + std::to_string(start.size.width) + "x" + std::to_string(start.size.height));
    }
    void SuspendListDrawing() override { log.push_back("suspend"); }
    void ResumeListDrawing() override { log.push_back("resume"); }
    void ClearRows() override { log.push_back("clear"); }
    // The date without its weekday, whose name is the locale's.
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        // The first ten characters are the whole date, as in "2026/05/03" out of
        // "2026/05/03(...)".
        log.push_back("row " + date_text.substr(0, 10) + " " + name);
    }

    void ShowMessage(const std::string& text, std::uint32_t) override { log.push_back("box " + text); }
    bool AskChoice(const std::string& text, std::uint32_t, const std::string&, const std::string&) override
    {
        log.push_back("choice " + text);
        return false;
    }

    std::string_view ClipboardLineEnd() const override { return "\r\n"; }
    void SetClipboardText(const std::string& text) override { log.push_back("clipboard " + text); }
    std::optional<SaveAnswer> AskSaveFile(const SaveQuestion& question) override
    {
        log.push_back("save dialog " + question.file_name);
        // No answer to the save question: the logic gets no file to write to.
        return std::nullopt;
    }

    int position = 2001;
    // The layout's own place and size at 96 dpi. StartBoundsAtTheWindowsScale relies on the same
    // numbers: 287,172 saved in the settings counts as no place at all.
    ScreenRect bounds{287, 172, 280, 320};
    unsigned dpi = 96;
    Log log;
};

// The settings file's place is fixed at its first use in a run: one folder
// for the whole test program, emptied before each test.
const fs::path& Folder()
{
    static const TempDir dir{"twnalo-main-window"};
    // A static's initializer runs once, so the path is set at the first call only, and after dir,
    // which is declared before it and gives the path.
    static const bool set = [] {
        SetAppExecutablePath(Utf8Path(dir.path() / "TWNalo.exe"));
        return true;
    }();
    // Reads the flag, which exists only for its initializer, so that compilers do not warn of an
    // unused variable.
    static_cast<void>(set);
    return dir.path();
}

// Each test gets a new shell and a new logic, while the folder and the settings file's place are
// shared by them all.
class MainWindowTest : public testing::Test {
protected:
    // The members are built before this runs, so logic_ already holds the settings file when the
    // folder is emptied. Files a test needs are therefore written in its body, after this.
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(Folder())) {
            fs::remove_all(entry.path());
        }
        // A failed assertion here skips the test's body, so no test goes on to write settings when
        // their place was fixed elsewhere.
        ASSERT_EQ(GetIniFile().FileName(), Utf8Path(Folder() / "TWNalo.ini"));
    }

    // Made first: the settings file's place is fixed at its first use.
    const fs::path& folder_ = Folder();
    RecordingShell shell_;
    // Members are initialized in the order they are declared: the folder's path must be set before
    // GetIniFile is called, and shell_ must exist before it is handed over.
    MainWindowLogic logic_{shell_, GetIniFile()};
};

TEST_F(MainWindowTest, CreateAppliesTheBoundsThenListsTheClockYear)
{
    WriteFileBytes(Folder() / "Nalo_ja.csv", "元日,1,d1,1900,\n");
    WriteFileBytes(Folder() / "TWNalo.ini", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n");
    const std::optional<int> clock = LocalClockYear();
    ASSERT_TRUE(clock.has_value());
    logic_.Create();
    const std::string year = std::to_string(*clock);
    // The outer parentheses keep the macro from taking the commas within the braces as its own. A
    // log of one line, as in Log{"suspend"}, does without them.
    EXPECT_EQ(shell_.log, (Log{"bounds 100,50 300x400", "position " + year, "suspend", "clear",
                               "row " + year + "/01/01 元日", "resume"}));
    EXPECT_EQ(logic_.Year(), *clock);
    EXPECT_EQ(logic_.UpdateDepth(), 0);
}

TEST_F(MainWindowTest, CreateStopsAtTheFirstError)
{
    // The listing's message, and the error after the rows before it: the
    // bracket closed on the way out.
    WriteFileBytes(Folder() / "Nalo_ja.csv", "元日,1,d1,1900,\nx,4,d31,1900,\n");
    // The second rule asks for 31 April, which no year has; the first has already given its row by
    // then.
    EXPECT_THROW(logic_.Create(), EConvertError);
    // Guards the end() - 4 below, which would point before the start of a shorter log.
    ASSERT_GE(shell_.log.size(), 4u);
    const std::string year = std::to_string(logic_.Year());
    EXPECT_EQ(Log(shell_.log.end() - 4, shell_.log.end()), (Log{"suspend", "clear", "row " + year + "/01/01 元日", "resume"}));
    EXPECT_EQ(logic_.UpdateDepth(), 0);
}

TEST_F(MainWindowTest, StartBoundsAtTheWindowsScale)
{
    struct Case {
        const char* what;
        const char* settings;  // nullptr: no file
        unsigned dpi;
        const char* applied;
    };
    // The smallest size is 150x100. A width of 100 is under it, and then the saved place 10,10 is
    // dropped together with the size: the layout's 280x320 is used, doubled to 560x640 at 192 dpi.
    const Case cases[] = {
        {"no file", nullptr, 96, "bounds desktop's 280x320"},
        {"no file, scale 2", nullptr, 192, "bounds desktop's 560x640"},
        {"size alone", "[Window]\nWidth=300\nHeight=400\n", 96, "bounds desktop's 300x400"},
        {"a size below the smallest is the layout's", "[Window]\nLeft=10\nTop=10\nWidth=100\n", 192,
         "bounds desktop's 560x640"},
        {"off every screen", "[Window]\nLeft=-5000\nTop=10\n", 96, "bounds desktop's 280x320"},
        {"the layout's place is none", "[Window]\nLeft=287\nTop=172\n", 96, "bounds desktop's 280x320"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the first cases would read a file left by the case before, and "no file"
        // would hold for none but the first.
        fs::remove(Folder() / "TWNalo.ini");
        if (c.settings != nullptr) {
            WriteFileBytes(Folder() / "TWNalo.ini", c.settings);
        }
        shell_.log.clear();
        shell_.dpi = c.dpi;
        // The window's own size grows with the scale: 280 * 192 / 96 = 560 and 320 * 192 / 96 =
        // 640. Multiplying first keeps the integer division exact.
        shell_.bounds = {0, 0, static_cast<int>(280 * c.dpi / 96), static_cast<int>(320 * c.dpi / 96)};
        logic_.LoadBounds();
        EXPECT_EQ(shell_.log, Log{c.applied});
    }
}

TEST_F(MainWindowTest, CloseSavesTheBoundsOnAScreen)
{
    shell_.bounds = {-50, 10, 300, 400};
    logic_.Close();
    // Only the left edge moves, from -50 to the screen's edge at 0; the top and the size are saved
    // as they were.
    EXPECT_EQ(Text(ReadWindowBounds(GetIniFile(), {})), "0,10 300x400");
    // Position 0 means that nothing, not even a byte order mark, comes before the section's name.
    EXPECT_EQ(ReadFileBytes(Folder() / "TWNalo.ini").find("[Window]"), 0u);
}

TEST_F(MainWindowTest, OnlyTheOutermostBracketSuspendsAndResumes)
{
    logic_.BeginUpdate();
    logic_.BeginUpdate();
    EXPECT_EQ(logic_.UpdateDepth(), 2);
    logic_.EndUpdate();
    // The inner EndUpdate only lowers the depth from 2 to 1. A resume here would redraw the list
    // while the outer bracket is still open.
    EXPECT_EQ(shell_.log, Log{"suspend"});
    logic_.EndUpdate();
    EXPECT_EQ(shell_.log, (Log{"suspend", "resume"}));
    EXPECT_EQ(logic_.UpdateDepth(), 0);
}

TEST_F(MainWindowTest, RowMenuIsTheReasonsLinesThenCopy)
{
    WriteFileBytes(Folder() / "Nalo_ja.csv", "憲法記念日,5,d3,1949,\nみどりの日,5,d4,2007,\nこどもの日,5,d5,1949,\n"
                                             "振替休日,5,d6,2026,2026,Substitute Holiday\n");
    shell_.position = 2026;
    logic_.ListYear();
    ASSERT_EQ(logic_.RowCount(), 4u);
    using enum MenuCommand;
    // The first three lines are the row's reason: its line in the file, the rule in words, and the
    // holiday it stands in for. Each carries kCopyReason, as the item that copies the reason does.
    const std::vector<RowMenuItem> expected = {
        {"Nalo_ja.csv 4 行: 振替休日,5,d6,2026,2026,Substitute Holiday", false, kCopyReason},
        {"5月6日、2026年のみ", false, kCopyReason},
        {"憲法記念日 (5月3日 日曜日) の振替休日", false, kCopyReason},
        {"", true},
        {"理由をコピー(&R)", false, kCopyReason},
        {"行をコピー(&C)\tCtrl+C", false, kCopyRow},
        {"すべてコピー(&A)\tCtrl+Shift+C", false, kCopyAllRows},
        {"稼働日数をコピー(&W)", false, kCopyWorkdays},
        {"", true},
        {"名前を付けて保存(&S)…\tCtrl+S", false, kSaveYear},
        {"1900～2099年を名前を付けて保存(&Y)…", false, kSaveCoveredYears},
        {"カレンダーを印刷(&P)…", false, kPrintCalendar},
    };
    EXPECT_EQ(logic_.RowMenu(3), expected);
    // One fewer than the 12 of row 3, since 3 May stands in for no other holiday and has no such
    // line.
    EXPECT_EQ(logic_.RowMenu(0).size(), 11u);
    // The nearest indexes outside the four rows, 0 to 3, one at each end.
    for (const int outside : {-1, 4}) {
        EXPECT_TRUE(logic_.RowMenu(outside).empty()) << outside;
    }
}

// Each key of the window, on the list and elsewhere (the year field).
TEST(ShortcutCommand, WindowKeysWhereverTheFocusIsAndCtrlCOnTheListAlone)
{
    struct Case {
        const char* what;
        // The flags after the letter are Ctrl, Shift and Alt, in that order.
        KeyChord key;
        MenuCommand on_list;
        MenuCommand elsewhere;
    };
    // Only Ctrl+C depends on the focus. Chords with Alt must stay without a command, since Windows
    // reports AltGr as Ctrl+Alt.
    const Case cases[] = {
        {"Ctrl+C", {'C', true, false, false}, MenuCommand::kCopyRow, MenuCommand::kNone},
        {"Ctrl+Shift+C", {'C', true, true, false}, MenuCommand::kCopyAllRows, MenuCommand::kCopyAllRows},
        {"Ctrl+S", {'S', true, false, false}, MenuCommand::kSaveYear, MenuCommand::kSaveYear},
        {"Ctrl+Shift+S", {'S', true, true, false}, MenuCommand::kNone, MenuCommand::kNone},
        {"Ctrl+Alt+C", {'C', true, false, true}, MenuCommand::kNone, MenuCommand::kNone},
        {"Ctrl+Alt+S", {'S', true, false, true}, MenuCommand::kNone, MenuCommand::kNone},
        {"C alone", {'C', false, false, false}, MenuCommand::kNone, MenuCommand::kNone},
        {"Shift+S", {'S', false, true, false}, MenuCommand::kNone, MenuCommand::kNone},
        {"Ctrl+V", {'V', true, false, false}, MenuCommand::kNone, MenuCommand::kNone},
        {"Ctrl and no letter", {0, true, true, false}, MenuCommand::kNone, MenuCommand::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShortcutCommand(c.key, true), c.on_list);
        EXPECT_EQ(ShortcutCommand(c.key, false), c.elsewhere);
    }
}

TEST_F(MainWindowTest, CopiesAreTheReasonTheRowEveryRowOrTheWorkingDays)
{
    WriteFileBytes(Folder() / "Nalo_ja.csv", "憲法記念日,5,d3,1949,\nこどもの日,5,d5,1949,\n");
    shell_.position = 2026;
    logic_.ListYear();
    // 3 May 2026 is a Sunday, yet there are two rows and no third: a substitute holiday is listed
    // only when the file has a line for it.
    ASSERT_EQ(logic_.RowCount(), 2u);
    const std::string first = logic_.CopyText(MenuCommand::kCopyRow, 0);
    const std::string second = logic_.CopyText(MenuCommand::kCopyRow, 1);
    // The weekday's name is the locale's.
    EXPECT_TRUE(first.starts_with("2026/05/03(")) << first;
    EXPECT_TRUE(first.ends_with(")\t憲法記念日\r\n")) << first;
    EXPECT_TRUE(second.ends_with(")\tこどもの日\r\n")) << second;
    EXPECT_EQ(logic_.CopyText(MenuCommand::kCopyAllRows, -1), first + second);
    EXPECT_EQ(logic_.CopyText(MenuCommand::kCopyAllRows, 1), first + second) << "whichever the row";
    // Each of the reason's lines ends as a row's does, the last one too.
    std::string reason = logic_.Reason(1);
    // The search goes on two characters later, past the pair just made: "a\nb" becomes "a\r\nb"
    // and the next search starts at b. Starting at + 1 would find the same line end again, without
    // end.
    for (std::size_t at = reason.find('\n'); at != std::string::npos; at = reason.find('\n', at + 2)) {
        reason.insert(at, 1, '\r');
    }
    EXPECT_EQ(logic_.CopyText(MenuCommand::kCopyReason, 1), reason + "\r\n");
    // 3 May 2026 is a Sunday, 5 May a Tuesday: May has 10 weekend days and
    // one holiday on a working day.
    const std::string workdays = logic_.CopyText(MenuCommand::kCopyWorkdays, -1);
    // January 2026 has five Saturdays and four Sundays, and no holiday in this file: 9 days off
    // and 31 - 9 = 22 working days.
    EXPECT_TRUE(workdays.starts_with("2026年\t休日\t稼働日\r\n1月\t9\t22\r\n")) << workdays;
    EXPECT_NE(workdays.find("\r\n5月\t11\t20\r\n"), std::string::npos) << workdays;
    // 52 Saturdays, 52 Sundays and the holiday on Tuesday 5 May make 105, and 365 - 105 = 260.
    EXPECT_TRUE(workdays.ends_with("\r\n合計\t105\t260\r\n")) << workdays;

    for (const MenuCommand command : {MenuCommand::kCopyReason, MenuCommand::kCopyRow, MenuCommand::kNone}) {
        EXPECT_EQ(logic_.CopyText(command, -1), "") << "no row";
        // With two rows, index 2 is the first one past the end.
        EXPECT_EQ(logic_.CopyText(command, 2), "") << "past the rows";
    }
    // The listing above has filled the log, which must be empty for the next check to mean
    // anything.
    shell_.log.clear();
    logic_.Copy(MenuCommand::kCopyRow, -1);
    EXPECT_TRUE(shell_.log.empty()) << "nothing to copy leaves the clipboard alone";
    logic_.Copy(MenuCommand::kCopyRow, 1);
    EXPECT_EQ(shell_.log, Log{"clipboard " + second});

    // A listing that cannot read its file keeps the rows, and the working
    // days are still those of the rows' year.
    fs::remove(Folder() / "Nalo_ja.csv");
    shell_.position = 2027;
    logic_.ListYear();
    // The text compared with begins with 2026年; a year taken from the field, now at 2027, would
    // change it.
    EXPECT_EQ(logic_.CopyText(MenuCommand::kCopyWorkdays, -1), workdays);
}

TEST_F(MainWindowTest, NoWorkingDaysForAYearOutsideTheCoveredOnes)
{
    WriteFileBytes(Folder() / "Nalo_ja.csv", "元日,1,d1,1900,\n");
    shell_.position = 2100;  // a clock year before udYear takes its range
    logic_.ListYear();
    // The rule has no last year, so 2100 still has its row. Without a row the menu would be empty
    // and the loop below would check nothing.
    ASSERT_EQ(logic_.RowCount(), 1u);
    EXPECT_EQ(logic_.CopyText(MenuCommand::kCopyWorkdays, -1), "");
    for (const RowMenuItem& item : logic_.RowMenu(0)) {
        EXPECT_NE(item.command, MenuCommand::kCopyWorkdays) << item.text;
        EXPECT_NE(item.command, MenuCommand::kPrintCalendar) << item.text;
    }
}

}  // namespace
}  // namespace twnalo
