// SPDX-License-Identifier: MIT
// Writes a whole scale into its two bound fields as the user would type them, each bound running its
// usual cascade, in the order that keeps the first write's limit from clamping the second.
#pragma once

namespace mirelon {

class TAbNumEdit;

// Failures of the cascades go through: a failed first write leaves the second unmade.
void TypeScale(TAbNumEdit& minimumField, TAbNumEdit& maximumField, double minimum, double maximum);

} // namespace mirelon
