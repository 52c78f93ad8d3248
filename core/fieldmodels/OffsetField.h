// SPDX-License-Identifier: MIT
// The offset field contract: a two-decimal spin edit whose value is read from its text once the user
// has typed, kept at extended precision, and clamped only by its steps and when it is left.
#pragma once

#include "number/NumberText.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace mirelon {

// The offset's text: the value with a fixed number of decimals and the locale's decimal separator.
std::u16string FormatOffset(long double value, int decimalPlaces, NumberSeparators separators);

class OffsetField {
public:
    explicit OffsetField(NumberSeparators separators = {});

    // OnChange is raised only after loading, so setting the stored text raises nothing.
    void EndLoading() { loading_ = false; }

    const std::u16string& Text() const { return text_; }
    long double Value() const;
    int DecimalPlaces() const { return decimalPlaces_; }
    long double MinValue() const { return minValue_; }
    long double MaxValue() const { return maxValue_; }
    long double Increment() const { return increment_; }

    // The key filter: may `key` be inserted at `position` of `text` (the text without any selection
    // that the key replaces)?
    bool AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const;

    // A text the user made by an accepted keystroke, a deletion or a paste.
    void TypeText(std::u16string text);
    // Spin buttons, arrow keys and wheel notches: +1 up, -1 down.
    void Step(int direction);
    void Leave();

    // OnChange: raised on every change of the text and on nothing else. OnTextRewritten: the text
    // was rewritten by the field itself, so the view shows it.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    void SetOnTextRewritten(std::function<void()> handler) { onTextRewritten_ = std::move(handler); }

private:
    long double TextNumber() const;
    void Rewrite(long double value);
    void Changed();

    NumberSeparators separators_;
    int decimalPlaces_ = 2;
    long double minValue_ = -100000000.0L;
    long double maxValue_ = 100000000.0L;
    long double increment_ = 1.0L;
    long double storedValue_ = 0.0L;
    bool typed_ = false;
    bool loading_ = true;
    std::u16string text_;
    std::function<void()> onChange_;
    std::function<void()> onTextRewritten_;
};

} // namespace mirelon
