// SPDX-License-Identifier: MIT
// A check's session as the sheet drives it, without a window: a new tag registered with its first
// reading and every later change saved; a known tag's draft loaded, or kept off when typed readings
// would be lost; a save over another program's change refused and set aside; closing refused with
// what is missing; a first opening that fails, and the records lost and back with changes pending.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"
#include "ServerRoles.h"

#include "ScriptedSession.h"

#include "checks/RecordHistory.h"

#include <QDir>
#include <QSignalSpy>

#include <algorithm>

using namespace mirelon;
using namespace records_test;
using namespace session_test;

namespace {

// What closing asks: to confirm, then on a server the password that signs it.
QStringList ClosingQuestions(const QString& tag) {
    QStringList asked{QStringLiteral("clore ") + tag};
    if (OnServer()) {
        asked << QStringLiteral("mot de passe performed ") + tag;
    }
    return asked;
}

bool RowHolds(const SheetOutput& output, std::size_t row, std::u16string_view text) {
    const SheetRow& cells = output.points.at(row);
    return std::any_of(cells.begin(), cells.end(), [&](const SheetCell& cell) { return cell.text == text; });
}

QString StoredReading(const TempRecords& records, const QString& tag, int percent) {
    return Query(records,
                 QStringLiteral("SELECT p.as_found_text FROM record_points p JOIN calibration_records r "
                                "ON r.id = p.record_id JOIN register_instruments i ON i.id = r.instrument_id "
                                "WHERE i.tag = '%1' AND p.set_point_percent = %2 AND r.status = 'draft'")
                     .arg(tag)
                     .arg(percent));
}

} // namespace

class CheckSessionTest : public QObject {
    Q_OBJECT

private slots:
    void newTagIsRegisteredWithItsFirstReadingAndKeepsEveryChange() {
        TempRecords records;
        Session sheet(*records.db);
        sheet.session.SetEntries({QStringLiteral("A. Roux"), std::nullopt, QStringLiteral("21.5"), {}, {}});
        QVERIFY(sheet.CommitTag(QStringLiteral("PT-300")));
        QVERIFY(!sheet.session.Draft().HasRecord());
        sheet.Type(1, Phase::Before, QStringLiteral("62"));
        QVERIFY(sheet.session.Draft().HasRecord());
        sheet.Type(2, Phase::Before, QStringLiteral("126"));
        QVERIFY(!sheet.session.HoldsUnsavedTypedText());
        QCOMPARE(StoredReading(records, QStringLiteral("PT-300"), 25), QStringLiteral("62"));
        QCOMPARE(StoredReading(records, QStringLiteral("PT-300"), 50), QStringLiteral("126"));
        QCOMPARE(
            Query(records, QStringLiteral("SELECT technician, ambient_temperature FROM calibration_records")),
            QStringLiteral("A. Roux|21.5"));

        // Another sheet naming the tag takes its draft, texts and entries.
        const auto program = records.Open();
        Session other(*program);
        QSignalSpy shown(&other.session, &CheckSession::loopShown);
        QVERIFY(other.CommitTag(QStringLiteral("PT-300")));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(other.Reading(1), QStringLiteral("62"));
        QCOMPARE(other.Reading(2), QStringLiteral("126"));
        QCOMPARE(other.session.Entries().technician, QStringLiteral("A. Roux"));
        QVERIFY(other.questions.asked.isEmpty());
    }

