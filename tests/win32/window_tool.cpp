// window_tool.exe: what the package test and the screenshot script do with
// the Windows window from outside it.
//   window_tool close-window <TWNalo.exe>   starts it, waits for its window,
//                                           closes it as the user would and
//                                           waits for it to end (exit 0)
//   window_tool screenshot <out.bmp> <year> draws the window of the build
//                                           listing year, and writes what
//                                           the screen shows of it
//   window_tool walk-installer <setup.exe> [option...]
//                                           runs the installer with its
//                                           pages, pressing the default
//                                           button of each until it ends;
//                                           prints each page's texts, then
//                                           waits for a window of TWNalo
//                                           that the last page started and
//                                           closes it (exit 0 when it did)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/places.h"
#include "platform/wide_text.h"
#include "win32/main_form.h"
#include "words/words.h"

#include <windows.h>
#include <commctrl.h>

namespace {

// A visible top-level window of a class, of one process or (0) of any.
struct Search {
    DWORD process;
    const wchar_t* class_name;
    HWND found;
};

BOOL CALLBACK find_window(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    if ((search->process == 0 || process == search->process) && ::IsWindowVisible(window) &&
        std::wstring(name) == search->class_name) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int close_window(const std::wstring& program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + program + L"\"";
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        std::fprintf(stderr, "window_tool: cannot start the program (%lu)\n", ::GetLastError());
        return 2;
    }
    Search search{process.dwProcessId, L"TfrmTWHoliday", nullptr};
    for (int attempt = 0; attempt < 300 && search.found == nullptr; ++attempt) {
        ::Sleep(100);
        ::EnumWindows(find_window, reinterpret_cast<LPARAM>(&search));
    }
    int status = 1;
    if (search.found == nullptr) {
        std::fprintf(stderr, "window_tool: no window in 30 seconds\n");
        ::TerminateProcess(process.hProcess, 1);
    } else {
        ::PostMessageW(search.found, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) {
            status = 0;
        } else {
            std::fprintf(stderr, "window_tool: the window did not close\n");
            ::TerminateProcess(process.hProcess, 1);
        }
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return status;
}

// Handles what is queued and returns once the queue is empty; unlike a GetMessage loop it does not
// wait for more.
void pump()
{
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// The screen's pixels under rect as a 24-bit bottom-up BMP.
bool write_bitmap(const RECT& rect, const std::wstring& path)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // A positive height asks for bottom-up rows, the order in which a BMP file stores them, so
    // this header and the pixels can both be written out unchanged.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Kept to be selected back before the bitmap is deleted, as a bitmap still selected into a
    // device context cannot be deleted.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    // Rows of a DIB are padded to a multiple of four bytes: a width of 281 needs 843 bytes, and
    // (843 + 3) & ~3 gives 844.
    const DWORD stride = static_cast<DWORD>((width * 3 + 3) & ~3);
    const DWORD image = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + image;
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    out.write(static_cast<const char*>(bits), image);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    // The stream stays failed after an open or a write that did not succeed, so one check at the
    // end covers them all.
    return static_cast<bool>(out);
}

int screenshot(const std::wstring& path, const std::wstring& year)
{
    // The build's window, with the shipped file beside it; nothing saved.
    std::wstring self(MAX_PATH, L'\0');
    // The call returns the length without the terminator, so the resize cuts the buffer down to
    // the path itself.
    self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    // Set before the form is constructed, because the places of the program's files follow from
    // this path.
    twnalo::SetAppExecutablePath(twnalo::Utf8FromWide(folder + L"\\..\\..\\src\\win32\\TWNalo.exe"));
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);
    twnalo::TfrmTWHoliday form;
    ::SetWindowPos(form.Handle(), nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form.Show(SW_SHOWNORMAL);
    ::SetWindowTextW(form.edtYear, year.c_str());
    // Ten rounds of messages, a full repaint and 100 ms of sleep give the screen about a second to
    // show the new year's rows before its pixels are copied.
    for (int i = 0; i < 10; ++i) {
        pump();
        ::RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::Sleep(100);
    }
    RECT rect{};
    ::GetWindowRect(form.Handle(), &rect);
    return write_bitmap(rect, path) ? 0 : 1;
}

}  // namespace

std::wstring window_text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// "text" of each visible control of the page with text, one a line; a
// check box's line starts with [x] or [ ].
BOOL CALLBACK collect_texts(HWND control, LPARAM data)
{
    auto* lines = reinterpret_cast<std::wstring*>(data);
    const std::wstring text = window_text(control);
    // A static icon's text is its resource, U+FFFF and the id: no words.
    if (!::IsWindowVisible(control) || text.empty() || text.front() == L'\xFFFF') {
        return TRUE;
    }
    wchar_t name[64] = {};
    ::GetClassNameW(control, name, 64);
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR kind = style & BS_TYPEMASK;
    std::wstring line;
    if (std::wstring(name) == L"Button" && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX)) {
        line = ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"[x] " : L"[ ] ";
    }
    *lines += line + text + L"\n";
    return TRUE;
}

