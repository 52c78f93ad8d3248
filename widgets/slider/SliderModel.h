// SPDX-License-Identifier: MIT
// The horizontal slider's rules without a window: range, step count, position and value in 32-bit
// arithmetic, and the keys, wheel notches and pointer positions that move it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace mirelon {

// The keys the slider may react to, named after their virtual key codes (the usual spelling's
// leading underscore is reserved in C++).
enum SliderKey : unsigned {
    VK_PRIOR = 1u << 0,
    VK_NEXT = 1u << 1,
    VK_END = 1u << 2,
    VK_HOME = 1u << 3,
    VK_LEFT = 1u << 4,
    VK_DOWN = 1u << 5,
    VK_UP = 1u << 6,
    VK_RIGHT = 1u << 7,
};
inline constexpr unsigned kAllSliderKeys = 0xFFu;

// The value range and its positions. The texts are accepted as settings and used by nothing.
struct SignalSettings {
    float ValueFrom = 0.0f;
    float ValueTo = 100.0f;
    std::int32_t DigitalFrom = 0;
    std::int32_t DigitalTo = 1000;
    std::string Name1 = "SignalName1";
    std::string Name2 = "SignalName2";
    std::string ValueFormat = "####0.0000";
    std::string ValueUnit = "%";
};

class SliderModel {
public:
    SliderModel() { Recompute(); }

    // The model starts loading: inputs may move it but nothing is raised until EndLoading, which
    // derives the position from the value.
    void EndLoading();
    bool Loading() const { return loading_; }

    float Value() const { return value_; }
    std::int32_t Digit() const { return digit_; }

    // Settings writes never raise OnValueChange or OnValueChanged. A range bound equal to either
    // current bound is ignored; an accepted change keeps the value and re-derives the position.
    const SignalSettings& Settings() const { return settings_; }
    void SetValueFrom(float bound);
    void SetValueTo(float bound);
    void SetDigitalFrom(std::int32_t digit);
    void SetDigitalTo(std::int32_t digit);
    void SetName1(std::string text) { settings_.Name1 = std::move(text); }
    void SetName2(std::string text) { settings_.Name2 = std::move(text); }
    void SetValueFormat(std::string text) { settings_.ValueFormat = std::move(text); }
    void SetValueUnit(std::string text) { settings_.ValueUnit = std::move(text); }

    int ChangeSmall() const { return changeSmall_; }
    void SetChangeSmall(int step) { changeSmall_ = step; }
    int ChangeLarge() const { return changeLarge_; }
    void SetChangeLarge(int step) { changeLarge_ = step; }
    unsigned EnabledKeys() const { return enabledKeys_; }
    void SetEnabledKeys(unsigned keys) { enabledKeys_ = keys; }
    bool EnableKeyboard() const { return enableKeyboard_; }
    void SetEnableKeyboard(bool enable) { enableKeyboard_ = enable; }
    bool EnableMouseJump() const { return enableMouseJump_; }
    void SetEnableMouseJump(bool enable) { enableMouseJump_ = enable; }

    // Derived from the range; each quotient keeps its previous value while its divisor is not
    // positive.
    std::int64_t DigitSpan() const { return digitSpan_; }
    float ValueSpan() const { return valueSpan_; }
    float ValuePerDigit() const { return valuePerDigit_; }
    float DigitsPerValue() const { return digitsPerValue_; }

    // What the user does; each may raise OnValueChange and lets a handler's failure through.
    void MoveTo(std::int64_t target); // clamps the target into DigitalFrom..DigitalTo
    void PressKey(SliderKey key);
    void Wheel(int angleDelta);               // only one notch, +120 or -120, moves
    void PointAt(int x, int left, int right); // x over the trench whose inner edges are left and right
    void Release();                           // a key or the left button went up
    // The position nearest to `value`, clamped into the range; NaN names no position and moves nothing.
    void MoveToValue(double value);

    // The notifications, one handler each. OnValueChange: raised after each change of position,
    // with Value and Digit already new; its setter returns the handler it replaces, so that an
    // observer can run after it. OnValueChanged: raised at the first release after one or more
    // changes. For the view, OnKnobMoved: the knob left previousDigit; OnSettingsChanged: the
    // settings changed.
    std::function<void()> SetOnValueChange(std::function<void()> handler) {
        return std::exchange(onValueChange_, std::move(handler));
    }
    void SetOnValueChanged(std::function<void()> handler) { onValueChanged_ = std::move(handler); }
    void SetOnKnobMoved(std::function<void(std::int32_t previousDigit)> handler) {
        onKnobMoved_ = std::move(handler);
    }
    void SetOnSettingsChanged(std::function<void()> handler) { onSettingsChanged_ = std::move(handler); }

private:
    void SetDigitalBound(std::int32_t& bound, std::int32_t digit);
    void SettingsChanged();
    void Recompute();
    void DerivePosition();
    std::int64_t Clamp(std::int64_t target) const;
    std::int64_t KeyTarget(SliderKey key) const;

    SignalSettings settings_;
    float value_ = 0.0f;
    std::int32_t digit_ = 0;
    int changeSmall_ = 1;
    int changeLarge_ = 10;
    unsigned enabledKeys_ = kAllSliderKeys;
    bool enableKeyboard_ = true;
    bool enableMouseJump_ = true;
    std::int64_t digitSpan_ = 0;
    float valueSpan_ = 0.0f;
    float valuePerDigit_ = 0.0f;
    float digitsPerValue_ = 0.0f;
    bool loading_ = true;
    bool changePending_ = false;
    std::function<void()> onValueChange_;
    std::function<void()> onValueChanged_;
    std::function<void(std::int32_t previousDigit)> onKnobMoved_;
    std::function<void()> onSettingsChanged_;
};

} // namespace mirelon
