// SPDX-License-Identifier: MIT
#include "RadioItem.h"

void RadioItem::keyPressEvent(QKeyEvent* event) {
    emit keyPressStarted();
    QRadioButton::keyPressEvent(event);
    emit keyPressEnded();
}
