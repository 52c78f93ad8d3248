// SPDX-License-Identifier: MIT
#include "sheetwindow/SheetCellDelegate.h"

#include "calibration/CalibrationSheet.h"

#include <QLineEdit>

namespace mirelon {

QWidget* SheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setMaxLength(kCellTextMaximum);
        // Qt makes editors in a const member; telling of a cut is no change to the delegate itself.
        auto* self = const_cast<SheetCellDelegate*>(this);
        connect(line, &QLineEdit::inputRejected, self, &SheetCellDelegate::textCut);
        connect(line, &QLineEdit::textEdited, self, [self](const QString& text) {
            if (text.size() < kCellTextMaximum) {
                emit self->textFits();
            }
        });
    }
    return editor;
}

} // namespace mirelon
