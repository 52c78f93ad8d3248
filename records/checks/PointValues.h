// SPDX-License-Identifier: MIT
// The numbers the records keep beside a point's texts, formed by the loop check's own arithmetic:
// the applied input and the output expected there, each reading and its error as shown.
#pragma once

#include "calibration/LoopCheck.h"

#include <QString>

#include <optional>

namespace mirelon {

struct AppliedValues {
    std::optional<double> applied;
    std::optional<double> expected;
};

// With no text, the set point's own input.
AppliedValues AppliedValuesOf(const Scales& scales, const TransferFunction& transfer, double percent,
                              const std::optional<QString>& text);

struct ReadingValues {
    std::optional<double> reading;
    std::optional<double> error; // in percent of the output span, as shown with two decimals
};

ReadingValues ReadingValuesOf(const Scales& scales, const TransferFunction& transfer,
                              const AppliedValues& applied, const QString& text);

} // namespace mirelon
