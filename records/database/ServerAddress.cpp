// SPDX-License-Identifier: MIT
#include "database/ServerAddress.h"

#include "database/RecordsFault.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace mirelon {

namespace {
RecordsFault AddressFault(const QString& uri, const QString& reason) {
    return RecordsFault::Unavailable(
        QStringLiteral("l'adresse du serveur %1 %2").arg(Quoted(ServerUriShown(uri)), reason));
}

// A value in libpq's key='value' form. Qt's driver turns every ';' of the options into a space, so a
// value cannot hold one.
QString ConnectOption(const QString& uri, const QString& key, QString value) {
    static const QRegularExpression keyForm(QStringLiteral("^[a-z_]+$"));
    if (!keyForm.match(key).hasMatch()) {
        throw AddressFault(uri, QStringLiteral("a un paramètre inconnu « %1 »").arg(key));
    }
    if (value.contains(u';')) {
        throw AddressFault(uri, QStringLiteral("a un « ; » dans le paramètre « %1 »").arg(key));
    }
    value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return QStringLiteral("%1='%2'").arg(key, value);
}
} // namespace

bool IsServerUri(const QString& location) {
    return location.startsWith(u"postgresql://") || location.startsWith(u"postgres://");
}

QString ServerUriShown(const QString& uri) {
    const QUrl url(uri);
    if (!url.isValid()) {
        return QStringLiteral("postgresql://…");
    }
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("password"));
    QUrl shown = url;
    shown.setQuery(query);
    return shown.toDisplayString(QUrl::RemovePassword);
}

ServerAddress ReadServerAddress(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid()) {
        throw AddressFault(uri, QStringLiteral("est mal formée (%1)").arg(url.errorString()));
    }
    const QUrlQuery query(url);
    if (!url.password().isEmpty() || query.hasQueryItem(QStringLiteral("password"))) {
        throw AddressFault(uri,
                           QStringLiteral("contient un mot de passe : Mirelon n'en garde jamais, "
                                          "mettez-le dans ~/.pgpass (ou le fichier que nomme PGPASSFILE)"));
    }
    ServerAddress address{url.host(QUrl::FullyDecoded),
                          url.port(-1),
                          url.userName(QUrl::FullyDecoded),
                          url.path(QUrl::FullyDecoded).mid(1),
                          {}};
    QStringList options;
    bool timeoutSet = false;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host") {
            address.host = value;
        } else if (key == u"port") {
            bool number = false;
            address.port = value.toInt(&number);
            if (!number) {
                throw AddressFault(uri, QStringLiteral("a un port qui n'est pas un nombre"));
            }
        } else if (key == u"user") {
            address.user = value;
        } else if (key == u"dbname") {
            address.database = value;
        } else {
            timeoutSet = timeoutSet || key == u"connect_timeout";
            options << ConnectOption(uri, key, value);
        }
    }
    // An unreachable server answers within seconds, never after the system's minutes.
    if (!timeoutSet) {
        options.prepend(QStringLiteral("connect_timeout=5"));
    }
    address.connectOptions = options.join(u';');
    return address;
}

} // namespace mirelon
