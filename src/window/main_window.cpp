#include "window/main_window.h"

#include "calendar/covered_years.h"
#include "calendar/rule_file_set.h"
#include "calendar_page/open_year_page.h"
#include "platform/app_assert.h"
#include "platform/exception.h"
#include "platform/file_identity.h"
#include "platform/file_read.h"
#include "platform/local_clock.h"
#include "platform/message_box.h"
#include "platform/path_parts.h"
#include "platform/places.h"
#include "window/settings_file.h"
#include "window/window_copy.h"
#include "window/window_layout.h"
#include "words/words.h"

namespace twnalo {

// lvHoliday as the listing drives it, inside the logic's update bracket.
class MainWindowLogic::List : public HolidayListView {
public:
    explicit List(MainWindowLogic& logic) : logic_(logic) {}

    void BeginUpdate() override { logic_.BeginUpdate(); }
    void EndUpdate() override { logic_.EndUpdate(); }
    void ClearRows() override { logic_.shell_.ClearRows(); }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        logic_.shell_.AddRow(date_text, name);
    }

private:
    MainWindowLogic& logic_;
};

namespace {

// Whether a save may write target, the file of the name typed (typed_path)
// as ChooseSaveTarget made it; a box says why not.
bool may_be_written(const SaveTarget& target, const std::string& typed_path)
{
    // The dialog's own overwrite prompt knows nothing of the rule file; by
    // identity, so that a link or another spelling of its path is refused too.
    if (const std::string rule_file = HolidayFilePath(); SameFile(target.path, rule_file)) {
        ShowAppMessage(
            CannotSaveFileMessage(PathAsShown(target.path), SaveOverRuleFileReason(PathAsShown(rule_file))).c_str(),
            MB_ICONERROR);
        return false;
    }
    // The dialog asked about the name as typed: a file of the name the
    // extension made is asked about here, before it is replaced.
    std::string unread;
    return target.path == typed_path || ReadRegularFile(target.path, 0, unread) == FileRead::kMissing ||
           AskAppChoice(ReplaceExistingFileQuestion(PathAsShown(target.path)), MB_ICONWARNING, kReplaceButtonText,
                        kCancelButtonText);
}

}  // namespace

MenuCommand ShortcutCommand(const KeyChord& key, bool on_list)
{
    if (!key.control || key.alt) {
        return MenuCommand::kNone;
    }
    if (key.letter == 'C') {
        return key.shift ? MenuCommand::kCopyAllRows : on_list ? MenuCommand::kCopyRow : MenuCommand::kNone;
    }
    if (key.letter == 'S' && !key.shift) {
        return MenuCommand::kSaveYear;
    }
    return MenuCommand::kNone;
}

MainWindowLogic::MainWindowLogic(MainWindowShell& shell) : shell_(shell) {}

void MainWindowLogic::Create()
{
    LoadBounds();
    if (const auto year = LocalClockYear()) {
        shell_.SetYearPosition(static_cast<std::int16_t>(*year));
    }
    ListYear();
}

void MainWindowLogic::ListYear()
{
    List list(*this);
    listing_.ListYear(Year(), HolidayFilePath(), list);
}

bool MainWindowLogic::Close()
{
    try {
        SaveBounds();
        return true;
    } catch (const Exception& error) {
        return AskAppChoice(CloseWithoutSavingQuestion(error.Message()), MB_ICONERROR, kCloseWithoutSavingButtonText,
                            kCancelButtonText);
    }
}

void MainWindowLogic::LoadBounds()
{
    // Unread, the file would give the defaults without a word, and every
    // close would fail to rewrite it.
    if (const std::optional<std::string> path = GetIniFile().TooLargeFile()) {
        ShowAppMessage(SettingsNotReadMessage(PathAsShown(*path), kMaxSettingsFileBytes).c_str(), MB_ICONWARNING);
    }
    const ScreenRect current = shell_.OuterBounds();
    // The layout's position stands for none, as in the settings file: where
    // the file gives none, the desktop places the window.
    const ScreenRect stored =
        ReadWindowBounds(GetIniFile(), {kLayoutPosition.x, kLayoutPosition.y, current.width, current.height});
    shell_.ApplyStartBounds(ChooseStartBounds(stored, shell_.MinimumOuterSize(), shell_.Screens(),
                                              ScaledToDpi(kLayoutOuterSize, shell_.Dpi())));
}

void MainWindowLogic::SaveBounds()
{
    WriteWindowBounds(GetIniFile(), BoundsOnAScreen(shell_.OuterBounds(), shell_.Screens()));
}

std::int16_t MainWindowLogic::Year() const
{
    return YearOfPosition(shell_.YearPosition());
}

YearRange MainWindowLogic::OfferedYears() const
{
    return {kFirstCoveredYear, kLastCoveredYear};
}

void MainWindowLogic::BeginUpdate()
{
    if (update_depth_++ == 0) {
        shell_.SuspendListDrawing();
    }
}

void MainWindowLogic::EndUpdate()
{
    TWNALO_ASSERT(update_depth_ > 0);
    if (--update_depth_ == 0) {
        shell_.ResumeListDrawing();
    }
}

