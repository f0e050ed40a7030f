// The window's cases, stated once and run against the Qt window (tests/app/)
// and the Win32 window (tests/win32/) through each one's WindowDriver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "window/settings_file.h"
#include "platform/places.h"
#include "window/window_listing.h"
#include "window/window_save.h"
#include "words/application_title.h"

namespace twnalo::testing_support {

namespace fs = std::filesystem;

// Brings a test to its starting state: an empty folder, the program's title, and box handlers that
// record what the window says in messages_. Both handlers capture this, so they may stay
// registered no longer than the fixture lives; TearDown puts the previous ones back, which are
// kept here for that.
void WindowFixture::SetUp()
{
    // What an earlier test left would change this one: a rule file, stored bounds, saved files.
    // remove_all also takes folders with their contents, which is needed since some tests make
    // folders here, one of them in the place of the settings file.
    for (const auto& entry : fs::directory_iterator(driver_->Folder())) {
        fs::remove_all(entry.path());
    }
    // The settings file's place is chosen at its first use in a run; chosen
    // here, with the folder empty, it is the file beside the program in
    // every test, whichever test runs first.
    ASSERT_EQ(GetIniFile().FileName(), Utf8Path(SettingsFile()));
    SetApplicationTitle(kApplicationTitle);
    previous_handler_ =
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption, std::uint32_t flags) {
            // A box can come up before there is a window to ask, as with the settings file that is
            // too large. The row count and update depth are then recorded as -1, which no made
            // window gives for its rows.
            const bool made = driver_->Exists();
            messages_.push_back({text, caption, flags, made ? static_cast<int>(driver_->Rows().size()) : -1,
                                 made ? driver_->UpdateDepth() : -1});
        });
    // Boxes with two buttons go into the same messages_ list, so a test sees the order of both
    // kinds together. The labels of the buttons are recorded too, and the answer is whatever
    // choice_answer_ holds at that moment: tests that want the accepting button set it to true
    // first.
    previous_choice_handler_ = SetChoiceBoxHandler([this](const std::string& text, const std::string& caption,
                                                          std::uint32_t flags, const std::string& accept,
                                                          const std::string& refuse) {
        const bool made = driver_->Exists();
        messages_.push_back({text, caption, flags, made ? static_cast<int>(driver_->Rows().size()) : -1,
                             made ? driver_->UpdateDepth() : -1, {accept, refuse}});
        return choice_answer_;
    });
}

// The window is destroyed first, while the recording handlers are still in place, so a box it
// raises on its way out goes to messages_ and not to the handlers from before the test.
void WindowFixture::TearDown()
{
    driver_->Destroy();
    SetMessageBoxHandler(std::move(previous_handler_));
    SetChoiceBoxHandler(std::move(previous_choice_handler_));
}

// Keeps the order and the repeats, so that one comparison checks which boxes came, how often and
// in what sequence.
std::vector<std::string> WindowFixture::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const auto& message : messages_) {
        texts.push_back(message.text);
    }
    return texts;
}

