#pragma once
// One window of either toolkit as the window's shared cases drive it (set
// the year, type, step, resize, close) and read it back (the rows, the
// boxes, the bounds), and the fixture those cases run in. Each toolkit's
// test implements WindowDriver and instantiates the suite of
// window_suite.cpp with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "support/window_cases.h"
#include "window/window_bounds.h"
#include "window/window_save.h"

namespace twnalo::testing_support {

using Row = std::pair<std::string, std::string>;

enum class Control { kNone, kList, kYear, kUpDown, kEra, kLabel };

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // The program's folder, which holds the rule file and the settings file;
    // one for the whole test program, as the settings file's place is fixed
    // at its first use.
    virtual const std::filesystem::path& Folder() const = 0;

    // A new window in place of the last, created hidden (FormCreate runs);
    // Destroy ends it without a close.
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual bool Exists() const = 0;
    virtual void Show() = 0;
    // Asks the window to close as its user does; true when it did.
    virtual bool Close() = 0;
    virtual bool Visible() const = 0;

    // The year field, as the user and udYear act on it (window_cases.h).
    virtual void Act(YearFieldAction action, const char* text) = 0;
    virtual std::string FieldText() const = 0;
    virtual int Year() const = 0;  // the form's Year()

    virtual std::vector<Row> Rows() const = 0;
    virtual std::vector<std::string> ColumnHeaders() const = 0;
    virtual std::string Tooltip(int row) = 0;
    virtual int UpdateDepth() const = 0;

    // The layout, in the window's pixels at Dpi().
    virtual unsigned Dpi() const = 0;
    virtual std::string Title() const = 0;
    virtual bool HasMinimizeButton() const = 0;
    virtual bool HasMaximizeButton() const = 0;
    virtual std::string ControlText(Control control) const = 0;
    virtual ScreenRect ControlRect(Control control) const = 0;  // in the client area
    virtual ScreenSize ClientSize() const = 0;
    virtual void ResizeClient(int width, int height) = 0;
    virtual std::pair<int, int> ColumnWidths() const = 0;
    // Whether the list's vertical scroll bar shows, once it has come or
    // gone as shown asks (should the toolkit lay it out later).
    virtual bool VerticalScrollBarShows(bool shown) = 0;
    virtual int ScrollBarWidth() const = 0;
    virtual bool ScrollsSideways() = 0;

    // The window's outer bounds as it reports them.
    virtual ScreenRect OuterBounds() const = 0;
    virtual void SetOuterPosition(int left, int top) = 0;
    // Moves the window and sizes it as the toolkit's own call does.
    virtual void MoveAndResize(int left, int top, int width, int height) = 0;
    // Where a window that the desktop is to place says it is before it is
    // shown: nowhere known, or the layout's position.
    virtual std::optional<ScreenPoint> UnplacedPosition() const = 0;
    virtual std::vector<ScreenRect> Screens() const = 0;
    virtual int VirtualScreenWidth() const = 0;

    // The list's copies: a row selected (-1: none) as a click selects it;
    // Ctrl+C, or Ctrl+Shift+C for every_row, with the focus on focus (the
    // list or the year field, whose text is selected first); an item of
    // row's menu (opened from the keyboard) chosen by its access key; the
    // rows selected; and the clipboard's plain text, UTF-8.
    virtual void SelectRow(int row) = 0;
    virtual void PressCopy(bool every_row, Control focus = Control::kList) = 0;
    virtual void ChooseFromRowMenu(int row, char access_key) = 0;
    virtual std::vector<int> SelectedRows() const = 0;
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Ctrl+S with the focus on focus: the save of the year shown.
    virtual void PressSave(Control focus = Control::kList) = 0;
    // From now on the window's saves ask dialog in place of the system's
    // dialog; until it is set, every save is cancelled there.
    virtual void AnswerSaveDialog(SaveDialog dialog) = 0;

    // The keyboard: the window made active, the focus, and keys to it.
    virtual void Activate() = 0;
    virtual Control Focus() const = 0;
    virtual void PressTab() = 0;
    virtual void PressAltY() = 0;
    virtual void PressEscape() = 0;
};

using WindowDriverFactory = std::unique_ptr<WindowDriver> (*)();

template <class Driver>
std::unique_ptr<WindowDriver> MakeDriver()
{
    return std::make_unique<Driver>();
}

// The part of a driver that owns the window, the toolkit's Form.
template <class Form>
class FormDriver : public WindowDriver {
public:
    void Create() override
    {
        form_.reset();
        form_ = std::make_unique<Form>([this](const SaveQuestion& question) -> std::optional<SaveAnswer> {
            return save_dialog_ ? save_dialog_(question) : std::nullopt;
        });
    }
    void AnswerSaveDialog(SaveDialog dialog) override { save_dialog_ = std::move(dialog); }
    void Destroy() override { form_.reset(); }
    bool Exists() const override { return form_ != nullptr; }
    Form& form() const { return *form_; }

protected:
    std::unique_ptr<Form> form_;

private:
    SaveDialog save_dialog_;
};

// Every test starts with the program's folder empty and records the message
// boxes, each with the rows and the update bracket of the window then.
class WindowFixture : public testing::Test {
protected:
    struct Message {
        std::string text;
        std::string caption;
        std::uint32_t flags;
        int rows;          // in the list when the box was shown; -1 while the window is made
        int update_depth;  // -1 likewise
        std::vector<std::string> buttons = {};  // a choice's, accept's first; none for a message
    };

    explicit WindowFixture(std::unique_ptr<WindowDriver> driver) : driver_(std::move(driver)) {}
    void SetUp() override;
    void TearDown() override;

    WindowDriver& window() { return *driver_; }
    std::filesystem::path HolidayFile() const { return driver_->Folder() / "Nalo_ja.csv"; }
    std::filesystem::path SettingsFile() const { return driver_->Folder() / "TWNalo.ini"; }
    std::vector<std::string> MessageTexts() const;

    std::unique_ptr<WindowDriver> driver_;
    std::vector<Message> messages_;
    bool choice_answer_ = false;  // what each choice's box answers: accept (true) or refuse

private:
    MessageBoxHandler previous_handler_;
    ChoiceBoxHandler previous_choice_handler_;
};

// The fixture of the cases only one toolkit has, with its Driver's window.
template <class Driver>
class ToolkitFixture : public WindowFixture {
protected:
    ToolkitFixture() : WindowFixture(std::make_unique<Driver>()) {}
    auto& form() { return static_cast<Driver&>(window()).form(); }
};

// The cases both windows pass (window_suite.cpp), run for a toolkit with
// INSTANTIATE_TEST_SUITE_P(<toolkit>, MainFormTest, testing::Values(&MakeDriver<Driver>)).
class MainFormTest : public WindowFixture, public testing::WithParamInterface<WindowDriverFactory> {
protected:
    MainFormTest() : WindowFixture(GetParam()()) {}
};

}  // namespace twnalo::testing_support
