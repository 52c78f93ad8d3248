// SPDX-License-Identifier: MIT
// Assistive technology's view of the controls we paint ourselves: the slider with its value, the
// switch with its state and press action, the chart, and the plain window. Qt's own interfaces serve
// the line edits and buttons, which need only their names.
#pragma once

namespace mirelon {

// Registers the interfaces with Qt's accessibility; later calls do nothing. Run at start-up.
void InstallAccessibleControls();

} // namespace mirelon
