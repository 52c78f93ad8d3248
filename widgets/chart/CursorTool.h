// SPDX-License-Identifier: MIT
// The vertical cursor line on the input ruler: its value, its first placement and its drag by mouse.
// A move asks for a redraw of the line's old and new strips only.
#pragma once

#include "chart/ChartAxis.h"
#include "chart/RedrawRequest.h"

#include <QRect>

#include <functional>

namespace mirelon {

class TCursorTool {
public:
    static constexpr int kVertSize = 50;      // the line reaches this far above and below its series
    static constexpr int kClickTolerance = 3; // grab distance from the line

    // The axes of the series the cursor is bound to.
    TCursorTool(const TChartAxis& horizontal, const TChartAxis& vertical);

    double XValue() const { return xValue_; }
    // An unchanged value does nothing; no snapping to points.
    void SetXValue(double value);

    bool Placed() const { return placed_; }
    // Run at every redraw after the axes are laid out: the first one stands the line at the middle of
    // the horizontal axis and takes the value found there.
    void Place();

    int ScreenX() const { return horizontal_.CalcPosValue(xValue_); }
    int ScreenY() const { return vertical_.MiddlePos(); }
    bool IsNear(int x, int y) const;
    // The pixels the line may touch at its place on the last laid-out axes, with a margin for the pen
    // at any device pixel ratio.
    QRect Strip() const;

    bool Dragging() const { return dragging_; }
    void BeginDrag() { dragging_ = true; }
    // The line follows only while the pointer is over the vertical axis' span, within the horizontal axis.
    void DragTo(int x, int y);
    void EndDrag() { dragging_ = false; }

    void SetRedrawRequest(RedrawRequest request) { redraw_ = std::move(request); }
    // OnMoved: raised after the line takes a new value, its first placement included.
    void SetOnMoved(std::function<void()> handler) { onMoved_ = std::move(handler); }

private:
    void RedrawMove(const QRect& left) const;

    const TChartAxis& horizontal_;
    const TChartAxis& vertical_;
    double xValue_ = 0.0;
    bool placed_ = false;
    bool dragging_ = false;
    RedrawRequest redraw_;
    std::function<void()> onMoved_;
};

} // namespace mirelon
