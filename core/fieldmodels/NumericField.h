// SPDX-License-Identifier: MIT
// The numeric field contract: value, limits, committed text, editing states and notifications,
// as a model that the numeric edit widgets display and tests drive without a window.
#pragma once

#include "number/NumberText.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace mirelon {

enum class EditState { esNormal, esEditing, esError };

enum FieldOption : unsigned { eoLimitMax = 1u << 0, eoLimitMin = 1u << 1, eoMultiply = 1u << 2 };

class NumericField {
public:
    explicit NumericField(NumberSeparators separators = {});

    // Fields start loading: values may change freely and nothing is raised until EndLoading.
    void EndLoading();
    bool Loading() const { return loading_; }

    double Value() const { return value_; }
    void SetValue(double value);
    double MinValue() const { return minValue_; }
    void SetMinValue(double limit);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double limit);
    unsigned Options() const { return options_; }
    void SetOptions(unsigned options);
    const std::u16string& FormatStr() const { return formatStr_; }
    void SetFormatStr(std::u16string formatStr);
    float Increment() const { return increment_; }
    void SetIncrement(float increment) { increment_ = increment; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled) { editorEnabled_ = enabled; }
    NumberSeparators Separators() const { return separators_; }

    const std::u16string& Text() const { return text_; }
    const std::u16string& CommittedText() const { return committedText_; }
    EditState State() const { return state_; }
    bool AtMinimum() const { return atMinimum_; }
    bool AtMaximum() const { return atMaximum_; }

    // What the user does. EditText checks a typed text without storing it; the others may start
    // a cascade through OnValueChanged and let its failures through.
    void EditText(std::u16string text);
    void PressEnter();
    void PressEscape();
    bool Leave(); // false when the field refuses to let the focus go
    void StepUp();
    void StepDown();

    // Queries for the view.
    bool Editable() const { return editorEnabled_ && !readOnly_; }
    bool UpEnabled() const { return state_ == EditState::esNormal && !atMaximum_; }
    bool DownEnabled() const { return state_ == EditState::esNormal && !atMinimum_; }
    std::pair<std::size_t, std::size_t> InvalidRange() const { return invalidRange_; }

    // The notifications, one handler each. OnValueChanged: a new value was committed with a new
    // text. OnLimit: a limit mark came or went. OnDisplayChanged: text, state or limit marks changed,
    // so the view redraws.
    void SetOnValueChanged(std::function<void()> handler) { onValueChanged_ = std::move(handler); }
    void SetOnLimit(std::function<void()> handler) { onLimit_ = std::move(handler); }
    void SetOnDisplayChanged(std::function<void()> handler) { onDisplayChanged_ = std::move(handler); }

private:
    enum class Trigger { UserCommit, Setting };

    void Recommit(Trigger trigger);
    std::optional<double> CheckText(EditState validState);
    void Store(double clamped);
    double Clamp(double value);
    void SetMark(bool& mark, bool on);
    void Step(float direction);
    void SetState(EditState state);
    void DisplayChanged();

    NumberSeparators separators_;
    std::u16string formatStr_ = u"#0.####";
    DisplayFormat format_;
    double value_ = 0.0;
    double minValue_ = 0.0;
    double maxValue_ = 0.0;
    unsigned options_ = 0;
    float increment_ = 1.0f;
    bool readOnly_ = false;
    bool editorEnabled_ = true;
    bool loading_ = true;
    std::u16string text_ = u"0";
    std::u16string committedText_ = u"0";
    EditState state_ = EditState::esNormal;
    bool atMinimum_ = false;
    bool atMaximum_ = false;
    std::pair<std::size_t, std::size_t> invalidRange_{0, 0};
    std::function<void()> onValueChanged_;
    std::function<void()> onLimit_;
    std::function<void()> onDisplayChanged_;
};

} // namespace mirelon
