// SPDX-License-Identifier: MIT
// What a check still lacks before it can be closed: every as-found reading, every as-left reading
// (unless the instrument was left as found), an applied input at every point, a tolerance to judge
// against, the technician's name and the reference standard, with conditions that read as numbers; "Sans
// réglage" only for an instrument found within tolerance; and a standard whose certificate is still valid on
// the closing day.
#pragma once

#include "calibration/LoopCheck.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace mirelon {

struct ClosingPoint {
    SetPoint point;
    // Whether each text is a number.
    bool asFound = false;
    bool asLeft = false;
    bool applied = true;
};

struct ClosingStandard {
    std::u16string identifier;
    std::chrono::year_month_day dueDate;
};

struct ClosingInputs {
    std::vector<ClosingPoint> points;
    bool withoutAdjustment = false;
    // False once the as-found readings are judged out of tolerance.
    bool asFoundConforming = true;
    bool toleranceValid = false;
    bool outputSpanPositive = true;
    std::u16string technician;
    // A sheet not yet saved in the register may still lack its instrument's tag.
    bool tagKnown = true;
    // None while no reference standard is chosen.
    std::optional<ClosingStandard> standard;
    // The day's conditions as typed: each may stay blank, but a text given must be a number (the
    // humidity a percentage).
    std::u16string ambientTemperature;
    std::u16string humidity;
    std::chrono::year_month_day closingDate;
};

// Whether a condition's text can close a check: blank, or a number (a humidity from 0 to 100).
bool AmbientTemperatureAccepted(std::u16string_view text);
bool HumidityAccepted(std::u16string_view text);

// French sentences naming everything missing or wrong, or empty when the check can be closed.
std::u16string MissingForClosing(const ClosingInputs& inputs);

} // namespace mirelon
