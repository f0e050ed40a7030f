// The Windows window, the real one, under wine on a virtual display: driven
// with the messages the system sends it, read back through the controls'
// own messages. The cases are those of the Qt window's tests (tests/app/),
// said the same way where they are the same.

#include "win32/main_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/places.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"
#include "support/window_cases.h"
#include "window/settings_file.h"
#include "window/window_listing.h"

// After the project's headers: <windows.h> defines MB_ICONERROR as a macro.
#include <windows.h>
#include <commctrl.h>

// RECT is the global namespace's: its comparison and printing go there too.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void PrintTo(const RECT& r, std::ostream* out)
{
    *out << r.left << "," << r.top << " " << (r.right - r.left) << "x" << (r.bottom - r.top);
}

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using namespace testing_support;  // TempDir, the names and the year field's cases

// The window works beside the executable path, and the settings file's path
// is fixed at its first use: one folder serves the whole test process, and
// every test starts with it empty.
struct AppFolder {
    AppFolder() { SetAppExecutablePath(Utf8FromWide((dir.path() / "TWNalo.exe").wstring())); }
    const TempDir dir{"twnalo-win32"};
};

const fs::path& Folder()
{
    static const AppFolder folder;
    return folder.dir.path();
}

fs::path HolidayFile() { return Folder() / "Nalo_ja.csv"; }
fs::path SettingsFile() { return Folder() / "TWNalo.ini"; }




struct Message {
    std::string text;
    std::string caption;
    std::uint32_t flags;
    int rows;  // in the list when the box was shown
    int update_depth;
};

using Row = std::pair<std::string, std::string>;

