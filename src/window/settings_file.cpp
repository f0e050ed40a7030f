/*
 * Stores the window's bounds and the last save's folder and type under two ini sections. The read
 * and write functions keep no state: each works on the TIniFile it is given, normally the one
 * GetIniFile builds once and hands out by reference. The four bounds keys are spelled out in both
 * the reader and the writer, so a renamed key must change in both.
 */
#include "window/settings_file.h"

#include <memory>
#include <utility>

#include "platform/places.h"

namespace twnalo {
namespace {

constexpr char kSection[] = "Window";
constexpr char kSaveSection[] = "Save";
constexpr char kSaveFolderKey[] = "Folder";
constexpr char kSaveTypeKey[] = "Type";

}  // namespace

TIniFile& GetIniFile()
{
    // The sole owner; it releases the object at program end.
    static std::unique_ptr<TIniFile> pifIniFile;
    // If building the object throws, the pointer stays empty and the next call tries again.
    if (!pifIniFile) {
        SettingsFilePlace place = SettingsFilePlaces();
        pifIniFile = std::make_unique<TIniFile>(std::move(place.path), nullptr, MissingFolder::create,
                                                std::move(place.read_instead));
    }
    return *pifIniFile;
}

ScreenRect ReadWindowBounds(const TIniFile& file, const ScreenRect& current)
{
    // The values fill ScreenRect in member order. With only Width=300 stored and current {10, 20,
    // 280, 320}, the result is {10, 20, 300, 320}.
    return {
        file.ReadInteger(kSection, "Left", current.left),
        file.ReadInteger(kSection, "Top", current.top),
        file.ReadInteger(kSection, "Width", current.width),
        file.ReadInteger(kSection, "Height", current.height),
    };
}

void WriteWindowBounds(const TIniFile& file, const ScreenRect& bounds)
{
    // These are four separate writes: when one throws, the keys after it are not written.
    file.WriteInteger(kSection, "Left", bounds.left);
    file.WriteInteger(kSection, "Top", bounds.top);
    file.WriteInteger(kSection, "Width", bounds.width);
    file.WriteInteger(kSection, "Height", bounds.height);
}

std::string ReadSaveFolder(const TIniFile& file)
{
    // The empty default makes an absent key and a stored empty value read alike.
    return file.ReadString(kSaveSection, kSaveFolderKey, "");
}

void WriteSaveFolder(const TIniFile& file, const std::string& folder)
{
    file.WriteString(kSaveSection, kSaveFolderKey, folder);
}

std::string ReadSaveType(const TIniFile& file)
{
    return file.ReadString(kSaveSection, kSaveTypeKey, "");
}

void WriteSaveType(const TIniFile& file, const std::string& key)
{
    file.WriteString(kSaveSection, kSaveTypeKey, key);
}

}  // namespace twnalo
