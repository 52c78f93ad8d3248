// SPDX-License-Identifier: MIT
#include "database/RecordsDatabase.h"

#include "database/BackgroundPageCheck.h"
#include "database/ConnectionLoss.h"
#include "database/DatabaseFile.h"
#include "database/FileDamage.h"
#include "database/FileHeader.h"
#include "database/IsoTime.h"
#include "database/PageCheckLog.h"
#include "database/PostgresSchema.h"
#include "database/ReadOnlyConnection.h"
#include "database/ReadOnlyMedium.h"
#include "database/ServerAddress.h"
#include "database/ServerConnection.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"
#include "database/SqlFault.h"
#include "database/SqliteSchema.h"

#include <QSqlError>
#include <QStandardPaths>
#include <QUuid>

namespace mirelon {

RecordsDatabase::RecordsDatabase(QString path, RecordsOptions options)
    : path_(std::move(path)), onServer_(IsServerUri(path_)),
      shown_(onServer_ ? ServerUriShown(path_) : path_), options_(std::move(options)),
      writeName_(QStringLiteral("mirelon-records-") + QUuid::createUuid().toString()),
      readName_(writeName_ + QStringLiteral("-read")) {}

RecordsDatabase::~RecordsDatabase() {
    for (const QString& name : {readName_, writeName_}) {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
}

QString RecordsDatabase::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Mirelon/registre.sqlite");
}

QDateTime RecordsDatabase::WriteTime(const QSqlDatabase& connection) const {
    if (!onServer_) {
        return FromIsoText(IsoText(Now()));
    }
    Sql now(connection, QStringLiteral("SELECT server_time_text()"));
    now.Run().Next();
    return FromIsoText(now.Value(0).toString());
}

QSqlDatabase RecordsDatabase::Connection() {
    RefuseIfDamaged(path_);
    ForgetIfLost(writeName_);
    QSqlDatabase db = QSqlDatabase::database(writeName_, false);
    if (db.isOpen()) {
        RefuseIfFileLost();
        RefuseIfWrittenOver(db);
    } else {
        Open();
        db = QSqlDatabase::database(writeName_, false);
    }
    return db;
}

void RecordsDatabase::RefuseIfFileLost() {
    if (onServer_ || IdentityOf(path_) == opened_) {
        return;
    }
    for (const QString& name : {readName_, writeName_}) {
        QSqlDatabase::database(name, false).close();
    }
    fileLost_ = true;
    throw RecordsFault::Unavailable(
        QStringLiteral("%1 n'est plus le fichier ouvert (déplacé, remplacé ou supprimé) : rien n'y a été "
                       "écrit ; réessayez quand le registre est de retour à sa place")
            .arg(Quoted(path_)));
}

QSqlDatabase RecordsDatabase::ReadConnection() {
    // An archive is read as it stands, with no connection that could write.
    if (onServer_ || !OnReadOnlyMedium(path_)) {
        Connection();
    }
    ForgetIfLost(readName_);
    QSqlDatabase db = QSqlDatabase::database(readName_, false);
    if (db.isOpen()) {
        return db;
    }
    db = SetUpReadOnly(path_, readName_, options_.busyTimeoutMs);
    if (!db.isOpen() && !db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    return db;
}

void RecordsDatabase::RefuseIfWrittenOver(const QSqlDatabase& db) {
    if (!onServer_ && !HeaderIntact(db)) {
        const QString detail = QStringLiteral("son en-tête a été écrasé pendant qu'il était ouvert");
        NoteDamage(path_, detail);
        throw DamagedFault(path_, detail);
    }
}

QSqlDatabase RecordsDatabase::ReadingConnection() {
    return !onServer_ && OnReadOnlyMedium(path_) ? ReadConnection() : Connection();
}

void RecordsDatabase::ForgetIfLost(const QString& name) {
    if (TakeConnectionLost(name) && QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
    }
}

void RecordsDatabase::Open() {
    if (onServer_) {
        OpenServer();
        return;
    }
    if (fileLost_ && !IdentityOf(path_)) {
        throw RecordsFault::Unavailable(QStringLiteral("%1 n'existe plus").arg(Quoted(path_)));
    }
    if (OnReadOnlyMedium(path_)) {
        throw RecordsFault::Unavailable(
            QStringLiteral("%1 est en lecture seule : son historique, sa vérification et ses certificats "
                           "se consultent, rien n'y est enregistré")
                .arg(Quoted(path_)));
    }
    CreateIfMissing(path_);
    const bool pagesChecked = InspectReadOnly(path_, CurrentSchemaVersion());
    QSqlDatabase db =
        OpenConnection(writeName_, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs));
    try {
        RunStatement(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        RunStatement(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        // In write-ahead mode a commit survives the program's crash or kill; only a power cut may
        // take the last commits back, and never leaves the file damaged.
        RunStatement(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
        Migrate(db, SqliteSchemaSteps(), CurrentSchemaVersion());
    } catch (...) {
        db.close();
        throw;
    }
    opened_ = IdentityOf(path_);
    fileLost_ = false;
    const QDate today = Now().date();
    if (!pagesChecked && !pageCheck_ && !PagesCheckedOn(db, today)) {
        pageCheck_ = std::make_unique<BackgroundPageCheck>(path_, today);
    }
}

void RecordsDatabase::OpenServer() {
    QSqlDatabase db = OpenServerConnection(path_, writeName_);
    try {
        Migrate(db, PostgresSchemaSteps(), CurrentSchemaVersion());
    } catch (...) {
        db.close();
        throw;
    }
}

QSqlDatabase RecordsDatabase::OpenConnection(const QString& name, const QString& options) {
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(DriverName(SqlEngine::Sqlite), name);
    db.setDatabaseName(path_);
    db.setConnectOptions(options);
    if (!db.open()) {
        throw SqlFault(db.lastError(), db);
    }
    return db;
}

} // namespace mirelon
