// TWNalo.1 against the window it describes: every item of the row's menu,
// with its access key and its shortcut, is the tag of a paragraph of the
// page, and every section and key of the settings file is named in FILES.
// A menu item added, renamed or given another key fails here until the
// page says so too.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/places.h"
#include "support/temp_dir.h"
#include "window/main_window.h"
#include "window/settings_file.h"
#include "quiet_shell.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

std::string ManualPage()
{
    const char* source = std::getenv("TWNALO_SOURCE_DIR");
    if (source == nullptr) {
        ADD_FAILURE() << "TWNALO_SOURCE_DIR is not set";
        return {};
    }
    return ReadFileBytes(fs::path(source) / "docs" / "man" / "TWNalo.1");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The line after each .TP: a paragraph's tag, as man shows it in bold.
std::vector<std::string> Tags(const std::vector<std::string>& page)
{
    std::vector<std::string> tags;
    for (std::size_t i = 0; i + 1 < page.size(); ++i) {
        if (page[i] == ".TP") {
            tags.push_back(page[i + 1]);
        }
    }
    return tags;
}

// The words a .B or .BR line sets in bold first, between .SH name and the
// next .SH.
std::set<std::string> BoldWordsOfSection(const std::vector<std::string>& page, const std::string& name)
{
    std::set<std::string> words;
    bool inside = false;
    for (const std::string& line : page) {
        if (line.starts_with(".SH ")) {
            inside = line == ".SH " + name;
        } else if (inside && (line.starts_with(".B ") || line.starts_with(".BR "))) {
            std::istringstream in(line.substr(line.find(' ') + 1));
            std::string word;
            in >> word;
            while (!word.empty() && (word.back() == ',' || word.back() == '.')) {
                word.pop_back();
            }
            words.insert(word);
        }
    }
    return words;
}

TEST(ManualPageTest, EveryRowMenuItemIsATagWithItsKeys)
{
    const TempDir dir{"twnalo-manual-page"};
    SetAppExecutablePath(Utf8Path(dir.path() / "TWNalo"));
    WriteFileBytes(dir.path() / "Nalo_ja.csv", "元日,1,d1,1949,\n");
    QuietShell shell;
    const TIniFile settings(Utf8Path(dir.path() / "TWNalo.ini"));  // the menu reads none
    MainWindowLogic logic{shell, settings};
    logic.ListYear();
    ASSERT_EQ(logic.RowCount(), 1u);
    const std::vector<RowMenuItem> menu = logic.RowMenu(0);
    SetAppExecutablePath(std::nullopt);

    const std::vector<std::string> tags = Tags(Lines(ManualPage()));
    // The row's own lines come first, up to the first separator; they are
    // the rule file's, not the window's.
    std::size_t items = 0;
    bool past_reason = false;
    for (const RowMenuItem& item : menu) {
        if (item.separator) {
            past_reason = true;
            continue;
        }
        if (!past_reason) {
            continue;
        }
        ++items;
        const std::size_t tab = item.text.find('\t');
        std::string label = item.text.substr(0, tab);
        std::erase(label, '&');
        const std::string shortcut = tab == std::string::npos ? "" : item.text.substr(tab + 1);
        SCOPED_TRACE(item.text);
        bool found = false;
        for (const std::string& tag : tags) {
            // ".B 行をコピー(C)" or ".BR 行をコピー(C) ", " Ctrl+C".
            if (tag == ".B " + label || tag.starts_with(".BR " + label + " ")) {
                found = true;
                EXPECT_NE(tag.find(shortcut), std::string::npos) << "the tag lacks the shortcut: " << tag;
            }
        }
        EXPECT_TRUE(found) << "TWNalo.1 has no paragraph tagged " << label;
    }
    EXPECT_GE(items, 7u) << "the menu's items were not found after its first separator";
}

TEST(ManualPageTest, FilesNamesEverySectionAndKeyOfTheSettings)
{
    const TempDir dir{"twnalo-manual-settings"};
    const TIniFile file(Utf8Path(dir.path() / "TWNalo.ini"));
    WriteWindowBounds(file, {1, 2, 300, 400});
    WriteSaveFolder(file, "/home/user");
    const std::set<std::string> named = BoldWordsOfSection(Lines(ManualPage()), "FILES");
    std::size_t keys = 0;
    for (const std::string& line : Lines(ReadFileBytes(dir.path() / "TWNalo.ini"))) {
        std::string name = line.substr(0, line.find('='));
        if (!name.empty() && name.back() == '\r') {
            name.pop_back();
        }
        if (name.empty()) {
            continue;
        }
        ++keys;
        EXPECT_TRUE(named.contains(name)) << "FILES does not name " << name;
    }
    EXPECT_EQ(keys, 2u + 4u + 1u) << "two sections, four bounds, one folder";
}

}  // namespace
}  // namespace twnalo
