// SPDX-License-Identifier: MIT
// The arithmetic of the pop-up calculator: an entry, a pending operator and the running result,
// evaluated left to right as a pocket calculator does.
#pragma once

#include "number/NumberText.h"

#include <optional>
#include <string>

namespace mirelon {

class CalcEngine {
public:
    explicit CalcEngine(NumberSeparators separators);

    // Starts over from `value`, which the next digit replaces.
    void Preset(double value);
    void Digit(int digit);
    void DecimalSeparator();
    void Operator(char16_t op); // '+', '-', '*' or '/'
    // The result, or nothing when the calculation failed and the display shows "Error".
    std::optional<double> Equals();
    void Clear();

    const std::u16string& Display() const { return display_; }

private:
    bool Apply(); // folds the entry into the running result; false on a division by zero
    void ShowResult();
    void StartEntry(std::u16string entry);

    NumberSeparators separators_;
    std::u16string display_;
    double result_ = 0.0;
    char16_t pending_ = 0; // no operator
    bool freshEntry_ = true;
    bool failed_ = false;
};

} // namespace mirelon
