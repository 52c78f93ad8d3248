// SPDX-License-Identifier: MIT
#include "skins/TsLabel.h"

#include <QStyle>

namespace mirelon {

TsLabel::TsLabel(QWidget* parent) : TsLabel(QString(), parent) {}

TsLabel::TsLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAutoFillBackground(false);
}

void TsLabel::setUseSkinColor(bool use) {
    if (use == useSkinColor_) {
        return;
    }
    useSkinColor_ = use;
    // Property selectors are matched at polish time only.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

} // namespace mirelon
