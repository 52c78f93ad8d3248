// SPDX-License-Identifier: MIT
// The roles docs/records.md has an administrator create, set up on the test's schema exactly as the
// page says for the schema `public`: the technicians' group and the approvers' group, and one login
// in each, with its password. The logins' passwords are in a password file of the test's own, as a
// technician's ~/.pgpass holds them; everything granted and the roles go at the end.
#pragma once

#include "RecordsTestSupport.h"

#include <QTemporaryFile>
#include <QUrlQuery>

namespace records_test {

class ServerRoles {
public:
    explicit ServerRoles(const ServerSchema& schema)
        : schema_(schema.Name()), technicians_(schema_ + QStringLiteral("_technicien")),
          approvers_(schema_ + QStringLiteral("_approbateur")),
          technician_(schema_ + QStringLiteral("_dupont")), approver_(schema_ + QStringLiteral("_martin")) {
        const QString& s = schema_;
        for (const QString& statement : {
                 QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(technicians_),
                 QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(approvers_),
                 QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"),
                 QStringLiteral("REVOKE TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(CurrentDatabase()),
                 QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(s, technicians_),
                 QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(s, technicians_),
                 QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(s, technicians_),
                 QStringLiteral("GRANT INSERT, UPDATE ON %1.calibration_records, %1.report_counters TO %2")
                     .arg(s, technicians_),
                 QStringLiteral("GRANT INSERT, UPDATE, DELETE ON %1.record_points TO %2")
                     .arg(s, technicians_),
                 QStringLiteral("GRANT INSERT ON %1.record_trail TO %2").arg(s, technicians_),
                 QStringLiteral("GRANT UPDATE (last_calibrated, next_due, last_conforming) ON "
                                "%1.register_instruments TO %2")
                     .arg(s, technicians_),
                 QStringLiteral("GRANT UPDATE (link_identity) ON %1.reference_standards TO %2")
                     .arg(s, technicians_),
                 QStringLiteral("GRANT INSERT (record_id) ON %1.record_signatures TO %2")
                     .arg(s, technicians_),
                 QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(s, approvers_),
                 QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(s, approvers_),
                 QStringLiteral("GRANT INSERT (record_id, meaning) ON %1.record_signatures TO %2")
                     .arg(s, approvers_),
                 QStringLiteral("GRANT INSERT ON %1.record_trail TO %2").arg(s, approvers_),
                 QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                     .arg(technician_, kSigningPassword, technicians_),
                 QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                     .arg(approver_, kSigningPassword, approvers_),
             }) {
            ServerSchema::Run(statement);
        }
        passwords_.open();
        for (const QString& login : {technician_, approver_}) {
            passwords_.write(QStringLiteral("*:*:*:%1:%2\n").arg(login, kSigningPassword).toUtf8());
        }
        passwords_.flush();
        qputenv("PGPASSFILE", passwords_.fileName().toLocal8Bit());
    }
    ~ServerRoles() {
        qunsetenv("PGPASSFILE");
        for (const QString& group : {technicians_, approvers_}) {
            for (const QString& statement : {
                     QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM %2").arg(schema_, group),
                     QStringLiteral("REVOKE ALL ON ALL SEQUENCES IN SCHEMA %1 FROM %2").arg(schema_, group),
                     QStringLiteral("REVOKE ALL ON SCHEMA %1 FROM %2").arg(schema_, group),
                 }) {
                ServerSchema::Run(statement);
            }
        }
        for (const QString& login : {technician_, approver_}) {
            ServerSchema::Run(
                QStringLiteral("REVOKE ALL ON DATABASE %1 FROM %2").arg(CurrentDatabase(), login));
        }
        ServerSchema::Run(
            QStringLiteral("DROP ROLE %1, %2, %3, %4").arg(technician_, approver_, technicians_, approvers_));
    }
    ServerRoles(const ServerRoles&) = delete;
    ServerRoles& operator=(const ServerRoles&) = delete;

    // The logins: a technician's and an approver's.
    const QString& Technician() const { return technician_; }
    const QString& Approver() const { return approver_; }

    // The records' URI as the login: what that person's program is started with.
    static QString UriAs(const QString& uri, const QString& login) {
        QUrl url(uri);
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("user"));
        query.addQueryItem(QStringLiteral("user"), login);
        url.setQuery(query);
        return url.toString(QUrl::FullyEncoded);
    }

    // A psql script run as the login, every statement tried whatever the one before did.
    static ClientRun Run(const QString& uri, const QString& login, const QString& script) {
        return RunClient(QStringLiteral("psql"), {QStringLiteral("-XAtq"), QStringLiteral("-d"),
                                                  UriAs(uri, login), QStringLiteral("-c"), script});
    }

private:
    static QString CurrentDatabase() { return QUrl(TestServerUri()).path().mid(1); }

    QString schema_;
    QString technicians_;
    QString approvers_;
    QString technician_;
    QString approver_;
    QTemporaryFile passwords_;
};

} // namespace records_test
