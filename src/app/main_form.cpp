#include "app/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_icon.h"
#include "window/error_report.h"
#include "app/up_down.h"
#include "platform/message_box.h"
#include "window/settings_file.h"
#include "window/window_layout.h"
#include "words/application_title.h"
#include "words/window_texts.h"
#include "window/year_text.h"

namespace twnalo {

TfrmTWHoliday* frmTWHoliday = nullptr;

namespace {

// The window's font: every family of kWindowFontFamilies that Qt knows, in
// that order, so that a glyph the first lacks comes from the next.
QFont window_font()
{
    QStringList families;
    for (const std::string_view family : kWindowFontFamilies) {
        const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        if (QFontDatabase::hasFamily(name)) {
            families << name;
        }
    }
    QFont font;
    if (!families.isEmpty()) {
        font.setFamilies(families);
    }
    font.setPixelSize(kFontPixels);
    return font;
}

// A row of the list: its tooltip is the holiday's rule line and reason.
class HolidayItem : public QTreeWidgetItem {
public:
    HolidayItem(QTreeWidget* list, const QStringList& texts, MainWindowLogic& logic, std::size_t row)
        : QTreeWidgetItem(list, texts), logic_(logic), row_(row)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (role != Qt::ToolTipRole) {
            return QTreeWidgetItem::data(column, role);
        }
        return QString::fromStdString(logic_.Reason(row_));
    }

private:
    MainWindowLogic& logic_;  // the form's, which clears the list before it goes
    std::size_t row_;
};

std::vector<ScreenRect> screen_rects()
{
    std::vector<ScreenRect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        rects.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return rects;
}

}  // namespace

// The window as its logic asks it.
class TfrmTWHoliday::Shell : public MainWindowShell {
public:
    Shell(TfrmTWHoliday& form, SaveDialog saveDialog) : form_(form), saveDialog_(std::move(saveDialog)) {}

    int YearPosition() const override { return form_.udYear->position(); }
    void SetYearPosition(int position) override { form_.udYear->setPosition(position); }

    ScreenRect OuterBounds() const override
    {
        return {form_.windowLeft(), form_.windowTop(), form_.windowWidth(), form_.windowHeight()};
    }
    ScreenSize MinimumOuterSize() const override { return form_.minimumOuterSize(); }
    std::vector<ScreenRect> Screens() const override { return screen_rects(); }
    // Qt draws at the screen's scale by itself.
    unsigned Dpi() const override { return 96; }
    void ApplyStartBounds(const StartBounds& start) override
    {
        const ScreenPoint position = start.position.value_or(kLayoutPosition);
        form_.setWindowLeft(position.x);
        form_.setWindowTop(position.y);
        form_.resizeToOuter(QSize(start.size.width, start.size.height));
    }

    void SuspendListDrawing() override { form_.lvHoliday->setUpdatesEnabled(false); }
    void ResumeListDrawing() override { form_.lvHoliday->setUpdatesEnabled(true); }
    void ClearRows() override { form_.lvHoliday->clear(); }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        const auto row = static_cast<std::size_t>(form_.lvHoliday->topLevelItemCount());
        // Owned by the list from the start.
        new HolidayItem(form_.lvHoliday, {QString::fromStdString(date_text), QString::fromStdString(name)},
                        form_.logic_, row);
    }

    // The program's boxes, which the error report shows its errors in too
    // (the entry point makes them Qt's).
    void ShowMessage(const std::string& text, std::uint32_t flags) override { ShowAppMessage(text.c_str(), flags); }
    bool AskChoice(const std::string& text, std::uint32_t flags, const std::string& accept,
                   const std::string& refuse) override
    {
        return AskAppChoice(text, flags, accept, refuse);
    }

    std::string_view ClipboardLineEnd() const override { return "\n"; }
    // The selection too, where the system has one (X11), so that a middle
    // click pastes what was copied last.
    void SetClipboardText(const std::string& text) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QString::fromStdString(text));
        if (clipboard->supportsSelection()) {
            clipboard->setText(QString::fromStdString(text), QClipboard::Selection);
        }
    }

    std::optional<SaveAnswer> AskSaveFile(const SaveQuestion& question) override
    {
        if (saveDialog_) {
            return saveDialog_(question);
        }
        QStringList filters;
        for (const SaveFileType& type : SaveFileTypes()) {
            filters << QString::fromUtf8(type.name) + QStringLiteral(" (*.") + QString::fromUtf8(type.extension) +
                           QStringLiteral(")");
        }
        const QString proposed = question.folder.empty()
                                     ? QString::fromStdString(question.file_name)
                                     : QDir(QString::fromStdString(question.folder))
                                           .filePath(QString::fromStdString(question.file_name));
        QString chosen_filter = filters.value(static_cast<qsizetype>(question.type), filters.front());
        const QString path = QFileDialog::getSaveFileName(&form_, QString::fromUtf8(kSaveDialogTitleText), proposed,
                                                          filters.join(QStringLiteral(";;")), &chosen_filter);
        if (path.isEmpty()) {
            return std::nullopt;
        }
        const auto type = static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(chosen_filter), 0));
        return SaveAnswer{path.toStdString(), type};
    }

