// SPDX-License-Identifier: MIT
#include "database/RecordsFault.h"

namespace mirelon {

RecordsFault::RecordsFault(Kind kind, const QString& text) : Exception(text.toStdString()), kind_(kind) {}

RecordsFault RecordsFault::Unavailable(const QString& reason) {
    return {Kind::Unavailable, QStringLiteral("Registre indisponible : ") + reason};
}

QString Quoted(const QString& path) {
    return QStringLiteral("« %1 »").arg(path);
}

} // namespace mirelon
