// SPDX-License-Identifier: MIT
#include "access/SliderAccessible.h"

#include "cascade/CascadeGuard.h"
#include "qttext/LocaleSeparators.h"

namespace mirelon {

SliderAccessible::SliderAccessible(TAbHSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

void* SliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString SliderAccessible::text(QAccessible::Text text) const {
    if (text == QAccessible::Value) {
        return QString::fromStdU16String(
            FormatNumber(Slider()->ReadScale().current, kFullPrecision, LocaleSeparators()));
    }
    return QAccessibleWidget::text(text);
}

QVariant SliderAccessible::currentValue() const {
    return Slider()->ReadScale().current;
}

// The move and its release, so the same notifications run as after a user's move.
void SliderAccessible::setCurrentValue(const QVariant& value) {
    SliderModel& model = Slider()->Model();
    RunGuarded([&] {
        model.MoveToValue(value.toDouble());
        model.Release();
    });
}

QVariant SliderAccessible::maximumValue() const {
    return Slider()->ReadScale().maximum;
}

QVariant SliderAccessible::minimumValue() const {
    return Slider()->ReadScale().minimum;
}

QVariant SliderAccessible::minimumStepSize() const {
    return Slider()->ReadScale().step;
}

} // namespace mirelon