void print_utf8(const std::wstring& text)
{
    const std::string utf8 = twnalo::Utf8FromWide(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

int walk_installer(const std::vector<std::wstring>& args)
{
    std::wstring command = L"\"" + args[1] + L"\"";
    for (std::size_t i = 2; i < args.size(); ++i) {
        command += L" " + args[i];
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(args[1].c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        std::fprintf(stderr, "window_tool: cannot start the installer (%lu)\n", ::GetLastError());
        return 2;
    }
    // A page is pressed on once its texts have stood still for a moment;
    // the files' page moves on by itself when it is done.
    std::wstring shown;
    int still = 0;
    int pages = 0;
    for (int tick = 0; tick < 1200 && ::WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT; ++tick) {
        // NSIS's dialog.
        Search search{process.dwProcessId, L"#32770", nullptr};
        ::EnumWindows(find_window, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) {
            continue;
        }
        std::wstring texts;
        ::EnumChildWindows(search.found, collect_texts, reinterpret_cast<LPARAM>(&texts));
        if (texts != shown) {
            shown = texts;
            still = 0;
            continue;
        }
        HWND next = ::GetDlgItem(search.found, IDOK);
        if (++still < 5 || next == nullptr || !::IsWindowEnabled(next)) {
            continue;
        }
        print_utf8(L"page " + std::to_wstring(++pages) + L"\n" + shown);
        ::PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(next));
        shown.clear();
        still = -20;  // two seconds for the next page to come
    }
    DWORD status = 1;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (status == STILL_ACTIVE) {
        std::fprintf(stderr, "window_tool: the installer did not end in 120 seconds\n");
        return 1;
    }
    if (status != 0) {
        std::fprintf(stderr, "window_tool: the installer ended with %lu\n", status);
        return 1;
    }
    // The installer starts TWNalo as a process of its own.
    Search started_form{0, L"TfrmTWHoliday", nullptr};
    for (int attempt = 0; attempt < 300 && started_form.found == nullptr; ++attempt) {
        ::Sleep(100);
        ::EnumWindows(find_window, reinterpret_cast<LPARAM>(&started_form));
    }
    HWND form = started_form.found;
    if (form == nullptr) {
        std::fprintf(stderr, "window_tool: no TWNalo window after the installer in 30 seconds\n");
        return 1;
    }
    print_utf8(L"started " + window_text(form) + L"\n");
    DWORD form_process = 0;
    ::GetWindowThreadProcessId(form, &form_process);
    HANDLE started = ::OpenProcess(SYNCHRONIZE, FALSE, form_process);
    ::PostMessageW(form, WM_CLOSE, 0, 0);
    const bool ended = started != nullptr && ::WaitForSingleObject(started, 30000) == WAIT_OBJECT_0;
    if (started != nullptr) {
        ::CloseHandle(started);
    }
    if (!ended) {
        std::fprintf(stderr, "window_tool: the started window did not close\n");
        return 1;
    }
    return 0;
}

int wmain(int argc, wchar_t* argv[])
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == L"close-window") {
        return close_window(args[1]);
    }
    if (args.size() == 3 && args[0] == L"screenshot") {
        return screenshot(args[1], args[2]);
    }
    if (args.size() >= 2 && args[0] == L"walk-installer") {
        return walk_installer(args);
    }
    std::fprintf(stderr,
                 "usage: window_tool close-window PROGRAM | screenshot OUT.bmp YEAR | walk-installer SETUP [OPTION...]\n");
    return 2;
}