namespace {

// The year of the listed rows, from the first row's date text; 0 for none.
int ListedYear(const WindowDriver& window)
{
    // The date text starts with a year of four digits: "2003/01/01(水)" gives "2003" and then 2003.
    // Text that starts with no number would make std::stoi throw and fail the test.
    const auto rows = window.Rows();
    return rows.empty() ? 0 : std::stoi(rows.front().first.substr(0, 4));
}

// tm_year counts from 1900, so 126 stands for 2026. The year is that of local time, which near New
// Year can differ from the year in UTC.
int ClockYear()
{
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_year + 1900;
}

// pixels at 96 dots per inch at dpi, for the scales the tests run at (96
// and 192), where it is exact.
int At(unsigned dpi, int pixels)
{
    // Multiplies before it divides, as 192 / 96 done first would be exact but a scale such as 120
    // / 96 would fall to 1. At 192, 20 pixels become 20 * 192 / 96 = 40. The cast keeps the sum
    // signed.
    return pixels * static_cast<int>(dpi) / 96;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with one
// from 0 to 100 and the next from 100 on, 100 < 100 fails.
bool Overlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

// --- start and listing -----------------------------------------------------

TEST_P(MainFormTest, ListsTheClockYearAtCreationAndShowsItOnceShown)
{
    // Three lines but two rows: the line that starts with # is skipped and gives neither a row nor
    // a message.
    WriteFileBytes(HolidayFile(), "# the rules\r\n" + kGanjitsu + ",1,d1,1949,\r\n" + kSeijin + ",1,w2d2,2000,\r\n");
    // The clock is read on both sides of the creation, so a run that passes midnight on New Year's
    // Eve is right with either year.
    const int before = ClockYear();
    window().Create();
    const int after = ClockYear();

    const int year = ListedYear(window());
    EXPECT_TRUE(year == before || year == after) << year;
    EXPECT_EQ(window().Rows().size(), 2u);
    EXPECT_EQ(window().FieldText(), "2001") << "the year field is written only when the window is shown";

    window().Show();
    EXPECT_EQ(window().FieldText(), std::to_string(year));
    EXPECT_EQ(ListedYear(window()), year);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window().Focus(), Control::kList);
}

TEST_P(MainFormTest, ListsRowsInFileOrderWithDateTextAndConvertedNames)
{
    // The lines are out of date order on purpose of the check: March comes before January, and the
    // rows must keep that order. In 2003 the rule w2d2 falls on January 13, the second Monday, as
    // the first is January 6.
    WriteFileBytes(HolidayFile(), kShunbun + ",3,eqx,1949,\n" + kGanjitsu + ",1,d1,1949,\n" + kSeijin + ",1,w2d2,2000,\n");
    window().Create();
    window().Show();
    window().Act(kType, "2003");

    const std::vector<Row> expected = {
        {"2003/03/21(金)", "春分の日"},
        {"2003/01/01(水)", "元日"},
        {"2003/01/13(月)", "成人の日"},
    };
    EXPECT_EQ(window().Rows(), expected);
    EXPECT_EQ(window().ColumnHeaders(), (std::vector<std::string>{"日付", "祝日"}));
}

// The list of the shipped file, year by year, is what the window's logic
// lists: the window adds nothing and loses nothing on the way.
TEST_P(MainFormTest, ListsWhatTheListingGivesForEveryKindOfYear)
{
    // Takes the window's place as the receiver of a listing. It is both the view and the update
    // bracket, which is why it is passed twice to ListYear below. The bracket does nothing here,
    // as there is no drawing to hold back.
    class Recorder : public HolidayListView, public ListUpdateBracket {
    public:
        void BeginUpdate() override {}
        void EndUpdate() override {}
        void ClearRows() override { rows.clear(); }
        void AddRow(const std::string& date_text, const std::string& name) override { rows.emplace_back(date_text, name); }
        void ShowMessage(const std::string& text, std::uint32_t) override { messages.push_back(text); }
        std::vector<Row> rows;
        std::vector<std::string> messages;
    };
    const char* source = std::getenv("TWNALO_SOURCE_DIR");
    // Stops the test when the variable is not set, before a path is built from a null pointer,
    // which is undefined.
    ASSERT_NE(source, nullptr);
    fs::copy_file(fs::path(source) / "data" / "Nalo_ja.csv", HolidayFile());
    window().Create();
    window().Show();
    for (const int year : {1900, 1928, 1948, 1949, 1989, 2019, 2020, 2026, 2099}) {
        SCOPED_TRACE(year);
        window().Act(kType, std::to_string(year).c_str());
        // Recorder and listing are new for each year, so rows or messages of the year before
        // cannot slip into what is expected, while the window under test goes on from year to
        // year.
        Recorder expected;
        WindowListing listing;
        listing.ListYear(year, Utf8Path(HolidayFile()), expected, expected);
        // Two empty lists would compare equal, so a listing that gives nothing must fail here and
        // not pass below.
        ASSERT_FALSE(expected.rows.empty());
        EXPECT_TRUE(expected.messages.empty());
        EXPECT_EQ(window().Rows(), expected.rows);
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_P(MainFormTest, RowsTellTheirRuleAndReasonInATooltip)
{
    WriteFileBytes(HolidayFile(), kMayHolidays);
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    ASSERT_EQ(window().Rows().size(), 4u);
    EXPECT_EQ(window().Tooltip(0), "Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,\n5月3日、1949年から毎年");
    // A substitute day has a third line that names the holiday it stands for. May 3, 2026 is a
    // Sunday, and as May 4 and 5 are holidays too, the day moves to May 6.
    EXPECT_EQ(window().Tooltip(3),
              "Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday\n5月6日、2026年のみ\n"
              "憲法記念日 (5月3日 日曜日) の振替休日");
    EXPECT_TRUE(messages_.empty());
}

TEST_P(MainFormTest, TypingAndSteppingListTheYearAgain)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    for (const YearFieldCase& c : YearFieldCases()) {
        SCOPED_TRACE(c.what);
        // Each case starts from 2003 in the same window, so its result does not hang on the steps
        // of the case before it.
        window().Act(kType, "2003");
        for (const YearFieldStep& action : c.actions) {
            window().Act(action.kind, action.text);
        }
        // The field's text and the listed year are checked apart, since the table gives each its
        // own expected value. The rows and Year() must agree on the year listed.
        EXPECT_EQ(window().FieldText(), c.field);
        EXPECT_EQ(ListedYear(window()), c.listed);
        EXPECT_EQ(window().Year(), c.listed);
    }
    EXPECT_TRUE(messages_.empty());
}

// --- the copies ------------------------------------------------------------------

// text with its lines ended as the system's clipboard ends those of plain
// text: in CR LF on Windows.
std::string WithClipboardLineEnds(std::string text)
{
#ifdef _WIN32
    // After the insert the line feed sits at at + 1, so the search goes on at at + 2; from at + 1
    // it would find the same line feed without end. "a\nb\n" is found at 1, becomes "a\r\nb\n",
    // and the next search, from 3, finds 4. The text passed in must have bare line feeds, or a
    // carriage return would be doubled.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.insert(at, 1, '\r');
    }
#endif
    return text;
}

// What a user pastes into a spreadsheet: two columns, a row a line, as the
// list shows them; from the keys on the list and from its menu.
TEST_P(MainFormTest, CopiesTheRowsAsTheListShowsThem)
{
    const char* source = std::getenv("TWNALO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    fs::copy_file(fs::path(source) / "data" / "Nalo_ja.csv", HolidayFile());
    window().Create();
    window().Show();
    struct Case {
        const char* year;
        const char* rows;
    };
    // The rows are written out in full, so this also checks the shipped rules by value and not
    // just against the listing. 2019 has three substitute days (May 6, August 12, November 4) and
    // the days of the accession; 2026 has September 22, a holiday because it lies between two
    // others.
    const Case cases[] = {
        {"2019",
        "2019/01/01(火)\t元日\n"
        "2019/01/14(月)\t成人の日\n"
        "2019/02/11(月)\t建国記念の日\n"
        "2019/03/21(木)\t春分の日\n"
        "2019/04/29(月)\t昭和の日\n"
        "2019/04/30(火)\t国民の休日\n"
        "2019/05/01(水)\t即位の日\n"
        "2019/05/02(木)\t国民の休日\n"
        "2019/05/03(金)\t憲法記念日\n"
        "2019/05/04(土)\tみどりの日\n"
        "2019/05/05(日)\tこどもの日\n"
        "2019/05/06(月)\t振替休日\n"
        "2019/07/15(月)\t海の日\n"
        "2019/08/11(日)\t山の日\n"
        "2019/08/12(月)\t振替休日\n"
        "2019/09/16(月)\t敬老の日\n"
        "2019/09/23(月)\t秋分の日\n"
        "2019/10/14(月)\t体育の日\n"
        "2019/10/22(火)\t即位礼正殿の儀\n"
        "2019/11/03(日)\t文化の日\n"
        "2019/11/04(月)\t振替休日\n"
        "2019/11/23(土)\t勤労感謝の日\n"},
        {"2026",
        "2026/01/01(木)\t元日\n"
        "2026/01/12(月)\t成人の日\n"
        "2026/02/11(水)\t建国記念の日\n"
        "2026/02/23(月)\t天皇誕生日\n"
        "2026/03/20(金)\t春分の日\n"
        "2026/04/29(水)\t昭和の日\n"
        "2026/05/03(日)\t憲法記念日\n"
        "2026/05/04(月)\tみどりの日\n"
        "2026/05/05(火)\tこどもの日\n"
        "2026/05/06(水)\t振替休日\n"
        "2026/07/20(月)\t海の日\n"
        "2026/08/11(火)\t山の日\n"
        "2026/09/21(月)\t敬老の日\n"
        "2026/09/22(火)\t国民の休日\n"
        "2026/09/23(水)\t秋分の日\n"
        "2026/10/12(月)\tスポーツの日\n"
        "2026/11/03(火)\t文化の日\n"
        "2026/11/23(月)\t勤労感謝の日\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        window().Act(kType, c.year);
        // A known text goes in first, so a copy that does nothing shows up as "before" and is not
        // mistaken for a good one.
        window().SetClipboardText("before");
        // With true the whole list is copied, whatever is selected; with false, further down, the
        // copy takes the selected row.
        window().PressCopy(true);
        EXPECT_EQ(window().ClipboardText(), WithClipboardLineEnds(c.rows));
    }

    window().SetClipboardText("before");
    // -1 clears the selection. The clipboard must then keep its text: an empty copy would wipe
    // what the user had there.
    window().SelectRow(-1);
    window().PressCopy(false);
    EXPECT_EQ(window().ClipboardText(), "before") << "no row selected, nothing copied";
    // Rows count from 0, so this is the fourth row of 2026, the year the loop above listed last.
    // The rest of the test works on that year too and would break if the order of the cases
    // changed.
    window().SelectRow(3);
    window().PressCopy(false);
    EXPECT_EQ(window().ClipboardText(), WithClipboardLineEnds("2026/02/23(月)\t天皇誕生日\n"));

    // The second argument is the access key of a menu item: C copies the row, A the whole list, R
    // the rule as the tooltip tells it. Row 9 is the tenth row, May 6, so the menu must act on the
    // row it was opened on and not on row 3, selected before.
    window().ChooseFromRowMenu(9, 'C');
    EXPECT_EQ(window().ClipboardText(), WithClipboardLineEnds("2026/05/06(水)\t振替休日\n"));
    window().ChooseFromRowMenu(9, 'A');
    EXPECT_EQ(window().ClipboardText(), WithClipboardLineEnds(cases[1].rows));
    window().ChooseFromRowMenu(9, 'R');
    // The tooltip has line ends of its own inside, and they must be turned into the clipboard's
    // kind just as the one added at the end.
    EXPECT_EQ(window().ClipboardText(), WithClipboardLineEnds(window().Tooltip(9) + "\n"))
        << "ended as every other copy";
    // `nalo workdays` for each month of 2026 and for the year.
    window().ChooseFromRowMenu(0, 'W');
    // Days off are weekends and holidays, with a day that is both counted once. May 2026 has five
    // Saturdays and five Sundays, and May 3 is one of these Sundays, so the holidays add only May
    // 4, 5 and 6: 13 off and 18 of 31 left. The totals, 121 and 244, add up to the 365 days of the
    // year.
    EXPECT_EQ(window().ClipboardText(),
              WithClipboardLineEnds("2026年\t休日\t稼働日\n"
                                    "1月\t11\t20\n2月\t10\t18\n3月\t10\t21\n4月\t9\t21\n5月\t13\t18\n"
                                    "6月\t8\t22\n7月\t9\t22\n8月\t11\t20\n9月\t11\t19\n10月\t10\t21\n"
                                    "11月\t11\t19\n12月\t8\t23\n合計\t121\t244\n"));
    EXPECT_EQ(window().SelectedRows(), std::vector<int>{0}) << "one row selected, as ever";
    EXPECT_TRUE(messages_.empty());
}

// The window's keys act from the year field as from the list, where Ctrl+C
// stays the field's own copy of its text.
TEST_P(MainFormTest, ShortcutsWorkWhereverTheFocusIs)
{
    WriteFileBytes(HolidayFile(), "憲法記念日,5,d3,1949,\nこどもの日,5,d5,1949,\n");
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    const std::string rows = WithClipboardLineEnds("2026/05/03(日)\t憲法記念日\n2026/05/05(火)\tこどもの日\n");

    window().SetClipboardText("before");
    window().PressCopy(true, Control::kYear);
    EXPECT_EQ(window().ClipboardText(), rows) << "Ctrl+Shift+C from the year field";
    // The same key means two things by focus: here the field's text, and with the focus on the
    // list the selected row. A shortcut taken for the whole window would put a row on the
    // clipboard here.
    window().PressCopy(false, Control::kYear);
    EXPECT_EQ(window().ClipboardText(), "2026") << "Ctrl+C in the year field copies its text";
    window().SelectRow(1);
    window().PressCopy(false, Control::kList);
    EXPECT_EQ(window().ClipboardText(), WithClipboardLineEnds("2026/05/05(火)\tこどもの日\n"));

    const fs::path out = driver_->Folder() / "from-the-field.csv";
    std::vector<SaveQuestion> questions;
    // The callback stands in for the user at the save dialog. It keeps each question asked, so the
    // count shows that the key opened the dialog exactly once, and it answers with a path and type
    // 0, CSV in UTF-8.
    window().AnswerSaveDialog([&](const SaveQuestion& question) {
        questions.push_back(question);
        return std::optional<SaveAnswer>(SaveAnswer{Utf8Path(out), 0});
    });
    window().PressSave(Control::kYear);
    ASSERT_EQ(questions.size(), 1u) << "Ctrl+S from the year field";
    // The string is split after the byte-order mark because a hexadecimal escape takes as many hex
    // digits as follow: joined, the d and a of "date" would become part of the last escape.
    EXPECT_EQ(ReadFileBytes(out), "\xEF\xBB\xBF" "date,name\r\n2026-05-03,憲法記念日\r\n2026-05-05,こどもの日\r\n");
    EXPECT_EQ(window().FieldText(), "2026") << "the keys type nothing into the field";
    EXPECT_TRUE(messages_.empty());
}

// The saves, through the key and the row menu, with the dialog answered by a
// path: the file holds the year's rows in the type chosen, and a save into a
// folder that cannot be written is shown and leaves the old file whole.
TEST_P(MainFormTest, SavesTheYearInTheTypeChosen)
{
    WriteFileBytes(HolidayFile(), "憲法記念日,5,d3,1949,\nこどもの日,5,d5,1949,\n");
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    const fs::path out = driver_->Folder() / "out";
    fs::create_directory(out);
    std::optional<SaveAnswer> answer;
    std::vector<SaveQuestion> questions;
    // The callback reads answer by reference, so setting that variable before a save decides what
    // the dialog gives back, without a new callback for each case.
    window().AnswerSaveDialog([&](const SaveQuestion& question) {
        questions.push_back(question);
        return answer;
    });
    struct Case {
        const char* what;
        char access_key;  // 0: Ctrl+S
        const char* file;
        // The place of the type in the dialog's list: 0 is CSV in UTF-8, 1 CSV in code page 932, 2
        // iCalendar and 3 JSON.
        std::size_t type;
        std::string bytes;
    };
    // The files are compared byte by byte, so the line ends count as well: both kinds of CSV end
    // their lines in CR LF, JSON in LF alone. The byte-order mark belongs to the UTF-8 CSV and is
    // absent from the other two.
    const Case cases[] = {
        {"Ctrl+S, CSV UTF-8", 0, "bom.csv", 0,
         "\xEF\xBB\xBF" "date,name\r\n2026-05-03,憲法記念日\r\n2026-05-05,こどもの日\r\n"},
        {"the menu, CSV code page 932", 'S', "sjis.csv", 1,
         "date,name\r\n2026-05-03,\x8C\x9B\x96\x40\x8B\x4C\x94\x4F\x93\xFA\r\n"
         "2026-05-05,\x82\xB1\x82\xC7\x82\xE0\x82\xCC\x93\xFA\r\n"},
        {"the menu, JSON", 'S', "year.json", 3,
         "[\n  {\"date\": \"2026-05-03\", \"name\": \"憲法記念日\"},\n"
         "  {\"date\": \"2026-05-05\", \"name\": \"こどもの日\"}\n]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer = SaveAnswer{Utf8Path(out / c.file), c.type};
        if (c.access_key == 0) {
            // One row is selected, or in the other branch the menu is opened on one, and still the
            // file must hold both rows: a save takes the year, not the selection.
            window().SelectRow(0);
            window().PressSave();
        } else {
            window().ChooseFromRowMenu(1, c.access_key);
        }
        EXPECT_EQ(ReadFileBytes(out / c.file), c.bytes);
    }
    ASSERT_EQ(questions.size(), 3u);
    // The proposed name carries the year and no extension, since the type is chosen in the dialog.
    // What the dialog offers comes from the save before: the second question has the first one's
    // folder, the third has type 1, chosen in the second.
    EXPECT_EQ(questions[0].file_name, "holidays-2026");
    EXPECT_EQ(questions[1].folder, Utf8Path(out)) << "the folder of the last save";
    EXPECT_EQ(questions[2].type, 1u) << "the type of the last save";

    // The name typed chooses the type; the type chosen fills in the rest.
    struct ByName {
        const char* what;
        const char* typed;
        std::size_t type;
        const char* written;
        std::string starts;
    };
    // A known extension beats the chosen type, in capitals too: x.CSV with JSON chosen is written
    // as CSV, and of the two kinds of CSV as the one in UTF-8. An extension that belongs to no
    // type counts as part of the name, so x.txt with JSON chosen becomes x.txt.json.
    const ByName by_name[] = {
        {"iCalendar typed, CSV chosen", "祝日.ics", 0, "祝日.ics", "BEGIN:VCALENDAR\r\n"},
        {"CSV typed, JSON chosen: UTF-8 with a byte-order mark", "x.CSV", 3, "x.CSV", cases[0].bytes},
        {"an extension of no type: the type chosen, its extension after it", "x.txt", 3, "x.txt.json",
         cases[2].bytes},
    };
    for (const ByName& c : by_name) {
        SCOPED_TRACE(c.what);
        answer = SaveAnswer{Utf8Path(out / PathFromUtf8(c.typed)), c.type};
        window().PressSave();
        // For CSV and JSON the start compared is the whole text of the case above; for iCalendar
        // it is the opening line.
        EXPECT_TRUE(ReadFileBytes(out / PathFromUtf8(c.written)).starts_with(c.starts));
    }
    EXPECT_FALSE(fs::exists(out / "x.txt")) << "no file of the name without its type's extension";
    // The last question was asked before x.txt was answered, so it shows what was remembered from
    // x.CSV: 0, the type really written, and not the 3 that was chosen in the dialog.
    EXPECT_EQ(questions.back().type, 0u) << "the last save was CSV UTF-8, as its name said";

    // Every covered year: the two holidays of each year the rules hold.
    answer = SaveAnswer{Utf8Path(out / "all.ics"), 2};
    // This item saves all the years and not the one listed, hence the range in the proposed name.
    // Both rules begin in 1949, so the first event is May 3, 1949, the last is May 5, 2099, and
    // 1948 has none although the range starts at 1900.
    window().ChooseFromRowMenu(0, 'Y');
    EXPECT_EQ(questions.back().file_name, "holidays-1900-2099");
    const std::string ics = ReadFileBytes(out / "all.ics");
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\n")) << ics.substr(0, 200);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:19490503\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20990505\r\n"), std::string::npos);
    EXPECT_EQ(ics.find("DTSTART;VALUE=DATE:1948"), std::string::npos);
    EXPECT_TRUE(messages_.empty());

    // Read-only, the file and its folder: root too is refused the file.
    const fs::path locked = out / "locked";
    fs::create_directory(locked);
    WriteFileBytes(locked / "old.csv", "old\r\n");
    // The file is locked before its folder. The folder keeps its search permission, without which
    // the file in it could not be reached at all; it loses the write permission, so no new file
    // can be made there or renamed over the old one.
    fs::permissions(locked / "old.csv", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    answer = SaveAnswer{Utf8Path(locked / "old.csv"), 0};
    window().PressSave();
    // The permissions come back before any check, because a failed ASSERT leaves the test at once
    // and the next SetUp could not empty a locked folder. The folder goes first, then the file
    // inside it.
    fs::permissions(locked, fs::perms::owner_all);
    fs::permissions(locked / "old.csv", fs::perms::owner_all);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.starts_with(PathAsShown(Utf8Path(locked / "old.csv")) + " に保存できません。"))
        << messages_[0].text;
    EXPECT_EQ(messages_[0].flags, MB_ICONERROR);
    EXPECT_EQ(ReadFileBytes(locked / "old.csv"), "old\r\n");
    // The old file is alone in the folder: a save that failed must leave no half-written file
    // beside it.
    EXPECT_EQ(FileNames(locked), std::vector<std::string>{"old.csv"});
}

// The rule file the window lists from is never a save's target, whatever
// the name it is reached by: refused with a box that names it, not written.
TEST_P(MainFormTest, SaveNeverReplacesTheRuleFile)
{
    const std::string rules = "憲法記念日,5,d3,1949,\nこどもの日,5,d5,1949,\n";
    WriteFileBytes(HolidayFile(), rules);
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    fs::create_directory(driver_->Folder() / "sub");
    // A hard link is the same file under a second name, and no comparison of paths can tell that.
    // The window has to compare the files themselves; the case with ".." likewise differs in its
    // text and not in its file.
    fs::create_hard_link(HolidayFile(), driver_->Folder() / "sub" / "link.csv");
    std::optional<SaveAnswer> answer;
    window().AnswerSaveDialog([&](const SaveQuestion&) { return answer; });
    struct Case {
        const char* what;
        fs::path path;
    };
    const Case cases[] = {
        {"its own path", HolidayFile()},
        {"through another folder", driver_->Folder() / "sub" / ".." / "Nalo_ja.csv"},
        {"a hard link to it", driver_->Folder() / "sub" / "link.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the single box expected below is the one this save
        // raised.
        messages_.clear();
        answer = SaveAnswer{Utf8Path(c.path), 1};
        window().PressSave();
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, PathAsShown(Utf8Path(c.path)) + " に保存できません。このウィンドウが祝日を読む祝日定義ファイル " +
                                         PathAsShown(HolidayFilePath()) + " です。上書きすると祝日を一覧できなくなります。");
        EXPECT_EQ(messages_[0].flags, MB_ICONERROR);
        EXPECT_EQ(ReadFileBytes(HolidayFile()), rules);
    }
    // The refusal comes before anything is written: the link's folder has gained no file. The
    // settings, where a save would leave its folder and type, have not been made either.
    EXPECT_EQ(FileNames(driver_->Folder() / "sub"), std::vector<std::string>{"link.csv"});
    EXPECT_FALSE(fs::exists(SettingsFile())) << "nothing saved, nothing remembered";
    // A new year makes the window read the rule file again, which shows that it still lists both
    // holidays.
    window().Act(kType, "2027");
    EXPECT_EQ(window().Rows().size(), 2u);
}

// The dialog asked about the name as typed; the file of the name that the
// type's extension made is asked about before it is replaced.
TEST_P(MainFormTest, AFileOfTheNameTheExtensionMadeIsReplacedOnlyWhenTheUserSaysSo)
{
    WriteFileBytes(HolidayFile(), "憲法記念日,5,d3,1949,\n");
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    // The name typed has no extension, so type 3 turns it into holidays.json, a file that is there
    // already. The system's dialog knew only the typed name and could not have asked about this
    // one.
    const fs::path typed = driver_->Folder() / "holidays";
    const fs::path made = driver_->Folder() / "holidays.json";
    WriteFileBytes(made, "mine\n");
    window().AnswerSaveDialog(
        [&](const SaveQuestion&) { return std::optional<SaveAnswer>(SaveAnswer{Utf8Path(typed), 3}); });
    // choice_answer_ is still false here, which is the refusing button, so the file must keep its
    // text. The same save is repeated below with true and then replaces it.
    window().PressSave();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, PathAsShown(Utf8Path(made)) + " は既にあります。置き換えますか。");
    EXPECT_EQ(messages_[0].buttons, (std::vector<std::string>{"置き換える", "キャンセル"}));
    EXPECT_EQ(ReadFileBytes(made), "mine\n") << "キャンセル keeps it";

    choice_answer_ = true;
    window().PressSave();
    EXPECT_EQ(messages_.size(), 2u);
    EXPECT_EQ(ReadFileBytes(made), "[\n  {\"date\": \"2026-05-03\", \"name\": \"憲法記念日\"}\n]\n");
    EXPECT_FALSE(fs::exists(typed));
}

// --- the listing's messages and the error report ----------------------------

TEST_P(MainFormTest, MissingFileIsReportedAtCreationAndAgainWhenShown)
{
    // SetUp has emptied the folder, so there is no rule file. The window lists once when it is
    // made and again when it is shown, and each listing reports the missing file: one box here,
    // two after Show.
    window().Create();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "祝日定義ファイルが存在しません。");
    EXPECT_EQ(messages_[0].caption, "Tarnwick/Holiday Ver.1.0");
    EXPECT_EQ(messages_[0].flags, 0x10u);

