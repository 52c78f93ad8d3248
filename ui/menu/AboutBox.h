// SPDX-License-Identifier: MIT
// The About box: the program's name, file version, maker, purpose and licence, drawn in the default
// skin like every message box.
#pragma once

class QWidget;

namespace mirelon {

void ShowAboutBox(QWidget* parent);

} // namespace mirelon
