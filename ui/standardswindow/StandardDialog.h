// SPDX-License-Identifier: MIT
// The dialog that creates or edits a reference standard: its identifier, designation, certificate
// number and the certificate's due date. "OK" saves it in the register; a refusal is shown and the
// dialog stays open with everything typed, its reason beneath the fields.
#pragma once

#include "standards/StandardRegister.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace mirelon {

class StandardDialog : public QDialog {
    Q_OBJECT

public:
    StandardDialog(StandardRegister& standards, const ReferenceStandard& shown, QWidget* parent = nullptr);

    qint64 SavedId() const { return savedId_; }
    void accept() override;

private:
    StandardRegister& standards_;
    qint64 id_;
    qint64 savedId_ = 0;
    QLineEdit* identifier_ = nullptr;
    QLineEdit* designation_ = nullptr;
    QLineEdit* certificate_ = nullptr;
    QLineEdit* dueDate_ = nullptr;
    QLabel* refusal_ = nullptr;
};

} // namespace mirelon
