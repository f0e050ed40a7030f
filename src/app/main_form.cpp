#include "app/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/app_icon.h"
#include "app/error_report.h"
#include "app/settings_file.h"
#include "app/up_down.h"
#include "calendar/covered_years.h"
#include "calendar/holiday_list.h"
#include "calendar/holiday_reason_ja.h"
#include "platform/app_assert.h"
#include "platform/date_text.h"
#include "platform/message_box.h"
#include "platform/places.h"

namespace twnalo {

TfrmTWHoliday* frmTWHoliday = nullptr;

namespace {

// The bounds the window asks for until the settings file says otherwise.
constexpr QPoint kLayoutPosition(287, 172);
constexpr QSize kLayoutOuterSize(280, 320);
constexpr int kTopRowHeight = 20;

constexpr char kSection[] = "Window";

// The window's font: "ＭＳ Ｐゴシック" where it exists, otherwise a Japanese
// font that Debian installs, so that Japanese names never show as boxes.
QFont window_font()
{
    static const QStringList candidates = {
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringLiteral("IPAPGothic"),
        QStringLiteral("Noto Sans CJK JP"),
    };
    QStringList families;
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family)) {
            families << family;
        }
    }
    QFont font;
    if (!families.isEmpty()) {
        font.setFamilies(families);
    }
    font.setPixelSize(12);
    return font;
}

// The rule file that the list's rows were listed from, with its listings,
// shared by the rows: a row's reason is worked out only when its tooltip is
// asked for, so that a change of the year costs no more than its listing.
struct ListedFrom {
    explicit ListedFrom(RuleFile rules) : file(std::move(rules)) {}
    ListedFrom(const ListedFrom&) = delete;
    ListedFrom& operator=(const ListedFrom&) = delete;

    const RuleFile file;
    HolidayListings listings{file};  // the neighbouring years at their first use
};

// A row of the list: its tooltip is the holiday's rule line and reason.
class HolidayItem : public QTreeWidgetItem {
public:
    HolidayItem(QTreeWidget* list, const QStringList& texts, std::shared_ptr<ListedFrom> from,
                ListedHoliday holiday)
        : QTreeWidgetItem(list, texts), from_(std::move(from)), holiday_(std::move(holiday))
    {
    }

    QVariant data(int column, int role) const override
    {
        if (role != Qt::ToolTipRole) {
            return QTreeWidgetItem::data(column, role);
        }
        if (tooltip_.isNull()) {
            tooltip_ = QString::fromStdString(
                HolidayReasonTextJa(ExplainHoliday(from_->listings, holiday_), kHolidayFileName));
        }
        return tooltip_;
    }

private:
    std::shared_ptr<ListedFrom> from_;
    ListedHoliday holiday_;
    mutable QString tooltip_;  // null until first asked for
};

// Keeps one update bracket of the window's list open for its own lifetime.
class UpdateGuard {
public:
    explicit UpdateGuard(TfrmTWHoliday& form) : form_(form) { form_.BeginUpdate(); }
    ~UpdateGuard() { form_.EndUpdate(); }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    TfrmTWHoliday& form_;
};

bool lies_on_a_screen(QPoint point)
{
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [point](const QScreen* screen) { return screen->availableGeometry().contains(point); });
}

}  // namespace

