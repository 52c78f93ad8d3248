// SPDX-License-Identifier: MIT
// The records' dates and times as every window and every paper shows them, whatever the system's
// locale: "04/01/2027", "04/01/2027 05:42 (UTC+01:00)" on the clock the time was read on; empty for
// a date or time that is not valid.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace mirelon {

QString FrenchDate(QDate date);
QString FrenchDateTime(const QDateTime& time);

} // namespace mirelon