    window().Show();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, "祝日定義ファイルが存在しません。"));
    EXPECT_TRUE(window().Rows().empty());
}

TEST_P(MainFormTest, MissingFileLeavesTheRowsOfTheYearBefore)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    window().Act(kType, "2003");
    // The file goes away while the window is open. The next listing cannot be made, and the rows
    // of 2003 must stay: a listing that cleared them before it had opened the file would leave the
    // list empty.
    fs::remove(HolidayFile());
    messages_.clear();

    window().Act(kUpKey, "");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"祝日定義ファイルが存在しません。"});
    EXPECT_EQ(ListedYear(window()), 2003);
}

TEST_P(MainFormTest, BadLineIsReportedWithItsLineNumberAndTheRestListed)
{
    // Comments and empty lines count in the line number, though they list nothing: the bad rule is
    // the fourth line of the file, and the good one after it still gives its row.
    WriteFileBytes(HolidayFile(), "# one\r\n#two\r\n\r\nno rule here\r\n" + kGanjitsu + ",1,d1,1900,\r\n");
    window().Create();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "祝日定義ファイル 4 行の祝日定義に誤りがありました。");
    EXPECT_EQ(messages_[0].flags, 0x10u);
    EXPECT_EQ(window().Rows().size(), 1u);
}

// Bad lines are reported in line order while the list fills, each with the
// rows of the lines before it; a day that does not exist comes last, once
// the list is drawn again with the rows before it.
TEST_P(MainFormTest, MessagesComeInLineOrderAndTheMissingDayAfterTheRedraw)
{
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\r\nbad one\r\n" + kSeijin + ",1,w2d2,2000,\r\nbad,two\r\n" +
                                 "x,4,d31,1900,\r\n" + kShunbun + ",3,eqx,1900,\r\n");
    window().Create();
    window().Show();
    // Creating and showing the window have each listed the file and reported its errors; these
    // boxes are dropped so that the next listing is seen alone.
    messages_.clear();
    // One change of the field, one listing.
    window().Act(kPaste, "2003");

    struct Expected {
        const char* text;
        int rows;
        int update_depth;
    };
    const Expected expected[] = {
        {"祝日定義ファイル 2 行の祝日定義に誤りがありました。", 1, 1},
        {"祝日定義ファイル 4 行の祝日定義に誤りがありました。", 2, 1},
        {"日付に変換できない値が渡されました.", 2, 0},
    };
    ASSERT_EQ(messages_.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(messages_[i].text, expected[i].text);
        EXPECT_EQ(messages_[i].caption, "Tarnwick/Holiday Ver.1.0");
        EXPECT_EQ(messages_[i].flags, 0x10u);
        EXPECT_EQ(messages_[i].rows, expected[i].rows);
        EXPECT_EQ(messages_[i].update_depth, expected[i].update_depth) << "0: the list is drawn again";
    }
    const std::vector<Row> rows = {{"2003/01/01(水)", "元日"}, {"2003/01/13(月)", "成人の日"}};
    EXPECT_EQ(window().Rows(), rows);
}

