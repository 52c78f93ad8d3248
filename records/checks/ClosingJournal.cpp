// SPDX-License-Identifier: MIT
#include "checks/ClosingJournal.h"

#include "database/RecordsFault.h"
#include "database/Sql.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace mirelon {

namespace {
// Keeps a text journal of closings and compares it with the records. AppendToJournal writes one
// line through a raw file descriptor and flushes it, ReadJournal turns the file back into lines in
// their order, and JournalMismatches looks these up in the database. That order matters, because
// the last line stands for the end of the chain. Failures to open, read or write end in a French
// RecordsFault that names the file, while differences are returned as texts.
RecordsFault JournalFault(const QString& path, const QString& what, const QString& reason) {
    return RecordsFault::Refused(
        QStringLiteral("Impossible %1 le journal des clôtures %2 : %3.").arg(what, Quoted(path), reason));
}

RecordsFault JournalFault(const QString& path, const QString& what, int error) {
    return JournalFault(path, what, QString::fromLocal8Bit(std::strerror(error)));
}

// The system may take fewer bytes than offered, so the loop goes on from where it stopped: if 50
// of 80 bytes go in, the next call offers the 30 left. On failure, the bytes already written stay
// in the file.
bool WriteWhole(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        // A signal came before any byte was written, so the same bytes are offered again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure too, or the loop could run forever without advancing.
        if (n <= 0) {
            return false;
        }
        written += n;
    }
    return true;
}
} // namespace

void AppendToJournal(const QString& path, const JournalLine& line) {
    const QString write = QStringLiteral("d'écrire dans");
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw JournalFault(path, QStringLiteral("d'ouvrir"), errno);
    }
    // One write for the line, so that two programs appending at once never mix their lines.
    const bool done =
        WriteWhole(fd, (line.reportNumber + u' ' + line.digest + u'\n').toUtf8()) && ::fsync(fd) == 0;
    // Kept before close(), which may overwrite errno.
    const int error = errno;
    // The descriptor is closed on both paths, but its error is reported only when the write and
    // flush succeeded; otherwise the earlier error is the one to tell.
    if (::close(fd) != 0 && done) {
        throw JournalFault(path, write, errno);
    }
    if (!done) {
        throw JournalFault(path, write, error);
    }
}

std::vector<JournalLine> ReadJournal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw JournalFault(path, QStringLiteral("de lire"), file.errorString());
    }
    std::vector<JournalLine> lines;
    while (!file.atEnd()) {
        // Trimming takes off the line end that readLine keeps. A blank line still gives one empty
        // field, so it is refused like any other malformed line.
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u' ');
        if (fields.size() != 2) {
            throw RecordsFault::Refused(
                QStringLiteral("%1 n'est pas un journal des clôtures de Mirelon.").arg(Quoted(path)));
        }
        lines.push_back({fields[0], fields[1]});
    }
    return lines;
}

std::vector<QString> JournalMismatches(const QSqlDatabase& db, const std::vector<JournalLine>& journal,
                                       const QString& lastDigest) {
    std::vector<QString> mismatches;
    Sql find(db,
             QStringLiteral("SELECT status, digest FROM calibration_records WHERE report_number = :number"));
    // The tests run from missing to not closed to another digest, so a line gives at most one
    // mismatch.
    for (const JournalLine& line : journal) {
        find.Bind(QStringLiteral(":number"), line.reportNumber).Run();
        if (!find.Next()) {
            mismatches.push_back(
                QStringLiteral("%1 : au journal, absent du registre").arg(line.reportNumber));
        } else if (find.Value(0).toString() != QStringLiteral("closed")) {
            mismatches.push_back(QStringLiteral("%1 : au journal, n'est plus clos").arg(line.reportNumber));
        } else if (find.Value(1).toString() != line.digest) {
            mismatches.push_back(
                QStringLiteral("%1 : empreinte autre que celle du journal").arg(line.reportNumber));
        }
    }
    // Catches what the lookups above cannot: a record closed after the journal's last line was
    // written has no line to look up, yet it moves the chain's end. An empty journal has no end to
    // compare.
    if (!journal.empty() && journal.back().digest != lastDigest) {
        mismatches.push_back(
            QStringLiteral("fin de chaîne : le dernier relevé clos n'est pas le dernier du journal (%1)")
                .arg(journal.back().reportNumber));
    }
    return mismatches;
}

} // namespace mirelon
