// SPDX-License-Identifier: MIT
// The colours the register's "État" column shows beside the state's own text, so the state never
// rests on colour alone: a pale background and a dark text of the same hue, readable on any skin.
#pragma once

#include "duedates/InstrumentState.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace mirelon {

struct StateColours {
    QColor background;
    QColor text;
};

StateColours ColoursOf(InstrumentState state);

// Greys every cell of a retired instrument's row (read from the model's RetiredRole); its state
// column reads "Hors service".
class RetiredRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Paints a cell of the state column in its state's colours (read from the model's StateRole).
class StateCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace mirelon
