// SPDX-License-Identifier: MIT
// The digests of closed records: the canonical text of a known record, line for line, its trail with
// it; typed line ends that cannot pass for lines; one chain when two programs close at the same time.
#include "RecordsTestMain.h"
#include "RecordsTestSupport.h"

#include "checks/ChainVerification.h"
#include "checks/RecordChain.h"
#include "checks/RecordDigest.h"

#include <atomic>
#include <thread>

using namespace mirelon;
using namespace records_test;

namespace {

// The record canonicalTextOfAKnownRecord closes, its previous digest left to fill in.
const QString kKnownText = QString::fromUtf8("mirelon-record-v1\n"
                                             "report_number=2026-0002\n"
                                             "tag=PT-101\n"
                                             "description=Pression refoulement\n"
                                             "location=Local pompes\n"
                                             "input_min=4\n"
                                             "input_max=20\n"
                                             "input_unit=mA\n"
                                             "output_min=0\n"
                                             "output_max=250\n"
                                             "output_unit=bar\n"
                                             "transfer_function=linear\n"
                                             "sqrt_cutoff_percent=0\n"
                                             "cold_junction_celsius=0\n"
                                             "tolerance_text=0,6\n"
                                             "tolerance_percent_span=0.6\n"
                                             "points=5\n"
                                             "round_trip=0\n"
                                             "technician=A. Roux\n"
                                             "without_adjustment=0\n"
                                             "started_at=2026-03-15T09:31:01+01:00\n"
                                             "closed_at=2026-03-15T09:31:01+01:00\n"
                                             "corrects=2026-0001\n"
                                             "as_found_conforming=1\n"
                                             "largest_as_found=0.6\n"
                                             "as_left_conforming=1\n"
                                             "largest_as_left=-0.1\n"
                                             "standard_identifier=ET-01\n"
                                             "standard_designation=Calibrateur de boucle\n"
                                             "standard_certificate=C-2291\n"
                                             "standard_due_date=2027-12-31\n"
                                             "ambient_temperature=21,5\n"
                                             "procedure=PR-07 rév. B\n"
                                             "correction_reason=Relevé à 50 % mal saisi\n"
                                             "standard_coverage_factor=2\n"
                                             "standard_traceability=\n"
                                             "customer=\n"
                                             "manufacturer=\n"
                                             "model=\n"
                                             "serial_number=\n"
                                             "decision_rule=simple\n"
                                             "point=1\n"
                                             "set_point_percent=0\n"
                                             "descending=0\n"
                                             "applied_input_text=\n"
                                             "applied_input=4\n"
                                             "expected_output=0\n"
                                             "as_found_text=0.3\n"
                                             "as_found=0.3\n"
                                             "as_found_error=0.12\n"
                                             "as_left_text=0.1\n"
                                             "as_left=0.1\n"
                                             "as_left_error=0.04\n"
                                             "as_found_decision=conforming\n"
                                             "as_left_decision=conforming\n"
                                             "point=2\n"
                                             "set_point_percent=25\n"
                                             "descending=0\n"
                                             "applied_input_text=\n"
                                             "applied_input=8\n"
                                             "expected_output=62.5\n"
                                             "as_found_text=62\n"
                                             "as_found=62\n"
                                             "as_found_error=-0.2\n"
                                             "as_left_text=62.6\n"
                                             "as_left=62.6\n"
                                             "as_left_error=0.04\n"
                                             "as_found_decision=conforming\n"
                                             "as_left_decision=conforming\n"
                                             "point=3\n"
                                             "set_point_percent=50\n"
                                             "descending=0\n"
                                             "applied_input_text=12,01\n"
                                             "applied_input=12.01\n"
                                             "expected_output=125.15625\n"
                                             "as_found_text=126\n"
                                             "as_found=126\n"
                                             "as_found_error=0.34\n"
                                             "as_left_text=124.9\n"
                                             "as_left=124.9\n"
                                             "as_left_error=-0.1\n"
                                             "as_found_decision=conforming\n"
                                             "as_left_decision=conforming\n"
                                             "point=4\n"
                                             "set_point_percent=75\n"
                                             "descending=0\n"
                                             "applied_input_text=\n"
                                             "applied_input=16\n"
                                             "expected_output=187.5\n"
                                             "as_found_text=187.5\n"
                                             "as_found=187.5\n"
                                             "as_found_error=0\n"
                                             "as_left_text=187.25\n"
                                             "as_left=187.25\n"
                                             "as_left_error=-0.1\n"
                                             "as_found_decision=conforming\n"
                                             "as_left_decision=conforming\n"
                                             "point=5\n"
                                             "set_point_percent=100\n"
                                             "descending=0\n"
                                             "applied_input_text=\n"
                                             "applied_input=20\n"
                                             "expected_output=250\n"
                                             "as_found_text=251.5\n"
                                             "as_found=251.5\n"
                                             "as_found_error=0.6\n"
                                             "as_left_text=250,1\n"
                                             "as_left=250.1\n"
                                             "as_left_error=0.04\n"
                                             "as_found_decision=conforming\n"
                                             "as_left_decision=conforming\n"
                                             "%1"
                                             "previous_digest=%2\n");

// The trail of that record, each entry's lines but who and when; its entries run from the correction's
// start to the closing.
const QStringList kKnownTrail{
    QString::fromUtf8("field=correction\nset_point_percent=\ndescending=\nphase=\nold_text=\n"
                      "new_text=2026-0001\n"),
    QString::fromUtf8("field=reading\nset_point_percent=100\ndescending=0\nphase=as_left\n"
                      "old_text=250.2\nnew_text=250,1\n"),
    QString::fromUtf8("field=applied_input\nset_point_percent=50\ndescending=0\nphase=\nold_text=\n"
                      "new_text=12,01\n"),
    QString::fromUtf8("field=tolerance\nset_point_percent=\ndescending=\nphase=\nold_text=\n"
                      "new_text=0,6\n"),
    QString::fromUtf8("field=ambient_temperature\nset_point_percent=\ndescending=\nphase=\n"
                      "old_text=\nnew_text=21,5\n"),
    QString::fromUtf8("field=procedure\nset_point_percent=\ndescending=\nphase=\nold_text=\n"
                      "new_text=PR-07 rév. B\n"),
    QString::fromUtf8("field=status\nset_point_percent=\ndescending=\nphase=\nold_text=draft\n"
                      "new_text=closed\n"),
};

// The lines of the known record's trail: each entry of kKnownTrail with the correction's reason, its
// source for a reading, and who and when as stored (the account or role that ran the test, and the
// clock of the file or the server).
QString KnownTrailText(const QString& path, qint64 recordId) {
    // ORDER BY id puts the rows in the order they were written, which must match the order of
    // kKnownTrail, because the loop below pairs the two by index. Each row is three values joined
    // by "|".
    const QStringList stamps =
        Client(path, QStringLiteral("SELECT changed_by, changed_at, local_stamp FROM record_trail "
                                    "WHERE record_id = %1 ORDER BY id")
                         .arg(recordId))
            .out.trimmed()
            .split(u'\n');
    // The closing's signature follows its entry, outside the digest.
    if (stamps.size() != kKnownTrail.size() + 1) {
        // With seven entries in kKnownTrail, eight rows are expected. Any other number gives an
        // empty text, so the comparison in the calling test fails there instead of pairing entries
        // with the wrong stamps. No rows at all also ends here, since splitting an empty text
        // gives one empty string, not none.
        return {};
    }
    QString text;
    for (qsizetype i = 0; i < kKnownTrail.size(); ++i) {
        // Who and when cannot be written down beforehand, so they are taken from the file and put
        // into the expected text. This test therefore checks where those values stand in the
        // canonical text, not what they are.
        const QStringList stamp = stamps[i].split(u'|');
        // Entries are numbered from 1 while the index starts at 0. The arg chain after the second
        // literal applies to that literal alone, not to the whole sum. Its five values are filled
        // in one pass, so a percent sign inside the correction's reason is not searched for place
        // markers. Index 1 is the only "field=reading" entry of kKnownTrail, so it alone carries
        // the source "typed"; the others leave that line empty.
        text += QStringLiteral("entry=%1\n").arg(i + 1) + kKnownTrail[i] +
                QStringLiteral("reason=%1\nreading_source=%2\nchanged_by=%3\nchanged_at=%4\nlocal_stamp=%5\n")
                    .arg(kCorrectionReason, i == 1 ? QStringLiteral("typed") : QString(), stamp.value(0),
                         stamp.value(1), stamp.value(2));
    }
    return text;
}

// The stored digest and previous digest of a record, as another tool reads them.
QStringList StoredLink(const QString& path, qint64 id) {
    // The digest comes first and the previous digest second, so callers read value(0) and
    // value(1). An id with no record gives one empty string, and value(1) is then empty too
    // instead of out of range.
    return Client(path,
                  QStringLiteral("SELECT digest, previous_digest FROM calibration_records WHERE id = %1")
                      .arg(id))
        .out.trimmed()
        .split(QLatin1Char('|'));
}

} // namespace