private:
    TfrmTWHoliday& form_;
    SaveDialog saveDialog_;  // empty: the system's
};

TfrmTWHoliday::TfrmTWHoliday(QWidget* Owner) : TfrmTWHoliday(SaveDialog(), Owner) {}

TfrmTWHoliday::TfrmTWHoliday(SaveDialog saveDialog, QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      requestedPosition_(kLayoutPosition.x, kLayoutPosition.y),
      requestedOuterSize_(kLayoutOuterSize.width, kLayoutOuterSize.height),
      shell_(std::make_unique<Shell>(*this, std::move(saveDialog))),
      logic_(*shell_, GetIniFile())
{
    setObjectName(QStringLiteral("frmTWHoliday"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // The application's icon, which every window shows: set here alone, once
    // a run, as making it reads every size of it.
    if (QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(ApplicationIcon());
    }
    setFont(window_font());

    createHolidayList();
    createYearRow();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(lvHoliday, 1);

    setTabOrder(lvHoliday, edtYear);
    lvHoliday->setFocus();
    resizeToOuter(requestedOuterSize_);

    // Connected only now: the layout's own year text lists nothing.
    connect(udYear, &TUpDown::associateTextTaken, this, &TfrmTWHoliday::yearTextChanged);
    edtYear->installEventFilter(this);
    lvHoliday->installEventFilter(this);
    // The columns follow the width inside the vertical scroll bar, which
    // comes and goes with the rows and the height.
    lvHoliday->verticalScrollBar()->installEventFilter(this);
    edtYear->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edtYear, &QWidget::customContextMenuRequested, this, &TfrmTWHoliday::showYearFieldMenu);
    lvHoliday->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvHoliday, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        showRowMenu(lvHoliday->itemAt(at), lvHoliday->viewport()->mapToGlobal(at));
    });

    RunReportingErrors([this] { FormCreate(this); });
}

TfrmTWHoliday::~TfrmTWHoliday()
{
    // The children outlive this class's part of the object; no change of the
    // year field may call into it any more, and no row ask for its reason.
    disconnect(udYear, nullptr, this, nullptr);
    disconnect(edtYear, nullptr, this, nullptr);
    edtYear->removeEventFilter(this);
    // The field goes before its arrows, and the focus it loses on the way
    // must not reach them.
    udYear->setAssociate(nullptr);
    lvHoliday->removeEventFilter(this);
    lvHoliday->verticalScrollBar()->removeEventFilter(this);
    lvHoliday->clear();
}

void TfrmTWHoliday::createHolidayList()
{
    lvHoliday = new QTreeWidget(this);
    lvHoliday->setObjectName(QStringLiteral("lvHoliday"));
    lvHoliday->setColumnCount(2);
    lvHoliday->setHeaderLabels({QString::fromUtf8(kDateColumnText), QString::fromUtf8(kHolidayColumnText)});
    lvHoliday->setRootIsDecorated(false);
    lvHoliday->setItemsExpandable(false);
    lvHoliday->setUniformRowHeights(true);
    lvHoliday->setSortingEnabled(false);
    lvHoliday->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvHoliday->setSelectionMode(QAbstractItemView::SingleSelection);
    lvHoliday->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvHoliday->header()->setSectionsClickable(false);
    lvHoliday->header()->setSectionsMovable(false);
    // FormResize alone sets the column widths.
    lvHoliday->header()->setStretchLastSection(false);
}

