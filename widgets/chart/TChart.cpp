// SPDX-License-Identifier: MIT
#include "chart/TChart.h"

#include "cascade/CascadeGuard.h"
#include "chart/ChartPainter.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace mirelon {

namespace {
constexpr QSize kPreferredSize(797, 130);
} // namespace

// Opaque: every paint covers the whole exposed area, so nothing behind the chart is painted first.
TChart::TChart(QWidget* parent)
    : QWidget(parent), painter_(ChartLabelFont()), hover_(painter_.LabelFont()),
      labelHeight_(QFontMetrics(painter_.LabelFont()).height()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    model_.SetRedrawRequest([this](const std::optional<QRect>& area) {
        if (area) {
            update(*area);
            return;
        }
        painter_.MarkSceneStale();
        update();
    });
    // The box takes the button's release: a zoom or cursor drag under way ends with the error.
    connect(&ErrorNotice::Instance(), &ErrorNotice::aboutToShow, this, [this] {
        model_.CursorTool().EndDrag();
        if (std::exchange(zoomStart_, std::nullopt)) {
            update();
        }
    });
}

QSize TChart::sizeHint() const {
    return kPreferredSize;
}

void TChart::paintEvent(QPaintEvent*) {
    model_.Prepare(ComputePlotArea(width(), height(), labelHeight_));
    QPainter painter(this);
    std::optional<QRect> zoomRect;
    if (zoomStart_) {
        zoomRect = QRect(*zoomStart_, zoomEnd_);
    }
    painter_.Paint(painter, model_, rect(), zoomRect);
    hover_.Paint(painter);
}

void TChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        painter_.MarkSceneStale();
        update();
    }
    QWidget::changeEvent(event);
}

void TChart::mousePressEvent(QMouseEvent* event) {
    update(hover_.Hide());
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
    FollowHover(*event);
}

// Only a pointer moving with no button pressed shows the readout, so it never mixes with a zoom or a
// cursor drag.
void TChart::FollowHover(const QMouseEvent& event) {
    if (event.buttons() != Qt::NoButton) {
        update(hover_.Hide());
        return;
    }
    update(hover_.Follow(model_, event.position().toPoint(), rect()));
}

void TChart::leaveEvent(QEvent* event) {
    update(hover_.Hide());
    QWidget::leaveEvent(event);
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

// A right press that grabbed the cursor line drags it and asks for no menu; any other goes on to the
// window's menu.
void TChart::contextMenuEvent(QContextMenuEvent* event) {
    event->setAccepted(model_.CursorTool().Dragging());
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
