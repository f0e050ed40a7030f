/*
 * Builds the main window from standard controls and turns their messages into calls on logic_,
 * which reaches back to the window through Shell. Arrow keys, the wheel and the up-down control
 * all end in stepYear, which changes position_ and writes the year field; typing changes the field
 * directly. Either way the field's EN_CHANGE runs yearTextChanged, which has the year listed. The
 * order of creation matters: window class, window, dpi, controls, font, and only then the logic's
 * own start. Menu choices and shortcuts both end in logic_.Choose.
 */
#include "win32/main_form.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/exception.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "win32/save_dialog.h"
#include "window/error_report.h"
#include "window/settings_file.h"
#include "window/window_layout.h"
#include "words/application_title.h"
#include "words/window_texts.h"
#include "window/year_text.h"

#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <imm.h>
#include <windowsx.h>

namespace twnalo {

// Points at the form the entry point holds and owns nothing. It is set after the constructor
// returns, so code that runs during FormCreate still finds null here.
TfrmTWHoliday* frmTWHoliday = nullptr;

namespace {

constexpr wchar_t kWindowClass[] = L"TfrmTWHoliday";
constexpr int kIconId = 1;  // TWNalo.rc

enum ControlId : int { kListId = 100, kEraId, kLabelId, kYearId, kUpDownId };
constexpr UINT_PTR kSubclassId = 1;


// The buffer has one place more than the length, for the closing zero GetWindowTextW writes. The
// result is cut to the count that call returns, as the length asked beforehand may be too large;
// an empty text or a failure gives an empty string.
std::wstring window_text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::u16string u16_of(std::wstring_view text)
{
    return std::u16string(text.begin(), text.end());
}

std::wstring wide_of(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

// Nullopt when the clipboard holds no text or cannot be opened. The data handle stays the
// clipboard's, so it is unlocked but not freed, and the text is copied before CloseClipboard.
std::optional<std::wstring> clipboard_text(HWND owner)
{
    if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(owner)) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
            // Bounded by the block's own size: the text need not end in a zero.
            const std::size_t most = ::GlobalSize(data) / sizeof(wchar_t);
            text = std::wstring(chars, ::wcsnlen(chars, most));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

// Gives up silently when the clipboard cannot be opened. Once SetClipboardData succeeds the block
// belongs to the system, so it is freed here only when locking it or handing it over fails.
void set_clipboard_text(HWND owner, const std::wstring& text)
{
    if (!::OpenClipboard(owner)) {
        return;
    }
    ::EmptyClipboard();
    // Counts the closing zero that CF_UNICODETEXT needs: a text of 3 characters takes (3 + 1) * 2
    // = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* chars = ::GlobalLock(block)) {
            ::memcpy(chars, text.c_str(), bytes);
            ::GlobalUnlock(block);
            if (::SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
                ::GlobalFree(block);
            }
        } else {
            ::GlobalFree(block);
        }
    }
    ::CloseClipboard();
}

// Edges become sizes: a monitor left of the primary one, with a work area from -1920 to 0, gives
// left -1920 and width 0 - (-1920) = 1920. A monitor whose data cannot be read is left out, and
// TRUE keeps the enumeration going.
BOOL CALLBACK add_screen(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(monitor, &info)) {
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<ScreenRect>*>(data)->push_back(
            {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    return TRUE;
}

// The work area of each monitor there is now (without its task bar).
std::vector<ScreenRect> screen_rects()
{
    std::vector<ScreenRect> rects;
    ::EnumDisplayMonitors(nullptr, nullptr, add_screen, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

// Being called at all means that the family exists; 0 stops the enumeration after the first match.
int CALLBACK note_family(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool font_family_exists(const wchar_t* family)
{
    // Zeroed, with at most LF_FACESIZE - 1 characters copied in, so the name keeps its closing
    // zero. DEFAULT_CHARSET lets the family match in whatever character set it has.
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    ::wcsncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, note_family, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
}

// The window's font at dpi: the first family of kWindowFontFamilies that
// the system has, else the default GUI font.
HFONT create_window_font(unsigned dpi)
{
    LOGFONTW font{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    for (const std::string_view family : kWindowFontFamilies) {
        const std::wstring name = WideFromUtf8(family);
        if (font_family_exists(name.c_str())) {
            font = LOGFONTW{};
            font.lfCharSet = DEFAULT_CHARSET;
            font.lfWeight = FW_NORMAL;
            font.lfQuality = CLEARTYPE_QUALITY;
            ::wcsncpy(font.lfFaceName, name.c_str(), LF_FACESIZE - 1);
            break;
        }
    }
    // A negative height means that of the characters, not of the cell with its leading. Width 0
    // lets the system choose the width that suits the height. Both are set for the stock font too,
    // so that it follows dpi as well.
    font.lfHeight = -ScaledToDpi(kFontPixels, dpi);
    font.lfWidth = 0;
    return ::CreateFontIndirectW(&font);
}

// The member procedure is a template argument, so each control gets a callback of its own, with
// the form as reference data. At WM_NCDESTROY, the control's last message, the subclass takes
// itself off without calling the form.
template <std::intptr_t (TfrmTWHoliday::*procedure)(unsigned, std::uintptr_t, std::intptr_t)>
LRESULT CALLBACK subclass_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR form)
{
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, subclass_procedure<procedure>, kSubclassId);
        return ::DefSubclassProc(window, message, wparam, lparam);
    }
    return (reinterpret_cast<TfrmTWHoliday*>(form)->*procedure)(message, wparam, lparam);
}

// WM_NCCREATE stores the form pointer that CreateWindowExW was given. handle_ is assigned only
// when CreateWindowExW returns, so the messages sent during creation do not match it and get the
// default treatment.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TfrmTWHoliday*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr || form->Handle() != window) {
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
    return form->WindowProcedure(message, wparam, lparam);
}

void register_window_class()
{
    // Runs once, however many forms are made. A failure stays stored as 0, so every later call
    // throws too.
    static const ATOM atom = [] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.style = CS_HREDRAW | CS_VREDRAW;
        window_class.lpfnWndProc = window_procedure;
        window_class.hInstance = ::GetModuleHandleW(nullptr);
        window_class.hIcon = static_cast<HICON>(::LoadImageW(window_class.hInstance, MAKEINTRESOURCEW(kIconId),
                                                             IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
        window_class.hIconSm = static_cast<HICON>(
            ::LoadImageW(window_class.hInstance, MAKEINTRESOURCEW(kIconId), IMAGE_ICON,
                         ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
        window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window_class.lpszClassName = kWindowClass;
        return ::RegisterClassExW(&window_class);
    }();
    if (atom == 0) {
        throw Exception(kCannotRegisterWindowClassText);
    }
}

// Resizable, but without a maximize box. minimumOuterSize works out the frame from this same
// constant, so it must stay the style the window is created with.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME |
                               WS_CLIPCHILDREN;

}  // namespace

// The window as its logic asks it.
class TfrmTWHoliday::Shell : public MainWindowShell {
public:
    // Only binds the form, which is still under construction here, with no handle and no controls:
    // nothing may be asked of it yet.
    Shell(TfrmTWHoliday& form, SaveDialog save_dialog) : form_(form), save_dialog_(std::move(save_dialog)) {}

    int YearPosition() const override { return form_.position_.Position(); }
    // Only stored until the window is shown, as the control's position is.
    void SetYearPosition(int position) override { form_.position_.SetPosition(position); }

    ScreenRect OuterBounds() const override
    {
        // A minimized window's own rectangle is only its parked place, so the bounds it will be
        // restored to are taken. If they cannot be read, the current rectangle has to do.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        if (::IsIconic(form_.handle_) && ::GetWindowPlacement(form_.handle_, &placement)) {
            const RECT& normal = placement.rcNormalPosition;
            return {normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top};
        }
        return form_.outerBounds();
    }
    ScreenSize MinimumOuterSize() const override { return form_.minimumOuterSize(); }
    std::vector<ScreenRect> Screens() const override { return screen_rects(); }
    unsigned Dpi() const override { return form_.dpi_; }
    void ApplyStartBounds(const StartBounds& start) override
    {
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        // Without a position only the size is applied: SWP_NOMOVE makes the call ignore the {0, 0}
        // that value_or puts in below.
        if (!start.position) {
            flags |= SWP_NOMOVE;
        }
        const ScreenPoint position = start.position.value_or(ScreenPoint{});
        ::SetWindowPos(form_.handle_, nullptr, position.x, position.y, start.size.width, start.size.height, flags);
    }

    // Needs ResumeListDrawing after it, or the list goes on painting none of its changes. Turning
    // drawing on again does not repaint what was missed, hence the RedrawWindow there.
    void SuspendListDrawing() override { ::SendMessageW(form_.lvHoliday, WM_SETREDRAW, FALSE, 0); }
    void ResumeListDrawing() override
    {
        ::SendMessageW(form_.lvHoliday, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(form_.lvHoliday, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
        // The rows may have brought the vertical scroll bar, or taken it.
        RunReportingErrors([this] { form_.FormResize(); });
    }
    void ClearRows() override { ListView_DeleteAllItems(form_.lvHoliday); }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        std::wstring date = WideFromUtf8(date_text);
        std::wstring holiday = WideFromUtf8(name);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        // The new row goes to the end: with 3 rows its index is 3. Rows must keep the order they
        // were added in, because the tips and the menu pass row numbers straight to logic_.
        item.iItem = ListView_GetItemCount(form_.lvHoliday);
        item.pszText = date.data();
        const int row = static_cast<int>(::SendMessageW(form_.lvHoliday, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        ListView_SetItemText(form_.lvHoliday, row, 1, holiday.data());
    }

    // The program's boxes, which the error report shows its errors in too
    // (the entry point makes them the system's).
    void ShowMessage(const std::string& text, std::uint32_t flags) override { ShowAppMessage(text.c_str(), flags); }
    bool AskChoice(const std::string& text, std::uint32_t flags, const std::string& accept,
                   const std::string& refuse) override
    {
        return AskAppChoice(text, flags, accept, refuse);
    }

    std::string_view ClipboardLineEnd() const override { return "\r\n"; }
    void SetClipboardText(const std::string& text) override { set_clipboard_text(form_.handle_, WideFromUtf8(text)); }
    std::optional<SaveAnswer> AskSaveFile(const SaveQuestion& question) override
    {
        return save_dialog_ ? save_dialog_(question) : AskSaveFileWithDialog(form_.handle_, question);
    }

private:
    TfrmTWHoliday& form_;
    SaveDialog save_dialog_;  // empty: the system's
};

// shell_ must be declared before logic_ in the class, as logic_'s initializer uses *shell_. The
// range and the position are set before createControls, which hands them to the up-down control.
TfrmTWHoliday::TfrmTWHoliday(SaveDialog save_dialog)
    : shell_(std::make_unique<Shell>(*this, std::move(save_dialog))), logic_(*shell_, GetIniFile())
{
    register_window_class();
    const YearRange years = logic_.OfferedYears();
    position_.SetRange(years.first, years.last);
    position_.SetIncrement(1);
    position_.SetPosition(kLayoutYear);

    const std::wstring title = WideFromUtf8(kApplicationTitle);
    // Sized once the window knows its monitor's dots per inch.
    handle_ = ::CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, title.c_str(), kWindowStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, kLayoutOuterSize.width, kLayoutOuterSize.height, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr) {
        throw Exception(kCannotCreateWindowText);
    }
    // Must come before createControls and applyFont, which scale by dpi_. The resize follows them
    // because it sends WM_SIZE, whose handler places the controls and so needs them to exist.
    dpi_ = ::GetDpiForWindow(handle_);
    createControls();
    applyFont();
    const ScreenSize layout = ScaledToDpi(kLayoutOuterSize, dpi_);
    ::SetWindowPos(handle_, nullptr, 0, 0, layout.width, layout.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Only now: the layout's own year text lists nothing.
    listensToYearField_ = true;
    RunReportingErrors([this] { FormCreate(); });
}

// The window goes while the members still live, since DestroyWindow sends messages back into this
// object. After a normal close WM_NCDESTROY has already set handle_ to null. The font goes last,
// when the controls that used it are gone.
TfrmTWHoliday::~TfrmTWHoliday()
{
    if (handle_ != nullptr) {
        // Destroyed without a close: nothing is saved.
        ::DestroyWindow(handle_);
    }
    if (font_ != nullptr) {
        ::DeleteObject(font_);
    }
}

void TfrmTWHoliday::createControls()
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // Makes each control without a size, which layOut gives it later. A control that cannot be
    // made throws, so the code below uses the handles unchecked.
    const auto child = [&](DWORD ex_style, const wchar_t* window_class, const wchar_t* text, DWORD style, int id) {
        HWND control = ::CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                         handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (control == nullptr) {
            throw Exception(kCannotCreateControlsText);
        }
        return control;
    };
    // Tab order and z order are the order of creation: the label whose access
    // key takes the focus to the year field comes right before the field.
    lvHoliday = child(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                      WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, kListId);
    ListView_SetExtendedListViewStyle(lvHoliday, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_DOUBLEBUFFER);
    const std::wstring date_header = WideFromUtf8(kDateColumnText);
    const std::wstring name_header = WideFromUtf8(kHolidayColumnText);
    for (const std::wstring* header : {&date_header, &name_header}) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 100;
        column.pszText = const_cast<wchar_t*>(header->c_str());
        ListView_InsertColumn(lvHoliday, header == &date_header ? 0 : 1, &column);
    }
    StaticText1 = child(0, WC_STATICW, WideFromUtf8(kEraText).c_str(), SS_LEFT | SS_CENTERIMAGE, kEraId);
    Label1 = child(0, WC_STATICW, WideFromUtf8(kYearLabelText).c_str(), SS_LEFT | SS_CENTERIMAGE, kLabelId);
    edtYear = child(WS_EX_CLIENTEDGE, WC_EDITW, WideFromUtf8(kLayoutYearText).c_str(),
                    WS_TABSTOP | ES_NUMBER | ES_LEFT | ES_AUTOHSCROLL, kYearId);
    ::SendMessageW(edtYear, EM_SETLIMITTEXT, 4, 0);
    // The field takes digits alone: no input method while it has the focus.
    ::ImmAssociateContextEx(edtYear, nullptr, 0);
    udYear = child(0, UPDOWN_CLASSW, L"", UDS_NOTHOUSANDS, kUpDownId);
    // The field stays the control's buddy for its look and for screen
    // readers; the position itself is position_'s, which also reads
    // full-width digits, so the control neither reads nor writes the field.
    ::SendMessageW(udYear, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edtYear), 0);
    // The control's own range and position only mirror position_; showYearText and yearTextChanged
    // send it the position again after a change.
    const YearRange years = logic_.OfferedYears();
    ::SendMessageW(udYear, UDM_SETRANGE32, years.first, years.last);
    ::SendMessageW(udYear, UDM_SETPOS32, 0, position_.Position());

    // Installed after the buddy's own: these see the keys and the wheel first.
    const auto self = reinterpret_cast<DWORD_PTR>(this);
    ::SetWindowSubclass(edtYear, subclass_procedure<&TfrmTWHoliday::YearFieldProcedure>, kSubclassId, self);
    ::SetWindowSubclass(udYear, subclass_procedure<&TfrmTWHoliday::UpDownProcedure>, kSubclassId, self);
    ::SetWindowSubclass(lvHoliday, subclass_procedure<&TfrmTWHoliday::ListProcedure>, kSubclassId, self);

    if (HWND tips = ListView_GetToolTips(lvHoliday)) {
        // Wide enough for the rule line, and the reason's lines kept apart.
        ::SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, scaled(kTipWidth));
    }
}

int TfrmTWHoliday::scaled(int pixels_at_96) const
{
    return ScaledToDpi(pixels_at_96, dpi_);
}

// Runs at creation and at each change of dpi. The four controls get the new font before the old
// one is deleted, so that none of them is left with a deleted font. WM_SETFONT is sent with FALSE,
// for no redraw, as the whole window is invalidated at the end. The tips' width depends on dpi_
// and is sent again for that reason.
void TfrmTWHoliday::applyFont()
{
    HFONT font = create_window_font(dpi_);
    for (HWND control : {lvHoliday, StaticText1, Label1, edtYear}) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (font_ != nullptr) {
        ::DeleteObject(font_);
    }
    font_ = font;
    if (HWND tips = ListView_GetToolTips(lvHoliday)) {
        ::SendMessageW(tips, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        ::SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, scaled(kTipWidth));
    }
    layOut();
    ::InvalidateRect(handle_, nullptr, TRUE);
}

// Moves the five controls in one batch, so that they change places together. When DeferWindowPos
// fails it returns null and the batch is lost: the later place calls then do nothing, and
// EndDeferWindowPos is not called.
void TfrmTWHoliday::layOut()
{
    RECT client{};
    ::GetClientRect(handle_, &client);
    const ControlRects rects = LayOutControls({client.right, client.bottom}, dpi_);
    HDWP positions = ::BeginDeferWindowPos(5);
    const auto place = [&positions](HWND control, const ScreenRect& rect) {
        if (positions != nullptr) {
            positions = ::DeferWindowPos(positions, control, nullptr, rect.left, rect.top, rect.width, rect.height,
                                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    };
    place(StaticText1, rects.era);
    place(edtYear, rects.year);
    place(udYear, rects.up_down);
    place(Label1, rects.label);
    place(lvHoliday, rects.list);
    if (positions != nullptr) {
        ::EndDeferWindowPos(positions);
    }
}

// The frame's left and top come out negative, so the size is the difference of the edges: a client
// area of 300 by 200 whose outer rectangle becomes {-8, -31, 308, 208} needs 316 by 239.
ScreenSize TfrmTWHoliday::minimumOuterSize() const
{
    const ScreenSize client = ScaledToDpi(kMinimumClientSize, dpi_);
    RECT outer{0, 0, client.width, client.height};
    ::AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, WS_EX_CONTROLPARENT, dpi_);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

ScreenRect TfrmTWHoliday::outerBounds() const
{
    RECT outer{};
    ::GetWindowRect(handle_, &outer);
    return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

void TfrmTWHoliday::FormCreate()
{
    logic_.Create();
}

bool TfrmTWHoliday::FormClose()
{
    return logic_.Close();
}

// Setting a column's width can bring or take a scroll bar, and the list's WM_SIZE or
// WM_STYLECHANGED then calls this again through ListProcedure. resizingColumns_ turns that inner
// call away, so the widths are not set in a loop.
void TfrmTWHoliday::FormResize()
{
    if (resizingColumns_) {
        return;
    }
    resizingColumns_ = true;
    RECT list{};
    ::GetWindowRect(lvHoliday, &list);
    // The style bit tells whether the bar is there at this moment; without it ColumnWidth gets 0
    // for the bar.
    const bool bar = (::GetWindowLongW(lvHoliday, GWL_STYLE) & WS_VSCROLL) != 0;
    const int width = ColumnWidth(list.right - list.left, bar ? ::GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_) : 0);
    ListView_SetColumnWidth(lvHoliday, 0, width);
    ListView_SetColumnWidth(lvHoliday, 1, width);
    resizingColumns_ = false;
}

void TfrmTWHoliday::edtYearChange()
{
    logic_.ListYear();
}

void TfrmTWHoliday::LoadWindowBounds()
{
    logic_.LoadBounds();
}

void TfrmTWHoliday::SaveWindowBounds()
{
    logic_.SaveBounds();
}

void TfrmTWHoliday::Show(int show_command)
{
    ::ShowWindow(handle_, show_command);
    // Once only: a later Show must not take the focus back to the list. Until Attach has run,
    // stepYear does nothing.
    if (!shown_) {
        shown_ = true;
        ::SetFocus(lvHoliday);
        // The control shows its position now: that change of the field's
        // text lists the year once more.
        position_.Attach();
        showYearText();
    }
    ::UpdateWindow(handle_);
}

std::int16_t TfrmTWHoliday::Year() const
{
    return logic_.Year();
}

void TfrmTWHoliday::showYearText()
{
    ::SendMessageW(udYear, UDM_SETPOS32, 0, position_.Position());
    const std::wstring text = wide_of(position_.Text());
    // Written only when it differs: the same year at an end of the range is
    // no change of the field, and no listing.
    if (window_text(edtYear) != text) {
        ::SetWindowTextW(edtYear, text.c_str());
    }
}

// Runs when Enter is pressed in the field or the focus goes to another control of the window.
// TextOnLeaving decides whether the field needs another text; when it gives none, the field stays
// as it is.
void TfrmTWHoliday::leaveYearField()
{
    if (const auto shown = position_.TextOnLeaving(u16_of(window_text(edtYear)))) {
        ::SetWindowTextW(edtYear, wide_of(*shown).c_str());
    }
}

// Lists nothing itself: showYearText writes the field, its EN_CHANGE reaches yearTextChanged, and
// that lists the year.
void TfrmTWHoliday::stepYear(int steps)
{
    if (steps == 0 || !position_.Attached()) {
        return;
    }
    position_.StepBy(steps);
    showYearText();
}

void TfrmTWHoliday::yearTextChanged()
{
    if (!listensToYearField_) {
        return;
    }
    // When TakeText gives a text back, SetWindowTextW raises EN_CHANGE and this method runs again
    // inside that call. The inner run does the listing, so the outer one returns at once. TakeText
    // must give nothing for a text already in ASCII digits, or this would not end.
    if (const auto ascii = position_.TakeText(u16_of(window_text(edtYear)))) {
        // The field shows the year in ASCII digits; that change lists it.
        ::SetWindowTextW(edtYear, wide_of(*ascii).c_str());
        return;
    }
    ::SendMessageW(udYear, UDM_SETPOS32, 0, position_.Position());
    RunReportingErrors([this] { edtYearChange(); });
}

bool TfrmTWHoliday::yearFieldTakes(std::u16string_view typed) const
{
    return ClassifyTypedText(typed) != TypedText::kRefused;
}

std::intptr_t TfrmTWHoliday::WindowProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    switch (message) {
    case WM_SIZE:
        // The list must have its new size before FormResize measures it for the columns.
        layOut();
        // Errors are reported here because an exception must not pass through the system code that
        // called this procedure.
        RunReportingErrors([this] { FormResize(); });
        return 0;
    case WM_GETMINMAXINFO: {
        const ScreenSize minimum = minimumOuterSize();
        auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
        info->ptMinTrackSize = {minimum.width, minimum.height};
        return 0;
    }
    case WM_DPICHANGED: {
        // Set first, as applyFont, layOut and minimumOuterSize all work from dpi_. When the move
        // to the suggested rectangle changes the size, its WM_SIZE lays the controls out once
        // more.
        dpi_ = HIWORD(wparam);
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        applyFont();
        ::SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lparam) == edtYear && HIWORD(wparam) == EN_CHANGE) {
            yearTextChanged();
        }
        // Enter in the field, which the dialog keys turn into IDOK.
        if (LOWORD(wparam) == IDOK && ::GetFocus() == edtYear) {
            leaveYearField();
        }
        // IDCANCEL, which Esc sends through the dialog keys, closes nothing.
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->hwndFrom == udYear && header->code == UDN_DELTAPOS) {
            stepYear(reinterpret_cast<const NMUPDOWN*>(lparam)->iDelta);
            return TRUE;  // the position is position_'s, not the control's
        }
        if (header->hwndFrom == lvHoliday) {
            return listNotification(header);
        }
        break;
    }
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wparam) == lvHoliday) {
            // These macros keep the sign, which places left of or above the primary monitor need:
            // LOWORD would turn -100 into 65436.
            POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            int row = -1;
            if (lparam == -1) {
                // From the keyboard: the current row, below its text.
                row = ListView_GetNextItem(lvHoliday, -1, LVNI_FOCUSED);
                RECT rect{};
                if (row >= 0 && ListView_GetItemRect(lvHoliday, row, &rect, LVIR_LABEL)) {
                    at = {rect.left, rect.bottom};
                    ::ClientToScreen(lvHoliday, &at);
                }
            } else {
                LVHITTESTINFO hit{};
                hit.pt = at;
                ::ScreenToClient(lvHoliday, &hit.pt);
                row = ListView_HitTest(lvHoliday, &hit);
            }
            // The row is -1 when the pointer is over no row or the list has no current one.
            // RowMenu answers for that case too, and an empty answer shows no menu.
            showRowMenu(row, at.x, at.y);
            return 0;
        }
        break;
    case WM_NEXTDLGCTL: {
        // The dialog keys' way to move the focus (HandleDialogKey).
        HWND next = lparam != 0 ? reinterpret_cast<HWND>(wparam)
                                : ::GetNextDlgTabItem(handle_, ::GetFocus(), wparam != 0 ? TRUE : FALSE);
        if (next != nullptr) {
            ::SetFocus(next);
            if (next == edtYear) {
                ::SendMessageW(edtYear, EM_SETSEL, 0, -1);
            }
        }
        return 0;
    }
    case WM_CLOSE: {
        // Unless FormClose lets it, the window stays; closing it again tries again.
        bool closes = false;
        // closes stays false when FormClose throws, so the window goes only after a close that ran
        // to its end and agreed.
        if (RunReportingErrors([this, &closes] { closes = FormClose(); }) && closes) {
            ::DestroyWindow(handle_);
        }
        return 0;
    }
    case WM_NCDESTROY:
        // From here on window_procedure passes the form no more messages, HandleDialogKey takes no
        // key, and the destructor has no window left to destroy.
        handle_ = nullptr;
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(handle_, message, wparam, lparam);
}