void TfrmTWHoliday::createYearRow()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kTopRowHeight);

    Label1 = new QLabel(QString::fromUtf8(kYearLabelText), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));

    edtYear = new QLineEdit(QString::fromUtf8(kLayoutYearText), Panel1);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    // Four places for digits, each shown as "_" while empty; text() holds
    // the digits alone, so what the field says of the year is unchanged.
    edtYear->setInputMask(QStringLiteral("0000;_"));
    edtYear->setMaxLength(4);
    edtYear->setAttribute(Qt::WA_InputMethodEnabled, false);
    edtYear->setFixedSize(kYearWidth, kTopRowHeight);

    udYear = new TUpDown(Panel1);
    udYear->setObjectName(QStringLiteral("udYear"));
    udYear->setAssociate(edtYear);
    const YearRange years = logic_.OfferedYears();
    udYear->setRange(years.first, years.last);
    udYear->setIncrement(1);
    udYear->setPosition(kLayoutYear);
    udYear->setFixedSize(kUpDownWidth, kTopRowHeight);

    StaticText1 = new QLabel(QString::fromUtf8(kEraText), Panel1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setMinimumWidth(kEraWidth);

    // The access key Y of the label takes the focus to the year field.
    Label1->setBuddy(edtYear);

    // The layout's left edges, as long as the texts fit their widths.
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(kEraLeft, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(StaticText1);
    row->addSpacing(kYearLeft - kEraLeft - kEraWidth);
    row->addWidget(edtYear);
    static_assert(kUpDownLeft == kYearLeft + kYearWidth, "udYear right next to edtYear");
    row->addWidget(udYear);
    row->addSpacing(kLabelLeft - kUpDownLeft - kUpDownWidth);
    row->addWidget(Label1);
    row->addStretch(1);
}

void TfrmTWHoliday::FormCreate(QObject* /*Sender*/)
{
    logic_.Create();
}

void TfrmTWHoliday::FormClose(QObject* /*Sender*/, QCloseEvent* Action)
{
    Action->setAccepted(logic_.Close());
}

void TfrmTWHoliday::FormResize(QObject* /*Sender*/)
{
    const QScrollBar* bar = lvHoliday->verticalScrollBar();
    const int width = ColumnWidth(lvHoliday->width(), bar->isVisibleTo(lvHoliday) ? bar->width() : 0);
    lvHoliday->setColumnWidth(0, width);
    lvHoliday->setColumnWidth(1, width);
}

void TfrmTWHoliday::edtYearChange(QObject* /*Sender*/)
{
    logic_.ListYear();
}

void TfrmTWHoliday::LoadWindowBounds()
{
    logic_.LoadBounds();
}

void TfrmTWHoliday::SaveWindowBounds()
{
    logic_.SaveBounds();
}

int TfrmTWHoliday::windowLeft() const
{
    return shown_ ? pos().x() : requestedPosition_.x();
}

int TfrmTWHoliday::windowTop() const
{
    return shown_ ? pos().y() : requestedPosition_.y();
}

int TfrmTWHoliday::windowWidth() const
{
    return shown_ ? frameGeometry().width() : requestedOuterSize_.width();
}

int TfrmTWHoliday::windowHeight() const
{
    return shown_ ? frameGeometry().height() : requestedOuterSize_.height();
}

void TfrmTWHoliday::setWindowLeft(int left)
{
    requestedPosition_.setX(left);
    if (shown_) {
        placeAt(QPoint(left, pos().y()));
    }
}

void TfrmTWHoliday::setWindowTop(int top)
{
    requestedPosition_.setY(top);
    if (shown_) {
        placeAt(QPoint(pos().x(), top));
    }
}

void TfrmTWHoliday::setVisible(bool visible)
{
    if (visible && !shown_) {
        shown_ = true;
        // The layout's position is no stored position: the window manager
        // chooses one, as it does for a stored one that no screen shows now.
        if (requestedPosition_ != QPoint(kLayoutPosition.x, kLayoutPosition.y)) {
            placeAt(requestedPosition_);
        }
    }
    QWidget::setVisible(visible);
}

ScreenSize TfrmTWHoliday::minimumOuterSize() const
{
    const QSize outer = minimumSizeHint() + frameExtra();
    return {outer.width(), outer.height()};
}

QSize TfrmTWHoliday::frameExtra() const
{
    return frameGeometry().size() - size();
}

void TfrmTWHoliday::resizeToOuter(QSize outer)
{
    // Bounded first, so that no sum below overflows and no window is larger
    // than the screen could show (a stored size of 2^31-1 would otherwise ask
    // for gigabytes of window buffer).
    const ScreenSize fitted = FitToScreens({outer.width(), outer.height()}, screen_rects());
    outer = QSize(fitted.width, fitted.height);
    requestedOuterSize_ = outer;
    const QSize extra = frameExtra();
    fitWhenFrameKnown_ = extra.isNull();
    // The client size is what Qt sets; the frame comes on top of it.
    resize(outer - extra);
}

void TfrmTWHoliday::fitOuterSizeToFrame()
{
    if (fitWhenFrameKnown_ && shown_ && !frameExtra().isNull()) {
        resizeToOuter(requestedOuterSize_);
    }
}

void TfrmTWHoliday::placeAt(QPoint position)
{
    if (LiesOnAScreen({position.x(), position.y()}, screen_rects())) {
        move(position);
    }
}

bool TfrmTWHoliday::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        fitOuterSizeToFrame();
        break;
    default:
        break;
    }
    return handled;
}