TEST_P(MainFormTest, ConversionErrorGoesToTheErrorReportAndKeepsTheRowsBefore)
{
    // Day 31 of April does not exist: the listing ends at line 2.
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + "x,4,d31,1900,\n" + kShunbun + ",3,eqx,1900,\n");
    window().Create();

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "日付に変換できない値が渡されました.") << "with the report's full stop";
    EXPECT_EQ(messages_[0].caption, "Tarnwick/Holiday Ver.1.0");
    EXPECT_EQ(messages_[0].flags, 0x10u);
    const std::vector<Row> rows = window().Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].second, "元日");
    EXPECT_EQ(window().UpdateDepth(), 0) << "the update bracket is closed on the way out";

    // The program carries on: the window shows, and a good file lists in full.
    window().Show();
    EXPECT_TRUE(window().Visible());
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + kShunbun + ",3,eqx,1900,\n");
    window().Act(kType, "2003");
    EXPECT_EQ(window().Rows().size(), 2u);
}

// --- layout ------------------------------------------------------------------

TEST_P(MainFormTest, ColumnsShareTheListWidth)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    for (const ColumnWidthCase& c : kColumnWidthCases) {
        SCOPED_TRACE(c.list_width);
        window().ResizeClient(c.list_width, 300);
        // The expected column widths hold for the list width of the case, so the test stops if the
        // window did not take that width.
        ASSERT_EQ(window().ControlRect(Control::kList).width, c.list_width);
        EXPECT_EQ(window().ColumnWidths(), std::pair(c.column_width, c.column_width));
    }
}