std::intptr_t TfrmTWHoliday::listNotification(const void* header)
{
    const auto* notification = static_cast<const NMHDR*>(header);
    if (notification->code != LVN_GETINFOTIPW) {
        return 0;
    }
    auto* tip = reinterpret_cast<NMLVGETINFOTIPW*>(const_cast<NMHDR*>(notification));
    if (tip->iItem < 0 || static_cast<std::size_t>(tip->iItem) >= logic_.RowCount() || tip->pszText == nullptr ||
        tip->cchTextMax <= 0) {
        return 0;
    }
    const std::wstring reason = WideFromUtf8(logic_.Reason(static_cast<std::size_t>(tip->iItem)));
    // cchTextMax counts the closing zero: with room for 1024 and a reason of 1500 characters, 1023
    // are copied and the zero goes to index 1023.
    const std::size_t fits = std::min(reason.size(), static_cast<std::size_t>(tip->cchTextMax - 1));
    reason.copy(tip->pszText, fits);
    tip->pszText[fits] = L'\0';
    return 0;
}

void TfrmTWHoliday::showRowMenu(int row, int x, int y)
{
    const std::vector<RowMenuItem> items = logic_.RowMenu(row);
    if (items.empty()) {
        return;
    }
    HMENU menu = ::CreatePopupMenu();
    if (menu == nullptr) {
        return;
    }
    // An item's id is its place in items, from 1: 0 is no choice.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].separator) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            ::AppendMenuW(menu, MF_STRING, i + 1, WideFromUtf8(items[i].text).c_str());
        }
    }
    // TPM_RETURNCMD gives the choice back as the return value and sends no WM_COMMAND, so the
    // menu's ids cannot be mistaken for those of the controls.
    const BOOL chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0, handle_, nullptr);
    ::DestroyMenu(menu);
    if (chosen > 0 && static_cast<std::size_t>(chosen) <= items.size()) {
        // Takes back the shift by one: id 3 stands for items[2].
        const MenuCommand command = items[static_cast<std::size_t>(chosen) - 1].command;
        RunReportingErrors([this, command, row] { logic_.Choose(command, row); });
    }
}

