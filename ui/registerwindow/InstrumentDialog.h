// SPDX-License-Identifier: MIT
// The dialog "Nouveau…" and "Modifier…" open on an instrument of the register: its tag, designation,
// scales and transfer function, tolerance, check points, interval and location, and what a certificate
// names of it: customer, make, model, serial number and the rule its verdicts are decided under, and where
// its readings come from. OK saves
// through InstrumentRegister; a number that cannot be read marks its own field with the reason, a refusal of
// the register (a taken tag) or a fault of the file is written in the dialog, and the dialog stays open with
// everything typed.
#pragma once

#include "instruments/Instrument.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace mirelon {

class InstrumentReadingFields;
class InstrumentRegister;
class TransferChoice;

class InstrumentDialog : public QDialog {
    Q_OBJECT

public:
    // Edits the instrument `id`, or creates one when `id` is 0, starting from `shown`.
    InstrumentDialog(InstrumentRegister& instruments, qint64 id, const InstrumentFields& shown,
                     QWidget* parent = nullptr);

    // The instrument saved by OK.
    qint64 SavedId() const { return id_; }

    void accept() override;

private:
    enum Number { InputMin, InputMax, OutputMin, OutputMax, Tolerance, Interval, NumberCount };
    struct NumberField {
        QLineEdit* edit = nullptr;
        QLabel* reason = nullptr;
    };

    QLineEdit* AddTextField(QGridLayout& grid, const QString& caption, const char* name, const QString& text);
    void AddNumberField(QGridLayout& grid, Number number, const QString& caption, const char* name,
                        double value);
    QLabel* AddReasonLine(QGridLayout& grid, const char* name);
    // Marks every number field that cannot be read; none when one is marked.
    std::optional<InstrumentFields> Read();
    // Reads one field and shows its reason, or clears its mark; a field marked at OK is read again
    // as it is edited.
    std::optional<double> ReadNumber(Number number);
    bool ReadTag();

    InstrumentRegister& instruments_;
    qint64 id_;
    QLineEdit* tag_ = nullptr;
    QLabel* tagReason_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* inputUnit_ = nullptr;
    QLineEdit* outputUnit_ = nullptr;
    QComboBox* points_ = nullptr;
    QCheckBox* roundTrip_ = nullptr;
    TransferChoice* transfer_ = nullptr;
    QLineEdit* location_ = nullptr;
    QLineEdit* customer_ = nullptr;
    QLineEdit* manufacturer_ = nullptr;
    QLineEdit* model_ = nullptr;
    QLineEdit* serialNumber_ = nullptr;
    QComboBox* rule_ = nullptr;
    InstrumentReadingFields* reading_ = nullptr;
    std::array<NumberField, NumberCount> numbers_{};
    QLabel* refusal_ = nullptr;
};

} // namespace mirelon
