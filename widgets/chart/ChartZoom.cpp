// SPDX-License-Identifier: MIT
#include "chart/ChartZoom.h"

#include <cstdlib>

namespace mirelon {

ChartZoom::ChartZoom(std::vector<TChartAxis*> axes) : axes_(std::move(axes)) {}

void ChartZoom::FinishDrag(int fromX, int fromY, int toX, int toY) {
    if (std::abs(toX - fromX) <= kMinimumPixels || std::abs(toY - fromY) <= kMinimumPixels) {
        return;
    }
    if (toX > fromX) {
        ZoomHorizontal(fromX, toX);
    } else {
        Undo();
    }
}

void ChartZoom::ZoomHorizontal(int fromX, int toX) {
    if (!savingWaits_) {
        saved_.clear();
        for (const TChartAxis* axis : axes_) {
            saved_.push_back(axis->Settings());
        }
        savingWaits_ = true;
    }
    for (TChartAxis* axis : axes_) {
        if (axis->GetOrientation() == TChartAxis::Orientation::Horizontal) {
            axis->SetSettings({false, false, false, axis->CalcPosPoint(fromX), axis->CalcPosPoint(toX)});
        }
    }
    zoomed_ = true;
}

void ChartZoom::Undo() {
    if (savingWaits_) {
        for (std::size_t i = 0; i < axes_.size(); ++i) {
            axes_[i]->SetSettings(saved_[i]);
        }
        savingWaits_ = false;
    }
    zoomed_ = false;
}

} // namespace mirelon
