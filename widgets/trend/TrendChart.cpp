// SPDX-License-Identifier: MIT
#include "trend/TrendChart.h"

#include "chart/ChartPainter.h"
#include "qttext/LocaleSeparators.h"
#include "trend/DateLabels.h"
#include "trend/ErrorLabels.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace mirelon {

namespace {
const QColor kPlotFill(255, 255, 255);
const QColor kBandFill(208, 236, 208);
const QColor kGridColour(222, 222, 222);
const QColor kZeroColour(140, 140, 140);
const QColor kFrameColour(128, 128, 128);
// Blue and orange stay apart for the colour-blind too; the disc and the square tell them apart anyway.
const QColor kAsFoundColour(31, 87, 196);
const QColor kAsLeftColour(214, 96, 0);

constexpr int kMargin = 4;
constexpr int kTickLength = 5;
constexpr int kRightMargin = 10;
constexpr qreal kDiscRadius = 4.0;
constexpr qreal kSquareHalf = 4.5;
constexpr int kHitRadius = 8;
constexpr int kLegendSwatch = 12;
constexpr int kLegendGap = 14;

const QString kAsFoundName = QStringLiteral("Avant réglage");
const QString kAsLeftName = QStringLiteral("Après réglage");
const QString kEmptyText = QStringLiteral("Aucune vérification close");

constexpr qint64 kMsecsPerDay = 24 * 60 * 60 * 1000;

QRect PlotRect(const PlotArea& plot) {
    return QRect(QPoint(plot.left, plot.top), QPoint(plot.right, plot.bottom));
}

QColor ColourOf(TrendPhase phase) {
    return phase == TrendPhase::AsFound ? kAsFoundColour : kAsLeftColour;
}

// A filled disc before adjustment, an open square after it.
void PaintMarker(QPainter& painter, TrendPhase phase, QPointF centre) {
    const QColor colour = ColourOf(phase);
    if (phase == TrendPhase::AsFound) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, kDiscRadius, kDiscRadius);
    } else {
        painter.setPen(QPen(colour, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(centre.x() - kSquareHalf, centre.y() - kSquareHalf, 2 * kSquareHalf, 2 * kSquareHalf));
    }
}
} // namespace

double TrendDay(const QDateTime& dateTime) {
    const QDateTime local = dateTime.toLocalTime();
    return static_cast<double>(QDate(1970, 1, 1).daysTo(local.date())) +
           static_cast<double>(local.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

TrendChart::TrendChart(QWidget* parent) : QWidget(parent), font_(ChartLabelFont()), readout_(font_) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Erreurs des vérifications"));
    SetRecords({});
}

void TrendChart::SetRecords(std::vector<TrendRecord> records) {
    model_.SetRecords(std::move(records));
    shown_.reset();
    readout_.Hide();
    setAccessibleDescription(model_.Empty() ? kEmptyText : QString());
    Relayout();
    update();
}

QSize TrendChart::sizeHint() const {
    return {640, 240};
}

QSize TrendChart::minimumSizeHint() const {
    return {320, 160};
}

// The legend's row on top, the error labels on the left, a row of dates under the plot.
void TrendChart::Relayout() {
    const QFontMetrics metrics(font_);
    const int labelHeight = metrics.height();
    PlotArea plot;
    plot.top = kMargin + labelHeight + kMargin + labelHeight / 2;
    plot.bottom = std::max(plot.top + 1, height() - 1 - (kTickLength + kLabelGap + labelHeight + kMargin));
    plot.left = 0;
    plot.right = 1;
    model_.SetPlot(plot);
    errorLabels_ = LayoutErrorLabels(model_.ErrorAxis(), labelHeight, LocaleSeparators());
    int labelWidth = 0;
    for (const AxisLabel& label : errorLabels_) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::fromStdU16String(label.text)));
    }
    plot.left = kMargin + labelWidth + kLabelGap + kTickLength;
    plot.right = std::max(plot.left + 1, width() - 1 - kRightMargin);
    model_.SetPlot(plot);
    dateLabels_ = LayoutDateLabels(
        model_.DateAxis(),
        [&metrics](std::u16string_view text) {
            return metrics.horizontalAdvance(
                QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
        },
        0, width());
    if (shown_) {
        const PixelPoint pixel = model_.PixelOf(*shown_);
        readout_.Show(readout_.Text(), QPoint(pixel.x, pixel.y), plot.top, plot.bottom, rect());
    }
}

void TrendChart::Show(const std::optional<TrendPoint>& point) {
    if (point == shown_) {
        return;
    }
    shown_ = point;
    if (!point) {
        update(readout_.Hide());
        setAccessibleDescription(QString());
        return;
    }
    const QString text = QString::fromStdU16String(
        TrendReadoutText(model_.Records().at(point->record), point->phase, LocaleSeparators()));
    const PixelPoint pixel = model_.PixelOf(*point);
    const PlotArea& plot = model_.Plot();
    update(readout_.Show(text, QPoint(pixel.x, pixel.y), plot.top, plot.bottom, rect()));
    setAccessibleDescription(text);
}

void TrendChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setFont(font_);
    if (model_.Empty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(rect(), Qt::AlignCenter, kEmptyText);
        return;
    }
    const QRect plot = PlotRect(model_.Plot());
    painter.fillRect(plot, kPlotFill);
    for (const BandSpan& span : model_.Band()) {
        painter.fillRect(QRect(QPoint(span.left, span.top), QPoint(span.right, span.bottom)), kBandFill);
    }
    PaintRulers(painter);
    PaintLegend(painter);
    painter.save();
    painter.setClipRect(plot);
    PaintSeries(painter);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    readout_.Paint(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// The grid and the frame inside the plot, the ticks and labels outside it. Lines one pixel wide are
// filled rows and columns: they cover whole pixels at any screen density.
void TrendChart::PaintRulers(QPainter& painter) const {
    const PlotArea& plot = model_.Plot();
    const QFontMetrics metrics(font_);
    const QColor text = palette().windowText().color();
    const auto row = [&painter](int left, int right, int y, const QColor& colour) {
        painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), colour);
    };
    const auto column = [&painter](int x, int top, int bottom, const QColor& colour) {
        painter.fillRect(QRect(QPoint(x, top), QPoint(x, bottom)), colour);
    };
    painter.setPen(text);
    for (const AxisLabel& label : errorLabels_) {
        row(plot.left, plot.right, label.position, label.value == 0.0 ? kZeroColour : kGridColour);
        row(plot.left - kTickLength, plot.left - 1, label.position, text);
        const QRect box(kMargin, label.left, plot.left - kTickLength - kLabelGap - kMargin, label.width);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdU16String(label.text));
    }
    const int labelTop = plot.bottom + 1 + kTickLength + kLabelGap;
    for (const AxisLabel& label : dateLabels_) {
        if (!model_.DateAxis().SpansPixel(label.position)) {
            continue;
        }
        column(label.position, plot.top, plot.bottom, kGridColour);
        column(label.position, plot.bottom + 1, plot.bottom + kTickLength, text);
        painter.drawText(QRect(label.left, labelTop, label.width, metrics.height()), Qt::AlignCenter,
                         QString::fromStdU16String(label.text));
    }
    row(plot.left, plot.right, plot.top, kFrameColour);
    row(plot.left, plot.right, plot.bottom, kFrameColour);
    column(plot.left, plot.top, plot.bottom, kFrameColour);
    column(plot.right, plot.top, plot.bottom, kFrameColour);
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()), QStringLiteral("Erreur (%)"));
}

// Right-aligned on the top row: each marker with its name.
void TrendChart::PaintLegend(QPainter& painter) const {
    const QFontMetrics metrics(font_);
    const int centreY = kMargin + metrics.height() / 2;
    int right = model_.Plot().right;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& [phase, name] :
         {std::pair{TrendPhase::AsLeft, kAsLeftName}, std::pair{TrendPhase::AsFound, kAsFoundName}}) {
        const int textWidth = metrics.horizontalAdvance(name);
        painter.setPen(palette().windowText().color());
        painter.drawText(QPoint(right - textWidth, kMargin + metrics.ascent()), name);
        const int swatchCentre = right - textWidth - kLabelGap - kLegendSwatch / 2;
        PaintMarker(painter, phase, QPointF(swatchCentre + 0.5, centreY + 0.5));
        right = swatchCentre - kLegendSwatch / 2 - kLegendGap;
    }
}

// A thin line joins each series' points in date order, under their markers.
void TrendChart::PaintSeries(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const std::size_t count = model_.Records().size();
    for (const TrendPhase phase : {TrendPhase::AsFound, TrendPhase::AsLeft}) {
        QPolygonF line;
        for (std::size_t i = 0; i < count; ++i) {
            const PixelPoint pixel = model_.PixelOf({i, phase});
            line.append(QPointF(pixel.x + 0.5, pixel.y + 0.5));
        }
        painter.setPen(QPen(ColourOf(phase), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
    }
    for (const TrendPhase phase : {TrendPhase::AsFound, TrendPhase::AsLeft}) {
        for (std::size_t i = 0; i < count; ++i) {
            const PixelPoint pixel = model_.PixelOf({i, phase});
            PaintMarker(painter, phase, QPointF(pixel.x + 0.5, pixel.y + 0.5));
        }
    }
}

void TrendChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TrendChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    Show(model_.HitTest(position.x(), position.y(), kHitRadius));
}

void TrendChart::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!hasFocus()) {
        Show(std::nullopt);
    }
}

void TrendChart::keyPressEvent(QKeyEvent* event) {
    std::optional<TrendStep> step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = TrendStep::Previous;
        break;
    case Qt::Key_Right:
        step = TrendStep::Next;
        break;
    case Qt::Key_Home:
        step = TrendStep::First;
        break;
    case Qt::Key_End:
        step = TrendStep::Last;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        step = TrendStep::OtherPhase;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Show(model_.Step(shown_, *step));
}

// Arriving by the keyboard shows the newest record at once, so the keys have a point to step from.
void TrendChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && !shown_) {
        Show(model_.Step(std::nullopt, TrendStep::Last));
    }
    update();
}

// The keys' readout goes with the focus; a pointer still over a point shows it again as it moves.
void TrendChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Show(std::nullopt);
    update();
}

} // namespace mirelon
