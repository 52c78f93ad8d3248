// SPDX-License-Identifier: MIT
// The readout that follows a pointer hovering over the plot with no button pressed: a thin guide at
// the pointer and a small label with the input value under it and its output value. It only reads
// the rulers, and each change asks to repaint just the strips the readout leaves and enters.
#pragma once

#include "chart/ChartModel.h"
#include "number/NumberText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <optional>
#include <string>

namespace mirelon {

// "12,5 → 53,125": the top ruler's value and the value at the same place on the bottom ruler, both
// as the rulers label them.
std::u16string HoverReadoutText(double input, const TChartAxis& top, const TChartAxis& bottom,
                                NumberSeparators separators);

class HoverReadout {
public:
    explicit HoverReadout(const QFont& font) : font_(font), metrics_(font) {}

    // Each returns the area to repaint. A pointer outside the plot hides the readout.
    QRegion Follow(const ChartModel& model, const QPoint& position, const QRect& bounds);
    // The text beside a point, with the guide standing at its x from guideTop to guideBottom.
    QRegion Show(const QString& text, const QPoint& position, int guideTop, int guideBottom,
                 const QRect& bounds);
    QRegion Hide();

    bool Shown() const { return shown_.has_value(); }
    QString Text() const { return shown_ ? shown_->text : QString(); }
    QRect Guide() const { return shown_ ? shown_->guide : QRect(); }
    QRect Label() const { return shown_ ? shown_->label : QRect(); }

    void Paint(QPainter& painter) const;

private:
    struct Placed {
        QRect guide;
        QRect label;
        QString text;
    };

    Placed Place(const QString& text, const QPoint& position, int guideTop, int guideBottom,
                 const QRect& bounds) const;
    QRegion Covered() const;

    QFont font_;
    QFontMetrics metrics_;
    std::optional<Placed> shown_;
};

} // namespace mirelon
