// SPDX-License-Identifier: MIT
// One axis of the chart: its stored bounds and their check, its ranging on the series drawn against it
// while automatic, and the mapping between values and the pixels it was laid on at the last redraw.
#pragma once

#include "chart/RedrawRequest.h"

#include <optional>

namespace mirelon {

struct AxisExtent {
    double minimum = 0.0;
    double maximum = 0.0;
};

// What a zoom saves of an axis and its undo puts back.
struct AxisSettings {
    bool automatic = true;
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    double minimum = 0.0;
    double maximum = 0.0;
};

class TChartAxis {
public:
    enum class Orientation { Horizontal, Vertical };

    TChartAxis(Orientation orientation, bool automatic);

    Orientation GetOrientation() const { return orientation_; }
    bool Automatic() const { return settings_.automatic; }
    bool AutomaticMinimum() const { return settings_.automaticMinimum; }
    bool AutomaticMaximum() const { return settings_.automaticMaximum; }
    double Minimum() const { return settings_.minimum; }
    double Maximum() const { return settings_.maximum; }
    // Maximum - Minimum in the extended type, where it stays finite however wide the bounds lie.
    long double Range() const;

    // Both throw AxisException and change nothing when the bound would cross the other stored bound;
    // neither touches the automatic flags.
    void SetMinimum(double value);
    void SetMaximum(double value);

    AxisSettings Settings() const { return settings_; }
    // Unchecked: a zoom and its undo write whole settings at once.
    void SetSettings(const AxisSettings& settings) { settings_ = settings; }

    bool RangesOnSeries() const;
    // Replaces the automatic bounds by the extent of the axis' series, 0 when they hold no point.
    void AdjustRange(const std::optional<AxisExtent>& extent);

    // The pixels of the axis ends: left to right, or top to bottom for a vertical axis.
    void SetPixelSpan(int startPos, int endPos);
    int StartPos() const { return startPos_; }
    int EndPos() const { return endPos_; }
    int MiddlePos() const { return (startPos_ + endPos_) / 2; }
    bool SpansPixel(int position) const { return position >= startPos_ && position <= endPos_; }

    // Linear; a vertical axis counts upward from its bottom end. A zero-length range puts every value
    // at the middle.
    int CalcPosValue(double value) const;
    double CalcPosPoint(int position) const;

    void SetRedrawRequest(RedrawRequest request) { redraw_ = std::move(request); }

private:
    void RequestRedraw() const;

    Orientation orientation_;
    AxisSettings settings_;
    int startPos_ = 0;
    int endPos_ = 0;
    RedrawRequest redraw_;
};

} // namespace mirelon
