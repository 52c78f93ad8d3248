// SPDX-License-Identifier: MIT
#include "database/ServerFault.h"

#include "database/ConnectionLoss.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>

namespace mirelon {

namespace {
// The server's own sentence: the first line of what libpq says, without the severity before it
// ("ERROR:  ", in the server's language) and the SQLSTATE Qt appends after it.
QString Reason(const QSqlError& error) {
    QString text = error.databaseText().section(QLatin1Char('\n'), 0, 0).trimmed();
    static const QRegularExpression severity(QStringLiteral("^[^\\s:]+:\\s\\s"));
    text.remove(severity);
    const QString code = QStringLiteral("(%1)").arg(error.nativeErrorCode());
    if (!error.nativeErrorCode().isEmpty() && text.endsWith(code)) {
        text.chop(code.size());
    }
    if (text.isEmpty()) {
        text = error.driverText();
    }
    return text.trimmed();
}

// No SQLSTATE at all is libpq's own failure to reach the server; class 08 a connection failure, 57P0x
// the server shutting down or starting.
bool ConnectionFailed(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return error.type() == QSqlError::ConnectionError || code.isEmpty() || code.startsWith(u"08") ||
           code.startsWith(u"57P0");
}
} // namespace

QString ServerName(const QString& host) {
    return host.isEmpty() ? QStringLiteral("local par défaut") : Quoted(host);
}

RecordsFault ServerFault(const QSqlError& error, const QSqlDatabase& db) {
    const QString server = ServerName(db.hostName());
    const QString code = error.nativeErrorCode();
    if (ConnectionFailed(error)) {
        NoteConnectionLost(db.connectionName());
        return RecordsFault::Unavailable(
            QStringLiteral("le serveur %1 ne répond pas (%2)").arg(server, Reason(error)));
    }
    if (code.startsWith(u"23")) {
        return RecordsFault::Refused(QStringLiteral("Modification refusée par le registre : ") +
                                     Reason(error));
    }
    if (code == u"42501") {
        return RecordsFault::Unavailable(
            QStringLiteral("le serveur %1 refuse : droits insuffisants (%2)").arg(server, Reason(error)));
    }
    if (code == u"53100") {
        return RecordsFault::Unavailable(QStringLiteral("le disque du serveur %1 est plein").arg(server));
    }
    if (code == u"40001" || code == u"40P01" || code == u"55P03") {
        return RecordsFault::Unavailable(
            QStringLiteral("le registre du serveur %1 est occupé par un autre programme").arg(server));
    }
    return RecordsFault::Unavailable(QStringLiteral("le serveur %1 : %2").arg(server, Reason(error)));
}

} // namespace mirelon