std::string ItemText(HWND list, int row, int column)
{
    wchar_t buffer[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return Utf8FromWide(buffer);
}

std::vector<Row> Rows(const TfrmTWHoliday& form)
{
    std::vector<Row> rows;
    const int count = ListView_GetItemCount(form.lvHoliday);
    for (int i = 0; i < count; ++i) {
        rows.emplace_back(ItemText(form.lvHoliday, i, 0), ItemText(form.lvHoliday, i, 1));
    }
    return rows;
}

int RowCount(const TfrmTWHoliday& form) { return ListView_GetItemCount(form.lvHoliday); }

// The year of the listed rows, from the first row's date text; 0 for none.
int ListedYear(const TfrmTWHoliday& form)
{
    const auto rows = Rows(form);
    return rows.empty() ? 0 : std::stoi(rows.front().first.substr(0, 4));
}

std::string Text(HWND window)
{
    wchar_t buffer[512] = {};
    ::GetWindowTextW(window, buffer, static_cast<int>(std::size(buffer)));
    return Utf8FromWide(buffer);
}

RECT ChildRect(const TfrmTWHoliday& form, HWND control)
{
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT WindowRect(const TfrmTWHoliday& form)
{
    RECT rect{};
    ::GetWindowRect(form.Handle(), &rect);
    return rect;
}

int ClockYear()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return now.wYear;
}

// Every message waiting, through the dialog keys as the program's loop does.
void Pump(TfrmTWHoliday& form)
{
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!form.HandleDialogKey(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

// A key as the message loop would take it from the queue, to the focus.
void PressKey(TfrmTWHoliday& form, UINT message, WPARAM key, LPARAM flags = 0)
{
    MSG msg{::GetFocus(), message, key, flags, 0, {}};
    if (!form.HandleDialogKey(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    Pump(form);
}

class MainFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(Folder())) {
            fs::remove_all(entry.path());
        }
        // The settings file's place is chosen at its first use in a run;
        // chosen here, with the folder empty, it is the file beside the
        // program in every test, whichever test runs first.
        ASSERT_EQ(GetIniFile().FileName(), Utf8Path(SettingsFile()));
        SetApplicationTitle(kApplicationTitle);
        previous_handler_ = SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption, std::uint32_t flags) {
                const TfrmTWHoliday* form = frmTWHoliday;
                messages_.push_back({text, caption, flags, form != nullptr ? RowCount(*form) : -1,
                                     form != nullptr ? form->UpdateDepth() : -1});
            });
    }

    void TearDown() override
    {
        frmTWHoliday = nullptr;
        SetMessageBoxHandler(std::move(previous_handler_));
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : messages_) {
            texts.push_back(message.text);
        }
        return texts;
    }

    static void Show(TfrmTWHoliday& form)
    {
        form.Show(SW_SHOWNORMAL);
        Pump(form);
    }

    // The field's text as typed over the selected year, deleted first: one
    // character a key, full-width ones as an input method hands them on.
    static void TypeYear(TfrmTWHoliday& form, const char* text)
    {
        ::SetWindowTextW(form.edtYear, L"");
        TypeKeys(form, text);
    }

    static void TypeKeys(TfrmTWHoliday& form, const char* text)
    {
        for (const wchar_t c : WideFromUtf8(text)) {
            ::SendMessageW(form.edtYear, WM_CHAR, c, 1);
        }
        Pump(form);
    }

    static void Paste(TfrmTWHoliday& form, const char* text)
    {
        const std::wstring wide = WideFromUtf8(text);
        ASSERT_TRUE(::OpenClipboard(form.Handle()));
        ::EmptyClipboard();
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
        ::memcpy(::GlobalLock(block), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_UNICODETEXT, block);
        ::CloseClipboard();
        ::SendMessageW(form.edtYear, EM_SETSEL, 0, -1);
        ::SendMessageW(form.edtYear, WM_PASTE, 0, 0);
        Pump(form);
    }

    // A click on the upper or lower arrow of udYear.
    static void ClickArrow(TfrmTWHoliday& form, bool up)
    {
        RECT client{};
        ::GetClientRect(form.udYear, &client);
        const LPARAM at = MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
        ::SendMessageW(form.udYear, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(form.udYear, WM_LBUTTONUP, 0, at);
        Pump(form);
    }

    // One turn of the mouse wheel over window, in eighths of a degree.
    static void TurnWheel(TfrmTWHoliday& form, HWND window, int delta)
    {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        ::SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                       MAKELPARAM(rect.left + 2, rect.top + 2));
        Pump(form);
    }

    // The window's client area made width by height.
    static void ResizeClient(TfrmTWHoliday& form, int width, int height)
    {
        RECT outer{0, 0, width, height};
        ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongW(form.Handle(), GWL_STYLE)), FALSE,
                                   static_cast<DWORD>(::GetWindowLongW(form.Handle(), GWL_EXSTYLE)), form.Dpi());
        ::SetWindowPos(form.Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump(form);
    }

    static bool Close(TfrmTWHoliday& form)
    {
        ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
        Pump(form);
        return !form.IsOpen();
    }

    static int ScrollBarWidth(const TfrmTWHoliday& form)
    {
        return ::GetSystemMetricsForDpi(SM_CXVSCROLL, form.Dpi());
    }

    static bool HasStyle(HWND window, LONG style) { return (::GetWindowLongW(window, GWL_STYLE) & style) == style; }

    std::vector<Message> messages_;

private:
    MessageBoxHandler previous_handler_;
};

// --- start and listing -----------------------------------------------------

TEST_F(MainFormTest, ListsTheClockYearAtCreationAndShowsItOnceShown)
{
    WriteFileBytes(HolidayFile(), "# the rules\r\n" + kGanjitsu + ",1,d1,1949,\r\n" + kSeijin + ",1,w2d2,2000,\r\n");
    const int before = ClockYear();
    TfrmTWHoliday form;
    const int after = ClockYear();

    const int year = ListedYear(form);
    EXPECT_TRUE(year == before || year == after) << year;
    EXPECT_EQ(RowCount(form), 2);
    EXPECT_EQ(Text(form.edtYear), "2001") << "the year field is written only when the window is shown";

    Show(form);
    EXPECT_EQ(Text(form.edtYear), std::to_string(year));
    EXPECT_EQ(ListedYear(form), year);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(::GetFocus(), form.lvHoliday);
}

