// SPDX-License-Identifier: MIT
// The fields of a dialog that say how an instrument is reached: a choice of link, then rows shown
// only for the links that use them. At OK each shown field is read; one that does not read is
// marked with its reason, the first takes the focus, and a marked field is read again as it is
// edited. Framed: its captions align among themselves, apart from the dialog's other fields.
#pragma once

#include "marks/FieldNumbers.h"

#include <QGroupBox>
#include <QHash>

#include <functional>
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
    // Why a text does not read; empty when it does.
    using ReasonOf = std::function<QString(const QString&)>;
    using NumberOf = std::function<FieldNumber(const QString&)>;

    // Each row is created in the order Tab visits them.
    QComboBox* AddChoice(const QString& caption, const char* name);
    QLineEdit* AddTextLine(const QString& caption, const char* name, const QString& text, ReasonOf reasonOf);
    QLineEdit* AddNumberLine(const QString& caption, const char* name, const QString& text,
                             NumberOf numberOf);
    void SetRowShown(QWidget* field, bool shown);

    // Clears every mark before the fields are read again.
    void StartReading();
    // The field's trimmed text, or none with the field marked.
    std::optional<QString> TakeText(QLineEdit* field);
    // The field's number, or none with the field marked.
    std::optional<double> TakeNumber(QLineEdit* field);
    // Whether every field read, the first marked one given the focus when not.
    bool FinishReading();

private:
    QLineEdit* AddLine(const QString& caption, const char* name, const QString& text, ReasonOf reasonOf);
    void Mark(QLineEdit* field, const QString& reason);

    QFormLayout* form_ = nullptr;
    QHash<QLineEdit*, ReasonOf> reasons_;
    QHash<QLineEdit*, NumberOf> numbers_;
    QString refusal_;
    QLineEdit* firstMarked_ = nullptr;
};

} // namespace mirelon
