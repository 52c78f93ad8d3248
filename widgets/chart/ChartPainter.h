// SPDX-License-Identifier: MIT
// Draws a chart model: the gradient background, the half axes, the two rulers with their ticks and
// labels, the series lines, the zoom rectangle while one is dragged, and the cursor line. Everything
// but the zoom rectangle and the cursor is kept as a scene image, so a paint mostly copies pixels.
#pragma once

#include "chart/ChartModel.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <optional>
#include <string_view>

namespace mirelon {

// Arial 13 pixels high, or the installed sans-serif family that stands in for it.
QFont ChartLabelFont();

class ChartPainter {
public:
    explicit ChartPainter(const QFont& labelFont) : labelFont_(labelFont), labelMetrics_(labelFont) {}

    const QFont& LabelFont() const { return labelFont_; }

    // The model must have been prepared for the size of bounds. The scene is drawn again only when it
    // was marked stale or the size or device pixel ratio changed.
    void Paint(QPainter& painter, const ChartModel& model, const QRect& bounds,
               const std::optional<QRect>& zoomRect);
    // The rulers, the series or the locale changed: the next paint draws the scene again.
    void MarkSceneStale() { sceneStale_ = true; }

private:
    // What a ruler's image depends on: its range and place, the chart's size and pixel ratio, and the
    // separators its labels are written with.
    struct RulerKey {
        double minimum = 0.0;
        double maximum = 0.0;
        int startPos = 0;
        int endPos = 0;
        QRect bounds;
        qreal ratio = 0.0;
        char16_t decimal = u'.';
        char16_t group = u',';

        bool operator==(const RulerKey&) const = default;
    };
    // One ruler's line, ticks and labels over a transparent band, kept while its key holds: a change
    // of one scale redraws the other ruler from its image.
    struct RulerLayer {
        std::optional<RulerKey> key;
        QPixmap image;
        QRect band;
    };

    void DrawScene(const ChartModel& model, const QRect& bounds, qreal ratio);
    void DrawRuler(QPainter& scene, RulerLayer& layer, const TChartAxis& axis, int y, int outward,
                   const QRect& bounds, qreal ratio);
    int LabelWidth(std::u16string_view text);

    static constexpr qsizetype kMaxRememberedWidths = 1024;

    QFont labelFont_;
    QFontMetrics labelMetrics_;
    QHash<QString, int> labelWidths_;
    RulerLayer topRuler_;
    RulerLayer bottomRuler_;
    QPixmap scene_;
    QRect sceneBounds_;
    qreal sceneRatio_ = 0.0;
    bool sceneStale_ = true;
};

} // namespace mirelon
