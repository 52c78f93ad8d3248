// SPDX-License-Identifier: MIT
#include "fields/CalcPopup.h"

#include "qttext/LocaleSeparators.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace mirelon {

namespace {
constexpr int kColumns = 4;

struct OperatorKey {
    char16_t op;
    int row;
};
constexpr OperatorKey kOperators[] = {{u'/', 1}, {u'*', 2}, {u'-', 3}, {u'+', 4}};
} // namespace

CalcPopup::CalcPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup), engine_(LocaleSeparators()), display_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAttribute(Qt::WA_NoMouseReplay); // the click that closes the pop-up must not reopen it
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    display_->setObjectName(QStringLiteral("Display"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->addWidget(display_, 0, 0, 1, kColumns - 1);
    AddKey(QStringLiteral("C"), 0, kColumns - 1, [this] { engine_.Clear(); });
    for (int digit = 1; digit <= 9; ++digit) {
        const int row = 3 - (digit - 1) / 3;
        AddKey(QString::number(digit), row, (digit - 1) % 3, [this, digit] { engine_.Digit(digit); });
    }
    AddKey(QStringLiteral("0"), 4, 0, [this] { engine_.Digit(0); });
    AddKey(QString(QChar(LocaleSeparators().decimal)), 4, 1, [this] { engine_.DecimalSeparator(); });
    AddKey(QStringLiteral("="), 4, 2, [this] { Equals(); });
    for (const OperatorKey& key : kOperators) {
        AddKey(QString(QChar(key.op)), key.row, kColumns - 1, [this, op = key.op] { engine_.Operator(op); });
    }
    ShowDisplay();
}

void CalcPopup::AddKey(const QString& caption, int row, int column, std::function<void()> action) {
    auto* key = new QToolButton(this);
    key->setText(caption);
    key->setFocusPolicy(Qt::NoFocus);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(key, &QToolButton::clicked, this, [this, action = std::move(action)] {
        action();
        ShowDisplay();
    });
    static_cast<QGridLayout*>(layout())->addWidget(key, row, column);
}

void CalcPopup::Open(const QWidget* anchor, double value) {
    engine_.Preset(value);
    ShowDisplay();
    adjustSize();
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
}

// Alt+F4 stays the window's, and a keypad Down counts like the other one.
bool CalcPopup::IsToggleKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

void CalcPopup::Equals() {
    if (const auto result = engine_.Equals()) {
        emit resultAccepted(*result);
    }
}

void CalcPopup::ShowDisplay() {
    display_->setText(QString::fromStdU16String(engine_.Display()));
}

void CalcPopup::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const QChar c = typed.isEmpty() ? QChar() : typed.at(0);
    if (event->key() == Qt::Key_Escape || IsToggleKey(*event)) {
        hide();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || c == u'=') {
        Equals();
    } else if (c.isDigit()) {
        engine_.Digit(c.digitValue());
    } else if (c == QChar(LocaleSeparators().decimal)) {
        engine_.DecimalSeparator();
    } else if (c == u'+' || c == u'-' || c == u'*' || c == u'/') {
        engine_.Operator(c.unicode());
    } else if (event->key() == Qt::Key_Delete || c == u'c' || c == u'C') {
        engine_.Clear();
    } else {
        QFrame::keyPressEvent(event);
        return;
    }
    if (isVisible()) {
        ShowDisplay();
    }
}

void CalcPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit closed();
}

} // namespace mirelon
