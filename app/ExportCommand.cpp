// SPDX-License-Identifier: MIT
#include "ExportCommand.h"

#include "checks/ChainVerification.h"
#include "checks/RecordHistory.h"
#include "checks/RecordLoader.h"
#include "database/ReadOnlyRecordsFile.h"
#include "database/RecordsFault.h"
#include "files/WholeFile.h"
#include "outputs/RecordCertificate.h"
#include "qttext/LocaleSeparators.h"

#include <optional>

namespace mirelon {

namespace {

int Fail(std::FILE* messages, const QString& text) {
    std::fputs(QStringLiteral("mirelon : %1\n").arg(text).toUtf8().constData(), messages);
    return 1;
}

// The certificate, or the sentence saying why there is none.
QByteArray Certificate(const QString& databasePath, const QString& reportNumber) {
    const ReadOnlyRecordsFile file(databasePath);
    const QSqlDatabase db = file.Db();
    const qint64 id = RequireRecordOfReport(db, reportNumber, databasePath);
    const Record record = LoadRecord(db, id);
    if (record.status != RecordStatus::Closed) {
        throw RecordsFault::Refused(
            QStringLiteral("le relevé n° « %1 » n'est pas clos : seul un relevé clos a un certificat")
                .arg(reportNumber));
    }
    // A certificate vouches for the record: never for one changed since its closing.
    if (const std::optional<QString> fault = NotGenuine(db, id)) {
        throw RecordsFault::Refused(
            QStringLiteral("le relevé n° « %1 » n'est pas imprimé : %2").arg(reportNumber, *fault));
    }
    // Numbers as the sheet of this machine's user prints them.
    return RecordCertificate(record, DriftReferenceOf(db, record), LocaleSeparators(), ReadLaboratory(db),
                             QDateTime::currentDateTime());
}

} // namespace

int RunRecordExport(const QString& databasePath, const QString& reportNumber, const QString& pdfPath,
                    std::FILE* messages) {
    QByteArray pdf;
    try {
        pdf = Certificate(databasePath, reportNumber);
    } catch (const RecordsFault& fault) {
        return Fail(messages, fault.Text());
    }
    if (const std::optional<QString> failure = WriteWholeFile(pdfPath, pdf)) {
        return Fail(messages, *failure);
    }
    return 0;
}

QString ExportHelp() {
    return QStringLiteral(
        "\nCertificat d'un relevé clos, sans fenêtre ni affichage :\n"
        "  mirelon --export-record NUMÉRO FICHIER.pdf [--database FICHIER]\n"
        "Ouvre le registre en lecture seule et écrit dans FICHIER.pdf le certificat (PDF/A) du relevé\n"
        "clos NUMÉRO. Rend 0 quand il est écrit, 1 quand le relevé n'existe pas, n'est pas clos, a été\n"
        "modifié depuis sa clôture ou suit une chaîne interrompue, ou quand le registre ne peut être\n"
        "lu ou le fichier écrit.\n");
}

} // namespace mirelon
