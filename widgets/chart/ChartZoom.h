// SPDX-License-Identifier: MIT
// The mouse zoom of the chart: the axis settings saved by a zoom until they are restored, and
// whether the chart shows a zoomed part.
#pragma once

#include "chart/ChartAxis.h"

#include <vector>

namespace mirelon {

class ChartZoom {
public:
    // A drag zooms or undoes only beyond this many pixels in both directions.
    static constexpr int kMinimumPixels = 16;

    explicit ChartZoom(std::vector<TChartAxis*> axes);

    bool Zoomed() const { return zoomed_; }
    bool SavingWaits() const { return savingWaits_; }

    // The end of a zoom drag: rightward zooms, leftward undoes, a short drag does nothing.
    void FinishDrag(int fromX, int fromY, int toX, int toY);
    // Sets every horizontal axis to its values under the pixels fromX..toX and makes it fixed.
    void ZoomHorizontal(int fromX, int toX);
    // Puts the saved settings back without any bound check.
    void Undo();

private:
    std::vector<TChartAxis*> axes_;
    std::vector<AxisSettings> saved_;
    bool savingWaits_ = false;
    bool zoomed_ = false;
};

} // namespace mirelon
