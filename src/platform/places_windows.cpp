#include "platform/places.h"

#include <windows.h>
// After windows.h, whose types they use.
#include <knownfolders.h>
#include <shlobj.h>

#include <cwchar>
#include <filesystem>

#include "platform/path_parts.h"
#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

constexpr wchar_t kProgramFolder[] = L"twnalo";

// The program's UTF-8 path as Windows takes it, long ones too.
std::filesystem::path wide_path(const std::string& utf8)
{
    return std::filesystem::path(WidePathFromUtf8(utf8));
}

std::string utf8_path(const std::filesystem::path& path)
{
    return Utf8FromWide(path.native());
}

// The user's roaming application data folder: %APPDATA% when it holds an
// absolute path, as it does in every session of a user, else the known
// folder it names. The variable comes first so that a user (or a test) can
// point it elsewhere, as XDG_CONFIG_HOME does on Linux.
std::filesystem::path roaming_app_data()
{
    if (const wchar_t* variable = ::_wgetenv(L"APPDATA")) {
        const std::filesystem::path path(variable);
        if (path.is_absolute()) {
            return path;
        }
    }
    wchar_t* raw = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &raw);
    const UniqueCoTaskMemory<wchar_t> folder(raw);
    if (FAILED(result) || !folder.valid()) {
        return {};
    }
    return std::filesystem::path(folder.get());
}

std::string module_file_name(HMODULE module)
{
    // GetModuleFileNameW does not say how long the path is when it does not
    // fit, so grow until the answer fits (a long path may pass MAX_PATH).
    for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
        std::wstring buffer(size, L'\0');
        const DWORD n = ::GetModuleFileNameW(module, buffer.data(), size);
        if (n == 0) {
            return {};
        }
        if (n < size) {
            buffer.resize(n);
            return Utf8FromWide(buffer);
        }
    }
    return {};
}

}  // namespace

std::string ExecutablePath()
{
    return module_file_name(nullptr);
}

std::string ModulePath()
{
    // The module (twnalo.dll, or the executable) that holds this function.
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(&ModulePath), &module)) {
        return {};
    }
    return module_file_name(module);
}

std::string_view UserRuleFileAsNamed()
{
    return "%APPDATA%\\twnalo\\Nalo_ja.csv";
}

std::string UserConfigFolder()
{
    const std::filesystem::path base = roaming_app_data();
    return base.empty() ? std::string() : utf8_path(base / kProgramFolder);
}

bool FileCanBeWritten(const std::string& path)
{
    const std::filesystem::path file = wide_path(path);
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return (error == ERROR_FILE_NOT_FOUND) && FolderCanBeWritten(SplitPath(path).folder);
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    // Opened for writing and closed again, nothing written: the attributes
    // do not tell the file's access rules.
    const UniqueFileHandle handle(::CreateFileW(file.c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A file another program holds open without sharing is still the
    // user's to write once that program lets go; a save meanwhile fails.
    return handle.valid() || ::GetLastError() == ERROR_SHARING_VIOLATION;
}

std::string TemporaryFolder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
    std::wstring folder(buffer, n > 0 && n <= MAX_PATH ? n : 0);
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    return folder.empty() ? std::string(".") : Utf8FromWide(folder);
}

bool FolderCanBeWritten(const std::string& folder)
{
    const std::filesystem::path dir = wide_path(folder);
    const DWORD attributes = ::GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    // Windows ignores the read-only attribute of a folder, and its access
    // rules are not for reading here; a file made and gone again tells.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            dir / (L".twnalo-probe-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
        const UniqueFileHandle handle(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (handle.valid()) {
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    return false;
}

std::string PathAsShown(const std::string& path)
{
    return path;  // Windows users see their folders' full paths
}

}  // namespace twnalo
