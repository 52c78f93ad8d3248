#include "Chart.h"

#include "CascadeGuard.h"
#include "ChartPainter.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace mirelon {

namespace {
constexpr QSize kPreferredSize(797, 130);
} // namespace

TChart::TChart(QWidget* parent) : QWidget(parent), labelFont_(ChartLabelFont()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    model_.SetRedrawRequest([this] { update(); });
}

QSize TChart::sizeHint() const {
    return kPreferredSize;
}

void TChart::paintEvent(QPaintEvent*) {
    model_.Prepare(ComputePlotArea(width(), height(), QFontMetrics(labelFont_).height()));
    QPainter painter(this);
    std::optional<QRect> zoomRect;
    if (zoomStart_) {
        zoomRect = QRect(*zoomStart_, zoomEnd_);
    }
    PaintChart(painter, model_, rect(), labelFont_, zoomRect);
}

void TChart::mousePressEvent(QMouseEvent* event) {
    RunGuarded([&] {
        const QPoint position = event->position().toPoint();
        TCursorTool& cursor = model_.CursorTool();
        if (cursor.IsNear(position.x(), position.y())) {
            cursor.BeginDrag();
        } else if (event->button() == Qt::LeftButton && model_.Plot().Contains(position.x(), position.y())) {
            zoomStart_ = position;
            zoomEnd_ = position;
        }
    });
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
    RunGuarded([&] {
        const QPoint position = event->position().toPoint();
        TCursorTool& cursor = model_.CursorTool();
        if (cursor.Dragging()) {
            cursor.DragTo(position.x(), position.y());
        } else if (zoomStart_) {
            zoomEnd_ = position;
            update();
        }
        ShowPointerShape(position);
    });
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
    RunGuarded([&] {
        const QPoint position = event->position().toPoint();
        TCursorTool& cursor = model_.CursorTool();
        if (cursor.Dragging()) {
            cursor.EndDrag();
        } else if (zoomStart_ && event->button() == Qt::LeftButton) {
            const QPoint start = *zoomStart_;
            zoomStart_.reset();
            model_.FinishZoomDrag(start.x(), start.y(), position.x(), position.y());
        }
    });
}

void TChart::ShowPointerShape(const QPoint& position) {
    const TCursorTool& cursor = model_.CursorTool();
    if (cursor.Dragging() || cursor.IsNear(position.x(), position.y())) {
        setCursor(Qt::SplitHCursor);
    } else {
        unsetCursor();
    }
}

} // namespace mirelon
