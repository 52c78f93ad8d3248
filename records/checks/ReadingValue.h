// SPDX-License-Identifier: MIT
// The number a typed measurement stands for, as the records store it beside the text: a sign,
// digits with at most one decimal point ("," or "."), an exponent, and nothing else.
#pragma once

#include <QString>

#include <optional>

namespace mirelon {

// None when the text is not such a number or lies beyond the double range.
std::optional<double> ReadingValue(const QString& text);

} // namespace mirelon
