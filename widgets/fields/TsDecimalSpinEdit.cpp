// SPDX-License-Identifier: MIT
#include "fields/TsDecimalSpinEdit.h"

#include "cascade/CascadeGuard.h"
#include "fields/Beep.h"
#include "fields/FieldFocus.h"
#include "qttext/LocaleSeparators.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace mirelon {

namespace {
constexpr int kNotch = 120;
} // namespace

TsDecimalSpinEdit::TsDecimalSpinEdit(QWidget* parent)
    : FilteredLineEdit(parent), model_(LocaleSeparators()), buttons_(this) {
    model_.SetOnTextRewritten([this] { setText(QString::fromStdU16String(model_.Text())); });
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { RunGuarded([&] { model_.TypeText(text.toStdU16String()); }); });
    connect(&buttons_, &SpinButtons::stepRequested, this, &TsDecimalSpinEdit::Step);
    setText(QString::fromStdU16String(model_.Text()));
}

bool TsDecimalSpinEdit::AcceptsCharacter(char16_t key, std::u16string_view text, std::size_t position) const {
    return model_.AcceptsCharacter(key, text, position);
}

void TsDecimalSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        Step(1);
        break;
    case Qt::Key_Down:
        Step(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Beep(); // Enter is the one control key the field refuses
        break;
    default:
        FilteredLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TsDecimalSpinEdit::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= kNotch) {
        wheelRemainder_ -= kNotch;
        Step(1);
    }
    while (wheelRemainder_ <= -kNotch) {
        wheelRemainder_ += kNotch;
        Step(-1);
    }
    event->accept();
}

void TsDecimalSpinEdit::focusOutEvent(QFocusEvent* event) {
    FilteredLineEdit::focusOutEvent(event);
    if (MovesFieldFocus(event)) {
        RunGuarded([this] { model_.Leave(); });
    }
}

void TsDecimalSpinEdit::Step(int direction) {
    RunGuarded([&] { model_.Step(direction); });
}

} // namespace mirelon