// Each test builds its own TempRecords, so no test sees the records, the clock or the chain of
// another, and their order does not matter. The tests read digests through Client and StoredLink,
// and compare them with what the program's own functions form from the same file.
class RecordsDigestTest : public QObject {
    Q_OBJECT

private slots:
    // A correction, so that every line has something to say; its readings as the sheet stores them.
    void canonicalTextOfAKnownRecord() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        // The original has to be closed first: it is the record being corrected,
        // "corrects=2026-0001" in kKnownText, and its digest is the one the correction must chain
        // to.
        const qint64 original = records.CloseCheck(instrument.id);
        // One day and 61 seconds: from 09:30:00 on 14 March this gives 2026-03-15T09:31:01, the
        // time in kKnownText. The clock is not moved again before the closing, so started_at and
        // closed_at carry the same time.
        records.SetNow(FixedNow().addSecs(3600 * 24 + 61));
        DraftRecords drafts(*records.db);
        RecordKey correction = drafts.StartCorrection(original, kCorrectionReason).key;
        // The trail keeps the order of this list, so moving a change here means moving its entry
        // in kKnownTrail. Applying 12,01 mA at 50 % moves the expected output from 125 to (12.01 -
        // 4) / 16 * 250 = 125.15625. The found value 126 is then 0.84375 / 250 = 0.3375 % high,
        // written as 0.34. The tolerance of 0,6 lets the last point conform, since 251.5 is
        // exactly 0.6 % of the span high and the limit itself is accepted.
        const std::vector<DraftChange> changes{
            ReadingChange{{100, false}, Phase::After, QStringLiteral("250,1")},
            AppliedInputChange{{50, false}, QStringLiteral("12,01")}, ToleranceChange{QStringLiteral("0,6")},
            ConditionChange{RecordCondition::AmbientTemperature, QStringLiteral("21,5")},
            ConditionChange{RecordCondition::Procedure, QStringLiteral("PR-07 rév. B")}};
        // Save brings the key up to the version it has just written, and CloseRecord then works
        // with that same key.
        drafts.Save(correction, changes);
        CloseRecord(*records.db, correction, kSigningPassword);

