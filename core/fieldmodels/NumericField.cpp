// SPDX-License-Identifier: MIT
#include "fieldmodels/NumericField.h"

#include <cmath>

namespace mirelon {

NumericField::NumericField(NumberSeparators separators)
    : separators_(separators), format_(ParseDisplayFormat(formatStr_)) {}

void NumericField::EndLoading() {
    loading_ = false;
    committedText_ = text_;
}

void NumericField::SetValue(double value) {
    if (value == value_) {
        return;
    }
    Store(Clamp(value));
}

void NumericField::SetMinValue(double limit) {
    if (limit == minValue_) {
        return;
    }
    minValue_ = limit;
    Recommit(Trigger::Setting);
}

void NumericField::SetMaxValue(double limit) {
    if (limit == maxValue_) {
        return;
    }
    maxValue_ = limit;
    Recommit(Trigger::Setting);
}

void NumericField::SetOptions(unsigned options) {
    if (options == options_) {
        return;
    }
    options_ = options;
    Recommit(Trigger::Setting);
}

void NumericField::SetFormatStr(std::u16string formatStr) {
    if (formatStr == formatStr_) {
        return;
    }
    formatStr_ = std::move(formatStr);
    format_ = ParseDisplayFormat(formatStr_);
    Recommit(Trigger::Setting);
}

void NumericField::EditText(std::u16string text) {
    text_ = std::move(text);
    if (text_ == committedText_) {
        SetState(EditState::esNormal);
        return;
    }
    CheckText(EditState::esEditing);
}

void NumericField::PressEnter() {
    Recommit(Trigger::UserCommit);
}

void NumericField::PressEscape() {
    if (state_ == EditState::esNormal) {
        return;
    }
    text_ = FormatNumber(value_, format_, separators_);
    SetState(EditState::esNormal);
}

bool NumericField::Leave() {
    if (state_ == EditState::esError) {
        return false;
    }
    Recommit(Trigger::UserCommit);
    return true;
}

void NumericField::StepUp() {
    if (Editable() && !atMaximum_) {
        Step(1.0f);
    }
}

void NumericField::StepDown() {
    if (Editable() && !atMinimum_) {
        Step(-1.0f);
    }
}

void NumericField::Step(float direction) {
    SetValue(static_cast<double>(static_cast<long double>(value_) +
                                 static_cast<long double>(direction * increment_)));
}

void NumericField::Recommit(Trigger trigger) {
    if (trigger == Trigger::UserCommit && text_.empty()) {
        text_.assign(1, u'0'); // assigning the literal trips a false -Wrestrict in GCC 12
    }
    if (text_.empty()) {
        SetState(EditState::esEditing);
        return;
    }
    // A non-finite value shows a text no user may type; keeping it is the only way to read it back.
    if (!std::isfinite(value_) && text_ == FormatNumber(value_, format_, separators_)) {
        SetState(EditState::esNormal);
        return;
    }
    if (const std::optional<double> number = CheckText(EditState::esNormal)) {
        Store(Clamp(*number));
    }
}

// The text's number; an invalid character puts the field into esError instead, and a text that
// passes the check but does not convert raises the conversion error after taking `validState`.
std::optional<double> NumericField::CheckText(EditState validState) {
    const NumberReading reading = ReadNumber(text_, separators_);
    if (reading.kind == NumberReading::Kind::Invalid) {
        invalidRange_ = {reading.firstInvalid, reading.lastInvalid};
        SetState(EditState::esError);
        return std::nullopt;
    }
    SetState(validState);
    if (reading.kind == NumberReading::Kind::NotConvertible) {
        ThrowConversionError(text_);
    }
    return reading.value;
}

void NumericField::Store(double clamped) {
    value_ = clamped;
    text_ = FormatNumber(value_, format_, separators_);
    state_ = EditState::esNormal;
    DisplayChanged();
    if (!loading_ && text_ != committedText_ && onValueChanged_) {
        onValueChanged_();
    }
    committedText_ = text_;
}

double NumericField::Clamp(double value) {
    double result = value;
    if (options_ & eoLimitMin) {
        SetMark(atMinimum_, value <= minValue_);
        if (!(value > minValue_)) {
            result = minValue_;
        }
    }
    if (options_ & eoLimitMax) {
        SetMark(atMaximum_, value >= maxValue_);
        if (!(value < maxValue_)) {
            result = maxValue_;
        }
    }
    return result;
}

void NumericField::SetMark(bool& mark, bool on) {
    if (mark == on) {
        return;
    }
    mark = on;
    if (onLimit_) {
        onLimit_();
    }
    DisplayChanged();
}

void NumericField::SetState(EditState state) {
    state_ = state;
    DisplayChanged();
}

void NumericField::DisplayChanged() {
    if (onDisplayChanged_) {
        onDisplayChanged_();
    }
}

} // namespace mirelon
