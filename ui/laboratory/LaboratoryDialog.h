// SPDX-License-Identifier: MIT
// « Laboratoire… »: the name and address of the laboratory the certificates are issued by, kept in
// the records for the whole team. OK saves them; a fault of the records is written in the dialog,
// which stays open with everything typed.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mirelon {

class RecordsDatabase;

class LaboratoryDialog : public QDialog {
    Q_OBJECT

public:
    LaboratoryDialog(RecordsDatabase& records, QWidget* parent = nullptr);

    void accept() override;

private:
    void ShowFault(const QString& text);

    RecordsDatabase& records_;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* address_ = nullptr;
    QLabel* fault_ = nullptr;
};

} // namespace mirelon
