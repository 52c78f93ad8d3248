// SPDX-License-Identifier: MIT
#include "chart/ChartPainter.h"

#include "chart/AxisLabels.h"
#include "qttext/LocaleSeparators.h"

#include <QColor>
#include <QFontMetrics>
#include <QLine>
#include <QLinearGradient>
#include <QList>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
constexpr QColor kBlack(0, 0, 0);
constexpr QColor kWhite(255, 255, 255);
constexpr QColor kSilver(192, 192, 192);
constexpr QColor kGradientMidColor(52, 57, 67); // slate grey
// The cursor's orange pen (255, 128, 64) folded by exclusive-or with the chart's navy (0, 0, 64), as
// the raster operation draws the line.
constexpr QColor kCursorXorPen(255 ^ 0, 128 ^ 0, 64 ^ 64);
constexpr int kLabelPixelHeight = 13;

void PaintBackground(QPainter& painter, const QRect& bounds) {
    // From the centre of the top row to that of the bottom row, so both edge rows are pure black.
    QLinearGradient gradient(QPointF(bounds.left(), bounds.top() + 0.5),
                             QPointF(bounds.left(), bounds.bottom() + 0.5));
    gradient.setColorAt(0.0, kBlack);
    gradient.setColorAt(0.5, kGradientMidColor);
    gradient.setColorAt(1.0, kBlack);
    painter.fillRect(bounds, gradient);
}

void PaintHalfAxis(QPainter& painter, const TChartAxis& axis, int x) {
    painter.setPen(kBlack);
    painter.drawLine(x, axis.StartPos(), x, axis.EndPos());
}

// outward is -1 for a ruler whose ticks and labels stand above it, +1 below it.
void PaintRuler(QPainter& painter, const TChartAxis& axis, int y, int outward, const QRect& bounds,
                const TextWidth& textWidth) {
    const QFontMetrics metrics = painter.fontMetrics();
    const std::vector<AxisLabel> labels =
        LayoutAxisLabels(axis, textWidth, LocaleSeparators(), bounds.left(), bounds.right() + 1);

    QList<QLine> lines{QLine(axis.StartPos(), y, axis.EndPos(), y)};
    const int labelTop =
        outward < 0 ? y - kMajorTickOut - kLabelGap - metrics.height() : y + kMajorTickOut + kLabelGap;
    painter.setPen(kWhite);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const AxisLabel& label = labels[i];
        lines.append(
            QLine(label.position, y + outward * kMajorTickOut, label.position, y - outward * kMajorTickIn));
        painter.drawText(QRect(label.left, labelTop, label.width, metrics.height()), Qt::AlignCenter,
                         QString::fromStdU16String(label.text));
        if (i == 0) {
            continue;
        }
        const int from = labels[i - 1].position;
        for (int minor = 1; minor <= kMinorTickCount; ++minor) {
            const int x = label.position + (from - label.position) * minor / (kMinorTickCount + 1);
            lines.append(QLine(x, y, x, y + outward * kMinorTickLength));
        }
    }
    painter.drawLines(lines);
}

void PaintSeries(QPainter& painter, const TLineSeries& series, const TChartAxis& horizontal,
                 const TChartAxis& vertical) {
    if (series.Count() < 2) {
        return;
    }
    QPolygon line;
    for (const ChartPoint& point : series.Points()) {
        const QPoint pixel(horizontal.CalcPosValue(point.x), vertical.CalcPosValue(point.y));
        if (line.isEmpty() || line.back() != pixel) {
            line.append(pixel);
        }
    }
    painter.setPen(kSilver);
    if (line.size() == 1) {
        painter.drawPoint(line.front());
    } else {
        painter.drawPolyline(line);
    }
}

void PaintZoomRect(QPainter& painter, const QRect& zoomRect) {
    painter.setPen(QPen(kWhite, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(zoomRect.normalized());
}

// Exclusive-or with the chart colour folded into the pen: orange over black, a mixed tone elsewhere.
void PaintCursor(QPainter& painter, const TCursorTool& cursor) {
    const int x = cursor.ScreenX();
    const int y = cursor.ScreenY();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(kCursorXorPen);
    painter.drawLine(x, y - TCursorTool::kVertSize, x, y + TCursorTool::kVertSize);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
} // namespace

QFont ChartLabelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kLabelPixelHeight);
    return font;
}

