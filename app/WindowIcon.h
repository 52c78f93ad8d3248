// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace mirelon {

// The program's icon in both of its sizes, for the window manager and the task bar.
QIcon WindowIcon();

} // namespace mirelon
