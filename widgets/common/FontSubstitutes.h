// SPDX-License-Identifier: MIT
// Families of the form's fonts that a Linux desktop rarely has, mapped to metric look-alikes.
#pragma once

namespace mirelon {

void InstallFontSubstitutes();

} // namespace mirelon