void ChartPainter::Paint(QPainter& painter, const ChartModel& model, const QRect& bounds,
                         const std::optional<QRect>& zoomRect) {
    const qreal ratio = painter.device()->devicePixelRatio();
    if (sceneStale_ || sceneBounds_ != bounds || sceneRatio_ != ratio) {
        DrawScene(model, bounds, ratio);
    }
    // The painter is clipped to the exposed area, so a cursor move copies only its two strips.
    painter.drawPixmap(bounds.topLeft(), scene_);
    if (zoomRect) {
        PaintZoomRect(painter, *zoomRect);
    }
    if (model.CursorTool().Placed()) {
        PaintCursor(painter, model.CursorTool());
    }
}

void ChartPainter::DrawScene(const ChartModel& model, const QRect& bounds, qreal ratio) {
    scene_ = QPixmap(static_cast<int>(std::ceil(bounds.width() * ratio)),
                     static_cast<int>(std::ceil(bounds.height() * ratio)));
    scene_.setDevicePixelRatio(ratio);
    QPainter painter(&scene_);
    // Painted afresh rather than copied from a kept image: a vertical gradient fills row by row,
    // which costs less than the copy.
    PaintBackground(painter, QRect(QPoint(0, 0), bounds.size()));
    painter.translate(-bounds.topLeft());
    const PlotArea& plot = model.Plot();
    for (const int index : {0, 1}) {
        PaintHalfAxis(painter, model.CustomAxis(index), plot.left);
    }
    DrawRuler(painter, topRuler_, model.TopAxis(), plot.top, -1, bounds, ratio);
    DrawRuler(painter, bottomRuler_, model.BottomAxis(), plot.bottom, +1, bounds, ratio);
    for (int index = 0; index < model.SeriesCount(); ++index) {
        PaintSeries(painter, model.GetSeries(index), model.HorizontalAxisOf(index),
                    model.VerticalAxisOf(index));
    }
    sceneStale_ = false;
    sceneBounds_ = bounds;
    sceneRatio_ = ratio;
}

void ChartPainter::DrawRuler(QPainter& scene, RulerLayer& layer, const TChartAxis& axis, int y, int outward,
                             const QRect& bounds, qreal ratio) {
    const NumberSeparators separators = LocaleSeparators();
    const RulerKey key{.minimum = axis.Minimum(),
                       .maximum = axis.Maximum(),
                       .startPos = axis.StartPos(),
                       .endPos = axis.EndPos(),
                       .bounds = bounds,
                       .ratio = ratio,
                       .decimal = separators.decimal,
                       .group = separators.group};
    if (layer.key != key) {
        // The band from the ruler's labels to the tips of its inner ticks.
        layer.band = outward < 0 ? QRect(QPoint(bounds.left(), bounds.top()),
                                         QPoint(bounds.right(), std::min(bounds.bottom(), y + kMajorTickIn)))
                                 : QRect(QPoint(bounds.left(), std::max(bounds.top(), y - kMajorTickIn)),
                                         QPoint(bounds.right(), bounds.bottom()));
        layer.image = QPixmap(layer.band.size() * ratio);
        layer.image.setDevicePixelRatio(ratio);
        layer.image.fill(Qt::transparent);
        QPainter painter(&layer.image);
        painter.translate(-layer.band.topLeft());
        painter.setFont(labelFont_);
        PaintRuler(painter, axis, y, outward, bounds,
                   [this](std::u16string_view text) { return LabelWidth(text); });
        layer.key = key;
    }
    scene.drawPixmap(layer.band.topLeft(), layer.image);
}

// A label layout tries several steps and measures every label of each, mostly the same texts again.
int ChartPainter::LabelWidth(std::u16string_view text) {
    const QString key = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    const auto found = labelWidths_.constFind(key);
    if (found != labelWidths_.constEnd()) {
        return *found;
    }
    if (labelWidths_.size() >= kMaxRememberedWidths) {
        labelWidths_.clear();
    }
    const int width = labelMetrics_.horizontalAdvance(key);
    labelWidths_.insert(key, width);
    return width;
}

} // namespace mirelon
