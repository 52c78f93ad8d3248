// SPDX-License-Identifier: MIT
// The editor of a calibration sheet's cell: a line that takes at most a cell's length and tells
// when typed or pasted text went past it, so nothing is cut without a word.
#pragma once

#include <QStyledItemDelegate>

namespace mirelon {

class SheetCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

signals:
    // Text past the cell's length was left out.
    void textCut();
    // The text being edited is shorter than the cell's length again.
    void textFits();
};

} // namespace mirelon
