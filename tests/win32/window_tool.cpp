// window_tool.exe: what the package test and the screenshot script do with
// the Windows window from outside it.
//   window_tool close-window <TWNalo.exe>   starts it, waits for its window,
//                                           closes it as the user would and
//                                           waits for it to end (exit 0)
//   window_tool screenshot <out.bmp> <year> draws the window of the build
//                                           listing year, and writes what
//                                           the screen shows of it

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

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK find_form(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    if (process == search->process && ::IsWindowVisible(window) && std::wstring(name) == L"TfrmTWHoliday") {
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
    Search search{process.dwProcessId, nullptr};
    for (int attempt = 0; attempt < 300 && search.found == nullptr; ++attempt) {
        ::Sleep(100);
        ::EnumWindows(find_form, reinterpret_cast<LPARAM>(&search));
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
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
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
    return static_cast<bool>(out);
}

int screenshot(const std::wstring& path, const std::wstring& year)
{
    // The build's window, with the shipped file beside it; nothing saved.
    std::wstring self(MAX_PATH, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    twnalo::SetAppExecutablePath(twnalo::Utf8FromWide(folder + L"\\..\\..\\src\\win32\\TWNalo.exe"));
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);
    twnalo::TfrmTWHoliday form;
    ::SetWindowPos(form.Handle(), nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form.Show(SW_SHOWNORMAL);
    ::SetWindowTextW(form.edtYear, year.c_str());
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
    std::fprintf(stderr, "usage: window_tool close-window PROGRAM | screenshot OUT.bmp YEAR\n");
    return 2;
}