// The columns share the width inside the vertical scroll bar, on every
// resize and whenever the scroll bar comes or goes: no horizontal one.
TEST_P(MainFormTest, ColumnsShareTheWidthInsideTheVerticalScrollBar)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    for (const ScrollBarCase& c : kScrollBarCases) {
        SCOPED_TRACE(c.what);
        // Each case writes as many rules as it wants rows, which makes the scroll bar come or go.
        // The name of 60 letters is there to overflow its column: the columns must keep to the
        // list's width and not grow with their text.
        WriteFileBytes(HolidayFile(), DailyRules(c.rows, c.long_name ? std::string(60, 'W') : kGanjitsu));
        window().Act(kType, "2003");
        window().ResizeClient(c.width, c.height);
        // Checked before the widths, because the sum below takes off the bar's width only when the
        // case expects a bar.
        ASSERT_EQ(window().VerticalScrollBarShows(c.scroll_bar), c.scroll_bar);

        ASSERT_EQ(window().Rows().size(), static_cast<std::size_t>(c.rows));
        const int bar = c.scroll_bar ? window().ScrollBarWidth() : 0;
        // Half of the width left beside the bar, less 2 pixels. A list of 280 with a bar of 16
        // gives 264 / 2 - 2 = 130 for each column; together they take 260 of the 264, so nothing
        // has to scroll sideways.
        const int expected = (window().ControlRect(Control::kList).width - bar) / 2 - 2;
        EXPECT_EQ(window().ColumnWidths(), std::pair(expected, expected));
        EXPECT_FALSE(window().ScrollsSideways());
    }
    EXPECT_TRUE(messages_.empty());
}

