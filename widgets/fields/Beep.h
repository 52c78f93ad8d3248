// SPDX-License-Identifier: MIT
// The warning sound of the field widgets (refused keys, the error state); tests count it through a
// sink of their own.
#pragma once

#include <functional>

namespace mirelon {

void Beep();
void SetBeepSink(std::function<void()> sink); // an empty sink restores the system beep

} // namespace mirelon
