// SPDX-License-Identifier: MIT
// « Lecture » in the instrument dialog: typed by hand, or read from the control system over Modbus
// TCP, a holding register's raw number times « Facteur » plus « Décalage ».
#pragma once

#include "instruments/InstrumentReading.h"
#include "linkfields/LinkFieldGroup.h"

namespace mirelon {

class InstrumentReadingFields : public LinkFieldGroup {
    Q_OBJECT

public:
    InstrumentReadingFields(const InstrumentReading& shown, QWidget* parent = nullptr);

    // The reading as typed; none, with the wrong fields marked, while a shown field does not read.
    // A typed reading keeps the control system's fields as `shown` had them.
    std::optional<InstrumentReading> Read();

private:
    void ShowFieldsOfKind();

    InstrumentReading shown_;
    QComboBox* kind_ = nullptr;
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* unit_ = nullptr;
    QLineEdit* register_ = nullptr;
    QComboBox* encoding_ = nullptr;
    QLineEdit* factor_ = nullptr;
    QLineEdit* offset_ = nullptr;
};

} // namespace mirelon
