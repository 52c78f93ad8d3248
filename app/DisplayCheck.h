// SPDX-License-Identifier: MIT
// Whether the toolkit will find a display to open the window on. Without one it aborts inside its own
// start-up, so the entry point asks first and says what to do instead.
#pragma once

namespace mirelon {

bool DisplayAvailable();

} // namespace mirelon