// Sees the field's messages before the edit control does. Returning 0 swallows a message; break
// lets it go on to the control, for a digit with wparam changed on the way.
std::intptr_t TfrmTWHoliday::YearFieldProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (wparam == VK_UP || wparam == VK_DOWN) {
            stepYear(wparam == VK_UP ? 1 : -1);
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        stepYear(position_.WheelSteps(GET_WHEEL_DELTA_WPARAM(wparam)));
        return 0;
    case WM_CHAR:
        if (wparam == L'\r') {
            leaveYearField();
            break;
        }
        [[fallthrough]];
    case WM_IME_CHAR: {
        // An input method's character too, should one be switched on.
        const std::u16string typed(1, static_cast<char16_t>(wparam));
        switch (ClassifyTypedText(typed)) {
        case TypedText::kRefused:
            // Refused whole: a letter typed over a selected year would
            // otherwise delete the year and enter nothing.
            return 0;
        case TypedText::kDigits:
            // A full-width digit as its ASCII one, which ES_NUMBER takes.
            wparam = FoldDigits(typed)[0];
            break;
        case TypedText::kNoText: break;
        }
        break;
    }
    case WM_KILLFOCUS: {
        // Left for another control of the window; not for another window,
        // from which the user comes back to the field as it was, nor as the
        // window goes.
        const auto next = reinterpret_cast<HWND>(wparam);
        // wparam is the window about to get the focus, or null. The message goes on in either
        // case, since the edit control needs it to take down its caret.
        if (next != nullptr && ::IsChild(handle_, next)) {
            leaveYearField();
        }
        break;
    }
    case WM_PASTE:
        // ES_NUMBER filters typed characters, not a paste, so the clipboard's text is judged
        // beforehand and refused as a whole. When no text can be read, the edit control handles
        // the paste alone.
        if (const auto text = clipboard_text(handle_); text && !yearFieldTakes(u16_of(*text))) {
            return 0;
        }
        break;
    default:
        break;
    }
    return ::DefSubclassProc(edtYear, message, wparam, lparam);
}

