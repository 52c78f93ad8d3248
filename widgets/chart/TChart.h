// SPDX-License-Identifier: MIT
// The scale chart control: the input scale as a ruler along the top of a dark plot area, the output
// scale along its bottom, a line for each, and a cursor line at the input value. Writes only schedule
// a repaint (a cursor move, of its strips alone); the mouse zooms the rulers and drags the cursor.
#pragma once

#include "chart/ChartModel.h"
#include "chart/ChartPainter.h"
#include "chart/HoverReadout.h"

#include <QWidget>

#include <optional>

namespace mirelon {

class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent = nullptr);

    // Series 0 (Series1) is drawn against the top ruler, series 1 (Series2) against the bottom one.
    int SeriesCount() const { return model_.SeriesCount(); }
    TLineSeries& GetSeries(int index) { return model_.GetSeries(index); }
    TChartAxis& TopAxis() { return model_.TopAxis(); }
    TChartAxis& BottomAxis() { return model_.BottomAxis(); }
    const TChartAxis& CustomAxis(int index) const { return model_.CustomAxis(index); }
    // The cursor line, bound to series 0.
    TCursorTool& CursorTool() { return model_.CursorTool(); }
    void UndoZoom() { model_.UndoZoom(); }
    bool Zoomed() const { return model_.Zoom().Zoomed(); }
    // The guide and label that follow a hovering pointer.
    const HoverReadout& Hover() const { return hover_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowPointerShape(const QPoint& position);
    void FollowHover(const QMouseEvent& event);

    ChartModel model_;
    ChartPainter painter_;
    HoverReadout hover_;
    int labelHeight_;
    std::optional<QPoint> zoomStart_;
    QPoint zoomEnd_;
};

} // namespace mirelon
