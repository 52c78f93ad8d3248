// SPDX-License-Identifier: MIT
// The signatures of closed records on both engines: a closing signed « Réalisé par » by whoever
// closes it, an approval by another person with the password of that person's role on a server, a
// wrong password refused and counted until signing is blocked, an approval by the closer refused by
// the program and by the server, signatures that no client statement changes or removes, and a
// signature changed, moved or cut behind the triggers reported by the check. On a server every
// person is a login set up as docs/records.md says (ServerRoles.h).
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"
#include "ServerRoles.h"

#include "checks/ChainVerification.h"
#include "checks/RecordApproval.h"
#include "checks/RecordDigest.h"
#include "checks/RecordHistory.h"
#include "checks/RecordLoader.h"
#include "checks/RecordTrail.h"
#include "database/IsoTime.h"

#include <QRegularExpression>

using namespace mirelon;
using namespace records_test;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The technician and the approver: logins of the documented roles on a server, the system's
// accounts they would be on a file.
class Team {
public:
    explicit Team(TempRecords& records) : records_(records) {
        // The schema exists, and the calibrator with it, before the roles are granted on it.
        CalibratorId(*records.db);
        if (OnServer()) {
            roles_ = std::make_unique<ServerRoles>(*records.schema);
        }
    }

    QString Technician() const { return roles_ ? roles_->Technician() : QStringLiteral("dupont"); }
    QString Approver() const { return roles_ ? roles_->Approver() : QStringLiteral("martin"); }

    // The person's own program on the records.
    std::unique_ptr<RecordsDatabase> ProgramOf(const QString& person) const {
        RecordsOptions options{5000, [this] { return records_.now; }, {}};
        if (roles_) {
            return std::make_unique<RecordsDatabase>(ServerRoles::UriAs(records_.path, person), options);
        }
        options.localSigner = [person] { return person; };
        return std::make_unique<RecordsDatabase>(records_.path, options);
    }

    // A check of the instrument filled and closed by the technician; returns the record's id.
    qint64 TechnicianCloses(qint64 instrumentId) const {
        const std::unique_ptr<RecordsDatabase> program = ProgramOf(Technician());
        RecordKey key = DraftRecords(*program).OpenDraft(instrumentId).key;
        TempRecords::FillDraft(*program, key);
        CloseRecord(*program, key, kSigningPassword);
        return key.id;
    }

    // A psql script as the person, or as the tables' owner for none; on a file, the sqlite3 client.
    ClientRun Run(const QString& person, const QString& sql) const {
        if (!roles_) {
            return Sqlite3(records_.path, sql.arg(QStringLiteral("main")));
        }
        const QString script = sql.arg(records_.schema->Name());
        return person.isEmpty() ? Client(records_.path, script)
                                : ServerRoles::Run(records_.path, person, script);
    }

private:
    TempRecords& records_;
    std::unique_ptr<ServerRoles> roles_;
};

QString Signatures(const TempRecords& records) {
    return Query(records, QStringLiteral("SELECT record_id, meaning, signer, signed_at, record_digest, "
                                         "authenticated, previous_digest, digest FROM record_signatures "
                                         "ORDER BY id"));
}

// The owner's change made with the triggers off, as whoever owns the file or the tables can.
ClientRun BehindTheTriggers(const TempRecords& records, const QString& sql) {
    if (OnServer()) {
        return Client(records.path, QStringLiteral("ALTER TABLE record_signatures DISABLE TRIGGER USER; %1; "
                                                   "ALTER TABLE record_signatures ENABLE TRIGGER USER")
                                        .arg(sql));
    }
    return Sqlite3(records.path, QStringLiteral("DROP TRIGGER record_signatures_kept_update; "
                                                "DROP TRIGGER record_signatures_kept_delete; "
                                                "DROP TRIGGER record_signatures_once; "
                                                "DROP TRIGGER record_signatures_closed_only; %1")
                                     .arg(sql));
}

} // namespace

