// SPDX-License-Identifier: MIT
#include "fields/TAbNumEdit.h"

#include "cascade/CascadeGuard.h"
#include "fields/Beep.h"
#include "fields/FieldFocus.h"
#include "qttext/LocaleSeparators.h"

#include <QKeyEvent>

namespace mirelon {

TAbNumEdit::TAbNumEdit(QWidget* parent) : QLineEdit(parent), model_(LocaleSeparators()) {
    model_.SetOnDisplayChanged([this] { ShowModel(); });
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { RunGuarded([&] { model_.EditText(text.toStdU16String()); }); });
    setText(QString::fromStdU16String(model_.Text()));
    ApplyStateColor();
}

void TAbNumEdit::setColorDefault(const QColor& color) {
    colorDefault_ = color;
    ApplyStateColor();
}

void TAbNumEdit::setColorEditing(const QColor& color) {
    colorEditing_ = color;
    ApplyStateColor();
}

void TAbNumEdit::setColorError(const QColor& color) {
    colorError_ = color;
    ApplyStateColor();
}

void TAbNumEdit::setReadOnly(bool readOnly) {
    model_.SetReadOnly(readOnly);
    QLineEdit::setReadOnly(!model_.Editable());
}

void TAbNumEdit::setEditorEnabled(bool enabled) {
    model_.SetEditorEnabled(enabled);
    QLineEdit::setReadOnly(!model_.Editable());
}

void TAbNumEdit::ShowModel() {
    const QString text = QString::fromStdU16String(model_.Text());
    if (this->text() != text) {
        setText(text); // setText raises no textEdited, so the model is not asked again
    }
    ApplyStateColor();
    const bool error = model_.State() == EditState::esError;
    if (error != (shownState_ == EditState::esError)) {
        setAccessibleDescription(error ? QStringLiteral("Saisie invalide") : QString());
    }
    if (error) {
        if (shownState_ != EditState::esError) {
            Beep();
        }
        SelectInvalidRange();
    }
    shownState_ = model_.State();
}

void TAbNumEdit::ApplyStateColor() {
    const QColor color = model_.State() == EditState::esError     ? colorError_
                         : model_.State() == EditState::esEditing ? colorEditing_
                                                                  : colorDefault_;
    if (color == shownColor_) {
        return;
    }
    shownColor_ = color;
    // A style sheet rather than the palette: a skinned form's style sheet style ignores a child's
    // palette background. The text keeps the palette colour the form gives. A style sheet names a
    // namespaced class with "--" in place of "::".
    setStyleSheet(
        QStringLiteral("mirelon--TAbNumEdit { background-color: %1; border: none; }").arg(color.name()));
    // Borderless, the fill covers the whole field: while it is solid, a repaint of the field need not
    // paint the panel and the form behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
}

void TAbNumEdit::SelectInvalidRange() {
    const auto [first, last] = model_.InvalidRange();
    setSelection(static_cast<int>(first), static_cast<int>(last - first + 1));
}

void TAbNumEdit::keyPressEvent(QKeyEvent* event) {
    if (!model_.Editable()) {
        KeyOfReadOnlyField(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RunGuarded([this] { model_.PressEnter(); });
        break;
    case Qt::Key_Escape:
        RunGuarded([this] { model_.PressEscape(); });
        break;
    case Qt::Key_Up:
        RunGuarded([this] { model_.StepUp(); });
        break;
    case Qt::Key_Down:
        RunGuarded([this] { model_.StepDown(); });
        break;
    default:
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Typed characters, Backspace, Enter and the step keys sound a beep and change nothing; the caret
// and selection keys keep working.
void TAbNumEdit::KeyOfReadOnlyField(QKeyEvent* event) {
    const bool refused = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                         event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Return ||
                         event->key() == Qt::Key_Enter ||
                         (!event->text().isEmpty() && event->text().at(0).isPrint() &&
                          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (refused) {
        Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TAbNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event); // selects the whole text on keyboard entry
    const bool byKeyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byKeyboard && !autoSelect_) {
        deselect();
    }
}

void TAbNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Within a user action that already failed, the focus only passes through on its way back to
    // the field that failed; taking it back here too would make the two fields fight for it.
    if (!MovesFieldFocus(event) || !CascadesAllowed()) {
        return;
    }
    bool released = true;
    const bool left = RunCatching([&] { released = model_.Leave(); });
    if (!left || !released) {
        setFocus(Qt::OtherFocusReason);
    }
    if (!released) {
        SelectInvalidRange();
    }
}

} // namespace mirelon
