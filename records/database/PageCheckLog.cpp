// SPDX-License-Identifier: MIT
#include "database/PageCheckLog.h"

#include "database/FileDamage.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "database/SqlEngine.h"

#include <QUuid>

namespace mirelon {

bool PagesCheckedOn(const QSqlDatabase& db, const QDate& day) {
    Sql checked(db, QStringLiteral("SELECT 1 FROM page_check WHERE checked_on = :day AND result = 'ok'"));
    return checked.Bind(QStringLiteral(":day"), day.toString(Qt::ISODate)).Run().Next();
}

void NotePagesSound(const QString& path, const QDate& day) {
    const QString name = QStringLiteral("mirelon-page-check-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(DriverName(SqlEngine::Sqlite), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        try {
            RefuseIfDamaged(path);
            if (db.open()) {
                WriteTransaction transaction(db);
                Sql(db, QStringLiteral("INSERT OR REPLACE INTO page_check (id, checked_on, result) "
                                       "VALUES (1, :day, 'ok')"))
                    .Bind(QStringLiteral(":day"), day.toString(Qt::ISODate))
                    .Run();
                transaction.Commit();
            }
        } catch (const RecordsFault&) {
            // Checked again at the next opening.
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace mirelon
