// SPDX-License-Identifier: MIT
// What the records tests share: a database file in a temporary folder at a fixed time, a loop
// instrument, the real sqlite3 client run on the file, and the file's checksum.
#pragma once

#include "RecordsTestEngine.h"
#include "checks/DraftRecords.h"
#include "checks/RecordClosing.h"
#include "database/RecordsDatabase.h"

#include "database/IsoTime.h"
#include "database/RecordsFault.h"
#include "database/ServerAddress.h"
#include "database/ServerConnection.h"
#include "instruments/InstrumentRegister.h"
#include "standards/StandardRegister.h"

#include "../support/PinnedLocale.h"
#include <QCryptographicHash>
#include <QFile>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace records_test {

// 14 March 2026, 09:30 at UTC+01:00.
inline QDateTime FixedNow() {
    return QDateTime(QDate(2026, 3, 14), QTime(9, 30), QTimeZone(3600));
}

// A 4-20 mA transmitter on 0-250 bar, five points, one year.
inline mirelon::InstrumentFields Transmitter(const QString& tag) {
    mirelon::InstrumentFields fields;
    fields.loop = {tag,
                   QStringLiteral("Pression refoulement"),
                   QStringLiteral("Local pompes"),
                   {4, 20, 0, 250},
                   QStringLiteral("mA"),
                   QStringLiteral("bar"),
                   mirelon::CheckPoints::Five,
                   false,
                   {}};
    fields.tolerancePercentSpan = 0.5;
    fields.intervalMonths = 12;
    return fields;
}

// Readings of the five points 0, 25, 50, 75, 100 % of 0-250 bar.
inline const QStringList kAsFound{QStringLiteral("0.3"), QStringLiteral("62"), QStringLiteral("126"),
                                  QStringLiteral("187.5"), QStringLiteral("251.5")};
inline const QStringList kAsLeft{QStringLiteral("0.1"), QStringLiteral("62.6"), QStringLiteral("124.9"),
                                 QStringLiteral("187.25"), QStringLiteral("250.2")};
// The password every login the tests make signs with; the test server's owner signs with it too,
// its own logins being trusted.
inline const QString kSigningPassword = QStringLiteral("Mot de passe 1");

// Why the tests correct a record.
inline const QString kCorrectionReason = QStringLiteral("Relevé à 50 % mal saisi");

// The message of the fault the action raises; empty when it raises none.
inline QString FaultText(const std::function<void()>& action) {
    try {
        action();
    } catch (const mirelon::RecordsFault& fault) {
        return fault.Text();
    }
    return {};
}

// The loop calibrator every check is made with: its certificate is valid until the end of 2027.
inline const mirelon::ReferenceStandard kCalibrator{0,
                                                    QStringLiteral("ET-01"),
                                                    QStringLiteral("Calibrateur de boucle"),
                                                    QStringLiteral("C-2291"),
                                                    QDate(2027, 12, 31),
                                                    {},
                                                    {}};

// The calibrator's row in the file, registered at its first need, by whichever program comes first.
inline qint64 CalibratorId(mirelon::RecordsDatabase& program) {
    mirelon::StandardRegister standards(program);
    const auto registered = [&standards]() -> std::optional<qint64> {
        for (const mirelon::ReferenceStandard& standard : standards.List()) {
            if (standard.identifier == kCalibrator.identifier) {
                return standard.id;
            }
        }
        return std::nullopt;
    };
    if (const std::optional<qint64> id = registered()) {
        return *id;
    }
    try {
        return standards.Create(kCalibrator).id;
    } catch (const mirelon::RecordsFault&) {
        return registered().value();
    }
}

// A schema of its own on the test server, named by a fresh UUID and dropped with everything in it.
class ServerSchema {
public:
    ServerSchema() : name_(QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128)) {
        Run(QStringLiteral("CREATE SCHEMA ") + name_);
    }
    ~ServerSchema() { Run(QStringLiteral("DROP SCHEMA ") + name_ + QStringLiteral(" CASCADE")); }
    ServerSchema(const ServerSchema&) = delete;
    ServerSchema& operator=(const ServerSchema&) = delete;

    const QString& Name() const { return name_; }

    // Stops the schema's server clock at `at`, as the tests stop the program's: the records' triggers
    // and the closings read that time from then on. The schema must exist already.
    void SetClock(const QDateTime& at) const {
        Run(QStringLiteral("CREATE OR REPLACE FUNCTION %1.server_time_text() RETURNS text LANGUAGE sql "
                           "STABLE SET search_path = %1, pg_temp AS $$ SELECT '%2'::text $$")
                .arg(name_, mirelon::IsoText(at)));
    }

    // The server's URI with this schema first on the search path.
    QString Uri() const {
        const QString base = TestServerUri();
        return base + (base.contains(u'?') ? u'&' : u'?') + QStringLiteral("options=-csearch_path%3D") +
               name_;
    }

    // Runs a statement as the test server's owner, on a connection of its own made for it: the
    // server may have been stopped and started since the last one. The tests run side by side, and
    // two grants on the same shared row (the database's, the schema public's) at once fail with
    // « tuple concurrently updated »: the owner's statements take turns, the lock going with the
    // connection after the statement's commit.
    static void Run(const QString& statement) {
        const QString name = QStringLiteral("records-test-admin");
        {
            QSqlQuery query(mirelon::OpenServerConnection(TestServerUri(), name));
            QVERIFY2(query.exec(QStringLiteral("SET client_min_messages = warning")) &&
                         query.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kOwnerTurnLock)) &&
                         query.exec(statement),
                     qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    // Not the program's write lock: the owner's turns never wait on a test's open transaction.
    static constexpr int kOwnerTurnLock = 4242;

    QString name_;
};