class RecordsSignaturesTest : public QObject {
    Q_OBJECT

private slots:
    // The closing's own transaction writes its signature: the closer, the closing's time (the
    // server's clock on a server), the record's digest, sealed and chained to it.
    void closingIsSignedByWhoeverCloses() {
        TempRecords records;
        const Team team(records);
        const qint64 id = team.TechnicianCloses(records.AddTransmitter().id);
        const std::vector<Signature> signatures = RecordSignatures(records.db->Connection(), id);
        QCOMPARE(signatures.size(), std::size_t(1));
        const Signature& closing = signatures.front();
        QCOMPARE(closing.meaning, SignatureMeaning::Performed);
        QCOMPARE(closing.signer, team.Technician());
        QCOMPARE(closing.authenticated, OnServer());
        const QString digest = Query(records, QStringLiteral("SELECT digest FROM calibration_records"));
        QCOMPARE(closing.recordDigest, digest);
        QCOMPARE(closing.previousDigest, digest);
        QCOMPARE(closing.digest, TextDigest(CanonicalSignatureText(closing)));
        const QDateTime at = FromIsoText(closing.signedAt);
        QVERIFY2(at.isValid() &&
                     closing.signedAt.contains(QRegularExpression(QStringLiteral("[+-]\\d\\d:\\d\\d$"))),
                 qPrintable(closing.signedAt));
        // The server's clock on a server, stopped at the test's time as the program's is.
        QCOMPARE(at, FixedNow());
        QVERIFY(CheckChain(records.db->Connection()).signatureFaults.empty());
    }

    // Another person approves with the password of that person's role: « Approuvé par », chained
    // to the closing's signature.
    void anotherPersonApproves() {
        TempRecords records;
        const Team team(records);
        const qint64 id = team.TechnicianCloses(records.AddTransmitter().id);
        records.SetNow(FixedNow().addDays(2));
        const std::vector<Signature> signatures =
            ApproveRecord(*team.ProgramOf(team.Approver()), id, kSigningPassword);
        QCOMPARE(signatures.size(), std::size_t(2));
        const Signature& approval = signatures.back();
        QCOMPARE(approval.meaning, SignatureMeaning::Approved);
        QCOMPARE(approval.signer, team.Approver());
        QCOMPARE(approval.authenticated, OnServer());
        QCOMPARE(approval.previousDigest, signatures.front().digest);
        QCOMPARE(approval.digest, TextDigest(CanonicalSignatureText(approval)));
        QCOMPARE(FromIsoText(approval.signedAt), FixedNow().addDays(2));
        // The signing connection is gone, and no connection holds a password.
        for (const QString& name : QSqlDatabase::connectionNames()) {
            QVERIFY2(!name.startsWith(QStringLiteral("mirelon-signing-")), qPrintable(name));
            QVERIFY(QSqlDatabase::database(name, false).password().isEmpty());
        }
        QCOMPARE(RecordHistory(*records.db).Load(id).signatures.size(), std::size_t(2));
        QVERIFY(CheckChain(records.db->Connection()).signatureFaults.empty());
        QCOMPARE(NotGenuine(records.db->Connection(), id), std::nullopt);
        // The approval enters the record's trail after its closing, outside the closed record's digest.
        const TrailEntry entered = RecordTrail(records.db->Connection(), id).back();
        QCOMPARE(entered.change.field, trail_field::kSignature);
        QCOMPARE(entered.change.newText, QStringLiteral("approved"));
        QCOMPARE(entered.at, FixedNow().addDays(2));
        if (OnServer()) {
            QCOMPARE(entered.by, team.Approver());
        }
    }

