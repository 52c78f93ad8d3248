#include "CursorTool.h"

#include <cstdlib>

namespace mirelon {

TCursorTool::TCursorTool(const TChartAxis& horizontal, const TChartAxis& vertical)
    : horizontal_(horizontal), vertical_(vertical) {}

void TCursorTool::SetXValue(double value) {
    if (value == xValue_) {
        return;
    }
    xValue_ = value;
    if (redraw_) {
        redraw_();
    }
}

void TCursorTool::Place() {
    if (!placed_) {
        xValue_ = horizontal_.CalcPosPoint(horizontal_.MiddlePos());
        placed_ = true;
    }
}

bool TCursorTool::IsNear(int x, int y) const {
    return placed_ && horizontal_.SpansPixel(x) && std::abs(x - ScreenX()) <= kClickTolerance &&
           std::abs(y - ScreenY()) <= kVertSize;
}

void TCursorTool::DragTo(int x, int y) {
    if (dragging_ && horizontal_.SpansPixel(x) && vertical_.SpansPixel(y)) {
        SetXValue(horizontal_.CalcPosPoint(x));
    }
}

} // namespace mirelon
