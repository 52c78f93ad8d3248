// SPDX-License-Identifier: MIT
// A reference standard of the register: the instrument a check is measured with, and its own
// calibration certificate, valid until its due date, and what that certificate states.
#pragma once

#include "standards/StandardLink.h"
#include "uncertainty/StandardAccuracy.h"

#include <QDate>
#include <QString>

namespace mirelon {

struct ReferenceStandard {
    qint64 id = 0;
    QString identifier;
    QString designation;
    QString certificate;
    QDate dueDate;
    // What its certificate states of its input and output functions; nothing specified until given.
    StandardAccuracy accuracy;
    // « Raccordement »: how its certificate traces it to the SI.
    QString traceability;
    // « Liaison »: how readings are captured from it; none by default.
    StandardLink link = {};
};

// Valid through its due date.
inline bool ExpiredOn(const ReferenceStandard& standard, QDate day) {
    return standard.dueDate < day;
}

} // namespace mirelon
