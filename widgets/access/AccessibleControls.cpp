// SPDX-License-Identifier: MIT
#include "access/AccessibleControls.h"

#include "access/SliderAccessible.h"
#include "access/SwitchAccessible.h"

#include "chart/TChart.h"

#include <QAccessibleWidget>

namespace mirelon {

namespace {

bool Names(const QString& key, const QMetaObject& type) {
    return key == QLatin1StringView(type.className());
}

// Qt asks for each class from the object's own to QObject, so a key names exactly one class here.
QAccessibleInterface* CreateInterface(const QString& key, QObject* object) {
    if (Names(key, TAbHSlider::staticMetaObject)) {
        return new SliderAccessible(static_cast<TAbHSlider*>(object));
    }
    if (Names(key, TAbToggleSwitch::staticMetaObject)) {
        return new SwitchAccessible(static_cast<TAbToggleSwitch*>(object));
    }
    if (Names(key, TChart::staticMetaObject)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    // A window made of a plain widget would otherwise read as a mere client area.
    if (Names(key, QWidget::staticMetaObject) && static_cast<QWidget*>(object)->windowType() == Qt::Window) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace mirelon
