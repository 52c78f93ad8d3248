// SPDX-License-Identifier: MIT
// The journal of closings: a text file outside the records, one line "report_number digest" for
// each closed record, only ever appended to, so that whoever may rewrite the records cannot take back
// the end of the chain it holds.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace mirelon {

struct JournalLine {
    QString reportNumber;
    QString digest;
};

// Opened for appending only, the line written whole and flushed to the disk before it returns.
// Refused with a RecordsFault naming the file when any of it fails.
void AppendToJournal(const QString& path, const JournalLine& line);

// Refused with a RecordsFault naming the file when it cannot be read or a line is not one of ours.
std::vector<JournalLine> ReadJournal(const QString& path);

// What the records no longer hold of the journal, one French line each: a report number missing,
// not closed, or closed with another digest, and a chain whose last digest is not the journal's last.
std::vector<QString> JournalMismatches(const QSqlDatabase& db, const std::vector<JournalLine>& journal,
                                       const QString& lastDigest);

} // namespace mirelon