TEST_F(MainFormTest, ListsRowsInFileOrderWithDateTextAndConvertedNames)
{
    WriteFileBytes(HolidayFile(), kShunbun + ",3,eqx,1949,\n" + kGanjitsu + ",1,d1,1949,\n" + kSeijin + ",1,w2d2,2000,\n");
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2003");

    const std::vector<Row> expected = {
        {"2003/03/21(金)", "春分の日"},
        {"2003/01/01(水)", "元日"},
        {"2003/01/13(月)", "成人の日"},
    };
    EXPECT_EQ(Rows(form), expected);
    for (const auto& [column, header] : {std::pair{0, "日付"}, std::pair{1, "祝日"}}) {
        wchar_t buffer[64] = {};
        LVCOLUMNW info{};
        info.mask = LVCF_TEXT;
        info.pszText = buffer;
        info.cchTextMax = static_cast<int>(std::size(buffer));
        ASSERT_TRUE(::SendMessageW(form.lvHoliday, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(Utf8FromWide(buffer), header);
    }
}

// The list of the shipped file, year by year, is what the window's logic
// lists: the window adds nothing and loses nothing on the way.
TEST_F(MainFormTest, ListsWhatTheListingGivesForEveryKindOfYear)
{
    class Recorder : public HolidayListView {
    public:
        void BeginUpdate() override {}
        void EndUpdate() override {}
        void ClearRows() override { rows.clear(); }
        void AddRow(const std::string& date_text, const std::string& name) override { rows.emplace_back(date_text, name); }
        std::vector<Row> rows;
    };
    const char* source = std::getenv("TWNALO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    fs::copy_file(fs::path(source) / "data" / "Nalo_ja.csv", HolidayFile());
    TfrmTWHoliday form;
    Show(form);
    for (const int year : {1900, 1928, 1948, 1949, 1989, 2019, 2020, 2026, 2099}) {
        SCOPED_TRACE(year);
        TypeYear(form, std::to_string(year).c_str());
        Recorder expected;
        WindowListing listing;
        listing.ListYear(year, Utf8Path(HolidayFile()), expected);
        ASSERT_FALSE(expected.rows.empty());
        EXPECT_EQ(Rows(form), expected.rows);
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainFormTest, RowsTellTheirRuleAndReasonInATooltip)
{
    WriteFileBytes(HolidayFile(), "# rules\r\n" + kKenpo + ",5,d3,1949,\r\n" + kMidori + ",5,d4,2007,\r\n" + kKodomo +
                                 ",5,d5,1949,\r\n" + kFurikae + ",5,d6,2026,2026,Substitute Holiday\r\n");
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2026");
    ASSERT_EQ(RowCount(form), 4);
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(form.lvHoliday) & LVS_EX_INFOTIP);

    struct Case {
        int row;
        const char* tip;
    };
    const Case cases[] = {
        {0, "Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,\n5月3日、1949年から毎年"},
        {3, "Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday\n5月6日、2026年のみ\n"
            "憲法記念日 (5月3日 日曜日) の振替休日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // As the list asks its parent when the pointer rests on the row.
        wchar_t buffer[INFOTIPSIZE] = L"item text";
        NMLVGETINFOTIPW tip{};
        tip.hdr = {form.lvHoliday, static_cast<UINT_PTR>(::GetDlgCtrlID(form.lvHoliday)), LVN_GETINFOTIPW};
        tip.pszText = buffer;
        tip.cchTextMax = INFOTIPSIZE;
        tip.iItem = c.row;
        ::SendMessageW(form.Handle(), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
        EXPECT_EQ(Utf8FromWide(buffer), c.tip);

        // A buffer too short for the text gets as much as fits.
        wchar_t short_buffer[8] = {};
        tip.pszText = short_buffer;
        tip.cchTextMax = static_cast<int>(std::size(short_buffer));
        ::SendMessageW(form.Handle(), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
        EXPECT_EQ(Utf8FromWide(short_buffer), "Nalo_ja");
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainFormTest, TypingAndSteppingListTheYearAgain)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const YearFieldCase& c : YearFieldCases()) {
        SCOPED_TRACE(c.what);
        TypeYear(form, "2003");
        for (const YearFieldStep& action : c.actions) {
            switch (action.kind) {
            case kType: TypeYear(form, action.text); break;
            case kTypeOver:
                ::SendMessageW(form.edtYear, EM_SETSEL, 0, -1);
                TypeKeys(form, action.text);
                break;
            case kPaste: Paste(form, action.text); break;
            case kCommit:
                // What an input method hands on, a character at a time.
                ::SendMessageW(form.edtYear, EM_SETSEL, 0, -1);
                for (const wchar_t c16 : WideFromUtf8(action.text)) {
                    ::SendMessageW(form.edtYear, WM_IME_CHAR, c16, 1);
                }
                Pump(form);
                break;
            case kBackspace: TypeKeys(form, "\b"); break;
            case kEnter: TypeKeys(form, "\r"); break;
            case kUpKey: ::SendMessageW(form.edtYear, WM_KEYDOWN, VK_UP, 1); break;
            case kDownKey: ::SendMessageW(form.edtYear, WM_KEYDOWN, VK_DOWN, 1); break;
            case kUpArrow: ClickArrow(form, true); break;
            case kDownArrow: ClickArrow(form, false); break;
            case kWheel: TurnWheel(form, form.edtYear, std::stoi(action.text)); break;
            case kWheelArrows: TurnWheel(form, form.udYear, std::stoi(action.text)); break;
            }
        }
        EXPECT_EQ(Text(form.edtYear), c.field);
        EXPECT_EQ(ListedYear(form), c.listed);
        EXPECT_EQ(form.Year(), c.listed);
    }
    EXPECT_TRUE(messages_.empty());
}

// --- the listing's messages and the error report ----------------------------

TEST_F(MainFormTest, MissingFileIsReportedAtCreationAndAgainWhenShown)
{
    TfrmTWHoliday form;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "祝日定義ファイルが存在しません。");
    EXPECT_EQ(messages_[0].caption, "Tarnwick/Holiday Ver.1.0");
    EXPECT_EQ(messages_[0].flags, 0x10u);

    Show(form);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, "祝日定義ファイルが存在しません。"));
    EXPECT_EQ(RowCount(form), 0);
}

TEST_F(MainFormTest, MissingFileLeavesTheRowsOfTheYearBefore)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2003");
    fs::remove(HolidayFile());
    messages_.clear();

    ::SendMessageW(form.edtYear, WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"祝日定義ファイルが存在しません。"});
    EXPECT_EQ(ListedYear(form), 2003);
}

