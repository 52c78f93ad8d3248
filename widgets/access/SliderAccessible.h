// SPDX-License-Identifier: MIT
// The slider as assistive technology sees it: a slider whose value, range and step are those of the
// scale it moves over; setting its value moves the knob as a user's move would.
#pragma once

#include "slider/TAbHSlider.h"

#include <QAccessibleWidget>

namespace mirelon {

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(TAbHSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text text) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TAbHSlider* Slider() const { return static_cast<TAbHSlider*>(widget()); }
};

} // namespace mirelon
