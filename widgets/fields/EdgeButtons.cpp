// SPDX-License-Identifier: MIT
#include "fields/EdgeButtons.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

namespace mirelon {

namespace {
constexpr int kButtonWidth = 15;
constexpr int kInset = 1; // keeps the edit's frame line visible around the buttons
} // namespace

EdgeButtons::EdgeButtons(QLineEdit* edit, const std::vector<Qt::ArrowType>& arrows) : edit_(edit) {
    for (const Qt::ArrowType arrow : arrows) {
        auto* button = new QToolButton(edit);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        buttons_.push_back(button);
    }
    edit->setTextMargins(0, 0, kButtonWidth, 0);
    edit->installEventFilter(this);
    Place();
}

bool EdgeButtons::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::Resize) {
        Place();
    }
    return QObject::eventFilter(watched, event);
}

void EdgeButtons::Place() {
    const QRect inner = edit_->rect().adjusted(kInset, kInset, -kInset, -kInset);
    const int count = static_cast<int>(buttons_.size());
    const int left = inner.right() + 1 - kButtonWidth;
    for (int i = 0; i < count; ++i) {
        // Integer edges shared by neighbours, so the stack fills the height without gaps.
        const int top = inner.top() + inner.height() * i / count;
        const int bottom = inner.top() + inner.height() * (i + 1) / count;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(left, top, kButtonWidth, bottom - top);
    }
}

} // namespace mirelon