    void knownTagAsksBeforeReplacingTypedReadings_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced by the draft") << true;
        QTest::newRow("typed readings kept") << false;
    }
    void knownTagAsksBeforeReplacingTypedReadings() {
        QFETCH(bool, replace);
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        Session sheet(*records.db);
        sheet.Type(0, Phase::Before, QStringLiteral("0.4"));
        sheet.questions.answers = {replace};
        QVERIFY(sheet.CommitTag(QStringLiteral("PT-101")));
        QCOMPARE(sheet.questions.asked, QStringList{QStringLiteral("remplacer PT-101")});
        QCOMPARE(sheet.session.Draft().HasRecord(), replace);
        QCOMPARE(sheet.Reading(0), replace ? QString() : QStringLiteral("0.4"));
        QCOMPARE(sheet.session.HoldsUnsavedTypedText(), !replace);
        QCOMPARE(Query(records, QStringLiteral("SELECT count(*) FROM register_instruments")),
                 QStringLiteral("1"));
    }

    void changeMadeElsewhereIsSetAsideUntilTypedAgain() {
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        Session first(*records.db);
        QVERIFY(first.CommitTag(QStringLiteral("PT-101")));
        const auto program = records.Open();
        Session second(*program);
        QVERIFY(second.CommitTag(QStringLiteral("PT-101")));
        second.Type(0, Phase::Before, QStringLiteral("0.2"));

        first.Type(0, Phase::Before, QStringLiteral("0.3"));
        QCOMPARE(first.questions.failures.size(), 1);
        // The sheet shows the draft as the other program left it, the refused text still in its cell.
        QCOMPARE(first.Reading(0), QStringLiteral("0.3"));
        QCOMPARE(first.session.UnsavedCells(),
                 (std::set<CheckSession::CellPlace>{{0, SheetColumn::ReadingBefore}}));
        QCOMPARE(StoredReading(records, QStringLiteral("PT-101"), 0), QStringLiteral("0.2"));
        // What is exported is what the record holds.
        QVERIFY(RowHolds(first.session.ExportedOutput(), 0, u"0.2"));
        QVERIFY(!RowHolds(first.session.ExportedOutput(), 0, u"0.3"));

        // Leaving the record asks about the refused value; refused, the sheet stays on it.
        first.questions.answers = {false};
        QVERIFY(!first.CommitTag(QStringLiteral("PT-102")));
        QCOMPARE(first.session.CommittedTag(), QStringLiteral("PT-101"));
        QCOMPARE(first.questions.asked.last(), QStringLiteral("quitter"));

        // Typed again, it is saved over the change it has now seen.
        first.Type(0, Phase::Before, QStringLiteral("0.3"));
        QVERIFY(first.session.UnsavedCells().empty());
        QCOMPARE(StoredReading(records, QStringLiteral("PT-101"), 0), QStringLiteral("0.3"));
    }

    void closingIsRefusedWithWhatIsMissing_data() {
        QTest::addColumn<bool>("withTechnician");
        QTest::addColumn<bool>("withStandard");
        QTest::addColumn<QString>("missing");
        QTest::newRow("technician and standard")
            << false << false
            << QStringLiteral(
                   "Pour clore la vérification, il manque : le nom du technicien ; l'étalon utilisé.");
        QTest::newRow("standard") << true << false
                                  << QStringLiteral(
                                         "Pour clore la vérification, il manque : l'étalon utilisé.");
        QTest::newRow("nothing") << true << true << QString();
    }
    void closingIsRefusedWithWhatIsMissing() {
        QFETCH(bool, withTechnician);
        QFETCH(bool, withStandard);
        QFETCH(QString, missing);
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        std::optional<ReferenceStandard> standard;
        if (withStandard) {
            standard = kCalibrator;
            standard->id = CalibratorId(*records.db);
        }
        Session sheet(*records.db);
        QVERIFY(sheet.CommitTag(QStringLiteral("PT-101")));
        sheet.session.SetEntries(
            {withTechnician ? QStringLiteral("A. Roux") : QString(), standard, {}, {}, {}});
        for (std::size_t row = 0; row < 5; ++row) {
            sheet.Type(row, Phase::Before, kAsFound[int(row)]);
            sheet.Type(row, Phase::After, kAsLeft[int(row)]);
        }
        sheet.session.Commit(TechnicianChange{sheet.session.Entries().technician});
        if (standard) {
            sheet.session.Commit(StandardChange{standard->id});
        }
        sheet.questions.answers = {true};
        sheet.session.CloseCheck();
        if (missing.isEmpty()) {
            QVERIFY2(sheet.questions.failures.isEmpty(), qPrintable(sheet.questions.failures.join(u'\n')));
            QCOMPARE(sheet.questions.asked, ClosingQuestions(QStringLiteral("PT-101")));
            QVERIFY(sheet.session.Draft().Closed());
            QCOMPARE(sheet.session.Draft().ReportNumber(), QStringLiteral("2026-0001"));
            QCOMPARE(sheet.session.ExportTime(), QStringLiteral("2026-03-14T09:30:00+01:00"));
        } else {
            QCOMPARE(sheet.questions.failures, QStringList{missing});
            QVERIFY(sheet.questions.asked.isEmpty());
            QVERIFY(!sheet.session.Draft().Closed());
        }
    }

    // Another person's program approves the closed record: confirmed on a file, signed with that
    // person's password on a server; the sheet's output then carries the approval, and the record
    // may not be approved again.
    void closedRecordIsApprovedByAnotherPerson() {
        TempRecords records;
        const qint64 closed = records.CloseCheck(records.AddTransmitter().id);
        const std::unique_ptr<ServerRoles> roles =
            OnServer() ? std::make_unique<ServerRoles>(*records.schema) : nullptr;
        RecordsOptions options{5000, [&records] { return records.now; }, {}};
        options.localSigner = [] { return QStringLiteral("martin"); };
        const QString approver = roles ? roles->Approver() : QStringLiteral("martin");
        RecordsDatabase program(roles ? ServerRoles::UriAs(records.path, approver) : records.path, options);
        // Shown at the technician's sheet before it is approved.
        Session shown(*records.db);
        shown.session.ShowClosedRecord(closed);
        Session sheet(program);
        sheet.session.ShowClosedRecord(closed);
        QVERIFY(sheet.session.MayApprove());
        sheet.questions.answers = {true};
        sheet.session.ApproveRecord();
        QVERIFY2(sheet.questions.failures.isEmpty(), qPrintable(sheet.questions.failures.join(u'\n')));
        QCOMPARE(sheet.questions.asked,
                 QStringList{OnServer() ? QStringLiteral("mot de passe approved 2026-0001")
                                        : QStringLiteral("approuver 2026-0001")});
        QVERIFY(!sheet.session.MayApprove());
        const std::vector<std::u16string> lines = sheet.session.ExportedOutput().signatures;
        QCOMPARE(lines.size(), std::size_t(2));
        QVERIFY2(QString::fromStdU16String(lines[1]).startsWith(QStringLiteral("Approuvé par : ") + approver),
                 qPrintable(QString::fromStdU16String(lines[1])));
        // Exported from the sheet that showed it before: with the approval.
        QCOMPARE(shown.session.ExportRefusal(), std::nullopt);
        QCOMPARE(shown.session.ExportedOutput().signatures, lines);
    }

    // Three wrong passwords in a row: each refusal said, then no password is asked any more.
    void signingBlockedAsksNoMorePassword() {
        if (!OnServer()) {
            QSKIP("a file asks for no password");
        }
        TempRecords records;
        const qint64 closed = records.CloseCheck(records.AddTransmitter().id);
        const ServerRoles roles(*records.schema);
        RecordsDatabase program(ServerRoles::UriAs(records.path, roles.Approver()));
        Session sheet(program);
        sheet.session.ShowClosedRecord(closed);
        sheet.questions.passwords = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        for (int i = 0; i < 4; ++i) {
            sheet.session.ApproveRecord();
        }
        QCOMPARE(sheet.questions.asked.size(), 3);
        QCOMPARE(sheet.questions.failures.size(), 4);
        QVERIFY(sheet.questions.failures.last().startsWith(QStringLiteral("Signature bloquée")));
        QVERIFY(sheet.session.MayApprove());
    }

    // A closed record is corrected once a reason is given, and not at all without one.
    void closedRecordIsCorrectedWithTheReasonGiven() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter(QStringLiteral("PT-101"));
        const qint64 closed = records.CloseCheck(instrument.id);
        Session sheet(*records.db);
        sheet.session.ShowClosedRecord(closed);
        sheet.session.StartCorrection();
        QCOMPARE(sheet.questions.asked, QStringList{QStringLiteral("corriger 2026-0001")});
        QVERIFY(sheet.session.Draft().Closed());
        sheet.questions.reason = kCorrectionReason;
        sheet.session.StartCorrection();
        QVERIFY(!sheet.session.Draft().Closed());
        QCOMPARE(sheet.session.Draft().Shown().correctsReportNumber, QStringLiteral("2026-0001"));
        QCOMPARE(sheet.session.Draft().Shown().correctionReason, kCorrectionReason);
        QCOMPARE(sheet.Reading(0), kAsFound[0]);
        QCOMPARE(QString::fromStdU16String(sheet.session.ExportedOutput().correctionReason),
                 kCorrectionReason);
        QVERIFY(sheet.questions.failures.isEmpty());
    }

    // A closed record changed behind the guards is marked altered when shown and never exported;
    // one whose chain no longer holds is refused when it is to be exported.
    void alteredRecordIsMarkedAndNeverExported() {
        if (OnServer()) {
            QSKIP("the file's guards are dropped by hand here; the server's are covered by the command line");
        }
        TempRecords records;
        const Instrument instrument = records.AddTransmitter(QStringLiteral("PT-101"));
        const qint64 first = records.CloseCheck(instrument.id);
        const qint64 second = records.CloseCheck(instrument.id);
        Session sheet(*records.db);
        sheet.session.ShowClosedRecord(second);
        QVERIFY(!sheet.session.Draft().Altered());
        QVERIFY(!sheet.session.ExportRefusal());
        QCOMPARE(Client(records.path, QStringLiteral("DROP TRIGGER record_points_closed_update; "
                                                     "UPDATE record_points SET as_found_text = '62.9' "
                                                     "WHERE record_id = %1 AND set_point_percent = 25")
                                          .arg(second))
                     .exitCode,
                 0);
        sheet.session.ShowClosedRecord(second);
        QCOMPARE(sheet.session.Draft().Altered(), std::optional<QString>(QStringLiteral("contenu modifié")));
        QCOMPARE(sheet.session.ExportRefusal(),
                 std::optional<QString>(
                     QStringLiteral("Le relevé n° « 2026-0002 » n'est pas imprimé : contenu modifié")));

        const qint64 third = records.CloseCheck(instrument.id);
        QCOMPARE(Client(records.path, QStringLiteral("DROP TRIGGER calibration_records_closed_delete; "
                                                     "DROP TRIGGER record_points_closed_delete; "
                                                     "DELETE FROM record_points WHERE record_id = %1; "
                                                     "DELETE FROM calibration_records WHERE id = %1")
                                          .arg(first))
                     .exitCode,
                 0);
        sheet.session.ShowClosedRecord(third);
        QVERIFY(!sheet.session.Draft().Altered());
        QCOMPARE(sheet.session.ExportRefusal(),
                 std::optional<QString>(
                     QStringLiteral("Le relevé n° « 2026-0003 » n'est pas imprimé : chaîne interrompue")));
        QCOMPARE(sheet.session.Draft().Altered(),
                 std::optional<QString>(QStringLiteral("chaîne interrompue")));
        QVERIFY(sheet.questions.failures.isEmpty());
    }

    // A folder where the file should be: the records cannot be opened, and the sheet keeps its texts;
    // once the place holds no folder, "Réessayer" opens them and saves everything typed.
    void firstOpeningThatFailsKeepsTheTypedTextsUntilTriedAgain() {
        if (OnServer()) {
            QSKIP("a file's case");
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
        QVERIFY(QDir().mkdir(path));
        RecordsDatabase records(path, RecordsOptions{});
        Session sheet(records);
        QVERIFY(sheet.CommitTag(QStringLiteral("PT-101")));
        QCOMPARE(sheet.questions.failures.size(), 1);
        QVERIFY(!sheet.session.RecordsState().isEmpty());
        QVERIFY(sheet.session.RetryOffered());
        sheet.Type(0, Phase::Before, QStringLiteral("0.3"));
        sheet.Type(1, Phase::Before, QStringLiteral("62"));
        QCOMPARE(sheet.Reading(0), QStringLiteral("0.3"));
        QVERIFY(sheet.session.HoldsUnsavedTypedText());
        sheet.session.CloseCheck();
        QCOMPARE(sheet.questions.failures.size(), 2);
        sheet.session.Retry();
        QCOMPARE(sheet.questions.failures.size(), 3);
        QVERIFY(sheet.session.RetryOffered());

        QVERIFY(QDir().rmdir(path));
        sheet.session.Retry();
        QVERIFY2(sheet.questions.failures.size() == 3, qPrintable(sheet.questions.failures.join(u'\n')));
        QVERIFY2(!sheet.session.RetryOffered(), qPrintable(sheet.questions.failures.join(u'\n')));
        QVERIFY(sheet.session.RecordsState().isEmpty());
        QVERIFY(!sheet.session.HoldsUnsavedTypedText());
        const auto program = std::make_unique<RecordsDatabase>(path, RecordsOptions{});
        QCOMPARE(Client(path, QStringLiteral(
                                  "SELECT p.as_found_text FROM record_points p WHERE p.set_point_percent "
                                  "IN (0, 25) ORDER BY p.set_point_percent"))
                     .out,
                 QStringLiteral("0.3\n62\n"));
    }

    // The server drops the connection while a reading is typed: one box, the change pending, the
    // records line saying why; "Réessayer" saves it once the server takes a connection again.
    void lostServerSaysSoOnceAndRetries() {
        if (!OnServer()) {
            QSKIP("a server's case");
        }
        TempRecords records;
        records.AddTransmitter(QStringLiteral("PT-101"));
        Session sheet(*records.db);
        QVERIFY(sheet.CommitTag(QStringLiteral("PT-101")));
        sheet.Type(0, Phase::Before, QStringLiteral("0.3"));
        // Only this program's connection: other tests share the server.
        QSqlQuery backend(records.db->Connection());
        QVERIFY(backend.exec(QStringLiteral("SELECT pg_backend_pid()")) && backend.next());
        const QString pid = backend.value(0).toString();
        backend.finish();
        ServerSchema::Run(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        sheet.Type(1, Phase::Before, QStringLiteral("62"));
        QCOMPARE(sheet.questions.failures.size(), 1);
        QVERIFY(sheet.questions.failures.first().contains(QStringLiteral("ne répond pas")));
        QVERIFY(sheet.session.RetryOffered());
        QCOMPARE(sheet.session.RecordsState(), sheet.questions.failures.first());
        QVERIFY(sheet.session.HoldsUnsavedTypedText());
        sheet.session.Retry();
        QVERIFY(!sheet.session.RetryOffered());
        QVERIFY(sheet.session.RecordsState().isEmpty());
        QVERIFY(!sheet.session.HoldsUnsavedTypedText());
        QCOMPARE(StoredReading(records, QStringLiteral("PT-101"), 25), QStringLiteral("62"));
        QCOMPARE(sheet.questions.failures.size(), 1);
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(CheckSessionTest)
#include "tst_check_session.moc"
