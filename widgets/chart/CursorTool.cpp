// SPDX-License-Identifier: MIT
#include "chart/CursorTool.h"

#include <cstdlib>

namespace mirelon {

namespace {
constexpr int kStripMargin = 2;
} // namespace

TCursorTool::TCursorTool(const TChartAxis& horizontal, const TChartAxis& vertical)
    : horizontal_(horizontal), vertical_(vertical) {}

// The line is painted by exclusive-or over a fresh background, so only the strips it leaves and
// enters need painting again; before its first placement it is not drawn at all.
void TCursorTool::SetXValue(double value) {
    if (value == xValue_) {
        return;
    }
    const QRect left = Strip();
    xValue_ = value;
    if (redraw_) {
        RedrawMove(left);
    }
    if (onMoved_) {
        onMoved_();
    }
}

void TCursorTool::RedrawMove(const QRect& left) const {
    if (!placed_) {
        redraw_(std::nullopt);
        return;
    }
    redraw_(left);
    redraw_(Strip());
}

void TCursorTool::Place() {
    if (!placed_) {
        xValue_ = horizontal_.CalcPosPoint(horizontal_.MiddlePos());
        placed_ = true;
        if (onMoved_) {
            onMoved_();
        }
    }
}

bool TCursorTool::IsNear(int x, int y) const {
    return placed_ && horizontal_.SpansPixel(x) && std::abs(x - ScreenX()) <= kClickTolerance &&
           std::abs(y - ScreenY()) <= kVertSize;
}

QRect TCursorTool::Strip() const {
    const int reach = kVertSize + kStripMargin;
    return QRect(QPoint(ScreenX() - kStripMargin, ScreenY() - reach),
                 QPoint(ScreenX() + kStripMargin, ScreenY() + reach));
}

void TCursorTool::DragTo(int x, int y) {
    if (dragging_ && horizontal_.SpansPixel(x) && vertical_.SpansPixel(y)) {
        SetXValue(horizontal_.CalcPosPoint(x));
    }
}

} // namespace mirelon
