// SPDX-License-Identifier: MIT
// Times as the records file keeps them: ISO 8601 local time with its offset from UTC, always
// written as "+hh:mm" ("2026-03-14T09:30:12+01:00"), so that every reader can place them.
#pragma once

#include <QDateTime>
#include <QString>

namespace mirelon {

QString IsoText(const QDateTime& time);
QDateTime FromIsoText(const QString& text);

} // namespace mirelon