std::vector<RowMenuItem> MainWindowLogic::RowMenu(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= listing_.RowCount()) {
        return {};
    }
    // The reason the tooltip shows, for the keyboard: its lines first, to be
    // read, then the one thing to do with them.
    std::vector<RowMenuItem> items;
    for (std::string& line : listing_.ReasonMenuItems(static_cast<std::size_t>(row))) {
        items.push_back({std::move(line)});
    }
    for (RowMenuItem& item : items) {
        item.command = MenuCommand::kCopyReason;
    }
    items.push_back({"", true});
    items.push_back({kCopyReasonItemText, false, MenuCommand::kCopyReason});
    items.push_back({kCopyRowItemText, false, MenuCommand::kCopyRow});
    items.push_back({kCopyAllRowsItemText, false, MenuCommand::kCopyAllRows});
    if (const auto year = listing_.ListedYear(); year && IsCoveredYear(*year)) {
        items.push_back({kCopyWorkdaysItemText, false, MenuCommand::kCopyWorkdays});
    }
    items.push_back({"", true});
    items.push_back({kSaveYearItemText, false, MenuCommand::kSaveYear});
    items.push_back({SaveCoveredYearsItemText(kFirstCoveredYear, kLastCoveredYear), false,
                     MenuCommand::kSaveCoveredYears});
    if (const auto year = listing_.ListedYear(); year && IsCoveredYear(*year)) {
        items.push_back({kPrintCalendarItemText, false, MenuCommand::kPrintCalendar});
    }
    return items;
}

std::string MainWindowLogic::CopyText(MenuCommand command, int row)
{
    const bool has_row = row >= 0 && static_cast<std::size_t>(row) < listing_.RowCount();
    const auto copied_row = [this](std::size_t index) {
        return CopiedRow{listing_.DateText(index), listing_.Name(index)};
    };
    const std::string_view line_end = shell_.ClipboardLineEnd();
    switch (command) {
    case MenuCommand::kCopyReason:
        return has_row ? LinesText(listing_.Reason(static_cast<std::size_t>(row)), line_end) : std::string();
    case MenuCommand::kCopyRow:
        return has_row ? RowsText({copied_row(static_cast<std::size_t>(row))}, line_end) : std::string();
    case MenuCommand::kCopyAllRows: {
        std::vector<CopiedRow> rows;
        for (std::size_t index = 0; index < listing_.RowCount(); ++index) {
            rows.push_back(copied_row(index));
        }
        return RowsText(rows, line_end);
    }
    case MenuCommand::kCopyWorkdays: {
        const auto year = listing_.ListedYear();
        if (!year || !IsCoveredYear(*year)) {
            return {};
        }
        return WorkdaysText(*year, HolidayDates(listing_.Holidays()), line_end);
    }
    case MenuCommand::kSaveYear:
    case MenuCommand::kSaveCoveredYears:
    case MenuCommand::kPrintCalendar:
    case MenuCommand::kNone: break;
    }
    return {};
}

void MainWindowLogic::Copy(MenuCommand command, int row)
{
    if (const std::string text = CopyText(command, row); !text.empty()) {
        shell_.SetClipboardText(text);
    }
}

void MainWindowLogic::Save(MenuCommand command)
{
    const auto year = listing_.ListedYear();
    if (!year) {
        return;
    }
    const bool covered = command == MenuCommand::kSaveCoveredYears;
    const std::int32_t first = covered ? kFirstCoveredYear : *year;
    const std::int32_t last = covered ? kLastCoveredYear : *year;
    const std::vector<ListedHoliday> rows = listing_.HolidaysOf(first, last);
    if (rows.empty()) {
        return;
    }
    const TIniFile& settings = GetIniFile();
    const SaveQuestion question{ReadSaveFolder(settings), SaveFileName(first, last),
                                SaveFileTypeOfKey(ReadSaveType(settings))};
    const SaveDialogHandler& handler = CurrentSaveDialogHandler();
    const std::optional<SaveAnswer> answer = handler ? handler(question) : shell_.AskSaveFile(question);
    if (!answer || answer->path.empty() || answer->type >= SaveFileTypes().size()) {
        return;
    }
    const SaveTarget target = ChooseSaveTarget(answer->path, answer->type);
    if (!may_be_written(target, answer->path)) {
        return;
    }
    const SaveFileType& type = SaveFileTypes()[target.type];
    if (const std::optional<std::string> failed = SaveRows(target.path, type.format, rows)) {
        ShowAppMessage(failed->c_str(), MB_ICONERROR);
        return;
    }
    try {
        WriteSaveFolder(settings, SplitPath(target.path).folder);
        WriteSaveType(settings, type.key);
    } catch (const Exception& error) {
        // The file is saved; only the next dialog's folder and type are lost.
        ShowAppMessage(error.Message().c_str(), MB_ICONERROR);
    }
}

void MainWindowLogic::PrintCalendar()
{
    const auto year = listing_.ListedYear();
    if (!year || !IsCoveredYear(*year)) {
        return;
    }
    const OpenedYearPage page = OpenYearPage(*year, listing_.Holidays());
    if (!page.path) {
        ShowAppMessage(CannotWriteCalendarPageMessage(PathAsShown(TemporaryFolder())).c_str(), MB_ICONERROR);
    } else if (!page.opened) {
        ShowAppMessage(CannotOpenCalendarPageMessage(PathAsShown(*page.path)).c_str(), MB_ICONERROR);
    }
}

void MainWindowLogic::Choose(MenuCommand command, int row)
{
    switch (command) {
    case MenuCommand::kSaveYear:
    case MenuCommand::kSaveCoveredYears: Save(command); break;
    case MenuCommand::kPrintCalendar: PrintCalendar(); break;
    default: Copy(command, row); break;
    }
}

}  // namespace twnalo
