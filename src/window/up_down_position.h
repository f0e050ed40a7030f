#pragma once
// The position of an up-down control and the text field it is associated
// with, as a value: what the arrows, the Up and Down keys and the mouse
// wheel make of it, and what the field's text says of it. The Qt control
// and a native one both keep their position here, so that a field the
// native control would misread (full-width digits) reads the same in both.

#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

class UpDownPosition {
public:
    // The range [0, 100], increment 1, position 0, not attached.
    UpDownPosition() = default;

    // [minimum, maximum]; a maximum below minimum is taken as minimum.
    void SetRange(int minimum, int maximum);
    void SetIncrement(int increment);

    // Until attached the position is only stored, and may lie outside the
    // range; once attached it is brought into it.
    void SetPosition(int position);
    int Position() const { return position_; }

    // The control now shows the position in its field (the control's first
    // showing): the position is brought into the range from here on.
    void Attach();
    bool Attached() const { return attached_; }

    // The position as the field shows it: plain ASCII digits, no separator.
    std::u16string Text() const;

    // The field's text has changed to text. Once attached, text that is a
    // whole number within the range, in decimal digits of any script, is the
    // new position; other text (half typed, empty, out of range) leaves the
    // last position, a whole number outside the range being where the next
    // step starts. The answer is the text the field must show in place of
    // text when text holds digits other than ASCII, nullopt when it stands.
    std::optional<std::u16string> TakeText(std::u16string_view text);

    // The user has left the field (the focus went elsewhere, or Enter) as it
    // holds text: the text it must show from then on, the position's, when
    // text is not that; nullopt when it stands or before attached. So a
    // half-typed, empty or out-of-range year never stays over the list of
    // another, and the next step starts from the year shown.
    std::optional<std::u16string> TextOnLeaving(std::u16string_view text) const;

    // Steps by increment times steps, stopping at the ends of the range, no
    // wrap-around. From the number the field shows when that lies outside
    // the range (2100 then Down is 2099, 20 then Up is 1900), so that a step
    // moves from what the user sees and lands on the covered year nearest
    // it; from the position otherwise (an empty field among them).
    void StepBy(int steps);

    // The whole steps that a turn of the mouse wheel by angle_delta makes,
    // in eighths of a degree as both toolkits give them (120, one notch, is
    // one step; up is positive). Smaller turns, as a touchpad sends them,
    // are added up until they make a step.
    int WheelSteps(int angle_delta);

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
    int position_ = 0;
    int wheel_rest_ = 0;  // (-120, 120): a turn not yet a whole step
    std::optional<int> shown_outside_;  // the field's whole number, outside the range
    bool attached_ = false;
};

}  // namespace twnalo
