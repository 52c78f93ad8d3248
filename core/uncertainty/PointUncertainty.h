// SPDX-License-Identifier: MIT
// Each point's expanded uncertainty in a loop check, from the standard's accuracy, the
// resolution the reading was typed with and the instrument's transfer function:
// u_c = sqrt(u_in,out^2 + u_out^2 + u_res^2), U = 2 u_c (about 95 %), U% = 100 U / |Y - X|.
#pragma once

#include "calibration/TransferFunction.h"
#include "conversion/Scales.h"
#include "uncertainty/InputAtOutput.h"
#include "uncertainty/StandardAccuracy.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirelon {

inline constexpr double kExpandedCoverageFactor = 2.0;

struct InstrumentUnits {
    std::u16string input;  // of the input scale: °C for a sensor input
    std::u16string output; // of the output scale
};

// Why a check's points carry no uncertainty, so that their decisions fall back to simple acceptance.
enum class UncertaintyBasis { Worked, NoStandard, NotSpecified, UnitMismatch };

struct PointUncertainty {
    double inputAtOutput = 0.0; // u_in,out, output unit
    double output = 0.0;        // u_out
    double resolution = 0.0;    // u_res
    double combined = 0.0;      // u_c
    double expanded = 0.0;      // U
    double percentOfSpan = 0.0; // U%, as worked out, not rounded
};

class UncertaintyBudget {
public:
    UncertaintyBudget(const Scales& scales, const TransferFunction& transfer, const InstrumentUnits& units,
                      const std::optional<StandardAccuracy>& standard);

    UncertaintyBasis Basis() const { return basis_; }
    // For a unit mismatch, « incertitude non calculée : unité de l'étalon (mA) différente de celle de
    // l'instrument (V) », the first mismatching side named; empty otherwise.
    const std::u16string& Note() const { return note_; }

    // u_in,out of a row's applied input, the same for both phases, so worked out once a row; none
    // without a worked basis or for a temperature beyond the sensor's range.
    std::optional<double> InputAtOutput(double appliedInput) const;
    // The point of a reading in a row whose input gives `inputAtOutput`; none for a reading that is
    // not a number, an output scale without a span or a U% beyond the doubles.
    std::optional<PointUncertainty> Point(double inputAtOutput, std::u16string_view readingText) const;

private:
    double span_;
    InputPropagation input_;
    StandardAccuracy standard_;
    UncertaintyBasis basis_ = UncertaintyBasis::NoStandard;
    std::u16string note_;
};

} // namespace mirelon
