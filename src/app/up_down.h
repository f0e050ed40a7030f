#pragma once
// An up-down control: two arrow buttons that step a position within a
// range and show it in an associated line edit, as a spin box would, but as
// a control of its own beside the edit. The position itself, and what the
// edit's text says of it, is window/up_down_position.h's.

#include <QWidget>

#include "window/up_down_position.h"

class QLineEdit;
class QToolButton;

namespace twnalo {

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The edit that shows the position; its Up and Down keys and the mouse
    // wheel over it step it too. Once the user leaves the edit (the focus
    // goes elsewhere, or Enter) while it holds other text, it shows the
    // position again.
    void setAssociate(QLineEdit* edit);
    // [minimum, maximum]; the position stops at either end, no wrap-around.
    void setRange(int minimum, int maximum);
    void setIncrement(int increment);

    // Until the control is first shown the position is only stored, and may
    // lie outside the range. When first shown, the control takes its range:
    // the position is brought into it and written into the edit.
    void setPosition(int position);

    // Before the first showing, the stored position. After it, the edit's
    // text when that is a whole number within the range, otherwise the last
    // position that was: a half-typed or out-of-range year never counts.
    // Digits other than ASCII (full-width ones) count as the digits they
    // are, and the edit then shows them in ASCII.
    int position() const;

    // Steps by increment times steps, stopping at the ends of the range, and
    // writes the new position into the edit (when it changed the text).
    void stepBy(int steps);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // A change of the edit's text has been taken: emitted once a change,
    // after the edit shows it in ASCII digits, so that the edit's text is
    // then the one to read. The one signal to act on a change of the year
    // by, whatever else is connected to the edit and in whichever order.
    void associateTextTaken();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void associateTextChanged(const QString& text);
    void stepByWheel(const QWheelEvent& event);
    void writePosition();
    void showPositionOnLeaving();

    QLineEdit* associate_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    UpDownPosition position_;  // attached once first shown: the edit shows it
};

}  // namespace twnalo
