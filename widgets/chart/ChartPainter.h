// Draws a chart model: the gradient background, the half axes, the two rulers with their ticks and
// labels, the series lines, the zoom rectangle while one is dragged, and the cursor line.
#pragma once

#include "ChartModel.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include <optional>

namespace mirelon {

// Arial 13 pixels high, or the installed sans-serif family that stands in for it.
QFont ChartLabelFont();

// The model must have been prepared for the size of bounds.
void PaintChart(QPainter& painter, const TChartModel& model, const QRect& bounds, const QFont& labelFont,
                const std::optional<QRect>& zoomRect);

} // namespace mirelon