TfrmTWHoliday::TfrmTWHoliday(QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      requestedPosition_(kLayoutPosition),
      requestedOuterSize_(kLayoutOuterSize)
{
    setObjectName(QStringLiteral("frmTWHoliday"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // The application's icon, which every window shows: made once a run, as
    // making it reads every size of it.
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

    // Connected only now: the layout's own text "2001" lists nothing.
    connect(edtYear, &QLineEdit::textChanged, this, &TfrmTWHoliday::yearTextChanged);

    RunReportingErrors([this] { FormCreate(this); });
}

TfrmTWHoliday::~TfrmTWHoliday()
{
    // The children outlive this class's part of the object; no change of the
    // year field may call into it any more.
    disconnect(edtYear, nullptr, this, nullptr);
}

void TfrmTWHoliday::createHolidayList()
{
    lvHoliday = new QTreeWidget(this);
    lvHoliday->setObjectName(QStringLiteral("lvHoliday"));
    lvHoliday->setColumnCount(2);
    lvHoliday->setHeaderLabels({QStringLiteral("日付"), QStringLiteral("祝日")});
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

    Label1 = new QLabel(QStringLiteral("年(&Y)の日本の祝日 :"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));

    edtYear = new QLineEdit(QStringLiteral("2001"), Panel1);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    // Four places for digits, each shown as "_" while empty; text() holds
    // the digits alone, so what the field says of the year is unchanged.
    edtYear->setInputMask(QStringLiteral("0000;_"));
    edtYear->setMaxLength(4);
    edtYear->setAttribute(Qt::WA_InputMethodEnabled, false);
    edtYear->setFixedSize(40, kTopRowHeight);

    udYear = new TUpDown(Panel1);
    udYear->setObjectName(QStringLiteral("udYear"));
    udYear->setAssociate(edtYear);
    udYear->setRange(kFirstCoveredYear, kLastCoveredYear);
    udYear->setIncrement(1);
    udYear->setPosition(2001);
    udYear->setFixedSize(14, kTopRowHeight);

    StaticText1 = new QLabel(QStringLiteral("西暦"), Panel1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setMinimumWidth(28);

    // The access key Y of the label takes the focus to the year field.
    Label1->setBuddy(edtYear);

    // Left edges 4, 36, 76 and 97, as long as the texts fit their widths.
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(StaticText1);
    row->addSpacing(4);
    row->addWidget(edtYear);
    row->addWidget(udYear);
    row->addSpacing(7);
    row->addWidget(Label1);
    row->addStretch(1);
}

void TfrmTWHoliday::FormCreate(QObject* /*Sender*/)
{
    LoadWindowBounds();
    if (const auto year = LocalClockYear()) {
        udYear->setPosition(static_cast<std::int16_t>(*year));
    }
    edtYearChange(this);
}

void TfrmTWHoliday::FormClose(QObject* /*Sender*/, QCloseEvent* /*Action*/)
{
    SaveWindowBounds();
}

void TfrmTWHoliday::FormResize(QObject* /*Sender*/)
{
    const int width = lvHoliday->width() / 2 - 2;
    lvHoliday->setColumnWidth(0, width);
    lvHoliday->setColumnWidth(1, width);
}

void TfrmTWHoliday::edtYearChange(QObject* /*Sender*/)
{
    RuleFileOrMessage read = ReadRuleFile(HolidayFilePath());
    if (!read.file) {
        // The list keeps the rows it had.
        ShowAppMessage(read.message.c_str(), MB_ICONERROR);
        return;
    }
    const auto from = std::make_shared<ListedFrom>(std::move(*read.file));
    const HolidayListing& listing = from->listings.Keep(ListHolidays(from->file, Year()));
    {
        const DateTextFormat dateText;  // the user's locale, read once a listing
        const UpdateGuard update(*this);
        lvHoliday->clear();
        for (const HolidayListing::Entry& entry : listing.entries) {
            if (const auto* holiday = std::get_if<ListedHoliday>(&entry)) {
                // Owned by the list from the start.
                new HolidayItem(lvHoliday,
                                {QString::fromStdString(dateText.Format(holiday->date)),
                                 QString::fromStdString(holiday->name)},
                                from, *holiday);
            } else {
                const auto& bad = std::get<BadHolidayLine>(entry);
                ShowAppMessage(BadHolidayLineMessage(bad.line_number).c_str(), MB_ICONERROR);
            }
        }
    }
    // After the bracket, so that the rows before the line are drawn.
    if (listing.no_such_day) {
        throw EConvertError(kDateConvertErrorMessage);
    }
}

void TfrmTWHoliday::LoadWindowBounds()
{
    const TIniFile& file = GetIniFile();
    setWindowLeft(file.ReadInteger(kSection, "Left", windowLeft()));
    setWindowTop(file.ReadInteger(kSection, "Top", windowTop()));
    setWindowWidth(file.ReadInteger(kSection, "Width", windowWidth()));
    setWindowHeight(file.ReadInteger(kSection, "Height", windowHeight()));
}

void TfrmTWHoliday::SaveWindowBounds()
{
    const TIniFile& file = GetIniFile();
    file.WriteInteger(kSection, "Left", windowLeft());
    file.WriteInteger(kSection, "Top", windowTop());
    file.WriteInteger(kSection, "Width", windowWidth());
    file.WriteInteger(kSection, "Height", windowHeight());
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

void TfrmTWHoliday::setWindowWidth(int width)
{
    resizeToOuter(QSize(width, windowHeight()));
}

void TfrmTWHoliday::setWindowHeight(int height)
{
    resizeToOuter(QSize(windowWidth(), height));
}

void TfrmTWHoliday::setVisible(bool visible)
{
    if (visible && !shown_) {
        shown_ = true;
        // The layout's position is no stored position: the window manager
        // chooses one, as it does for a stored one that no screen shows now.
        if (requestedPosition_ != kLayoutPosition) {
            placeAt(requestedPosition_);
        }
    }
    QWidget::setVisible(visible);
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
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QSize most = screen != nullptr ? screen->availableVirtualSize() : QSize(16384, 16384);
    outer = QSize(std::clamp(outer.width(), 0, std::max(most.width(), 0)),
                  std::clamp(outer.height(), 0, std::max(most.height(), 0)));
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
    if (lies_on_a_screen(position)) {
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

void TfrmTWHoliday::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunReportingErrors([this] { FormResize(this); });
}

void TfrmTWHoliday::closeEvent(QCloseEvent* event)
{
    if (RunReportingErrors([this, event] { FormClose(this, event); })) {
        event->accept();
    } else {
        // The bounds were not saved: the window stays, and closing it again
        // tries again.
        event->ignore();
    }
}

void TfrmTWHoliday::BeginUpdate()
{
    if (updateDepth_++ == 0) {
        lvHoliday->setUpdatesEnabled(false);
    }
}

void TfrmTWHoliday::EndUpdate()
{
    TWNALO_ASSERT(updateDepth_ > 0);
    if (--updateDepth_ == 0) {
        lvHoliday->setUpdatesEnabled(true);
    }
}

std::int16_t TfrmTWHoliday::Year() const
{
    // The lower 16 bits, as the year control's position is a 16-bit value.
    return static_cast<std::int16_t>(udYear->position());
}

void TfrmTWHoliday::yearTextChanged()
{
    RunReportingErrors([this] { edtYearChange(edtYear); });
}

}  // namespace twnalo
