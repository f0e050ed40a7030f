/*
 * Converts text between UTF-8 and UTF-16 and prepares paths for the W functions. Each conversion
 * calls the system twice, first for the size and then to fill a string of that size.
 * WidePathFromUtf8 builds on WideFromUtf8 and FullWidePath, and falls back to the path without a
 * prefix when no full path can be made.
 */
#include "platform/wide_text.h"

#include <windows.h>

#include <climits>

namespace twnalo {

std::wstring WideFromUtf8(std::string_view text)
{
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text)
{
    // One UTF-16 unit gives at most three UTF-8 bytes, so this bound keeps the size within an int.
    if (text.empty() || text.size() > INT_MAX / 3) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring FullWidePath(const std::wstring& path)
{
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD n = size > 0 ? ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr) : 0;
    // The first call counts the terminator, a successful second one does not: for C:\a they give 5
    // and 4. So n at or above size means the path did not fit.
    if (n == 0 || n >= size) {
        return {};
    }
    full.resize(n);
    return full;
}

std::wstring WidePathFromUtf8(std::string_view path)
{
    std::wstring wide = WideFromUtf8(path);
    for (wchar_t& c : wide) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    // MAX_PATH counts the terminator; a folder's name leaves room for 8.3.
    if (wide.size() < MAX_PATH - 12 || wide.starts_with(L"\\\\?\\")) {
        return wide;
    }
    // The prefix turns off Windows' own clean-up of "." and "..", and
    // takes only full paths: both are done here first.
    const std::wstring full = FullWidePath(wide);
    if (full.empty()) {
        return wide;
    }
    if (full.starts_with(L"\\\\")) {
        return full.starts_with(L"\\\\.\\") ? full : L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

}  // namespace twnalo
