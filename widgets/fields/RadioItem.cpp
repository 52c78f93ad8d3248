// SPDX-License-Identifier: MIT
#include "fields/RadioItem.h"

#include <QStyleOption>
#include <QStylePainter>

namespace mirelon {

void RadioItem::keyPressEvent(QKeyEvent* event) {
    emit keyPressStarted();
    QRadioButton::keyPressEvent(event);
    emit keyPressEnded();
}

// The style draws the mark in the text colour, which the group sets to the white of its texts: a
// white mark on a light disc cannot be seen. The disc is drawn apart, with a mark of black or white,
// whichever stands out from it; a style sheet gives the whole control its text colour again.
void RadioItem::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton disc = option;
    disc.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const bool lightDisc = option.palette.color(QPalette::Base).lightnessF() >= 0.5;
    disc.palette.setColor(QPalette::Text, lightDisc ? Qt::black : Qt::white);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, disc);
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawControl(QStyle::CE_RadioButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace mirelon
