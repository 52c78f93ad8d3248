// SPDX-License-Identifier: MIT
#include "fields/RadioItem.h"

namespace mirelon {

void RadioItem::keyPressEvent(QKeyEvent* event) {
    emit keyPressStarted();
    QRadioButton::keyPressEvent(event);
    emit keyPressEnded();
}

} // namespace mirelon
