// SPDX-License-Identifier: MIT
#include "TrailCommand.h"

#include "checks/RecordLoader.h"
#include "checks/RecordTrail.h"
#include "database/IsoTime.h"
#include "database/ReadOnlyRecordsFile.h"
#include "database/RecordsFault.h"
#include "outputs/TrailTexts.h"
#include "qttext/LocaleSeparators.h"

namespace mirelon {

namespace {
// A cell never breaks its line nor passes for two cells.
QString Cell(QString text) {
    // Each character becomes one space, so a "\r\n" pair leaves two.
    return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

// Builds the whole text before anything is printed, so a fault partway through the entries leaves
// the output untouched and RunTrailPrint has only a message to write.
QString TrailText(const QString& databasePath, const QString& reportNumber) {
    // Lives until the function returns, so the connection taken from it is used only while the
    // file object exists.
    const ReadOnlyRecordsFile file(databasePath);
    const QSqlDatabase db = file.Db();
    const qint64 id = RequireRecordOfReport(db, reportNumber, databasePath);
    QString text = TrailHeader().join(u'\t') + u'\n';
    for (const TrailEntry& entry : RecordTrail(db, id)) {
        QStringList cells = TrailCells(entry, LocaleSeparators());
        // The time as stored, to the second with its offset, for the scripts that read it.
        cells[0] = IsoText(entry.at);
        // Cells are changed in place through the reference, and before the join: cleaning the
        // joined line would also turn its separating tabs into spaces.
        for (QString& cell : cells) {
            cell = Cell(cell);
        }
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}
} // namespace

// Turns the outcome of TrailText into an exit code. Only RecordsFault is caught here; an exception
// of another type passes on to the caller.
int RunTrailPrint(const QString& databasePath, const QString& reportNumber, std::FILE* output,
                  std::FILE* messages) {
    QString text;
    try {
        text = TrailText(databasePath, reportNumber);
    } catch (const RecordsFault& fault) {
        // The text is written with fputs, not used as a printf format, so a percent sign in it
        // stays as it is.
        std::fputs(QStringLiteral("mirelon : %1\n").arg(fault.Text()).toUtf8().constData(), messages);
        return 1;
    }
    std::fputs(text.toUtf8().constData(), output);
    return 0;
}

QString TrailHelp() {
    return QStringLiteral(
        "\nJournal des modifications d'un relevé, sans fenêtre ni affichage :\n"
        "  mirelon --audit-trail NUMÉRO [--database FICHIER]\n"
        "Ouvre le registre en lecture seule et écrit le journal du relevé NUMÉRO, du plus ancien au plus\n"
        "récent : une ligne d'en-tête puis une ligne par modification, champs séparés par des tabulations.\n"
        "« (local) » après un nom : compte et horloge du poste, sans authentification.\n"
        "Rend 0 quand il est écrit, 1 quand le relevé n'existe pas ou que le registre ne peut être lu.\n");
}

} // namespace mirelon
