// SPDX-License-Identifier: MIT
// The records and their connections, opened when first needed, never at start-up: an SQLite file by
// default, or a team's PostgreSQL server named by a postgresql:// URI (ServerAddress.h). On a file
// the first need inspects it read-only, then opens it for writing (several programs may share it:
// write-ahead log, a busy timeout); on a server it connects. Either way it then brings the schema to
// the current version. A failure is a RecordsFault; the next need tries again (a lost server
// connection is made anew), except on a file found damaged, refused from then on.
#pragma once

#include "database/FileIdentity.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace mirelon {

class BackgroundPageCheck;

struct RecordsOptions {
    // How long a write waits for another program's write to end before it fails.
    int busyTimeoutMs = 5000;
    // Local time with its offset: when a record starts and closes, and today for the register.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // The journal every closing appends its report number and digest to (ClosingJournal.h); none
    // when empty.
    QString journal;
};

class RecordsDatabase {
public:
    explicit RecordsDatabase(QString path = DefaultPath(), RecordsOptions options = {});
    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    // $XDG_DATA_HOME/Mirelon/registre.sqlite.
    static QString DefaultPath();

    // The file, or the server's URI without any password, as messages name the records.
    const QString& Path() const { return shown_; }
    bool OnServer() const { return onServer_; }
    QDateTime Now() const { return options_.clock(); }
    // When a write made now is dated, to the second: on a server its clock's time for the
    // connection's transaction, as its triggers stamp the record; on a file the program's clock.
    QDateTime WriteTime(const QSqlDatabase& connection) const;
    const QString& Journal() const { return options_.journal; }

    // The connection every write goes through. On a file, refused with a RecordsFault naming it
    // when the path no longer names the file opened (moved away, replaced, removed): nothing is
    // written into a file the path lost. The next call opens what the path holds then, and keeps
    // refusing while nothing is there; so does it after any failed opening.
    QSqlDatabase Connection();
    // A second connection for the register's lazily fetched list: a cursor left open there never
    // holds up a save.
    QSqlDatabase ReadConnection();
    // What reads that must see this program's own writes use: the writing connection, or the
    // read-only one on a read-only medium, where nothing is written.
    QSqlDatabase ReadingConnection();

private:
    void Open();
    // Refuses, and notes damaged for the rest of the run, a file written over in place while open.
    void RefuseIfWrittenOver(const QSqlDatabase& db);
    void OpenServer();
    QSqlDatabase OpenConnection(const QString& name, const QString& options);
    // Closes a connection a statement found lost, so that it is made anew.
    void ForgetIfLost(const QString& name);
    // Refuses, and closes both connections, when the path no longer names the file opened.
    void RefuseIfFileLost();

    QString path_;
    bool onServer_;
    QString shown_;
    RecordsOptions options_;
    QString writeName_;
    QString readName_;
    std::unique_ptr<BackgroundPageCheck> pageCheck_;
    std::optional<FileIdentity> opened_;
    // Once the file opened went from its path, a missing file is not made anew: the records are
    // elsewhere, and an empty register in their place would hide that.
    bool fileLost_ = false;
};

} // namespace mirelon