TEST_F(MainFormTest, BadLineIsReportedWithItsLineNumberAndTheRestListed)
{
    WriteFileBytes(HolidayFile(), "# one\r\n#two\r\n\r\nno rule here\r\n" + kGanjitsu + ",1,d1,1900,\r\n");
    TfrmTWHoliday form;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "祝日定義ファイル 4 行の祝日定義に誤りがありました。");
    EXPECT_EQ(messages_[0].flags, 0x10u);
    EXPECT_EQ(RowCount(form), 1);
}

// Bad lines are reported in line order while the list fills, each with the
// rows of the lines before it; a day that does not exist comes last, once
// the list is drawn again with the rows before it.
TEST_F(MainFormTest, MessagesComeInLineOrderAndTheMissingDayAfterTheRedraw)
{
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\r\nbad one\r\n" + kSeijin + ",1,w2d2,2000,\r\nbad,two\r\n" +
                                 "x,4,d31,1900,\r\n" + kShunbun + ",3,eqx,1900,\r\n");
    TfrmTWHoliday form;
    frmTWHoliday = &form;  // the recorder looks at its list
    Show(form);
    messages_.clear();
    // One change of the field, one listing.
    Paste(form, "2003");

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
    EXPECT_EQ(Rows(form), rows);
}

TEST_F(MainFormTest, ConversionErrorGoesToTheErrorReportAndKeepsTheRowsBefore)
{
    // Day 31 of April does not exist: the listing ends at line 2.
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + "x,4,d31,1900,\n" + kShunbun + ",3,eqx,1900,\n");
    TfrmTWHoliday form;

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "日付に変換できない値が渡されました.") << "with the report's full stop";
    EXPECT_EQ(messages_[0].caption, "Tarnwick/Holiday Ver.1.0");
    EXPECT_EQ(messages_[0].flags, 0x10u);
    ASSERT_EQ(RowCount(form), 1);
    EXPECT_EQ(ItemText(form.lvHoliday, 0, 1), "元日");
    EXPECT_EQ(form.UpdateDepth(), 0) << "the update bracket is closed on the way out";

    // The program carries on: the window shows, and a good file lists in full.
    Show(form);
    EXPECT_TRUE(::IsWindowVisible(form.Handle()));
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + kShunbun + ",3,eqx,1900,\n");
    TypeYear(form, "2003");
    EXPECT_EQ(RowCount(form), 2);
}