// The layout of the top row and the list at the monitor's scale: at 96 dots
// per inch the layout's pixels, at 192 each twice as large. The Win32 window
// runs it again with wine's desktop set to 192 (tests/win32/run_window_tests.sh).
TEST_P(MainFormTest, TopRowAndListAsLaidOutAtTheMonitorsScale)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    const char* wanted = std::getenv("TWNALO_TEST_DPI");
    const unsigned dpi = window().Dpi();
    // The run says through the variable which scale it was started at; without it, 96 is expected.
    // This catches a window that reports the wrong scale, which the measurements below, all
    // derived from dpi, would not show.
    EXPECT_EQ(dpi, wanted != nullptr ? static_cast<unsigned>(std::stoi(wanted)) : 96u);
    const auto at = [dpi](int pixels) { return At(dpi, pixels); };

    EXPECT_EQ(window().Title(), "Tarnwick/Holiday Ver.1.0");
    EXPECT_FALSE(window().HasMaximizeButton());
    EXPECT_TRUE(window().HasMinimizeButton());
    EXPECT_EQ(window().ControlText(Control::kEra), "西暦");
    EXPECT_EQ(window().ControlText(Control::kLabel), "年(&Y)の日本の祝日 :");
    const ScreenSize client = window().ClientSize();
    // The list fills the client area below the top row, which is 20 pixels high at 96 dots per
    // inch. Its height comes from the real client area, as the height of title bar and frame
    // depends on the system.
    EXPECT_EQ(window().ControlRect(Control::kList), (ScreenRect{0, at(20), client.width, client.height - at(20)}));
    // The year field runs from 36 to 76, where the up-down control begins; that ends at 90, and
    // the label starts at 97. At 192 the field runs from 72 to 152.
    EXPECT_EQ(window().ControlRect(Control::kYear), (ScreenRect{at(36), 0, at(40), at(20)}));
    EXPECT_EQ(window().ControlRect(Control::kUpDown), (ScreenRect{at(76), 0, at(14), at(20)}));
    EXPECT_EQ(window().ControlRect(Control::kLabel).left, at(97));
    const ScreenRect outer = window().OuterBounds();
    // The size of the layout is that of the whole window with its frame: 280 by 320, or 560 by 640
    // at 192.
    EXPECT_EQ(outer.width, at(280));
    EXPECT_EQ(outer.height, at(320));
}

TEST_P(MainFormTest, KeyboardReachesTheListAndTheYearField)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    window().Activate();
    ASSERT_EQ(window().Focus(), Control::kList);

    // Tab goes round two stops, list and year field. The up-down control must not be a third, or
    // the second Tab would end there.
    window().PressTab();
    EXPECT_EQ(window().Focus(), Control::kYear);
    window().PressTab();
    EXPECT_EQ(window().Focus(), Control::kList);
    // The label's access key takes the focus to the year field.
    window().PressAltY();
    EXPECT_EQ(window().Focus(), Control::kYear);
    // Esc closes nothing.
    window().PressEscape();
    EXPECT_TRUE(window().Visible());
}

