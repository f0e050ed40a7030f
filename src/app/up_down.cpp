#include "app/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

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
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
}

void TUpDown::setIncrement(int increment)
{
    increment_ = increment;
}

void TUpDown::setPosition(int position)
{
    position_ = attached_ ? std::clamp(position, minimum_, maximum_) : position;
    if (attached_) {
        writePosition();
    }
}

int TUpDown::position() const
{
    int position = position_;
    if (attached_ && associate_ != nullptr) {
        positionFromText(associate_->text(), position);
    }
    return position;
}

void TUpDown::stepBy(int steps)
{
    // In 64 bits: neither the product nor the sum can overflow.
    const long long next = static_cast<long long>(position()) + static_cast<long long>(steps) * increment_;
    position_ = static_cast<int>(std::clamp<long long>(next, minimum_, maximum_));
    writePosition();
}

void TUpDown::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!attached_) {
        attached_ = true;
        setPosition(position_);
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
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::associateTextChanged(const QString& text)
{
    if (attached_) {
        positionFromText(text, position_);
    }
}

bool TUpDown::positionFromText(const QString& text, int& position) const
{
    // Digits only: no sign, no blanks, no separators. Nine digits at most
    // keep the value within int before the range is checked.
    if (text.isEmpty() || text.size() > 9) {
        return false;
    }
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < minimum_ || value > maximum_) {
        return false;
    }
    position = value;
    return true;
}

void TUpDown::writePosition()
{
    if (!attached_ || associate_ == nullptr) {
        return;
    }
    // Plain digits: QString::number uses no locale, so no thousands separator.
    const QString text = QString::number(position_);
    if (associate_->text() != text) {
        associate_->setText(text);
    }
}

}  // namespace twnalo
