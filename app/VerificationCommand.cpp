// SPDX-License-Identifier: MIT
#include "VerificationCommand.h"

#include "checks/ChainVerification.h"
#include "database/RecordsFault.h"

#include <QStringList>

#include <unistd.h>

namespace mirelon {

namespace {
QString FaultLine(const ChainFault& fault) {
    QStringList what;
    if (fault.contentChanged) {
        what << QStringLiteral("contenu modifié");
    }
    if (fault.chainBroken) {
        what << QStringLiteral("chaîne interrompue (le relevé précédent manque ou a changé)");
    }
    return QStringLiteral("%1 : %2\n").arg(fault.reportNumber, what.join(QStringLiteral(" ; ")));
}

// A line that updates in place, for a person watching a terminal; nothing in a log or a pipe.
ChainProgress TerminalProgress(std::FILE* messages) {
    if (isatty(fileno(messages)) == 0) {
        return {};
    }
    return [messages](qint64 checked, qint64 total) {
        std::fprintf(messages, "\rVérification : %lld / %lld relevés%s", static_cast<long long>(checked),
                     static_cast<long long>(total), checked == total ? "\n" : "");
        std::fflush(messages);
    };
}
} // namespace

int RunRecordsVerification(const QString& path, const QString& journal, std::FILE* output,
                           std::FILE* messages) {
    ChainCheck check;
    try {
        check = CheckRecordsFile(path, TerminalProgress(messages),
                                 journal.isEmpty() ? std::vector<JournalLine>{} : ReadJournal(journal));
    } catch (const RecordsFault& fault) {
        std::fprintf(messages, "mirelon : %s\n", fault.Message().c_str());
        return 1;
    }
    QString text;
    for (const ChainFault& fault : check.faults) {
        text += FaultLine(fault);
    }
    for (const NumberGap& gap : check.gaps) {
        text += gap.first == gap.last
                    ? QStringLiteral("%1 : numéro donné, aucun relevé clos ne le porte\n").arg(gap.first)
                    : QStringLiteral("%1 à %2 : numéros donnés, aucun relevé clos ne les porte\n")
                          .arg(gap.first, gap.last);
    }
    for (const QString& mismatch : check.journalMismatches) {
        text += mismatch + u'\n';
    }
    for (const SignatureFault& fault : check.signatureFaults) {
        text += QStringLiteral("%1 : %2\n").arg(fault.reportNumber, SignatureFaultText(fault));
    }
    text += QStringLiteral("Dernière empreinte : %1\n").arg(check.lastDigest);
    std::fputs(text.toUtf8().constData(), output);
    return check.faults.empty() && check.gaps.empty() && check.journalMismatches.empty() &&
                   check.signatureFaults.empty()
               ? 0
               : 1;
}

QString VerificationHelp() {
    return QStringLiteral(
        "\nVérification des relevés clos, sans fenêtre ni affichage :\n"
        "  mirelon --verify-records [--journal JOURNAL] [--database FICHIER]\n"
        "Ouvre le registre en lecture seule, recalcule l'empreinte de chaque relevé clos et la chaîne\n"
        "qui les lie, écrit une ligne par relevé qui ne correspond pas, puis la dernière empreinte.\n"
        "Avec --journal, chaque relevé du journal des clôtures doit être clos avec son empreinte,\n"
        "et le dernier relevé clos être le dernier du journal.\n"
        "Rend 0 quand tout correspond, 1 sinon ou quand le registre ne peut être lu.\n");
}

} // namespace mirelon
