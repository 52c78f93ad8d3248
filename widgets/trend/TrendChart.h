// SPDX-License-Identifier: MIT
// The trend chart: a thin painter of TrendModel. Hovering a point, or stepping with Left and Right
// (Up and Down for the other phase, Home and End) once the chart has the focus, reads it out in the
// chart's own hover readout. An empty history says so in the chart's place.
#pragma once

#include "chart/AxisLabels.h"
#include "chart/HoverReadout.h"
#include "trend/TrendModel.h"

#include <QDateTime>
#include <QFont>
#include <QWidget>

#include <optional>
#include <vector>

namespace mirelon {

// The local date and time as TrendRecord counts it.
double TrendDay(const QDateTime& dateTime);

class TrendChart : public QWidget {
    Q_OBJECT

public:
    explicit TrendChart(QWidget* parent = nullptr);

    void SetRecords(std::vector<TrendRecord> records);
    const TrendModel& Model() const { return model_; }
    const std::optional<TrendPoint>& Shown() const { return shown_; }
    const HoverReadout& Readout() const { return readout_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Relayout();
    void Show(const std::optional<TrendPoint>& point);
    void PaintRulers(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;
    void PaintSeries(QPainter& painter) const;

    QFont font_;
    TrendModel model_;
    std::vector<AxisLabel> errorLabels_;
    std::vector<AxisLabel> dateLabels_;
    HoverReadout readout_;
    std::optional<TrendPoint> shown_;
};

} // namespace mirelon
