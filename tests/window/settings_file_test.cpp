// The window's bounds as the settings file keeps them: four keys of one
// section, each read on its own, written in their order with the rest of
// the file kept.

#include "window/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;



// The fallback given to ReadWindowBounds. Its four numbers differ from those the cases store, so a
// bound that was not read can be told from one that was.
constexpr ScreenRect kLayout{287, 172, 280, 320};

TEST(WindowSettings, ReadsEachBoundOnItsOwn)
{
    struct Case {
        const char* what;
        const char* settings;
        ScreenRect bounds;
    };
    // A value that is no number falls back alone: Width=abc gives 280 while its three neighbours
    // are still read. 0x20 and $20 are both hexadecimal for 32.
    const Case cases[] = {
        {"no file", nullptr, kLayout},
        {"all four", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", {100, 50, 300, 400}},
        {"Width of letters", "[Window]\nLeft=100\nTop=50\nWidth=abc\nHeight=400\n", {100, 50, 280, 400}},
        {"hexadecimal 0x and $", "[Window]\nLeft=0x20\nTop=$20\nWidth=300\nHeight=400\n", {32, 32, 300, 400}},
        {"quoted", "[Window]\nLeft=\"100\"\nTop=50\n", {100, 50, 280, 320}},
        {"other letter case", "[WINDOW]\nleft=100\nTOP=50\n", {100, 50, 280, 320}},
        {"another section", "[Other]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", kLayout},
        {"negative width, read as it is", "[Window]\nWidth=-300\n", {287, 172, -300, 320}},
    };
    const testing_support::TempDir dir("twnalo-window-settings");
    const fs::path path = dir.path() / "TWNalo.ini";
    // Made once, before the file exists, and used for every case, so each read has to see the file
    // as it is at that moment.
    const TIniFile file(path.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the text of the case before would still be there for a case that has no
        // file.
        fs::remove(path);
        if (c.settings != nullptr) {
            WriteFileBytes(path, c.settings);
        }
        EXPECT_EQ(ReadWindowBounds(file, kLayout), c.bounds);
    }
}

TEST(WindowSettings, WritesTheFourKeysInOrderAndKeepsTheRest)
{
    const testing_support::TempDir dir("twnalo-window-settings");
    const fs::path path = dir.path() / "TWNalo.ini";
    const TIniFile file(path.string());

    // There is no file yet, so this write has to create it along with its section.
    WriteWindowBounds(file, {100, 50, 300, 400});
    const std::string fresh = ReadFileBytes(path);
    EXPECT_LT(fresh.find("[Window]"), fresh.find("Left=100"));
    EXPECT_LT(fresh.find("Left=100"), fresh.find("Top=50"));
    EXPECT_LT(fresh.find("Top=50"), fresh.find("Width=300"));
    EXPECT_LT(fresh.find("Width=300"), fresh.find("Height=400"));

    // Keys already in the section are replaced where they stand, so Extra stays between Left and
    // Top, and the missing Width and Height follow at the section's end. Width=1 belongs to
    // [Other] and must not be taken for the window's.
    WriteFileBytes(path, "; kept\r\n[Other]\r\nWidth=1\r\n[Window]\r\nLeft=0x20\r\nExtra = keep me\r\nTop=\"5\"\r\n");
    WriteWindowBounds(file, {-8, 0, 280, 320});
    EXPECT_EQ(ReadFileBytes(path),
              "; kept\r\n[Other]\r\nWidth=1\r\n[Window]\r\nLeft=-8\r\nExtra = keep me\r\nTop=0\r\nWidth=280\r\n"
              "Height=320\r\n");
    EXPECT_EQ(ReadWindowBounds(file, kLayout), (ScreenRect{-8, 0, 280, 320}));
}

}  // namespace
}  // namespace twnalo