// --- the settings file ---------------------------------------------------------

TEST_P(MainFormTest, BoundsRoundTripThroughTheSettingsFile)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    window().MoveAndResize(120, 80, 300, 400);
    // The bounds are taken from the window and not from the numbers asked for, as the desktop may
    // place it a little differently. What must come back is where the window really was.
    const ScreenRect saved = window().OuterBounds();
    ASSERT_TRUE(window().Close());

    // The default of -1 shows a key that was not written. All four values are the outer bounds,
    // frame included, and must be read back the same way at the next start.
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Left", -1), saved.left);
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Top", -1), saved.top);
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Width", -1), saved.width);
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Height", -1), saved.height);
    const std::string text = ReadFileBytes(SettingsFile());
    EXPECT_LT(text.find("[Window]"), text.find("Left="));
    EXPECT_LT(text.find("Left="), text.find("Top="));
    EXPECT_LT(text.find("Top="), text.find("Width="));
    EXPECT_LT(text.find("Width="), text.find("Height="));

    // A second window in the same test plays the part of the next start and takes its bounds from
    // the file just written.
    window().Create();
    window().Show();
    EXPECT_EQ(window().OuterBounds(), saved);
}

TEST_P(MainFormTest, FirstStartWithoutSettingsKeepsTheLayoutSize)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    const unsigned dpi = window().Dpi();
    const ScreenSize layout{At(dpi, 280), At(dpi, 320)};
    // The size must be right before the window is shown as well as after, so that showing it does
    // not resize it.
    const ScreenRect hidden = window().OuterBounds();
    EXPECT_EQ((ScreenSize{hidden.width, hidden.height}), layout);
    window().Show();
    const ScreenRect outer = window().OuterBounds();
    EXPECT_EQ((ScreenSize{outer.width, outer.height}), layout);
    EXPECT_FALSE(outer.left == 287 && outer.top == 172) << "no stored position: the desktop places the window";
}

