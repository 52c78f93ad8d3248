// SPDX-License-Identifier: MIT
// Which readings of the sheet were captured from an instrument, and from what: kept by set point
// and phase, so that they follow their points whatever rows the sheet shows. A reading typed over
// one is typed again.
#pragma once

#include "calibration/CalibrationSheet.h"
#include "checks/ReadingProvenance.h"

#include <optional>
#include <vector>

namespace mirelon {

struct Record;

class CapturedCells {
public:
    // The record's own, in place of any kept.
    void TakeFrom(const Record& record);
    void Set(const SetPoint& point, Phase phase, const ReadingProvenance& provenance);
    void Forget(const SetPoint& point, Phase phase);
    void Clear() { captured_.clear(); }
    std::optional<ReadingProvenance> Find(const SetPoint& point, Phase phase) const;

private:
    struct Captured {
        SetPoint point;
        Phase phase = Phase::Before;
        ReadingProvenance provenance;
    };

    std::vector<Captured> captured_;
};

} // namespace mirelon
