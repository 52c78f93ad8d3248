// SPDX-License-Identifier: MIT
// The hysteresis of a round trip: how far the instrument reads apart on the way up and on the way
// back down at the same set point, from the errors the sheet shows.
#pragma once

#include "checkrules/Drift.h"

#include <optional>
#include <span>

namespace mirelon {

// The largest magnitude of (error up - error down) at a set point checked both ways, in percent of
// the output span, shown with two decimals. Errors are the shown ones, so that a reader gets the
// same figure from the printed table. None for a check one way only, or while an error of a set
// point checked both ways is missing.
std::optional<double> Hysteresis(std::span<const PointError> errors);

} // namespace mirelon
