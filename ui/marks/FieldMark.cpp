// SPDX-License-Identifier: MIT
#include "marks/FieldMark.h"

#include "outputs/SheetMarks.h"
#include "skins/TsLabel.h"

#include <QApplication>
#include <QLineEdit>

namespace mirelon {

void MarkField(QLineEdit& field, const QString& reason) {
    QPalette palette = QApplication::palette(&field);
    if (!reason.isEmpty()) {
        palette.setColor(QPalette::Base, *MarkBackground(CellMark::Invalid));
    }
    field.setPalette(palette);
    field.setToolTip(reason);
    field.setAccessibleDescription(reason);
}

QLabel* NewReasonLabel(QWidget* parent) {
    auto* label = new TsLabel(parent);
    label->setUseSkinColor(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *MarkForeground(CellMark::Invalid));
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* NewReasonBand(QWidget* parent) {
    QLabel* label = NewReasonLabel(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, *MarkBackground(CellMark::Invalid));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    return label;
}

QString Capitalised(const QString& reason) {
    return reason.isEmpty() ? reason : reason.front().toUpper() + reason.mid(1);
}

} // namespace mirelon
