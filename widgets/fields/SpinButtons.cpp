// SPDX-License-Identifier: MIT
#include "fields/SpinButtons.h"

#include "cascade/CascadeGuard.h"

#include <QLineEdit>
#include <QToolButton>

namespace mirelon {

namespace {
constexpr int kDefaultStartDelay = 500;
constexpr int kDefaultInterval = 100;
} // namespace

SpinButtons::SpinButtons(QLineEdit* edit) : edge_(edit, {Qt::UpArrow, Qt::DownArrow}) {
    Up()->setObjectName(QStringLiteral("UpButton"));
    Down()->setObjectName(QStringLiteral("DownButton"));
    Up()->setAccessibleName(QStringLiteral("Augmenter"));
    Down()->setAccessibleName(QStringLiteral("Diminuer"));
    for (QToolButton* button : {Up(), Down()}) {
        const int direction = button == Up() ? 1 : -1;
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kDefaultStartDelay);
        button->setAutoRepeatInterval(kDefaultInterval);
        // The button repeats "pressed" on every tick; focusing an already focused field does nothing.
        connect(button, &QToolButton::pressed, edit, [edit] { edit->setFocus(Qt::MouseFocusReason); });
        connect(button, &QToolButton::clicked, this, [this, direction] { emit stepRequested(direction); });
        // Up again, the button neither repeats nor steps at its release.
        connect(&ErrorNotice::Instance(), &ErrorNotice::aboutToShow, button,
                [button] { button->setDown(false); });
    }
}

void SpinButtons::SetEnabled(bool up, bool down) {
    Up()->setEnabled(up);
    Down()->setEnabled(down);
}

int SpinButtons::StartDelay() const {
    return Up()->autoRepeatDelay();
}

void SpinButtons::SetStartDelay(int milliseconds) {
    Up()->setAutoRepeatDelay(milliseconds);
    Down()->setAutoRepeatDelay(milliseconds);
}

int SpinButtons::Interval() const {
    return Up()->autoRepeatInterval();
}

void SpinButtons::SetInterval(int milliseconds) {
    if (milliseconds < kMinInterval) {
        return;
    }
    Up()->setAutoRepeatInterval(milliseconds);
    Down()->setAutoRepeatInterval(milliseconds);
}

} // namespace mirelon