    // Refused with what stands in the way, nothing written.
    void approvalIsRefused_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("by whoever closed it")
            << "closer"
            << "Vous avez clos le relevé n° « 2026-0001 » : son approbation revient à une autre personne.";
        QTest::newRow("a second time") << "twice"
                                       << "Le relevé n° « 2026-0001 » est déjà approuvé (par « %1 »).";
        QTest::newRow("a draft") << "draft"
                                 << "Un relevé en cours ne peut pas être approuvé : closez d'abord la "
                                    "vérification.";
    }
    void approvalIsRefused() {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        TempRecords records;
        const Team team(records);
        const Instrument instrument = records.AddTransmitter();
        qint64 id = team.TechnicianCloses(instrument.id);
        QString person = team.Approver();
        if (situation == u"closer") {
            person = team.Technician();
        } else if (situation == u"twice") {
            ApproveRecord(*team.ProgramOf(team.Approver()), id, kSigningPassword);
            message = message.arg(team.Approver());
        } else {
            id = DraftRecords(*records.db).OpenDraft(instrument.id).key.id;
        }
        const QString before = Signatures(records);
        QCOMPARE(FaultText([&] { ApproveRecord(*team.ProgramOf(person), id, kSigningPassword); }), message);
        QCOMPARE(Signatures(records), before);
    }

    // Whatever program sends it, the server refuses an approval by the record's closer, and any by a
    // technician, who may sign a closing alone.
    void serverKeepsApprovalToAnotherApprover_data() {
        QTest::addColumn<bool>("technicianCloses");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the closer") << true << "technician"
                                    << "record_signatures";
        QTest::newRow("the closer, owning the tables") << false << "owner"
                                                       << "l'auteur du relevé ne peut pas l'approuver";
        QTest::newRow("a technician, another's record") << false << "technician"
                                                        << "record_signatures";
    }
    void serverKeepsApprovalToAnotherApprover() {
        QFETCH(bool, technicianCloses);
        QFETCH(QString, person);
        QFETCH(QString, refusal);
        if (!OnServer()) {
            QSKIP("a server's passwords and roles");
        }
        TempRecords records;
        const Team team(records);
        const qint64 instrumentId = records.AddTransmitter().id;
        const qint64 id =
            technicianCloses ? team.TechnicianCloses(instrumentId) : records.CloseCheck(instrumentId);
        const ClientRun run =
            team.Run(person == u"technician" ? team.Technician() : QString(),
                     QStringLiteral("INSERT INTO %1.record_signatures (record_id, meaning) VALUES (%2, "
                                    "'approved')")
                         .arg(QStringLiteral("%1"), QString::number(id)));
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        QCOMPARE(Query(records, QStringLiteral("SELECT count(*) FROM record_signatures")),
                 QStringLiteral("1"));
    }

    // A wrong password signs nothing and says how many tries are left; the third in a row blocks
    // every signing for the rest of the program's run, the right password included.
    void wrongPasswordsAreCountedThenBlock() {
        if (!OnServer()) {
            QSKIP("a server's passwords and roles");
        }
        TempRecords records;
        const Team team(records);
        const qint64 id = team.TechnicianCloses(records.AddTransmitter().id);
        const std::unique_ptr<RecordsDatabase> approver = team.ProgramOf(team.Approver());
        const auto approve = [&](const QString& password) {
            return FaultText([&] { ApproveRecord(*approver, id, password); });
        };
        const QString refused = QStringLiteral("Mot de passe refusé : rien n'est signé.");
        QCOMPARE(approve(QStringLiteral("faux")),
                 refused + QStringLiteral(" Encore 2 essais avant que la signature soit bloquée."));
        // Nothing typed is as wrong as a wrong password: libpq's password file never signs.
        QCOMPARE(approve(QString()),
                 refused + QStringLiteral(" Encore un essai avant que la signature soit bloquée."));
        const QString blocked = QStringLiteral("Signature bloquée : trois mots de passe refusés de suite. "
                                               "Relancez Mirelon pour signer à nouveau.");
        QCOMPARE(approve(kSigningPassword.toUpper()), refused + QStringLiteral(" ") + blocked);
        QCOMPARE(approve(kSigningPassword), blocked);
        QCOMPARE(Query(records, QStringLiteral("SELECT meaning FROM record_signatures")),
                 QStringLiteral("performed"));
        QVERIFY(approver->SigningBlocked());
        // The program's other work goes on: only signing is blocked.
        QCOMPARE(RecordHistory(*approver).Load(id).signatures.size(), std::size_t(1));
    }

    // Only refusals in a row count: a right password in between starts the count again.
    void rightPasswordStartsTheCountAgain() {
        if (!OnServer()) {
            QSKIP("a server's passwords and roles");
        }
        TempRecords records;
        const Team team(records);
        const Instrument instrument = records.AddTransmitter();
        const qint64 first = team.TechnicianCloses(instrument.id);
        const qint64 second = team.TechnicianCloses(instrument.id);
        const std::unique_ptr<RecordsDatabase> approver = team.ProgramOf(team.Approver());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!FaultText([&] { ApproveRecord(*approver, first, QStringLiteral("faux")); }).isEmpty());
        }
        ApproveRecord(*approver, first, kSigningPassword);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!FaultText([&] { ApproveRecord(*approver, second, QStringLiteral("faux")); }).isEmpty());
        }
        QVERIFY(!approver->SigningBlocked());
        QCOMPARE(ApproveRecord(*approver, second, kSigningPassword).size(), std::size_t(2));
    }

    // No statement of a technician or an approver, nor of the file's own client, changes or
    // removes a signature, nor puts one in that the server did not fill itself.
    void signaturesStayAsGiven_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sql");
        for (const char* person : {"technician", "approver", "owner"}) {
            const QByteArray who(person);
            const char* engine = who == "owner" ? "both" : "server";
            QTest::newRow(who + ": update")
                << person << engine << "UPDATE %1.record_signatures SET signer = 'x'";
            QTest::newRow(who + ": delete") << person << engine << "DELETE FROM %1.record_signatures";
            QTest::newRow(who + ": signer given")
                << person << engine
                << "INSERT INTO %1.record_signatures (record_id, meaning, signer, signed_at, record_digest, "
                   "authenticated, previous_digest, digest) SELECT record_id, 'approved', 'quelqu''un', "
                   "signed_at, "
                   "record_digest, 1, digest, digest FROM %1.record_signatures";
        }
        for (const char* person : {"technician", "approver"}) {
            const QByteArray who(person);
            QTest::newRow(who + ": truncate") << person << "server"
                                              << "TRUNCATE %1.record_signatures";
            QTest::newRow(who + ": drop trigger")
                << person << "server"
                << "DROP TRIGGER record_signatures_kept_update ON %1.record_signatures";
        }
        QTest::newRow("owner: truncate") << "owner"
                                         << "server"
                                         << "TRUNCATE %1.record_signatures";
        QTest::newRow("owner: replace")
            << "owner"
            << "file"
            << "INSERT OR REPLACE INTO %1.record_signatures SELECT id, record_id, meaning, 'x', signed_at, "
               "record_digest, authenticated, previous_digest, digest FROM %1.record_signatures";
    }
    void signaturesStayAsGiven() {
        QFETCH(QString, person);
        QFETCH(QString, engine);
        QFETCH(QString, sql);
        if (engine != u"both" && (engine == u"server") != OnServer()) {
            QSKIP("a server's roles, or a file's own statement");
        }
        TempRecords records;
        const Team team(records);
        const qint64 id = team.TechnicianCloses(records.AddTransmitter().id);
        ApproveRecord(*team.ProgramOf(team.Approver()), id, kSigningPassword);
        const QString before = Signatures(records);
        const QString login = person == u"technician" ? team.Technician()
                              : person == u"approver" ? team.Approver()
                                                      : QString();
        const ClientRun run = team.Run(login, sql);
        QVERIFY2(!run.err.isEmpty(), "the statement was not refused");
        QCOMPARE(Signatures(records), before);
    }

    // Changed, moved or cut behind the triggers: the check names the record and what is wrong, and
    // its certificate is refused.
    void alteredSignatureIsReported_data() {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<QString>("reportNumber");
        QTest::addColumn<QString>("fault");
        QTest::newRow("signer changed")
            << "UPDATE record_signatures SET signer = 'quelqu''un' WHERE meaning = "
               "'approved'"
            << "2026-0001"
            << "signature « Approuvé par » modifiée";
        QTest::newRow("time changed")
            << "UPDATE record_signatures SET signed_at = '2026-03-13T09:30:00+01:00' WHERE meaning = "
               "'performed' AND record_id = (SELECT min(id) FROM calibration_records)"
            << "2026-0001"
            << "signature « Réalisé par » modifiée";
        QTest::newRow("copied to another record")
            << "UPDATE record_signatures SET record_id = (SELECT max(id) FROM calibration_records) WHERE "
               "meaning = 'approved'"
            << "2026-0002"
            << "signature « Approuvé par » ne porte pas sur ce relevé tel qu'il est clos";
        QTest::newRow("closing's signature cut")
            << "DELETE FROM record_signatures WHERE meaning = 'performed' AND record_id = (SELECT min(id) "
               "FROM "
               "calibration_records)"
            << "2026-0001"
            << "signature « Approuvé par » ne porte pas sur ce relevé tel qu'il est clos";
    }
    void alteredSignatureIsReported() {
        QFETCH(QString, tamper);
        QFETCH(QString, reportNumber);
        QFETCH(QString, fault);
        TempRecords records;
        const Team team(records);
        const Instrument instrument = records.AddTransmitter();
        const qint64 first = team.TechnicianCloses(instrument.id);
        team.TechnicianCloses(instrument.id);
        ApproveRecord(*team.ProgramOf(team.Approver()), first, kSigningPassword);
        const ClientRun run = BehindTheTriggers(records, tamper);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const ChainCheck check = CheckChain(records.db->Connection());
        QVERIFY(check.faults.empty());
        QCOMPARE(check.signatureFaults.size(), std::size_t(1));
        QCOMPARE(check.signatureFaults.front().reportNumber, reportNumber);
        QCOMPARE(SignatureFaultText(check.signatureFaults.front()), fault);
        const std::optional<qint64> altered = RecordIdOfReport(records.db->Connection(), reportNumber);
        QCOMPARE(NotGenuine(records.db->Connection(), *altered), std::optional(fault));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsSignaturesTest)
#include "tst_records_signatures.moc"