TEST_P(MainFormTest, StoredValuesApplyEachOnItsOwn)
{
    struct Case {
        const char* what;
        const char* settings;
        std::optional<ScreenPoint> position;  // none: placed by the desktop
        ScreenSize size;
    };
    // A value that is no whole number in 32 bits counts as missing, and just that one: with
    // Width=abc the height of 400 and the position still hold, and the width is the layout's 280.
    // 2147483648 is one too many for 32 bits. Hexadecimal is read after 0x or $, so 0x20 is 32 and
    // $200 is 512. A number that can be read but is too small discards the whole set, position
    // included.
    const Case cases[] = {
        {"all four", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", ScreenPoint{100, 50}, {300, 400}},
        {"Width of letters", "[Window]\nLeft=100\nTop=50\nWidth=abc\nHeight=400\n", ScreenPoint{100, 50}, {280, 400}},
        {"Width empty", "[Window]\nLeft=100\nTop=50\nWidth=\nHeight=400\n", ScreenPoint{100, 50}, {280, 400}},
        {"Width with text after", "[Window]\nLeft=100\nTop=50\nWidth=300px\nHeight=400\n", ScreenPoint{100, 50}, {280, 400}},
        {"Width past 32 bits", "[Window]\nLeft=100\nTop=50\nWidth=2147483648\nHeight=400\n", ScreenPoint{100, 50},
         {280, 400}},
        {"hexadecimal 0x", "[Window]\nLeft=0x20\nTop=50\nWidth=0x200\nHeight=400\n", ScreenPoint{32, 50}, {512, 400}},
        {"hexadecimal $", "[Window]\nLeft=100\nTop=$20\nWidth=$200\nHeight=400\n", ScreenPoint{100, 32}, {512, 400}},
        {"quoted", "[Window]\nLeft=\"100\"\nTop='50'\nWidth=\"300\"\nHeight=400\n", ScreenPoint{100, 50}, {300, 400}},
        {"blanks around", "[Window]\nLeft = 100 \nTop=50\nWidth=  300\t\nHeight=400\n", ScreenPoint{100, 50}, {300, 400}},
        {"other letter case", "[WINDOW]\nleft=100\nTOP=50\nwidth=300\nHeight=400\n", ScreenPoint{100, 50}, {300, 400}},
        {"another section", "[Other]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", std::nullopt, {280, 320}},
        // A size below the window's smallest is no saved size: the layout's,
        // placed by the desktop.
        {"negative width", "[Window]\nLeft=100\nTop=50\nWidth=-300\nHeight=400\n", std::nullopt, {280, 320}},
        {"zero width and height", "[Window]\nLeft=100\nTop=50\nWidth=0\nHeight=0\n", std::nullopt, {280, 320}},
        {"zero height", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=0\n", std::nullopt, {280, 320}},
        {"narrow", "[Window]\nLeft=100\nTop=50\nWidth=100\nHeight=400\n", std::nullopt, {280, 320}},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the window is made, as the stored values are applied at creation; the
        // test reads the bounds without showing the window.
        WriteFileBytes(SettingsFile(), c.settings);
        window().Create();
        const ScreenRect outer = window().OuterBounds();
        const unsigned dpi = window().Dpi();
        // A stored size is the window's pixels; the layout's grows with the scale.
        const bool layout = !c.position.has_value() || c.size.width == 280 || c.size.height == 320;
        // 280 and 320 mark the layout's own size in the table and grow with the scale; other sizes
        // are compared as stored. At 192, Width=abc with Height=400 therefore expects 560 by 400.
        EXPECT_EQ(outer.width, layout && c.size.width == 280 ? At(dpi, 280) : c.size.width);
        EXPECT_EQ(outer.height, layout && c.size.height == 320 ? At(dpi, 320) : c.size.height);
        if (c.position) {
            EXPECT_EQ((ScreenPoint{outer.left, outer.top}), *c.position);
        } else if (const auto unplaced = window().UnplacedPosition()) {
            // A driver that knows where an unplaced window sits gives that point, and the bounds
            // must match it. Otherwise it is enough that the window is not at 100, 50, the
            // position stored in each of the cases without a placement.
            EXPECT_EQ((ScreenPoint{outer.left, outer.top}), *unplaced);
        } else {
            EXPECT_FALSE(outer.left == 100 && outer.top == 50);
        }
    }
}

TEST_P(MainFormTest, StoredPositionPlacesTheWindowOnlyOnAScreen)
{
    struct Case {
        const char* what;
        ScreenPoint stored;
        bool placed;
    };
    const Case cases[] = {
        {"on the screen", {100, 50}, true},
        {"left of every screen", {-5000, 50}, false},
        {"below every screen", {100, 100000}, false},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Width and Height are left out, so the window has the layout's size and the position
        // alone decides the case. At -5000 it would end thousands of pixels left of the screen,
        // with nothing for the user to take hold of.
        WriteFileBytes(SettingsFile(), "[Window]\nLeft=" + std::to_string(c.stored.x) +
                                      "\nTop=" + std::to_string(c.stored.y) + "\n");
        window().Create();
        window().Show();
        const ScreenRect outer = window().OuterBounds();
        // Works both ways: a position on the screen has to be used exactly, and one off it must
        // not be used.
        EXPECT_EQ(outer.left == c.stored.x && outer.top == c.stored.y, c.placed);
        bool on_a_screen = false;
        for (const ScreenRect& screen : window().Screens()) {
            on_a_screen = on_a_screen || Overlap(outer, screen);
        }
        EXPECT_TRUE(on_a_screen);
    }
}

TEST_P(MainFormTest, HugeStoredSizeIsBoundedByTheScreen)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    // The largest and the smallest number of 32 bits: both can be read as integers, so it is the
    // window and not the reader that has to keep them within bounds.
    WriteFileBytes(SettingsFile(), "[Window]\nWidth=2147483647\nHeight=-2147483648\n");
    window().Create();
    window().Show();
    EXPECT_LE(window().OuterBounds().width, window().VirtualScreenWidth());
    EXPECT_GT(window().ClientSize().height, 0);
}

TEST_P(MainFormTest, SaveKeepsEverythingElseInTheFile)
{
    // The text holds what a careless rewrite would lose: a comment, an empty line, blanks around
    // an equals sign, an unknown key, another section with a Width of its own, and a last line
    // without a line end.
    const std::string before =
        "; kept as it is\r\n"
        "[Other]\r\n"
        "Width=1\r\n"
        "\r\n"
        "[Window]\r\n"
        "Left=100\r\n"
        "Extra = keep me\r\n"
        "Top=50\r\n"
        "Width=300\r\n"
        "Height=400\r\n"
        "[Last]\r\n"
        "x=y";
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    WriteFileBytes(SettingsFile(), before);
    window().Create();
    window().Show();
    window().SetOuterPosition(110, 60);
    const ScreenRect bounds = window().OuterBounds();
    ASSERT_TRUE(window().Close());

    std::string expected = before;
    const auto replace = [&expected](const std::string& from, int value) {
        // Finds the old line and changes just what follows the equals sign, so "Left=100" becomes
        // "Left=110" if the window is at 110. The old number is part of the search: "Width=" alone
        // would find Width=1 in [Other], which must stay. The text searched for has to be there,
        // or replace throws.
        expected.replace(expected.find(from), from.size(), from.substr(0, from.find('=') + 1) + std::to_string(value));
    };
    replace("Left=100", bounds.left);
    replace("Top=50", bounds.top);
    replace("Width=300", bounds.width);
    replace("Height=400", bounds.height);
    EXPECT_EQ(ReadFileBytes(SettingsFile()), expected);
}

// A close that cannot save says why and, by default, keeps the window open;
// the user may close it without saving.
TEST_P(MainFormTest, UnwritableSettingsFileKeepsTheWindowOpenUnlessTheUserClosesWithoutSaving)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    // A folder of that name: no file can replace it, not even for root.
    fs::create_directory(SettingsFile());
    window().Create();
    window().Show();
    const std::string question = Utf8Path(SettingsFile()) +
                                 " に書き込めません。ファイルが読み取り専用か、書き込めるファイルではありません。\n"
                                 "ウィンドウの位置と大きさを保存せずに閉じますか。";

    // choice_answer_ is false, the refusing button, so Close reports that the window stayed open.
    EXPECT_FALSE(window().Close());
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
    EXPECT_EQ(messages_.back().flags, MB_ICONERROR);
    EXPECT_EQ(messages_.back().buttons, (std::vector<std::string>{"保存せずに閉じる", "キャンセル"}));

    EXPECT_FALSE(window().Close()) << "the next close tries again";
    // One box for each try: a refused close is not remembered, and the third, with the answer set
    // to true, asks once more before it closes.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, question));

    choice_answer_ = true;
    EXPECT_TRUE(window().Close()) << "保存せずに閉じる closes it";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(3, question));
    EXPECT_TRUE(fs::is_directory(SettingsFile()));
}

// A settings file past the reader's bound is said at start, as it is not
// read, and each close then says why it cannot be saved; it is left alone.
TEST_P(MainFormTest, TooLargeSettingsFileIsSaidAtStartAndLeftAlone)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    // The three lines take 25 bytes and the semicolons 1048576, so the file is 25 bytes over the
    // bound. The semicolons are one long comment, so a reader without the bound would accept the
    // file and place the window at 100, 50, which the check after Show would notice.
    const std::string settings = "[Window]\nLeft=100\nTop=50\n" + std::string(std::size_t{1} << 20, ';');
    WriteFileBytes(SettingsFile(), settings);
    window().Create();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "設定ファイル " + PathAsShown(Utf8Path(SettingsFile())) +
                                     " は 1 MiB (1048576 バイト) を超えているため、読み込みませんでした。"
                                     "ウィンドウは初めの位置と大きさで開きます。");
    EXPECT_EQ(messages_[0].flags, MB_ICONWARNING);
    EXPECT_EQ(messages_[0].rows, -1) << "said while the window is made";
    window().Show();
    const ScreenRect outer = window().OuterBounds();
    EXPECT_FALSE(outer.left == 100 && outer.top == 50);

    EXPECT_FALSE(window().Close());
    // The second box comes from Close, which cannot add the bounds to a file it does not read.
    // Writing a new one in its place would lose what the user has there, so the text is compared
    // whole at the end.
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[1].text, Utf8Path(SettingsFile()) +
                                     " に書き込めません。ファイルが 1 MiB (1048576 バイト) を超えていて、"
                                     "設定ファイルとして扱えません。\nウィンドウの位置と大きさを保存せずに閉じますか。");
    choice_answer_ = true;
    EXPECT_TRUE(window().Close());
    EXPECT_EQ(ReadFileBytes(SettingsFile()), settings);
}

}  // namespace twnalo::testing_support