// --- layout ------------------------------------------------------------------

TEST_F(MainFormTest, ColumnsShareTheListWidth)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const ColumnWidthCase& c : kColumnWidthCases) {
        SCOPED_TRACE(c.list_width);
        ResizeClient(form, c.list_width, 300);
        const RECT list = ChildRect(form, form.lvHoliday);
        ASSERT_EQ(list.right - list.left, c.list_width);
        EXPECT_EQ(ListView_GetColumnWidth(form.lvHoliday, 0), c.column_width);
        EXPECT_EQ(ListView_GetColumnWidth(form.lvHoliday, 1), c.column_width);
    }
}

// The columns share the width inside the vertical scroll bar, on every
// resize and whenever the scroll bar comes or goes: no horizontal one.
TEST_F(MainFormTest, ColumnsShareTheWidthInsideTheVerticalScrollBar)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const ScrollBarCase& c : kScrollBarCases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(HolidayFile(), DailyRules(c.rows, c.long_name ? std::string(60, 'W') : kGanjitsu));
        TypeYear(form, "2003");
        ResizeClient(form, c.width, c.height);

        ASSERT_EQ(RowCount(form), c.rows);
        EXPECT_EQ(HasStyle(form.lvHoliday, WS_VSCROLL), c.scroll_bar);
        const RECT list = ChildRect(form, form.lvHoliday);
        const int bar = c.scroll_bar ? ScrollBarWidth(form) : 0;
        const int expected = (list.right - list.left - bar) / 2 - 2;
        EXPECT_EQ(ListView_GetColumnWidth(form.lvHoliday, 0), expected);
        EXPECT_EQ(ListView_GetColumnWidth(form.lvHoliday, 1), expected);
        EXPECT_FALSE(HasStyle(form.lvHoliday, WS_HSCROLL));
    }
    EXPECT_TRUE(messages_.empty());
}

// The layout of the top row and the list at the monitor's scale: at 96 dots
// per inch the Qt window's pixels, at 192 each twice as large. The test is
// run again with wine's desktop set to 192 (tests/win32/run_window_tests.sh).
TEST_F(MainFormTest, TopRowAndListAsLaidOutAtTheMonitorsScale)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    const char* wanted = std::getenv("TWNALO_TEST_DPI");
    const unsigned dpi = form.Dpi();
    EXPECT_EQ(dpi, wanted != nullptr ? static_cast<unsigned>(std::stoi(wanted)) : 96u);
    const auto at = [dpi](int pixels) { return ::MulDiv(pixels, static_cast<int>(dpi), 96); };

    EXPECT_EQ(Text(form.Handle()), "Tarnwick/Holiday Ver.1.0");
    EXPECT_FALSE(HasStyle(form.Handle(), WS_MAXIMIZEBOX));
    EXPECT_TRUE(HasStyle(form.Handle(), WS_MINIMIZEBOX));
    EXPECT_EQ(Text(form.StaticText1), "西暦");
    EXPECT_EQ(Text(form.Label1), "年(&Y)の日本の祝日 :");
    RECT client{};
    ::GetClientRect(form.Handle(), &client);
    EXPECT_EQ(ChildRect(form, form.lvHoliday), (RECT{0, at(20), client.right, client.bottom}));
    EXPECT_EQ(ChildRect(form, form.edtYear), (RECT{at(36), 0, at(76), at(20)}));
    EXPECT_EQ(ChildRect(form, form.udYear), (RECT{at(76), 0, at(90), at(20)}));
    EXPECT_EQ(ChildRect(form, form.Label1).left, at(97));
    const RECT outer = WindowRect(form);
    EXPECT_EQ(outer.right - outer.left, at(280));
    EXPECT_EQ(outer.bottom - outer.top, at(320));

    EXPECT_TRUE(HasStyle(form.edtYear, ES_NUMBER));
    EXPECT_EQ(::SendMessageW(form.edtYear, EM_GETLIMITTEXT, 0, 0), 4);
    EXPECT_TRUE(HasStyle(form.lvHoliday, LVS_REPORT | LVS_SINGLESEL));
    int minimum = 0, maximum = 0;
    ::SendMessageW(form.udYear, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum), reinterpret_cast<LPARAM>(&maximum));
    EXPECT_EQ(minimum, 1900);
    EXPECT_EQ(maximum, 2099);

    // The font grows with the scale: 9 points.
    LOGFONTW font{};
    ASSERT_TRUE(::GetObjectW(form.Font(), sizeof(font), &font));
    EXPECT_EQ(font.lfHeight, -::MulDiv(9, static_cast<int>(dpi), 72));
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(form.lvHoliday, WM_GETFONT, 0, 0)), form.Font());
}

