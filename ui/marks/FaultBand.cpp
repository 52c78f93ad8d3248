// SPDX-License-Identifier: MIT
#include "marks/FaultBand.h"

#include "cascade/CascadeGuard.h"
#include "database/RecordsFault.h"
#include "marks/FieldMark.h"

#include <QLabel>
#include <QPushButton>

namespace mirelon {

FaultBand::FaultBand(QWidget* parent) : label_(NewReasonBand(parent)) {
    label_->setObjectName(QStringLiteral("Lbl_Fault"));
    label_->hide();
}

void FaultBand::Show(const QString& message) {
    label_->setText(message);
    label_->show();
    if (!boxShown_) {
        boxShown_ = true;
        ShowError(RecordsFault(RecordsFault::Kind::Unavailable, message));
    }
}

void FaultBand::Hide() {
    label_->hide();
}

QPushButton* NewNamedButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace mirelon
