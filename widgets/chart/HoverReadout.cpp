// SPDX-License-Identifier: MIT
#include "chart/HoverReadout.h"

#include "chart/AxisValueText.h"
#include "conversion/ScaleMath.h"
#include "qttext/LocaleSeparators.h"

namespace mirelon {

namespace {
const QColor kGuideColor(0, 200, 255);
const QColor kLabelFill(0, 0, 0);
const QColor kLabelText(255, 255, 255);
constexpr int kPaddingX = 4;
constexpr int kPaddingY = 1;
constexpr int kGap = 6;    // between the guide or the pointer and the label
constexpr int kMargin = 1; // around each repainted strip, for the pen at any device pixel ratio
} // namespace

std::u16string HoverReadoutText(double input, const TChartAxis& top, const TChartAxis& bottom,
                                NumberSeparators separators) {
    const double output =
        ForwardConversion(top.Minimum(), top.Maximum(), bottom.Minimum(), bottom.Maximum(), input);
    return FormatAxisValue(input, separators) + u" \u2192 " + FormatAxisValue(output, separators);
}

QRegion HoverReadout::Follow(const ChartModel& model, const QPoint& position, const QRect& bounds) {
    const PlotArea& plot = model.Plot();
    if (!plot.Contains(position.x(), position.y())) {
        return Hide();
    }
    const double input = model.TopAxis().CalcPosPoint(position.x());
    const QString text = QString::fromStdU16String(
        HoverReadoutText(input, model.TopAxis(), model.BottomAxis(), LocaleSeparators()));
    return Show(text, position, plot.top, plot.bottom, bounds);
}

QRegion HoverReadout::Show(const QString& text, const QPoint& position, int guideTop, int guideBottom,
                           const QRect& bounds) {
    Placed placed = Place(text, position, guideTop, guideBottom, bounds);
    if (shown_ && shown_->guide == placed.guide && shown_->label == placed.label &&
        shown_->text == placed.text) {
        return {};
    }
    QRegion area = Covered();
    shown_ = std::move(placed);
    return area + Covered();
}

QRegion HoverReadout::Hide() {
    QRegion area = Covered();
    shown_.reset();
    return area;
}

// The label stands above the pointer and right of the guide, and turns to the other side at an edge.
HoverReadout::Placed HoverReadout::Place(const QString& text, const QPoint& position, int guideTop,
                                         int guideBottom, const QRect& bounds) const {
    const int x = position.x();
    const QSize size(metrics_.horizontalAdvance(text) + 2 * kPaddingX, metrics_.height() + 2 * kPaddingY);
    int left = x + kGap;
    if (left + size.width() > bounds.right() + 1) {
        left = x - kGap - size.width();
    }
    int top = position.y() - kGap - size.height();
    if (top < bounds.top()) {
        top = position.y() + kGap;
    }
    return {QRect(QPoint(x, guideTop), QPoint(x, guideBottom)), QRect(QPoint(left, top), size), text};
}

QRegion HoverReadout::Covered() const {
    if (!shown_) {
        return {};
    }
    return QRegion(shown_->guide.adjusted(-kMargin, -kMargin, kMargin, kMargin)) +
           shown_->label.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

void HoverReadout::Paint(QPainter& painter) const {
    if (!shown_) {
        return;
    }
    painter.setPen(kGuideColor);
    painter.drawLine(shown_->guide.topLeft(), shown_->guide.bottomLeft());
    painter.fillRect(shown_->label, kLabelFill);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shown_->label.adjusted(0, 0, -1, -1));
    painter.setPen(kLabelText);
    painter.setFont(font_);
    painter.drawText(shown_->label, Qt::AlignCenter, shown_->text);
}

} // namespace mirelon
