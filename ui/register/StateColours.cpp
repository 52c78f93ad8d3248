// SPDX-License-Identifier: MIT
#include "register/StateColours.h"

#include "instruments/InstrumentListModel.h"

#include <QPalette>

namespace mirelon {

// Each text colour keeps a contrast of at least 7:1 on its background.
StateColours ColoursOf(InstrumentState state) {
    switch (state) {
    case InstrumentState::UpToDate:
        return {QColor(0xd1, 0xe7, 0xdd), QColor(0x0a, 0x36, 0x22)};
    case InstrumentState::DueSoon:
        return {QColor(0xff, 0xf3, 0xcd), QColor(0x5c, 0x40, 0x00)};
    case InstrumentState::Overdue:
        return {QColor(0xf8, 0xd7, 0xda), QColor(0x6a, 0x10, 0x1a)};
    case InstrumentState::NonConforming:
        return {QColor(0x84, 0x20, 0x29), QColor(0xff, 0xff, 0xff)};
    case InstrumentState::NoDueDate:
        return {QColor(0xcf, 0xe2, 0xff), QColor(0x05, 0x2c, 0x65)};
    case InstrumentState::NeverChecked:
        break;
    }
    return {QColor(0xe2, 0xe3, 0xe5), QColor(0x2b, 0x2f, 0x32)};
}

void StateCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant state = index.data(InstrumentListModel::StateRole);
    if (!state.isValid()) {
        return;
    }
    const StateColours colours = ColoursOf(static_cast<InstrumentState>(state.toInt()));
    option->backgroundBrush = colours.background;
    // A selected cell keeps the selection's own colours, which the style pairs for contrast.
    option->palette.setColor(QPalette::Text, colours.text);
}

} // namespace mirelon
