// SPDX-License-Identifier: MIT
// What assistive technology hears of the form: a French name for every control, the slider read in
// the scale's units, and the chart described by its scales and its cursor. It only reads the form.
#pragma once

namespace Ui {
class TMain;
}

namespace mirelon {

void DescribeForAccessibility(Ui::TMain& ui);

} // namespace mirelon
