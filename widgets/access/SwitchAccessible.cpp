// SPDX-License-Identifier: MIT
#include "access/SwitchAccessible.h"

namespace mirelon {

SwitchAccessible::SwitchAccessible(TAbToggleSwitch* toggle)
    : QAccessibleWidget(toggle, QAccessible::Button) {}

QAccessible::State SwitchAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<TAbToggleSwitch*>(widget())->checked();
    return state;
}

QStringList SwitchAccessible::actionNames() const {
    return {pressAction()};
}

void SwitchAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        static_cast<TAbToggleSwitch*>(widget())->Click();
    }
}

} // namespace mirelon
