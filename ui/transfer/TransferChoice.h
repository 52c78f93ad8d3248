// SPDX-License-Identifier: MIT
// The choice of how an instrument's output follows its input, shared by the calibration sheet and
// the instrument dialog: "Linéaire", "Racine carrée" with its low-flow cutoff, or a temperature
// sensor input, a thermocouple with the temperature of its reference junction. A number that
// cannot be taken marks its field with the reason beneath the choice.
#pragma once

#include "calibration/TransferFunction.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace mirelon {

class TransferChoice : public QWidget {
    Q_OBJECT

public:
    explicit TransferChoice(QWidget* parent = nullptr);

    // Shows `transfer` without a signal.
    void Show(const TransferFunction& transfer);
    // The chosen function; none, with the wrong field marked, while a number cannot be taken.
    std::optional<TransferFunction> Read();
    // The kind and the cutoff belong to the instrument; the reference junction's temperature is the
    // day's and stays editable while `editable` only locks the rest.
    void SetInstrumentEditable(bool editable);
    QLineEdit& ColdJunctionField() const { return *coldJunction_; }
    // After Read gave none: the field it marked takes the focus.
    void FocusMarkedField() const;

signals:
    // Another kind chosen, or a number field committed with a new text.
    void transferChosen();

private:
    TransferFunction Chosen() const;
    void ShowFieldsOfKind();
    // Why a number read from a field cannot be taken; none when it can.
    using OutsideReason = std::function<std::optional<QString>(double)>;
    // The field's number, or none with the field marked and the reason shown beneath.
    std::optional<double> TakeNumber(QLineEdit& field, const OutsideReason& outside);

    QComboBox* kind_ = nullptr;
    QLabel* cutoffCaption_ = nullptr;
    QLineEdit* cutoff_ = nullptr;
    QLabel* coldJunctionCaption_ = nullptr;
    QLineEdit* coldJunction_ = nullptr;
    QLabel* reason_ = nullptr;
    QLineEdit* marked_ = nullptr;
};

} // namespace mirelon
