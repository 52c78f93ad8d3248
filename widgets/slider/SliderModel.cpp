// SPDX-License-Identifier: MIT
#include "slider/SliderModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirelon {

namespace {

// Ties go to even under the default rounding mode. A position beyond the 32-bit range saturates,
// because no finite trench can show it anyway.
std::int32_t RoundToDigit(long double x) {
    const long double rounded = std::nearbyint(x);
    if (std::isnan(rounded)) {
        return 0;
    }
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(rounded, lowest, highest));
}

void Notify(const std::function<void()>& notification) {
    if (notification) {
        notification();
    }
}

constexpr float kZeroValueFrom = 0.000001f;
constexpr int kWheelNotch = 120;

} // namespace

void SliderModel::EndLoading() {
    loading_ = false;
    SettingsChanged();
}

void SliderModel::SetValueFrom(float bound) {
    if (bound == settings_.ValueFrom || bound == settings_.ValueTo) {
        return;
    }
    // A left end of exactly zero is kept off zero once the range has been edited.
    settings_.ValueFrom = bound == 0.0f ? kZeroValueFrom : bound;
    SettingsChanged();
}

void SliderModel::SetValueTo(float bound) {
    if (bound == settings_.ValueFrom || bound == settings_.ValueTo) {
        return;
    }
    settings_.ValueTo = bound;
    SettingsChanged();
}

void SliderModel::SetDigitalFrom(std::int32_t digit) {
    SetDigitalBound(settings_.DigitalFrom, digit);
}

void SliderModel::SetDigitalTo(std::int32_t digit) {
    SetDigitalBound(settings_.DigitalTo, digit);
}

void SliderModel::SetDigitalBound(std::int32_t& bound, std::int32_t digit) {
    if (digit == bound) {
        return;
    }
    bound = digit;
    SettingsChanged();
}

void SliderModel::SettingsChanged() {
    Recompute();
    DerivePosition();
    Notify(onSettingsChanged_);
}

void SliderModel::Recompute() {
    digitSpan_ = std::int64_t{settings_.DigitalTo} - settings_.DigitalFrom;
    valueSpan_ = settings_.ValueTo - settings_.ValueFrom;
    if (digitSpan_ > 0) {
        valuePerDigit_ = static_cast<float>(static_cast<long double>(valueSpan_) / digitSpan_);
    }
    if (valueSpan_ > 0.0f) {
        digitsPerValue_ = static_cast<float>(digitSpan_ / static_cast<long double>(valueSpan_));
    }
}

// Not clamped: a value outside the range puts the knob beyond an end until the next input.
void SliderModel::DerivePosition() {
    const long double offset = static_cast<long double>(value_) - settings_.ValueFrom;
    digit_ = RoundToDigit(offset * digitsPerValue_ + settings_.DigitalFrom);
}

std::int64_t SliderModel::Clamp(std::int64_t target) const {
    return std::max<std::int64_t>(settings_.DigitalFrom, std::min<std::int64_t>(settings_.DigitalTo, target));
}

void SliderModel::MoveTo(std::int64_t target) {
    const auto digit = static_cast<std::int32_t>(Clamp(target));
    if (digit == digit_) {
        return;
    }
    const std::int32_t previous = digit_;
    digit_ = digit;
    const long double steps = std::int64_t{digit_} - settings_.DigitalFrom;
    value_ = static_cast<float>(steps * valuePerDigit_ + settings_.ValueFrom);
    if (onKnobMoved_) {
        onKnobMoved_(previous);
    }
    if (loading_) {
        return;
    }
    changePending_ = true;
    Notify(onValueChange_);
}

void SliderModel::PressKey(SliderKey key) {
    if (!enableKeyboard_ || (enabledKeys_ & key) == 0) {
        return;
    }
    MoveTo(KeyTarget(key));
}

std::int64_t SliderModel::KeyTarget(SliderKey key) const {
    const std::int64_t digit = digit_;
    switch (key) {
    case VK_PRIOR:
        return digit + changeLarge_;
    case VK_NEXT:
        return digit - changeLarge_;
    case VK_END:
        return settings_.DigitalTo;
    case VK_HOME:
        return settings_.DigitalFrom;
    case VK_LEFT:
    case VK_DOWN:
        return digit - changeSmall_;
    case VK_UP:
    case VK_RIGHT:
        return digit + changeSmall_;
    }
    return digit;
}

void SliderModel::Wheel(int angleDelta) {
    if (angleDelta == kWheelNotch) {
        MoveTo(std::int64_t{digit_} + changeSmall_);
    } else if (angleDelta == -kWheelNotch) {
        MoveTo(std::int64_t{digit_} - changeSmall_);
    }
}

void SliderModel::PointAt(int x, int left, int right) {
    if (right <= left) {
        return;
    }
    const long double perPixel = static_cast<long double>(digitSpan_) / (right - left);
    const int offset = std::clamp(x, left, right) - left;
    MoveTo(std::int64_t{settings_.DigitalFrom} + RoundToDigit(perPixel * offset));
}

void SliderModel::MoveToValue(double value) {
    if (std::isnan(value)) {
        return;
    }
    const long double offset = static_cast<long double>(value) - settings_.ValueFrom;
    MoveTo(RoundToDigit(offset * digitsPerValue_ + settings_.DigitalFrom));
}

void SliderModel::Release() {
    if (!changePending_) {
        return;
    }
    changePending_ = false;
    Notify(onValueChanged_);
}

} // namespace mirelon
