// SPDX-License-Identifier: MIT
#include "capture/LinkFaults.h"

#include "instrumentlinks/InstrumentAnswers.h"

#include <QLocale>

namespace mirelon::LinkFaults {

namespace {

QString Quoted(const QByteArray& answer) {
    return QString::fromStdString(QuotedAnswer(std::string_view(answer.constData(), answer.size())));
}

QString ExceptionName(int code) {
    switch (code) {
    case 1:
        return QStringLiteral("fonction non reconnue");
    case 2:
        return QStringLiteral("adresse de registre refusée");
    case 3:
        return QStringLiteral("valeur refusée");
    case 4:
        return QStringLiteral("défaillance de l'esclave");
    case 6:
        return QStringLiteral("esclave occupé");
    case 0x0A:
        return QStringLiteral("passerelle sans chemin");
    case 0x0B:
        return QStringLiteral("l'esclave ne répond pas à la passerelle");
    default:
        break;
    }
    return QStringLiteral("code inconnu");
}

} // namespace

QString Refused(const QString& source) {
    return QStringLiteral("%1 : connexion refusée.").arg(source);
}

QString Unreachable(const QString& source) {
    return QStringLiteral("%1 : connexion impossible, l'hôte est introuvable ou injoignable.").arg(source);
}

QString DeviceNotOpened(const QString& source) {
    return QStringLiteral("%1 : le périphérique ne s'ouvre pas.").arg(source);
}

QString NoAnswer(const QString& source, int timeoutMs) {
    return QStringLiteral("%1 : pas de réponse dans le délai de %2 s.")
        .arg(source, QLocale().toString(timeoutMs / 1000.0));
}

QString NotANumber(const QString& source, const QByteArray& answer) {
    return QStringLiteral("%1 : la réponse « %2 » n'est pas un nombre.").arg(source, Quoted(answer));
}

QString InstrumentError(const QString& source, const QByteArray& answer) {
    return QStringLiteral("%1 : l'instrument signale l'erreur « %2 ».").arg(source, Quoted(answer));
}

QString Lost(const QString& source) {
    return QStringLiteral("%1 : liaison perdue.").arg(source);
}

QString Busy(const QString& source) {
    return QStringLiteral("%1 : une acquisition est déjà en cours.").arg(source);
}

QString UnprintableCommand(const QString& source) {
    return QStringLiteral("%1 : une commande est vide ou contient des caractères non imprimables.")
        .arg(source);
}

QString ModbusException(const QString& source, int code) {
    return QStringLiteral("%1 : l'automate répond par l'exception Modbus %2 (%3).")
        .arg(source, QString::number(code), ExceptionName(code));
}

QString ShortModbusAnswer(const QString& source, int registersRead, int registersAsked) {
    return QStringLiteral("%1 : réponse Modbus incomplète, %2 registre(s) reçu(s) sur %3.")
        .arg(source, QString::number(registersRead), QString::number(registersAsked));
}

QString RegistersOutOfRange(const QString& source) {
    return QStringLiteral("%1 : la valeur dépasse le dernier registre (65535).").arg(source);
}

QString ModbusFault(const QString& source, const QString& detail) {
    return QStringLiteral("%1 : échange Modbus en échec (%2).").arg(source, detail);
}

} // namespace mirelon::LinkFaults
