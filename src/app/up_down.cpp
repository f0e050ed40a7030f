#include "app/up_down.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace twnalo {
namespace {

QToolButton* make_arrow_button(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows are for the mouse; the keyboard steps from the edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      up_(make_arrow_button(Qt::UpArrow, this)),
      down_(make_arrow_button(Qt::DownArrow, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);

    up_->installEventFilter(this);
    down_->installEventFilter(this);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void TUpDown::setAssociate(QLineEdit* edit)
{
    if (associate_ != nullptr) {
        associate_->removeEventFilter(this);
        disconnect(associate_, nullptr, this, nullptr);
    }
    associate_ = edit;
    if (associate_ != nullptr) {
        associate_->installEventFilter(this);
        connect(associate_, &QLineEdit::textChanged, this, &TUpDown::associateTextChanged);
    }
}

void TUpDown::setRange(int minimum, int maximum)
{
    position_.SetRange(minimum, maximum);
}

void TUpDown::setIncrement(int increment)
{
    position_.SetIncrement(increment);
}

void TUpDown::setPosition(int position)
{
    position_.SetPosition(position);
    writePosition();
}

int TUpDown::position() const
{
    return position_.Position();
}

void TUpDown::stepBy(int steps)
{
    position_.StepBy(steps);
    writePosition();
}

void TUpDown::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!position_.Attached()) {
        position_.Attach();
        writePosition();
    }
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            showPositionOnLeaving();
        }
    }
    // Left for another control of the window. Not when a menu takes the
    // focus for a moment (the field's own, which may paste into it), nor when
    // another window does: the user comes back to the field as it was.
    if (watched == associate_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            showPositionOnLeaving();
        }
    }
    // The wheel over the arrows as well as over the edit.
    if ((watched == associate_ || watched == up_ || watched == down_) && event->type() == QEvent::Wheel) {
        stepByWheel(*static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::stepByWheel(const QWheelEvent& event)
{
    // Wheels that turn sideways step nothing.
    if (const int steps = position_.WheelSteps(event.angleDelta().y()); steps != 0) {
        stepBy(steps);
    }
}

void TUpDown::associateTextChanged(const QString& text)
{
    const auto shown = position_.TakeText(text.toStdU16String());
    if (shown && associate_ != nullptr) {
        // The edit shows the year in ASCII digits; the change that brings
        // them, handled here in turn, is the one that is taken.
        const int cursor = associate_->cursorPosition();
        associate_->setText(QString::fromStdU16String(*shown));
        associate_->setCursorPosition(cursor);
        return;
    }
    emit associateTextTaken();
}

void TUpDown::showPositionOnLeaving()
{
    if (associate_ == nullptr) {
        return;
    }
    if (const auto shown = position_.TextOnLeaving(associate_->text().toStdU16String())) {
        associate_->setText(QString::fromStdU16String(*shown));
    }
}

void TUpDown::writePosition()
{
    if (!position_.Attached() || associate_ == nullptr) {
        return;
    }
    const QString text = QString::fromStdU16String(position_.Text());
    if (associate_->text() != text) {
        associate_->setText(text);
    }
}

}  // namespace twnalo
