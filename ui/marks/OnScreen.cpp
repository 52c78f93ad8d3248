// SPDX-License-Identifier: MIT
#include "marks/OnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mirelon {

namespace {

// Moves the window by as little as brings its frame inside the screen's free area; a window larger
// than the area keeps its top left corner in it.
void MoveOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int left = std::max(std::min(frame.left(), room.right() + 1 - frame.width()), room.left());
    const int top = std::max(std::min(frame.top(), room.bottom() + 1 - frame.height()), room.top());
    if (left != frame.left() || top != frame.top()) {
        window.move(left, top);
    }
}

class OnScreenKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isVisible()) {
                MoveOnScreen(*window);
            }
        }
        return false;
    }
};

} // namespace

void KeepOnScreen(QWidget& window) {
    window.installEventFilter(new OnScreenKeeper(&window));
}

} // namespace mirelon
