// SPDX-License-Identifier: MIT
// The calculator field: a number field with a drop-down button that opens a pop-up calculator.
// It shows its value grouped with two decimals while unfocused and raises OnChange on every change
// of its text except its own reformatting and changes made while the calculator is open.
#pragma once

#include "fields/CalcPopup.h"
#include "fields/EdgeButtons.h"
#include "fields/FilteredLineEdit.h"
#include "number/NumberText.h"

#include <functional>
#include <utility>

namespace mirelon {

class TsCalcEdit : public FilteredLineEdit {
    Q_OBJECT
public:
    explicit TsCalcEdit(QWidget* parent = nullptr);

    void EndLoading() { loading_ = false; }
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    // The value at the last commit (leaving the field, Enter or the calculator's result).
    double Value() const { return value_; }
    void OpenCalculator();

protected:
    bool event(QEvent* event) override;
    bool AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Commit();
    void Reformat(const std::u16string& text); // the field's own rewrite: raises nothing
    void TextChanged();
    void TakeResult(double value);
    CalcPopup& Popup();

    NumberSeparators separators_;
    EdgeButtons dropDown_;
    CalcPopup* popup_ = nullptr;
    double value_ = 0.0;
    bool loading_ = true;
    bool reformatting_ = false;
    bool calculatorOpen_ = false;
    std::function<void()> onChange_;
};

} // namespace mirelon