bool TfrmTWHoliday::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == lvHoliday || watched == edtYear) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (watched == lvHoliday &&
            (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier))) {
            showCurrentRowMenu();
            return true;
        }
        // Before the control's own keys: the list's Ctrl+C would copy one cell.
        if (windowKey(*key, watched == lvHoliday)) {
            return true;
        }
    }
    if (watched == edtYear && refusesInput(*event)) {
        return true;
    }
    if (watched == lvHoliday->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        RunReportingErrors([this] { FormResize(this); });
    }
    return QWidget::eventFilter(watched, event);
}

bool TfrmTWHoliday::windowKey(const QKeyEvent& key, bool onList)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    KeyChord chord;
    chord.letter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z ? static_cast<char>(key.key()) : 0;
    chord.control = held.testFlag(Qt::ControlModifier);
    chord.shift = held.testFlag(Qt::ShiftModifier);
    chord.alt = held.testFlag(Qt::AltModifier) || held.testFlag(Qt::MetaModifier);
    const MenuCommand command = ShortcutCommand(chord, onList);
    if (command == MenuCommand::kNone) {
        return false;
    }
    RunReportingErrors([this, command] { logic_.Choose(command, selectedRow()); });
    return true;
}

bool TfrmTWHoliday::refusesInput(const QEvent& event) const
{
    // Refused whole, before the field sees it: a letter typed over a
    // selected year would otherwise delete the year and enter nothing.
    QString text;
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // A key with Ctrl held is the field's command (Ctrl+C, Ctrl+A), not text.
        if (!key.matches(QKeySequence::Paste) && key.modifiers().testFlag(Qt::ControlModifier)) {
            return false;
        }
        text = key.matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : key.text();
    } else if (event.type() == QEvent::InputMethod) {
        text = static_cast<const QInputMethodEvent&>(event).commitString();
    } else {
        return false;
    }
    return ClassifyTypedText(text.toStdU16String()) == TypedText::kRefused;
}

void TfrmTWHoliday::showYearFieldMenu(QPoint at)
{
    // The field's own menu, whose Paste takes what Ctrl+V takes: text that
    // the field refuses would delete a selected year and enter nothing.
    QMenu* menu = edtYear->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool takes = ClassifyTypedText(QGuiApplication::clipboard()->text().toStdU16String()) != TypedText::kRefused;
    for (QAction* action : menu->actions()) {
        // By its name where Qt gives it one, else by the text Qt gives it.
        if (action->objectName() == QStringLiteral("edit-paste") ||
            action->text().startsWith(QLineEdit::tr("&Paste"))) {
            action->setEnabled(action->isEnabled() && takes);
        }
    }
    menu->popup(edtYear->mapToGlobal(at));
}

void TfrmTWHoliday::showCurrentRowMenu()
{
    QTreeWidgetItem* item = lvHoliday->currentItem();
    if (item == nullptr) {
        return;
    }
    lvHoliday->scrollToItem(item);
    const QRect row = lvHoliday->visualItemRect(item);
    showRowMenu(item, lvHoliday->viewport()->mapToGlobal(QPoint(row.left(), row.bottom())));
}

int TfrmTWHoliday::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lvHoliday->selectedItems();
    return selected.isEmpty() ? -1 : lvHoliday->indexOfTopLevelItem(selected.front());
}

void TfrmTWHoliday::showRowMenu(QTreeWidgetItem* item, QPoint at)
{
    const int row = item != nullptr ? lvHoliday->indexOfTopLevelItem(item) : -1;
    const std::vector<RowMenuItem> items = logic_.RowMenu(row);
    if (items.empty()) {
        return;
    }
    // The reason's lines are items like any other, in the menu's own text
    // colour (a disabled item's grey is hard to read).
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(font());  // a window of its own: the window's font does not reach it
    for (const RowMenuItem& entry : items) {
        if (entry.separator) {
            menu->addSeparator();
        } else {
            const MenuCommand command = entry.command;
            menu->addAction(QString::fromStdString(entry.text), menu, [this, command, row] {
                RunReportingErrors([this, command, row] { logic_.Choose(command, row); });
            });
        }
    }
    menu->popup(at);
}

void TfrmTWHoliday::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunReportingErrors([this] { FormResize(this); });
}

void TfrmTWHoliday::closeEvent(QCloseEvent* event)
{
    // Unless FormClose lets it, the window stays, and closing it again
    // tries again.
    if (!RunReportingErrors([this, event] { FormClose(this, event); })) {
        event->ignore();
    }
}

void TfrmTWHoliday::BeginUpdate()
{
    logic_.BeginUpdate();
}

void TfrmTWHoliday::EndUpdate()
{
    logic_.EndUpdate();
}

std::int16_t TfrmTWHoliday::Year() const
{
    return logic_.Year();
}

void TfrmTWHoliday::yearTextChanged()
{
    RunReportingErrors([this] { edtYearChange(edtYear); });
}

}  // namespace twnalo
