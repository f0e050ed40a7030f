/*
 * Turns the shell's year position into a list of holidays, and the commands of the menu and the
 * keys into copies, saves and a printable page. ListYear reads the position back from the shell
 * and fills listing_; the menu, the copies, the saves and the page then take their year and rows
 * from listing_, so they go with the last listing and not with the position. Choose sends a
 * command from RowMenu or ShortcutCommand to Save, PrintCalendar or Copy. The settings carry the
 * window's bounds and the last save's folder and type from one run to the next. Close and Save
 * catch an Exception from the settings and show it in a box, while Create, ListYear, LoadBounds
 * and SaveBounds let theirs through to the caller.
 */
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
#include "words/message_boxes.h"
#include "words/window_texts.h"

namespace twnalo {

namespace {

// Whether a save may write target, the file of the name typed (typed_path)
// as ChooseSaveTarget made it; a box of shell's says why not.
bool may_be_written(MainWindowShell& shell, const SaveTarget& target, const std::string& typed_path)
{
    // The dialog's own overwrite prompt knows nothing of the rule file; by
    // identity, so that a link or another spelling of its path is refused too.
    if (const std::string rule_file = HolidayFilePath(); SameFile(target.path, rule_file)) {
        shell.ShowMessage(
            CannotSaveFileMessage(PathAsShown(target.path), SaveOverRuleFileReason(PathAsShown(rule_file))),
            MB_ICONERROR);
        return false;
    }
    // The dialog asked about the name as typed: a file of the name the
    // extension made is asked about here, before it is replaced.
    std::string unread;
    // The order matters: an unchanged path ends the test at once, so the user is not asked twice
    // about one file. Otherwise only kMissing passes without a question; any other result, a file
    // that cannot be read included, leads to the box.
    return target.path == typed_path || ReadRegularFile(target.path, 0, unread) == FileRead::kMissing ||
           shell.AskChoice(ReplaceExistingFileQuestion(PathAsShown(target.path)), MB_ICONWARNING, kReplaceButtonText,
                           kCancelButtonText);
}

}  // namespace

MenuCommand ShortcutCommand(const KeyChord& key, bool on_list)
{
    // Alt is turned away because Windows reports AltGr as Ctrl+Alt, and a character typed with
    // AltGr must not start a command.
    if (!key.control || key.alt) {
        return MenuCommand::kNone;
    }
    if (key.letter == 'C') {
        return key.shift ? MenuCommand::kCopyAllRows : on_list ? MenuCommand::kCopyRow : MenuCommand::kNone;
    }
    // Ctrl+Shift+S is no command and falls through to kNone.
    if (key.letter == 'S' && !key.shift) {
        return MenuCommand::kSaveYear;
    }
    return MenuCommand::kNone;
}

MainWindowLogic::MainWindowLogic(MainWindowShell& shell, const TIniFile& settings)
    : shell_(shell), settings_(settings)
{
}

void MainWindowLogic::Create()
{
    LoadBounds();
    if (const auto year = LocalClockYear()) {
        // The position must be set before ListYear below, which asks the shell for it again
        // through Year().
        shell_.SetYearPosition(static_cast<std::int16_t>(*year));
    }
    // Runs without a clock year too, and then lists the position the shell already has.
    ListYear();
}

void MainWindowLogic::ListYear()
{
    // The shell is the view that takes the rows and messages, and this object is the update
    // bracket around them. ListUpdateBracket is a private base, so the conversion works only
    // inside the class.
    listing_.ListYear(Year(), HolidayFilePath(), shell_, *this);
}

bool MainWindowLogic::Close()
{
    try {
        SaveBounds();
        return true;
    } catch (const Exception& error) {
        return shell_.AskChoice(CloseWithoutSavingQuestion(error.Message()), MB_ICONERROR,
                                kCloseWithoutSavingButtonText, kCancelButtonText);
    }
}

void MainWindowLogic::LoadBounds()
{
    // Unread, the file would give the defaults without a word, and every
    // close would fail to rewrite it.
    if (const std::optional<std::string> path = settings_.TooLargeFile()) {
        shell_.ShowMessage(SettingsNotReadMessage(PathAsShown(*path), kMaxSettingsFileBytes), MB_ICONWARNING);
    }
    // Only the width and height are used, as fallbacks for a size the file lacks, so they must be
    // read before ApplyStartBounds changes them.
    const ScreenRect current = shell_.OuterBounds();
    // The layout's position stands for none, as in the settings file: where
    // the file gives none, the desktop places the window.
    const ScreenRect stored =
        ReadWindowBounds(settings_, {kLayoutPosition.x, kLayoutPosition.y, current.width, current.height});
    shell_.ApplyStartBounds(ChooseStartBounds(stored, shell_.MinimumOuterSize(), shell_.Screens(),
                                              ScaledToDpi(kLayoutOuterSize, shell_.Dpi())));
}

void MainWindowLogic::SaveBounds()
{
    WriteWindowBounds(settings_, BoundsOnAScreen(shell_.OuterBounds(), shell_.Screens()));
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
    // Only the step from 0 to 1 suspends drawing; a nested Begin, 1 to 2, just counts.
    if (update_depth_++ == 0) {
        shell_.SuspendListDrawing();
    }
}

void MainWindowLogic::EndUpdate()
{
    TWNALO_ASSERT(update_depth_ > 0);
    // With two brackets open, the first End goes from 2 to 1 and draws nothing; the second reaches
    // 0 and resumes.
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
    // Must run while items holds nothing but the reason's lines, since it sets the command of
    // every item there; the items added below carry their own.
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
    // Only the copies of a reason or of one row need a row; the other commands work with -1.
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
    // These put no text on the clipboard, and the empty result makes Copy leave it as it is. With
    // no default label, a compiler can warn about an enumerator that is not handled here.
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
    // Without a listing even kSaveCoveredYears does nothing, although its range does not depend on
    // the year listed.
    if (!year) {
        return;
    }
    const bool covered = command == MenuCommand::kSaveCoveredYears;
    const std::int32_t first = covered ? kFirstCoveredYear : *year;
    const std::int32_t last = covered ? kLastCoveredYear : *year;
    const std::vector<ListedHoliday> rows = listing_.HolidaysOf(first, last);
    // Tested before the dialog opens, so that no file name is asked for when there is nothing to
    // write.
    if (rows.empty()) {
        return;
    }
    const std::optional<SaveAnswer> answer = shell_.AskSaveFile(
        {ReadSaveFolder(settings_), SaveFileName(first, last), SaveFileTypeOfKey(ReadSaveType(settings_))});
    if (!answer || answer->path.empty() || answer->type >= SaveFileTypes().size()) {
        return;
    }
    // The path can gain an extension and the type can differ from the one chosen in the dialog, so
    // everything after this uses target; answer->path serves only to tell which name the dialog
    // asked about.
    const SaveTarget target = ChooseSaveTarget(answer->path, answer->type);
    if (!may_be_written(shell_, target, answer->path)) {
        return;
    }
    const SaveFileType& type = SaveFileTypes()[target.type];
    if (const std::optional<std::string> failed = SaveRows(target.path, type.format, rows)) {
        shell_.ShowMessage(*failed, MB_ICONERROR);
        return;
    }
    try {
        // Both writes share one try: when the folder's throws, the type is not written either.
        WriteSaveFolder(settings_, SplitPath(target.path).folder);
        WriteSaveType(settings_, type.key);
    } catch (const Exception& error) {
        // The file is saved; only the next dialog's folder and type are lost.
        shell_.ShowMessage(error.Message(), MB_ICONERROR);
    }
}

void MainWindowLogic::PrintCalendar()
{
    const auto year = listing_.ListedYear();
    if (!year || !IsCoveredYear(*year)) {
        return;
    }
    const OpenedYearPage page = OpenYearPage(*year, listing_.Holidays());
    // No path means that no page was written, so the box names the temporary folder; a page that
    // was written but not opened is named by its own path.
    if (!page.path) {
        shell_.ShowMessage(CannotWriteCalendarPageMessage(PathAsShown(TemporaryFolder())), MB_ICONERROR);
    } else if (!page.opened) {
        shell_.ShowMessage(CannotOpenCalendarPageMessage(PathAsShown(*page.path)), MB_ICONERROR);
    }
}

void MainWindowLogic::Choose(MenuCommand command, int row)
{
    switch (command) {
    case MenuCommand::kSaveYear:
    case MenuCommand::kSaveCoveredYears: Save(command); break;
    case MenuCommand::kPrintCalendar: PrintCalendar(); break;
    // kNone ends up here as well and does nothing, as CopyText gives an empty string for it.
    default: Copy(command, row); break;
    }
}

}  // namespace twnalo
