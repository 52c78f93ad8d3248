// SPDX-License-Identifier: MIT
#include "fields/TsCalcEdit.h"

#include "cascade/CascadeGuard.h"
#include "fields/CalcText.h"
#include "fields/FieldFocus.h"
#include "qttext/LocaleSeparators.h"

#include <QKeyEvent>
#include <QToolButton>

namespace mirelon {

TsCalcEdit::TsCalcEdit(QWidget* parent)
    : FilteredLineEdit(parent), separators_(LocaleSeparators()), dropDown_(this, {Qt::DownArrow}) {
    dropDown_.Button(0)->setObjectName(QStringLiteral("DropDownButton"));
    dropDown_.Button(0)->setAccessibleName(QStringLiteral("Ouvrir la calculatrice"));
    connect(dropDown_.Button(0), &QToolButton::clicked, this, &TsCalcEdit::OpenCalculator);
    connect(this, &QLineEdit::textChanged, this, &TsCalcEdit::TextChanged);
    Reformat(CalcDisplayText(value_, separators_));
}

bool TsCalcEdit::AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const {
    return CalcAcceptsCharacter(key, text, position, separators_);
}

void TsCalcEdit::OpenCalculator() {
    calculatorOpen_ = true;
    const double shown = hasFocus() ? CalcTextValue(text().toStdU16String(), separators_) : value_;
    Popup().Open(this, shown);
}

// Built on first use: most sessions never open the calculator, and its keys cost start-up time.
CalcPopup& TsCalcEdit::Popup() {
    if (popup_ == nullptr) {
        popup_ = new CalcPopup(this);
        connect(popup_, &CalcPopup::resultAccepted, this, &TsCalcEdit::TakeResult);
        connect(popup_, &CalcPopup::closed, this, [this] { calculatorOpen_ = false; });
    }
    return *popup_;
}

void TsCalcEdit::TakeResult(double value) {
    value_ = value;
    Reformat(CalcEditText(value_, separators_));
    popup_->hide();
    setFocus(Qt::OtherFocusReason);
    TextChanged();
}

// The keys that open the calculator are the field's, whatever shortcut the window holds.
bool TsCalcEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        CalcPopup::IsToggleKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return FilteredLineEdit::event(event);
}

void TsCalcEdit::keyPressEvent(QKeyEvent* event) {
    if (CalcPopup::IsToggleKey(*event)) {
        OpenCalculator();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        setText(QString::fromStdU16String(CalcEditText(value_, separators_)));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Commit();
        break;
    default:
        FilteredLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TsCalcEdit::focusInEvent(QFocusEvent* event) {
    if (MovesFieldFocus(event)) {
        Reformat(CalcEditText(value_, separators_));
    }
    FilteredLineEdit::focusInEvent(event);
}

void TsCalcEdit::focusOutEvent(QFocusEvent* event) {
    FilteredLineEdit::focusOutEvent(event);
    if (MovesFieldFocus(event)) {
        Commit();
        Reformat(CalcDisplayText(value_, separators_));
    }
}

void TsCalcEdit::Commit() {
    value_ = CalcTextValue(text().toStdU16String(), separators_);
}

void TsCalcEdit::Reformat(const std::u16string& text) {
    reformatting_ = true;
    setText(QString::fromStdU16String(text));
    reformatting_ = false;
}

void TsCalcEdit::TextChanged() {
    if (loading_ || reformatting_ || calculatorOpen_ || !onChange_) {
        return;
    }
    RunGuarded([this] { onChange_(); });
}

} // namespace mirelon
