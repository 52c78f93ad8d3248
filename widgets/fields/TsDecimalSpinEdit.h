// SPDX-License-Identifier: MIT
// The offset field: a line edit with up and down buttons that shows an OffsetField, lets through
// only the keys the field accepts, and steps by buttons, arrow keys and wheel notches.
#pragma once

#include "fieldmodels/OffsetField.h"
#include "fields/FilteredLineEdit.h"
#include "fields/SpinButtons.h"

namespace mirelon {

class TsDecimalSpinEdit : public FilteredLineEdit {
    Q_OBJECT
public:
    explicit TsDecimalSpinEdit(QWidget* parent = nullptr);

    // The field's notification, held by its model; raised only after loading.
    void SetOnChange(std::function<void()> handler) { model_.SetOnChange(std::move(handler)); }

    // The field's rules.
    OffsetField& Model() { return model_; }
    const OffsetField& Model() const { return model_; }
    void EndLoading() { model_.EndLoading(); }

protected:
    bool AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Step(int direction);

    OffsetField model_;
    SpinButtons buttons_;
    int wheelRemainder_ = 0; // part of a notch from high-resolution wheels
};

} // namespace mirelon