TEST_F(MainFormTest, WindowHasTheProgramsIconAtEverySize)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    EXPECT_NE(::GetClassLongPtrW(form.Handle(), GCLP_HICON), 0);
    EXPECT_NE(::GetClassLongPtrW(form.Handle(), GCLP_HICONSM), 0);
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(size);
        HICON icon = static_cast<HICON>(
            ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        // Drawn, not empty: the red day is at the middle of the page.
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HDC dc = ::CreateCompatibleDC(nullptr);
        HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = ::SelectObject(dc, bitmap);
        ::PatBlt(dc, 0, 0, size, size, WHITENESS);
        ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        ::GdiFlush();
        const auto* pixels = static_cast<const std::uint8_t*>(bits);
        const std::size_t middle = (static_cast<std::size_t>(size * 35 / 64) * size + size * 31 / 64) * 4;
        if (size >= 32) {
            EXPECT_GT(pixels[middle + 2], 150) << "red";
            EXPECT_LT(pixels[middle + 1], 100) << "green";
        }
        ::SelectObject(dc, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
        ::DestroyIcon(icon);
    }
}

// The version resource and the manifest, which this test program carries
// as TWNalo.exe does.
TEST_F(MainFormTest, ProgramCarriesItsVersionAndManifest)
{
    wchar_t self[MAX_PATH] = {};
    ASSERT_NE(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    DWORD ignored = 0;
    std::vector<std::uint8_t> info(::GetFileVersionInfoSizeW(self, &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(::GetFileVersionInfoW(self, 0, static_cast<DWORD>(info.size()), info.data()));
    struct Case {
        const wchar_t* key;
        const char* value;
    };
    const Case cases[] = {
        {L"\\StringFileInfo\\041104B0\\ProductVersion", "1.0"},
        {L"\\StringFileInfo\\041104B0\\ProductName", "Tarnwick/Holiday"},
        {L"\\StringFileInfo\\041104B0\\LegalCopyright", "Copyright (C) 2026 TWNalo maintainers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        wchar_t* value = nullptr;
        UINT length = 0;
        ASSERT_TRUE(::VerQueryValueW(info.data(), c.key, reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(Utf8FromWide(std::wstring(value, length > 0 ? length - 1 : 0)), c.value);
    }

    // Wine's list view says version 5 with or without the manifest's common
    // controls 6, so only the DPI awareness tells that the manifest is read.
    EXPECT_TRUE(::AreDpiAwarenessContextsEqual(::GetThreadDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
                ::AreDpiAwarenessContextsEqual(::GetThreadDpiAwarenessContext(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE));
}

TEST_F(MainFormTest, JapaneseNamesHaveGlyphsInTheWindowFont)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    LOGFONTW font{};
    ASSERT_TRUE(::GetObjectW(form.Font(), sizeof(font), &font));
    // The test prefix maps the Japanese UI fonts to IPA Gothic, as Windows has them.
    EXPECT_EQ(Utf8FromWide(font.lfFaceName), "Meiryo UI");
    // Checked in the font itself, not through fallback: a Latin-only font
    // fails here even where fallback would show the glyphs elsewhere.
    HDC dc = ::GetDC(form.lvHoliday);
    HGDIOBJ old = ::SelectObject(dc, form.Font());
    const std::wstring text = WideFromUtf8("祝日西暦年本元春分");
    std::vector<WORD> glyphs(text.size());
    ASSERT_NE(::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                 GGI_MARK_NONEXISTING_GLYPHS),
              GDI_ERROR);
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_NE(glyphs[i], 0xFFFF) << static_cast<unsigned>(text[i]);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(form.lvHoliday, dc);
}

TEST_F(MainFormTest, KeyboardReachesTheListAndTheYearField)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    ASSERT_EQ(::GetFocus(), form.lvHoliday);

    PressKey(form, WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(::GetFocus(), form.edtYear);
    PressKey(form, WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(::GetFocus(), form.lvHoliday);
    // The label's access key takes the focus to the year field.
    PressKey(form, WM_SYSCHAR, 'y', 1 << 29);
    EXPECT_EQ(::GetFocus(), form.edtYear);
    // Esc closes nothing.
    PressKey(form, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(form.IsOpen());
    EXPECT_TRUE(::IsWindowVisible(form.Handle()));
}

// --- the settings file ---------------------------------------------------------

TEST_F(MainFormTest, BoundsRoundTripThroughTheSettingsFile)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    RECT saved{};
    {
        TfrmTWHoliday form;
        Show(form);
        ::SetWindowPos(form.Handle(), nullptr, 120, 80, 300, 400, SWP_NOZORDER);
        Pump(form);
        saved = WindowRect(form);
        ASSERT_TRUE(Close(form));
    }
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Left", -1), saved.left);
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Top", -1), saved.top);
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Width", -1), saved.right - saved.left);
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Height", -1), saved.bottom - saved.top);
    const std::string text = ReadFileBytes(SettingsFile());
    EXPECT_LT(text.find("[Window]"), text.find("Left="));
    EXPECT_LT(text.find("Left="), text.find("Top="));
    EXPECT_LT(text.find("Top="), text.find("Width="));
    EXPECT_LT(text.find("Width="), text.find("Height="));

    TfrmTWHoliday again;
    Show(again);
    EXPECT_EQ(WindowRect(again), saved);
}

TEST_F(MainFormTest, FirstStartWithoutSettingsKeepsTheLayoutSize)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    const RECT outer = WindowRect(form);
    EXPECT_EQ(outer.right - outer.left, ::MulDiv(280, static_cast<int>(form.Dpi()), 96));
    EXPECT_EQ(outer.bottom - outer.top, ::MulDiv(320, static_cast<int>(form.Dpi()), 96));
    EXPECT_FALSE(outer.left == 287 && outer.top == 172) << "no stored position: the desktop places the window";
}

TEST_F(MainFormTest, StoredValuesApplyEachOnItsOwn)
{
    struct Case {
        const char* what;
        const char* settings;
        std::optional<POINT> position;  // none: placed by the desktop
        SIZE size;
    };
    const Case cases[] = {
        {"all four", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", POINT{100, 50}, {300, 400}},
        {"Width of letters", "[Window]\nLeft=100\nTop=50\nWidth=abc\nHeight=400\n", POINT{100, 50}, {280, 400}},
        {"Width empty", "[Window]\nLeft=100\nTop=50\nWidth=\nHeight=400\n", POINT{100, 50}, {280, 400}},
        {"Width with text after", "[Window]\nLeft=100\nTop=50\nWidth=300px\nHeight=400\n", POINT{100, 50}, {280, 400}},
        {"Width past 32 bits", "[Window]\nLeft=100\nTop=50\nWidth=2147483648\nHeight=400\n", POINT{100, 50}, {280, 400}},
        {"hexadecimal 0x", "[Window]\nLeft=0x20\nTop=50\nWidth=0x200\nHeight=400\n", POINT{32, 50}, {512, 400}},
        {"hexadecimal $", "[Window]\nLeft=100\nTop=$20\nWidth=$200\nHeight=400\n", POINT{100, 32}, {512, 400}},
        {"quoted", "[Window]\nLeft=\"100\"\nTop='50'\nWidth=\"300\"\nHeight=400\n", POINT{100, 50}, {300, 400}},
        {"blanks around", "[Window]\nLeft = 100 \nTop=50\nWidth=  300\t\nHeight=400\n", POINT{100, 50}, {300, 400}},
        {"other letter case", "[WINDOW]\nleft=100\nTOP=50\nwidth=300\nHeight=400\n", POINT{100, 50}, {300, 400}},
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
        WriteFileBytes(SettingsFile(), c.settings);
        TfrmTWHoliday form;
        const RECT outer = WindowRect(form);
        const int dpi = static_cast<int>(form.Dpi());
        // A stored size is the window's pixels; the layout's grows with the scale.
        const bool layout = !c.position.has_value() || c.size.cx == 280 || c.size.cy == 320;
        const int width = layout && c.size.cx == 280 ? ::MulDiv(280, dpi, 96) : c.size.cx;
        const int height = layout && c.size.cy == 320 ? ::MulDiv(320, dpi, 96) : c.size.cy;
        EXPECT_EQ(outer.right - outer.left, width);
        EXPECT_EQ(outer.bottom - outer.top, height);
        if (c.position) {
            EXPECT_EQ(outer.left, c.position->x);
            EXPECT_EQ(outer.top, c.position->y);
        } else {
            EXPECT_FALSE(outer.left == 100 && outer.top == 50);
        }
    }
}

TEST_F(MainFormTest, StoredPositionPlacesTheWindowOnlyOnAScreen)
{
    struct Case {
        const char* what;
        POINT stored;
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
        WriteFileBytes(SettingsFile(), "[Window]\nLeft=" + std::to_string(c.stored.x) +
                                      "\nTop=" + std::to_string(c.stored.y) + "\n");
        TfrmTWHoliday form;
        Show(form);
        const RECT outer = WindowRect(form);
        EXPECT_EQ(outer.left == c.stored.x && outer.top == c.stored.y, c.placed);
        // MonitorFromRect agrees: the window lies on a monitor there is.
        EXPECT_NE(::MonitorFromRect(&outer, MONITOR_DEFAULTTONULL), nullptr);
    }
}

TEST_F(MainFormTest, HugeStoredSizeIsBoundedByTheScreen)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    WriteFileBytes(SettingsFile(), "[Window]\nWidth=2147483647\nHeight=-2147483648\n");
    TfrmTWHoliday form;
    Show(form);
    const RECT outer = WindowRect(form);
    EXPECT_LE(outer.right - outer.left, ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
    RECT client{};
    ::GetClientRect(form.Handle(), &client);
    EXPECT_GT(client.bottom, 0);
}

TEST_F(MainFormTest, SaveKeepsEverythingElseInTheFile)
{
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
    TfrmTWHoliday form;
    Show(form);
    ::SetWindowPos(form.Handle(), nullptr, 110, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump(form);
    const RECT bounds = WindowRect(form);
    ASSERT_TRUE(Close(form));

    std::string expected = before;
    const auto replace = [&expected](const std::string& from, int value) {
        expected.replace(expected.find(from), from.size(), from.substr(0, from.find('=') + 1) + std::to_string(value));
    };
    replace("Left=100", bounds.left);
    replace("Top=50", bounds.top);
    replace("Width=300", bounds.right - bounds.left);
    replace("Height=400", bounds.bottom - bounds.top);
    EXPECT_EQ(ReadFileBytes(SettingsFile()), expected);
}

TEST_F(MainFormTest, UnwritableSettingsFileKeepsTheWindowOpen)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    // A folder of that name: no file can replace it.
    fs::create_directory(SettingsFile());
    TfrmTWHoliday form;
    Show(form);
    const std::string message = Utf8Path(SettingsFile()) + " に書き込めません.";

    EXPECT_FALSE(Close(form));
    EXPECT_TRUE(::IsWindowVisible(form.Handle()));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{message});
    EXPECT_EQ(messages_.back().flags, 0x10u);

    EXPECT_FALSE(Close(form)) << "the next close tries again";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, message));
}

}  // namespace
}  // namespace twnalo
