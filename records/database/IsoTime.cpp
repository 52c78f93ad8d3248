// SPDX-License-Identifier: MIT
#include "database/IsoTime.h"

namespace mirelon {

QString IsoText(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(QChar(offset < 0 ? u'-' : u'+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QDateTime FromIsoText(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace mirelon
