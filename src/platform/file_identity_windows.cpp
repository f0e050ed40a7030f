#include "platform/file_identity.h"

#include <windows.h>

#include <optional>

#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

struct Identity {
    DWORD volume;
    DWORD index_high;
    DWORD index_low;
    friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> identity_of(const std::string& path)
{
    // No access asked for, and every sharing allowed: the file may be open
    // in another program, and is only looked at. A folder opens only with
    // FILE_FLAG_BACKUP_SEMANTICS.
    UniqueFileHandle file(::CreateFileW(WidePathFromUtf8(path).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) {
        return std::nullopt;
    }
    return Identity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b)
{
    const std::optional<Identity> first = identity_of(a);
    return first && first == identity_of(b);
}

}  // namespace twnalo
