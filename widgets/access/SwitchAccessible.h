// SPDX-License-Identifier: MIT
// The switch as assistive technology sees it: a checkable button with its state, whose press action
// runs what a click on its button half runs. It stays out of the tab cycle like the control itself.
#pragma once

#include "fields/TAbToggleSwitch.h"

#include <QAccessibleWidget>

namespace mirelon {

class SwitchAccessible : public QAccessibleWidget {
public:
    explicit SwitchAccessible(TAbToggleSwitch* toggle);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

} // namespace mirelon
