// SPDX-License-Identifier: MIT
// A window kept inside its screen's free area whenever it is shown or grows: a dialog whose rows
// come and go never puts its last fields or its buttons past the screen's edge.
#pragma once

class QWidget;

namespace mirelon {

void KeepOnScreen(QWidget& window);

} // namespace mirelon
