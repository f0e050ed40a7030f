// The Windows window, the real one, under wine on a virtual display: the
// shared window cases (tests/support/window_suite.cpp) through a driver of
// the messages the system sends it, read back through the controls' own
// messages; then what only the Win32 window has.

#include "win32/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/places.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "window/settings_file.h"

#include <windows.h>
#include <commctrl.h>

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using namespace testing_support;  // TempDir, the names, the cases and the driver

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

void Show(TfrmTWHoliday& form)
{
    form.Show(SW_SHOWNORMAL);
    Pump(form);
}

void TypeKeys(TfrmTWHoliday& form, const char* text)
{
    for (const wchar_t c : WideFromUtf8(text)) {
        ::SendMessageW(form.edtYear, WM_CHAR, c, 1);
    }
    Pump(form);
}

// The field's text as typed over the selected year, deleted first: one
// character a key, full-width ones as an input method hands them on.
void TypeYear(TfrmTWHoliday& form, const char* text)
{
    ::SetWindowTextW(form.edtYear, L"");
    TypeKeys(form, text);
}

void PutOnClipboard(const TfrmTWHoliday& form, const std::string& text)
{
    const std::wstring wide = WideFromUtf8(text);
    ASSERT_TRUE(::OpenClipboard(form.Handle()));
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    ::memcpy(::GlobalLock(block), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

// The clipboard's CF_UNICODETEXT as UTF-8; "(none)" when it holds none.
std::string ClipboardUnicodeText(const TfrmTWHoliday& form)
{
    if (!::OpenClipboard(form.Handle())) {
        return "(cannot open)";
    }
    std::string text = "(none)";
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        text = Utf8FromWide(static_cast<const wchar_t*>(::GlobalLock(data)));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// The row menu's access key, pressed once the menu's own loop runs: a
// thread timer fires only there, as the menu is opened by a message sent.
// Should the key choose nothing, the next firing ends the menu.
char g_menu_key = 0;
HWND g_menu_owner = nullptr;
void CALLBACK press_menu_key(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_menu_key != 0) {
        ::PostMessageW(g_menu_owner, WM_CHAR, static_cast<WPARAM>(g_menu_key), 1);
        g_menu_key = 0;
    } else {
        ::EndMenu();
    }
}

void Paste(TfrmTWHoliday& form, const char* text)
{
    PutOnClipboard(form, text);
    ::SendMessageW(form.edtYear, EM_SETSEL, 0, -1);
    ::SendMessageW(form.edtYear, WM_PASTE, 0, 0);
    Pump(form);
}

// A click on the upper or lower arrow of udYear.
void ClickArrow(TfrmTWHoliday& form, bool up)
{
    RECT client{};
    ::GetClientRect(form.udYear, &client);
    const LPARAM at = MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
    ::SendMessageW(form.udYear, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(form.udYear, WM_LBUTTONUP, 0, at);
    Pump(form);
}

// One turn of the mouse wheel over window, in eighths of a degree.
void TurnWheel(TfrmTWHoliday& form, HWND window, int delta)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                   MAKELPARAM(rect.left + 2, rect.top + 2));
    Pump(form);
}

bool HasStyle(HWND window, LONG style)
{
    return (::GetWindowLongW(window, GWL_STYLE) & style) == style;
}

// The tooltip's text as the list asks its parent for it when the pointer
// rests on row, into a buffer of size characters.
std::string InfoTip(TfrmTWHoliday& form, int row, int size)
{
    std::vector<wchar_t> buffer(static_cast<std::size_t>(size), L'\0');
    const std::wstring filler = L"item text";
    filler.copy(buffer.data(), std::min<std::size_t>(filler.size(), buffer.size() - 1));
    NMLVGETINFOTIPW tip{};
    tip.hdr = {form.lvHoliday, static_cast<UINT_PTR>(::GetDlgCtrlID(form.lvHoliday)), LVN_GETINFOTIPW};
    tip.pszText = buffer.data();
    tip.cchTextMax = size;
    tip.iItem = row;
    ::SendMessageW(form.Handle(), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    return Utf8FromWide(buffer.data());
}

ScreenRect AsScreenRect(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

class Win32Driver : public FormDriver<TfrmTWHoliday> {
public:
    const fs::path& Folder() const override { return twnalo::Folder(); }

    void Show() override { twnalo::Show(*form_); }
    bool Close() override
    {
        ::SendMessageW(form_->Handle(), WM_CLOSE, 0, 0);
        Pump(*form_);
        return !form_->IsOpen();
    }
    bool Visible() const override { return form_->IsOpen() && ::IsWindowVisible(form_->Handle()); }

    void Act(YearFieldAction kind, const char* text) override
    {
        TfrmTWHoliday& form = *form_;
        switch (kind) {
        case kType: TypeYear(form, text); break;
        case kTypeOver:
            ::SendMessageW(form.edtYear, EM_SETSEL, 0, -1);
            TypeKeys(form, text);
            break;
        case kPaste: Paste(form, text); break;
        case kCommit:
            // What an input method hands on, a character at a time.
            ::SendMessageW(form.edtYear, EM_SETSEL, 0, -1);
            for (const wchar_t c16 : WideFromUtf8(text)) {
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
        case kWheel: TurnWheel(form, form.edtYear, std::stoi(text)); break;
        case kWheelArrows: TurnWheel(form, form.udYear, std::stoi(text)); break;
        case kLeave:
            ::SetFocus(form.edtYear);
            PressKey(form, WM_KEYDOWN, VK_TAB);
            EXPECT_EQ(::GetFocus(), form.lvHoliday);
            break;
        }
    }
    std::string FieldText() const override { return Text(form_->edtYear); }
    int Year() const override { return form_->Year(); }

    std::vector<Row> Rows() const override { return twnalo::Rows(*form_); }
    std::vector<std::string> ColumnHeaders() const override
    {
        std::vector<std::string> headers;
        for (const int column : {0, 1}) {
            wchar_t buffer[64] = {};
            LVCOLUMNW info{};
            info.mask = LVCF_TEXT;
            info.pszText = buffer;
            info.cchTextMax = static_cast<int>(std::size(buffer));
            EXPECT_TRUE(::SendMessageW(form_->lvHoliday, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info)));
            headers.push_back(Utf8FromWide(buffer));
        }
        return headers;
    }
    std::string Tooltip(int row) override { return InfoTip(*form_, row, INFOTIPSIZE); }
    int UpdateDepth() const override { return form_->UpdateDepth(); }

    unsigned Dpi() const override { return form_->Dpi(); }
    std::string Title() const override { return Text(form_->Handle()); }
    bool HasMinimizeButton() const override { return HasStyle(form_->Handle(), WS_MINIMIZEBOX); }
    bool HasMaximizeButton() const override { return HasStyle(form_->Handle(), WS_MAXIMIZEBOX); }
    std::string ControlText(Control control) const override
    {
        return Text(control == Control::kEra ? form_->StaticText1 : form_->Label1);
    }
    ScreenRect ControlRect(Control control) const override
    {
        HWND window = form_->Label1;
        switch (control) {
        case Control::kList: window = form_->lvHoliday; break;
        case Control::kYear: window = form_->edtYear; break;
        case Control::kUpDown: window = form_->udYear; break;
        case Control::kEra: window = form_->StaticText1; break;
        default: break;
        }
        return AsScreenRect(ChildRect(*form_, window));
    }
    ScreenSize ClientSize() const override
    {
        RECT client{};
        ::GetClientRect(form_->Handle(), &client);
        return {client.right, client.bottom};
    }
    void ResizeClient(int width, int height) override
    {
        RECT outer{0, 0, width, height};
        ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongW(form_->Handle(), GWL_STYLE)), FALSE,
                                   static_cast<DWORD>(::GetWindowLongW(form_->Handle(), GWL_EXSTYLE)), form_->Dpi());
        ::SetWindowPos(form_->Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump(*form_);
    }
    std::pair<int, int> ColumnWidths() const override
    {
        return {ListView_GetColumnWidth(form_->lvHoliday, 0), ListView_GetColumnWidth(form_->lvHoliday, 1)};
    }
    bool VerticalScrollBarShows(bool) override { return HasStyle(form_->lvHoliday, WS_VSCROLL); }
    int ScrollBarWidth() const override { return ::GetSystemMetricsForDpi(SM_CXVSCROLL, form_->Dpi()); }
    bool ScrollsSideways() override { return HasStyle(form_->lvHoliday, WS_HSCROLL); }

    ScreenRect OuterBounds() const override { return AsScreenRect(WindowRect(*form_)); }
    void SetOuterPosition(int left, int top) override
    {
        ::SetWindowPos(form_->Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump(*form_);
    }
    void MoveAndResize(int left, int top, int width, int height) override
    {
        ::SetWindowPos(form_->Handle(), nullptr, left, top, width, height, SWP_NOZORDER);
        Pump(*form_);
    }
    // The system chose the place when it made the window.
    std::optional<ScreenPoint> UnplacedPosition() const override { return std::nullopt; }
    std::vector<ScreenRect> Screens() const override
    {
        std::vector<ScreenRect> rects;
        ::EnumDisplayMonitors(
            nullptr, nullptr,
            [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
                MONITORINFO info{};
                info.cbSize = sizeof(info);
                if (::GetMonitorInfoW(monitor, &info)) {
                    reinterpret_cast<std::vector<ScreenRect>*>(data)->push_back(AsScreenRect(info.rcMonitor));
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&rects));
        return rects;
    }
    int VirtualScreenWidth() const override { return ::GetSystemMetrics(SM_CXVIRTUALSCREEN); }

    void Activate() override {}
    Control Focus() const override
    {
        const HWND focus = ::GetFocus();
        return focus == form_->lvHoliday ? Control::kList : focus == form_->edtYear ? Control::kYear : Control::kNone;
    }
    void PressTab() override { PressKey(*form_, WM_KEYDOWN, VK_TAB); }
    void PressAltY() override { PressKey(*form_, WM_SYSCHAR, 'y', 1 << 29); }
    void PressEscape() override { PressKey(*form_, WM_KEYDOWN, VK_ESCAPE); }

    void SelectRow(int row) override
    {
        ListView_SetItemState(form_->lvHoliday, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (row >= 0) {
            ListView_SetItemState(form_->lvHoliday, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        }
    }
    // key with the focus on focus, Ctrl held, and Shift with shift.
    void PressWithControl(WPARAM key, bool shift, Control focus)
    {
        if (focus == Control::kYear) {
            ::SetFocus(form_->edtYear);
            ::SendMessageW(form_->edtYear, EM_SETSEL, 0, -1);
        } else {
            ::SetFocus(form_->lvHoliday);
        }
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        BYTE held[256];
        std::copy(std::begin(keys), std::end(keys), std::begin(held));
        held[VK_CONTROL] = 0x80;
        held[VK_SHIFT] = shift ? 0x80 : 0;
        ::SetKeyboardState(held);
        PressKey(*form_, WM_KEYDOWN, key);
        ::SetKeyboardState(keys);
    }
    void PressCopy(bool every_row, Control focus) override { PressWithControl('C', every_row, focus); }
    void PressSave(Control focus) override { PressWithControl('S', false, focus); }
    void ChooseFromRowMenu(int row, char access_key) override
    {
        SelectRow(row);
        ::SetFocus(form_->lvHoliday);
        g_menu_key = static_cast<char>(std::tolower(static_cast<unsigned char>(access_key)));
        g_menu_owner = form_->Handle();
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, press_menu_key);
        // From the keyboard, as the menu key sends it.
        ::SendMessageW(form_->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form_->lvHoliday), -1);
        ::KillTimer(nullptr, timer);
        EXPECT_EQ(g_menu_key, 0) << "the menu was open for the key";
        Pump(*form_);
    }
    std::vector<int> SelectedRows() const override
    {
        std::vector<int> rows;
        for (int row = ListView_GetNextItem(form_->lvHoliday, -1, LVNI_SELECTED); row >= 0;
             row = ListView_GetNextItem(form_->lvHoliday, row, LVNI_SELECTED)) {
            rows.push_back(row);
        }
        return rows;
    }
    std::string ClipboardText() const override { return ClipboardUnicodeText(*form_); }
    void SetClipboardText(const std::string& text) override { PutOnClipboard(*form_, text); }
};

}  // namespace

namespace testing_support {
INSTANTIATE_TEST_SUITE_P(Win32, MainFormTest, testing::Values(&MakeDriver<Win32Driver>));
}  // namespace testing_support

namespace {

// What only the Win32 window has: its tooltip's buffer, its controls'
// styles and font at the monitor's scale, the icon, the version resource
// and the manifest.
using Win32MainFormTest = ToolkitFixture<Win32Driver>;

TEST_F(Win32MainFormTest, TooltipFillsTheBufferTheListGives)
{
    WriteFileBytes(HolidayFile(), kMayHolidays);
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    ASSERT_EQ(RowCount(form()), 4);
    EXPECT_TRUE(ListView_GetExtendedListViewStyle(form().lvHoliday) & LVS_EX_INFOTIP);
    for (const int row : {0, 3}) {
        SCOPED_TRACE(row);
        // A buffer too short for the text gets as much as fits.
        EXPECT_EQ(InfoTip(form(), row, 8), "Nalo_ja");
    }
    EXPECT_TRUE(messages_.empty());
}

// The controls' own settings, and the font that grows with the scale. Run
// again at 192 dots per inch (tests/win32/run_window_tests.sh).
TEST_F(Win32MainFormTest, ControlsAndFontAtTheMonitorsScale)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    const unsigned dpi = form().Dpi();
    EXPECT_TRUE(HasStyle(form().edtYear, ES_NUMBER));
    EXPECT_EQ(::SendMessageW(form().edtYear, EM_GETLIMITTEXT, 0, 0), 4);
    EXPECT_TRUE(HasStyle(form().lvHoliday, LVS_REPORT | LVS_SINGLESEL));
    int minimum = 0, maximum = 0;
    ::SendMessageW(form().udYear, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum), reinterpret_cast<LPARAM>(&maximum));
    EXPECT_EQ(minimum, 1900);
    EXPECT_EQ(maximum, 2099);

    // 9 points.
    LOGFONTW font{};
    ASSERT_TRUE(::GetObjectW(form().Font(), sizeof(font), &font));
    EXPECT_EQ(font.lfHeight, -::MulDiv(9, static_cast<int>(dpi), 72));
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(form().lvHoliday, WM_GETFONT, 0, 0)), form().Font());
}

TEST_F(Win32MainFormTest, WindowHasTheProgramsIconAtEverySize)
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
TEST_F(Win32MainFormTest, ProgramCarriesItsVersionAndManifest)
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

TEST_F(Win32MainFormTest, JapaneseNamesHaveGlyphsInTheWindowFont)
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

}  // namespace
}  // namespace twnalo
