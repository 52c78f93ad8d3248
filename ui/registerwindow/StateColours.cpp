// SPDX-License-Identifier: MIT
#include "registerwindow/StateColours.h"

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
    case InstrumentState::Retired:
        return {QColor(0xf8, 0xf9, 0xfa), QColor(0x49, 0x50, 0x57)};
    case InstrumentState::NeverChecked:
        break;
    }
    return {QColor(0xe2, 0xe3, 0xe5), QColor(0x2b, 0x2f, 0x32)};
}

void RetiredRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(InstrumentListModel::RetiredRole).toBool()) {
        return;
    }
    // The text a third of the way to the background: greyed on any skin, light or dark, still read.
    const QColor text = option->palette.color(QPalette::Text);
    const QColor base = option->palette.color(QPalette::Base);
    constexpr double kToBase = 1.0 / 3.0;
    const auto mixed = [](int from, int to) { return static_cast<int>(from + (to - from) * kToBase); };
    option->palette.setColor(QPalette::Text,
                             QColor(mixed(text.red(), base.red()), mixed(text.green(), base.green()),
                                    mixed(text.blue(), base.blue())));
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