// A database file in its own temporary folder, or a schema of its own on the test server, at a time
// the test sets.
struct TempRecords {
    explicit TempRecords(int busyTimeoutMs = 5000)
        : schema(OnServer() ? std::make_unique<ServerSchema>() : nullptr),
          path(schema ? schema->Uri() : folder.filePath(QStringLiteral("registre.sqlite"))) {
        db = Open(busyTimeoutMs);
        if (schema) {
            db->Connection();
            schema->SetClock(now);
        }
    }

    // The time of the program's clock and, on a server, of the server's.
    void SetNow(const QDateTime& at) {
        now = at;
        if (schema) {
            schema->SetClock(at);
        }
    }

    // Another program's view of the same file.
    std::unique_ptr<mirelon::RecordsDatabase> Open(int busyTimeoutMs = 5000) {
        return std::make_unique<mirelon::RecordsDatabase>(
            path, mirelon::RecordsOptions{busyTimeoutMs, [this] { return now; }, journal});
    }

    mirelon::Instrument AddTransmitter(const QString& tag = QStringLiteral("PT-101")) {
        return mirelon::InstrumentRegister(*db).Create(Transmitter(tag));
    }

    // Types every as-found and as-left reading of a five-point draft, the technician and the standard.
    void Fill(mirelon::RecordKey& key, const QStringList& asFound = kAsFound,
              const QStringList& asLeft = kAsLeft) {
        FillDraft(*db, key, asFound, asLeft);
    }

    // The same, through another program's view of the file.
    static void FillDraft(mirelon::RecordsDatabase& program, mirelon::RecordKey& key,
                          const QStringList& asFound = kAsFound, const QStringList& asLeft = kAsLeft) {
        const std::vector<mirelon::SetPoint> points = mirelon::SetPoints(mirelon::CheckPoints::Five, false);
        std::vector<mirelon::DraftChange> changes;
        for (std::size_t i = 0; i < points.size(); ++i) {
            changes.push_back(mirelon::ReadingChange{points[i], mirelon::Phase::Before, asFound[int(i)]});
            changes.push_back(mirelon::ReadingChange{points[i], mirelon::Phase::After, asLeft[int(i)]});
        }
        changes.push_back(mirelon::TechnicianChange{QStringLiteral("A. Roux")});
        changes.push_back(mirelon::StandardChange{CalibratorId(program)});
        mirelon::DraftRecords(program).Save(key, changes);
    }

    // A filled draft of the instrument, closed; returns the closed record's id.
    qint64 CloseCheck(qint64 instrumentId, const QStringList& asFound = kAsFound,
                      const QStringList& asLeft = kAsLeft) {
        mirelon::RecordKey key = mirelon::DraftRecords(*db).OpenDraft(instrumentId).key;
        Fill(key, asFound, asLeft);
        mirelon::CloseRecord(*db, key, kSigningPassword);
        return key.id;
    }

    QTemporaryDir folder;
    std::unique_ptr<ServerSchema> schema;
    QString path;
    QDateTime now = FixedNow();
    // The journal of closings the programs opened from then on append to; none when empty.
    QString journal;
    std::unique_ptr<mirelon::RecordsDatabase> db;
};

inline QByteArray Checksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

struct ClientRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// A database client run to its end, or killed after 30 s.
inline ClientRun RunClient(const QString& program, const QStringList& arguments) {
    QProcess client;
    PinLocale(client);
    client.start(program, arguments);
    if (!client.waitForFinished(30000)) {
        client.kill();
        client.waitForFinished();
    }
    return {client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1,
            QString::fromUtf8(client.readAllStandardOutput()),
            QString::fromUtf8(client.readAllStandardError())};
}

// The sqlite3 client on the file, as a plant's tool or a curious user would run it.
inline ClientRun Sqlite3(const QString& path, const QString& sql, const QStringList& options = {}) {
    return RunClient(QStringLiteral("sqlite3"), QStringList(options) << path << sql);
}

// The records' own client on them, as a plant's tool would read them: sqlite3 on a file, psql on a
// server; both print a row's values joined by '|', NULL as nothing.
inline ClientRun Client(const QString& location, const QString& sql) {
    if (!mirelon::IsServerUri(location)) {
        return Sqlite3(location, sql);
    }
    return RunClient(QStringLiteral("psql"),
                     {QStringLiteral("-XAtq"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                      QStringLiteral("-d"), location, QStringLiteral("-c"), sql});
}

// What the client prints for `sql`, without the last line end.
inline QString Query(const TempRecords& records, const QString& sql) {
    return Client(records.path, sql).out.trimmed();
}

} // namespace records_test
