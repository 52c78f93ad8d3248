// SPDX-License-Identifier: MIT
#include "session/CapturedCells.h"

#include "checks/Record.h"

#include <algorithm>

namespace mirelon {

namespace {

// Keeps captured readings in a flat list searched by set point and phase, with SamePlace as the
// one test of identity. Set replaces what its place held, while TakeFrom starts the list again
// from a record, adding up to two readings for each point.
bool SamePlace(const SetPoint& a, Phase aPhase, const SetPoint& b, Phase bPhase) {
    // Percents are compared exactly, so a reading is found only under the very value it was kept
    // with.
    return a.percent == b.percent && a.descending == b.descending && aPhase == bPhase;
}

} // namespace

void CapturedCells::TakeFrom(const Record& record) {
    captured_.clear();
    for (const RecordPoint& point : record.points) {
        if (point.asFoundProvenance) {
            captured_.push_back({point.point, Phase::Before, *point.asFoundProvenance});
        }
        if (point.asLeftProvenance) {
            captured_.push_back({point.point, Phase::After, *point.asLeftProvenance});
        }
    }
}

void CapturedCells::Set(const SetPoint& point, Phase phase, const ReadingProvenance& provenance) {
    // Forgetting first keeps one reading to a place; otherwise Find would go on returning the
    // older one.
    Forget(point, phase);
    captured_.push_back({point, phase, provenance});
}

void CapturedCells::Forget(const SetPoint& point, Phase phase) {
    std::erase_if(captured_, [&](const Captured& captured) {
        return SamePlace(captured.point, captured.phase, point, phase);
    });
}

std::optional<ReadingProvenance> CapturedCells::Find(const SetPoint& point, Phase phase) const {
    const auto found = std::find_if(captured_.begin(), captured_.end(), [&](const Captured& captured) {
        return SamePlace(captured.point, captured.phase, point, phase);
    });
    return found == captured_.end() ? std::nullopt : std::optional(found->provenance);
}

} // namespace mirelon
