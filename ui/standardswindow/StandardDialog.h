// SPDX-License-Identifier: MIT
// The dialog that creates or edits a reference standard: its identifier, designation, certificate
// number, the certificate's due date, what it states of the standard's input and output functions, its
// traceability and its link, how readings are captured from it. "OK" saves it in the register; a refusal is
// shown and the dialog stays open with everything typed, its reason beneath the fields.
#pragma once

#include "standards/StandardRegister.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace mirelon {

class StandardLinkFields;

class StandardDialog : public QDialog {
    Q_OBJECT

public:
    StandardDialog(StandardRegister& standards, const ReferenceStandard& shown, QWidget* parent = nullptr);

    qint64 SavedId() const { return savedId_; }
    void accept() override;

private:
    static inline const QString kInputGroup = QStringLiteral("Incertitude sur l'entrée");
    static inline const QString kOutputGroup = QStringLiteral("Incertitude sur la sortie");

    // False, with the refusal shown, for a accuracy that does not read.
    bool ReadAccuracy(ReferenceStandard& typed);
    void ShowRefusal(const QString& text, QLineEdit* field);

    StandardRegister& standards_;
    qint64 id_;
    qint64 savedId_ = 0;
    QLineEdit* identifier_ = nullptr;
    QLineEdit* designation_ = nullptr;
    QLineEdit* certificate_ = nullptr;
    QLineEdit* dueDate_ = nullptr;
    QLineEdit* inputPercent_ = nullptr;
    QLineEdit* inputConstant_ = nullptr;
    QLineEdit* inputUnit_ = nullptr;
    QLineEdit* outputPercent_ = nullptr;
    QLineEdit* outputConstant_ = nullptr;
    QLineEdit* outputUnit_ = nullptr;
    QLineEdit* coverage_ = nullptr;
    QLineEdit* traceability_ = nullptr;
    StandardLinkFields* link_ = nullptr;
    QLabel* refusal_ = nullptr;
};

} // namespace mirelon
