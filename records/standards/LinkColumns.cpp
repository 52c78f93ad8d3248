// SPDX-License-Identifier: MIT
#include "standards/LinkColumns.h"

#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "instrumentlinks/InstrumentAnswers.h"
#include "instrumentlinks/LinkFields.h"

#include <cmath>

namespace mirelon {

namespace {
struct KindKey {
    StandardLink::Kind kind;
    const char* key;
};

constexpr KindKey kKindKeys[] = {{StandardLink::Kind::None, "none"},
                                 {StandardLink::Kind::ScpiTcp, "scpi_tcp"},
                                 {StandardLink::Kind::ScpiSerial, "scpi_serial"}};

QString KindKeyOf(StandardLink::Kind kind) {
    for (const KindKey& entry : kKindKeys) {
        if (entry.kind == kind) {
            return QString::fromLatin1(entry.key);
        }
    }
    return QStringLiteral("none");
}

// The register admits only the keys above.
StandardLink::Kind KindOfKey(const QString& key) {
    for (const KindKey& entry : kKindKeys) {
        if (key == QLatin1String(entry.key)) {
            return entry.kind;
        }
    }
    return StandardLink::Kind::None;
}

bool IsCommand(const QString& text) {
    return IsPrintableCommand(text.toStdString());
}

void Require(bool condition, const char16_t* message) {
    if (!condition) {
        throw RecordsFault::Refused(QString::fromUtf16(message));
    }
}
} // namespace

QString LinkColumns() {
    return QStringLiteral("link_kind, link_host, link_port, link_device, link_baud_rate, "
                          "link_measure_command, link_source_command, link_settle_seconds, "
                          "link_readings_per_point, link_timeout_ms, link_identity");
}

StandardLink ReadLink(const Sql& row, int& column) {
    const auto next = [&row, &column] { return row.Value(column++); };
    StandardLink link;
    link.kind = KindOfKey(next().toString());
    link.host = next().toString();
    link.port = next().toInt();
    link.device = next().toString();
    link.baudRate = next().toInt();
    link.measureCommand = next().toString();
    link.sourceCommand = next().toString();
    link.settleSeconds = next().toDouble();
    link.readingsPerPoint = next().toInt();
    link.timeoutMs = next().toInt();
    link.identity = next().toString();
    return link;
}

Sql& BindLink(Sql& statement, const StandardLink& link) {
    return statement.Bind(QStringLiteral(":linkKind"), KindKeyOf(link.kind))
        .Bind(QStringLiteral(":linkHost"), link.host.trimmed())
        .Bind(QStringLiteral(":linkPort"), link.port)
        .Bind(QStringLiteral(":linkDevice"), link.device.trimmed())
        .Bind(QStringLiteral(":linkBaudRate"), link.baudRate)
        .Bind(QStringLiteral(":linkMeasure"), link.measureCommand.trimmed())
        .Bind(QStringLiteral(":linkSource"), link.sourceCommand.trimmed())
        .Bind(QStringLiteral(":linkSettle"), link.settleSeconds)
        .Bind(QStringLiteral(":linkReadings"), link.readingsPerPoint)
        .Bind(QStringLiteral(":linkTimeout"), link.timeoutMs);
}

void CheckLink(const StandardLink& link) {
    // The numbers are checked whatever the kind: the file keeps them within these bounds.
    Require(link.port >= 1 && link.port <= 65535, u"Le port doit être un nombre entier de 1 à 65535.");
    Require(link.baudRate > 0, u"Le débit doit être un nombre entier positif de bauds.");
    Require(std::isfinite(link.settleSeconds) && link.settleSeconds >= 0,
            u"La stabilisation doit être un nombre de secondes positif ou nul.");
    Require(link.readingsPerPoint >= 1, u"Le nombre de lectures par point doit être un entier d'au moins 1.");
    Require(link.timeoutMs > 0, u"Le délai de réponse doit être un nombre positif de millisecondes.");
    if (link.kind == StandardLink::Kind::None) {
        return;
    }
    if (link.kind == StandardLink::Kind::ScpiTcp) {
        Require(IsValidHost(link.host.trimmed().toStdString()),
                u"L'hôte doit être un nom d'hôte ou une adresse IPv4.");
    } else {
        Require(IsCommand(link.device.trimmed()),
                u"Le périphérique doit être le chemin d'une liaison série, tel /dev/ttyUSB0.");
    }
    Require(IsCommand(link.measureCommand.trimmed()),
            u"La commande de mesure est obligatoire, en caractères imprimables seulement.");
    const QString source = link.sourceCommand.trimmed();
    Require(source.isEmpty() ||
                (IsCommand(source) && source.contains(QLatin1String(kValuePlaceholder.data(),
                                                                    qsizetype(kValuePlaceholder.size())))),
            u"La commande de source doit contenir {valeur}, en caractères imprimables seulement.");
}

QString KeptIdentityText(const QString& answer) {
    QString kept = answer;
    for (QChar& c : kept) {
        if (c.category() == QChar::Other_Control) {
            c = u' ';
        }
    }
    return kept.trimmed();
}

} // namespace mirelon
