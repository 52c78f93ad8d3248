// SPDX-License-Identifier: MIT
// The fields of a dialog that say how an instrument is reached: a choice of link, then rows shown
// only for the links that use them. At OK each shown field is read; one that does not read is
// marked with its reason, and the first takes the focus. Framed: its captions align among themselves,
// apart from the dialog's other fields.
#pragma once

#include "marks/FieldNumbers.h"

#include <QGroupBox>

#include <optional>

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace mirelon {

class LinkFieldGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit LinkFieldGroup(QWidget* parent = nullptr);

    // Why the last reading was refused, "<field> : <reason>"; empty when it was not.
    const QString& Refusal() const { return refusal_; }

protected:
    // Each row is created in the order Tab visits them.
    QComboBox* AddChoice(const QString& caption, const char* name);
    QLineEdit* AddLine(const QString& caption, const char* name, const QString& text);
    void SetRowShown(QWidget* field, bool shown);

    // Clears every mark before the fields are read again.
    void StartReading();
    // The field's number, or none with the field marked.
    std::optional<double> Take(QLineEdit* field, const FieldNumber& read);
    // The field's trimmed text, or none with the field marked when `reason` is not empty.
    std::optional<QString> TakeText(QLineEdit* field, const QString& reason);
    // Whether every field read, the first marked one given the focus when not.
    bool FinishReading();

private:
    void Mark(QLineEdit* field, const QString& reason);

    QFormLayout* form_ = nullptr;
    QString refusal_;
    QLineEdit* firstMarked_ = nullptr;
};

} // namespace mirelon
