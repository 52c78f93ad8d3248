// SPDX-License-Identifier: MIT
// A reference standard of the register: the instrument a check is measured with, and its own
// calibration certificate, valid until its due date.
#pragma once

#include <QDate>
#include <QString>

namespace mirelon {

struct ReferenceStandard {
    qint64 id = 0;
    QString identifier;
    QString designation;
    QString certificate;
    QDate dueDate;
};

// Valid through its due date.
inline bool ExpiredOn(const ReferenceStandard& standard, QDate day) {
    return standard.dueDate < day;
}

} // namespace mirelon