        const QStringList originalLink = StoredLink(records.path, original);
        // The first record closed has no predecessor, so its previous digest is the fixed start of
        // the chain.
        QCOMPARE(originalLink.value(1), kChainStart);
        const QStringList link = StoredLink(records.path, correction.id);
        // The chain's link itself: the correction stores as its previous digest the digest stored
        // for the original.
        QCOMPARE(link.value(1), originalLink.value(0));
        // The previous digest is passed in by the caller and becomes the last line of the text.
        // Taking it from the stored row forms the same bytes that were hashed at the closing.
        const QByteArray text = CanonicalRecordText(records.db->Connection(), correction.id, link.value(1));
        // Both markers are filled in one call, so nothing inside the trail text can be taken for
        // the second one. The whole text is compared: a line added, renamed, moved or formatted
        // otherwise fails here, and it would also give already closed records another digest.
        QCOMPARE(QString::fromUtf8(text),
                 kKnownText.arg(KnownTrailText(records.path, correction.id), link.value(1)));
        QCOMPARE(link.value(0), TextDigest(text));
        // The hash is formed again here without TextDigest. This pins the digest down as the
        // lower-case hexadecimal SHA-256 of the UTF-8 bytes, so a change inside TextDigest cannot
        // pass by agreeing with itself.
        QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex()),
                 link.value(0));
    }

    void typedLineEndsCannotPassForLines() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        RecordKey key = DraftRecords(*records.db).OpenDraft(instrument.id).key;
        records.Fill(key);
        // The name holds a line end followed by what looks like the text's own last line, and it
        // finishes with a backslash, the character the escaping itself uses.
        DraftRecords(*records.db)
            .Save(key, TechnicianChange{QStringLiteral("A. Roux\r\nprevious_digest=0\\")});
        CloseRecord(*records.db, key, kSigningPassword);
        const QString text = QString::fromUtf8(
            CanonicalRecordText(records.db->Connection(), key.id, StoredLink(records.path, key.id).value(1)));
        // Carriage return, line feed and backslash each become two visible characters, so the
        // whole name stays on the technician line. Doubling the backslash keeps the escaping
        // unambiguous: a typed backslash followed by "n" cannot read the same as a real line feed.
        QVERIFY2(text.contains(QStringLiteral("\ntechnician=A. Roux\\r\\nprevious_digest=0\\\\\n")),
                 qPrintable(text));
        // Only the real closing line begins with this name. A line feed left unescaped in the name
        // would make the count 2.
        QCOMPARE(text.count(QStringLiteral("\nprevious_digest=")), 1);
        // The check forms the text again from the stored record, so the escaping must give the
        // same result after the closing as during it.
        QVERIFY(CheckChain(records.db->Connection()).faults.empty());
    }

    // Records read together, in an order of their own: each text as the record's own reading gives it,
    // its points numbered from one; an unknown record refused.
    void manyRecordsReadTogetherAsOneByOne() {
        TempRecords records;
        const Instrument first = records.AddTransmitter(QStringLiteral("PT-101"));
        const Instrument second = records.AddTransmitter(QStringLiteral("PT-102"));
        const qint64 original = records.CloseCheck(first.id);
        DraftRecords drafts(*records.db);
        RecordKey correction = drafts.StartCorrection(original, kCorrectionReason).key;
        // The correction gets a reading of its own, so its body differs from the original's by
        // more than its number and a mix-up between the two would show.
        drafts.Save(correction, {ReadingChange{{100, false}, Phase::After, QStringLiteral("250,1")}});
        CloseRecord(*records.db, correction, kSigningPassword);
        const qint64 other = records.CloseCheck(second.id);
        const QSqlDatabase db = records.db->Connection();

        // This is the reverse of the order in which the three were closed. A batch that returned
        // its records in closing order would put the bodies at the wrong positions, and the
        // comparison below goes by position.
        const std::vector<qint64> ids{other, correction.id, original};
        const std::vector<QByteArray> bodies = CanonicalRecordBodies(db, ids);
        QCOMPARE(bodies.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Sixty-four characters is the length of a SHA-256 digest in hexadecimal. The letter
            // changes with the index, "a", "b" then "c", so each record is chained to a different
            // value. None of these is the stored previous digest: the text takes whatever the
            // caller hands over.
            const QString previous = QString(64, QLatin1Char('a' + static_cast<char>(i)));
            // A body is the canonical text without its chaining, and ChainedRecordText completes
            // it. Both ways must give the same bytes, or a chain checked in batches would disagree
            // with the digests stored one by one.
            QCOMPARE(ChainedRecordText(bodies[i], previous), CanonicalRecordText(db, ids[i], previous));
        }
        // A known id comes first, so the call has to be refused as a whole even though part of it
        // could be answered. The second id lies far beyond the three records this test closes.
        const std::vector<qint64> unknown{original, other + 1000};
        bool refused = false;
        try {
            CanonicalRecordBodies(db, unknown);
        } catch (const RecordsFault&) {
            // Only a RecordsFault counts as the refusal. An exception of another type leaves the
            // try block and fails the test.
            refused = true;
        }
        QVERIFY(refused);
    }

    // Two programs closing at the same time: each closing reads the last digest under the write lock,
    // from the file, so that no two records ever chain to the same one.
    void twoProgramsClosingAtOnceKeepOneChain() {
        TempRecords records;
        const Instrument first = records.AddTransmitter(QStringLiteral("PT-101"));
        // Two instruments are needed because an instrument has one draft at a time. On a single
        // instrument both threads would open and fill the same draft, and conflicts over it would
        // hide what is tested here, the order of the closings.
        const Instrument second = records.AddTransmitter(QStringLiteral("PT-102"));
        constexpr int kClosings = 40;
        // Both threads add to this count, hence the atomic.
        std::atomic<int> closed = 0;
        const auto closeMany = [&records, &closed](qint64 instrumentId) {
            // Each thread opens its own connection, and does so inside the thread, because a Qt
            // SQL connection may be used only from the thread that created it. It also makes each
            // thread behave like a separate program on the same records.
            const std::unique_ptr<RecordsDatabase> program = records.Open();
            for (int i = 0; i < kClosings; ++i) {
                // The draft of the previous turn has been closed by now, so this opens a new one
                // each time. Forty turns leave forty closed records per instrument.
                RecordKey key = DraftRecords(*program).OpenDraft(instrumentId).key;
                TempRecords::FillDraft(*program, key);
                CloseRecord(*program, key, kSigningPassword);
                ++closed;
            }
        };
        std::thread one(closeMany, first.id);
        std::thread other(closeMany, second.id);
        // Both threads must be finished before the count and the chain are read, since records is
        // shared with them by reference and the last closings could otherwise be missed.
        one.join();
        other.join();
        QCOMPARE(closed.load(), 2 * kClosings);
        const ClientRun links =
            Client(records.path, QStringLiteral("SELECT count(*), count(DISTINCT previous_digest) FROM "
                                                "calibration_records WHERE status = 'closed'"));
        // Forty closings on each side give "80|80". Two records chained to the same digest would
        // leave fewer distinct values than records, for example "80|79".
        QCOMPARE(links.out, QStringLiteral("%1|%1\n").arg(2 * kClosings));
        // Distinct previous digests alone do not show that each one belongs to the record before
        // it. CheckChain follows the links, and the digest it ends on must be the one the next
        // closing would chain to.
        const ChainCheck check = CheckChain(records.db->Connection());
        QVERIFY(check.faults.empty());
        QCOMPARE(check.lastDigest, LastDigest(records.db->Connection()));
    }
};

// The include below brings in the meta-object code that Qt's moc generates for a Q_OBJECT class
// defined in a source file. Without it the class does not link.
MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsDigestTest)
#include "tst_records_digest.moc"
