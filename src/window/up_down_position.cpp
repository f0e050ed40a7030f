#include "window/up_down_position.h"

#include <algorithm>

#include "window/year_text.h"

namespace twnalo {
namespace {

constexpr int kWheelNotch = 120;

}  // namespace

void UpDownPosition::SetRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    if (attached_) {
        position_ = std::clamp(position_, minimum_, maximum_);
    }
}

void UpDownPosition::SetIncrement(int increment)
{
    increment_ = increment;
}

void UpDownPosition::SetPosition(int position)
{
    position_ = attached_ ? std::clamp(position, minimum_, maximum_) : position;
    shown_outside_.reset();
}

void UpDownPosition::Attach()
{
    attached_ = true;
    SetPosition(position_);
}

std::u16string UpDownPosition::Text() const
{
    const std::string digits = std::to_string(position_);
    return std::u16string(digits.begin(), digits.end());
}

std::optional<std::u16string> UpDownPosition::TakeText(std::u16string_view text)
{
    std::u16string folded = FoldDigits(text);
    if (attached_) {
        const auto number = AsciiNumber(folded);
        shown_outside_.reset();
        if (number && *number >= minimum_ && *number <= maximum_) {
            position_ = *number;
        } else if (number) {
            shown_outside_ = number;
        }
    }
    if (folded == text) {
        return std::nullopt;
    }
    return folded;
}

std::optional<std::u16string> UpDownPosition::TextOnLeaving(std::u16string_view text) const
{
    std::u16string shown = Text();
    if (!attached_ || text == shown) {
        return std::nullopt;
    }
    return shown;
}

void UpDownPosition::StepBy(int steps)
{
    const int start = shown_outside_.value_or(position_);
    shown_outside_.reset();
    // In 64 bits: neither the product nor the sum can overflow.
    const long long next = static_cast<long long>(start) + static_cast<long long>(steps) * increment_;
    position_ = static_cast<int>(std::clamp<long long>(next, minimum_, maximum_));
}

int UpDownPosition::WheelSteps(int angle_delta)
{
    // A turn the other way drops what was added up the first way, as a user
    // who turns back means the new direction.
    if ((angle_delta > 0 && wheel_rest_ < 0) || (angle_delta < 0 && wheel_rest_ > 0)) {
        wheel_rest_ = 0;
    }
    // angle_delta is bounded first, so that the sum cannot overflow.
    const int turned = wheel_rest_ + std::clamp(angle_delta, -1'000'000, 1'000'000);
    wheel_rest_ = turned % kWheelNotch;
    return turned / kWheelNotch;
}

}  // namespace twnalo