// The wheel over the up-down control steps the same position_ as the wheel over the field, so both
// count from the same year.
std::intptr_t TfrmTWHoliday::UpDownProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    if (message == WM_MOUSEWHEEL) {
        stepYear(position_.WheelSteps(GET_WHEEL_DELTA_WPARAM(wparam)));
        return 0;
    }
    return ::DefSubclassProc(udYear, message, wparam, lparam);
}

std::intptr_t TfrmTWHoliday::ListProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    // The list handles the message first, so that FormResize finds the size and the scroll bar it
    // leaves behind.
    const LRESULT result = ::DefSubclassProc(lvHoliday, message, wparam, lparam);
    // The columns follow the width inside the vertical scroll bar, which
    // comes and goes with the rows and the height.
    if (message == WM_SIZE || (message == WM_STYLECHANGED && wparam == static_cast<WPARAM>(GWL_STYLE))) {
        RunReportingErrors([this] { FormResize(); });
    }
    return result;
}

// True means that the message is used up, and RunMessageLoop then neither translates nor
// dispatches it. Shortcuts are tried before IsDialogMessageW, which deals with Tab, Enter and Esc.
bool TfrmTWHoliday::HandleDialogKey(tagMSG& message)
{
    if (handle_ == nullptr) {
        return false;
    }
    // The window's keys, from whichever control has the focus, before that
    // control sees them: taken here, the key makes no character either.
    if (message.message == WM_KEYDOWN && (message.hwnd == handle_ || ::IsChild(handle_, message.hwnd))) {
        KeyChord key;
        // Letter keys have the codes of the capital letters whether Shift is down or not; any
        // other key gives 0. GetKeyState is negative while a key is held down.
        key.letter = message.wParam >= 'A' && message.wParam <= 'Z' ? static_cast<char>(message.wParam) : 0;
        key.control = ::GetKeyState(VK_CONTROL) < 0;
        key.shift = ::GetKeyState(VK_SHIFT) < 0;
        key.alt = ::GetKeyState(VK_MENU) < 0;
        if (const MenuCommand command = ShortcutCommand(key, message.hwnd == lvHoliday);
            command != MenuCommand::kNone) {
            const int row = ListView_GetNextItem(lvHoliday, -1, LVNI_SELECTED);
            RunReportingErrors([this, command, row] { logic_.Choose(command, row); });
            return true;
        }
    }
    return ::IsDialogMessageW(handle_, &message) != FALSE;
}

// IsOpen is asked before each GetMessageW because the window posts no WM_QUIT when it goes, and
// GetMessageW would wait on without it. The test > 0 ends the loop at WM_QUIT, which gives 0, and
// at an error, which gives -1.
void RunMessageLoop(TfrmTWHoliday& form)
{
    MSG message{};
    while (form.IsOpen() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!form.HandleDialogKey(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

}  // namespace twnalo
