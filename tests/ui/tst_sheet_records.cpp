// SPDX-License-Identifier: MIT
// The calibration sheet on a records file: a tag loads its instrument and draft, each committed
// change is in the file at once, faults keep what is typed, and a complete check is closed.
#include "PdfText.h"
#include "QtTestMain.h"
#include "SheetRecordsForm.h"

#include "RecordsTestSupport.h"
#include "ServerRoles.h"
#include "checks/DraftVersion.h"
#include "database/LocalAccount.h"
#include "registerwindow/HistoryWindow.h"

#include "checks/RecordHistory.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>

using namespace records_test;

namespace {

// Types into a sheet opened on temporary records, then compares what the cells show, what Query
// reads from the records and which boxes f.errors caught. The tag is typed first, since it loads
// the draft that later edits are saved into. A test that expects a box or a question says so
// before the step that raises it. Rows 0 to 4 are the points at 0, 25, 50, 75 and 100 %. Dialogs
// that take typing are served by a timer, as they block the step that opened them.
constexpr int kApplied = 1;
constexpr int kBefore = 3;
// Computed by the sheet from the check before this one, so it is read here and never typed.
constexpr int kDrift = 5;
constexpr int kAfter = 6;

// Types every as-found and as-left reading of the five points and the technician, and chooses the
// register's calibrator.
void FillCheck(const TempRecords& records, const SheetRecordsForm& f) {
    // Called for its effect, the result being dropped: the calibrator must be in the register
    // before the sheet can choose it.
    CalibratorId(*records.db);
    for (int row = 0; row < 5; ++row) {
        f.TypeCell(row, kBefore, kAsFound[row]);
        f.TypeCell(row, kAfter, kAsLeft[row]);
    }
    f.TypeLine("Ed_Technician", QStringLiteral("A. Roux"));
    f.ChooseFirstStandard();
}

// Types the password into the signing dialog once it is open, and signs with Enter.
class PasswordTypist {
public:
    // Build it before the key that opens the dialog: that key press does not return until the
    // dialog closes, and the timer then fires inside the dialog's own event loop.
    explicit PasswordTypist(const QString& password) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, password] {
            auto* dialog = QApplication::activeModalWidget();
            // Another modal window, such as the closing's question, may come first. The tick is
            // then skipped and the next one, 20 ms later, looks again.
            if (dialog == nullptr || dialog->objectName() != QStringLiteral("SigningPasswordDialog")) {
                return;
            }
            // Stopped before the typing, so that no later tick types the password a second time.
            timer_.stop();
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Ed_SigningPassword"));
            QTest::keyClicks(field, password);
            QTest::keyClick(field, Qt::Key_Return);
            ++typed_;
        });
        timer_.start(20);
    }
    // 1 once the password was typed, 0 if the dialog never came. It cannot go higher, as the timer
    // is not started again.
    int Typed() const { return typed_; }

private:
    QTimer timer_;
    int typed_ = 0;
};

} // namespace

class TestSheetRecords : public QObject {
    Q_OBJECT

private slots:
    void aTagBringsItsDraftBackExactly();
    void eachCommittedChangeIsInTheFile_data();
    void eachCommittedChangeIsInTheFile();
    void aNewTagIsRegisteredWithTheFirstReading();
    void anUnavailableFileLeavesTheSheetWithoutRecords_data();
    void anUnavailableFileLeavesTheSheetWithoutRecords();
    void aConflictKeepsTheTypedText();
    void afterAConflictTheSheetSavesOverTheNewerDraft();
    void aFailedSaveIsRetriedWithTheNextEdit();
    void anOutageIsSaidOnceAndRetriedOnRequest();
    void closingAnIncompleteCheckNamesWhatIsMissing();
    void closingAsksThenMakesTheSheetReadOnly();
    void aClosedRecordIsCorrectedWithItsReason();
    void aTechnicianClosesAndAnApproverApprovesOnTheServer();
    void aClosedRecordShowsReadOnlyAndPrintsAsWhenClosed();
    void theCertificateCarriesTheTrailWhenAsked();
};

void TestSheetRecords::aTagBringsItsDraftBackExactly() {
    TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    mirelon::RecordKey key = mirelon::DraftRecords(*records.db).OpenDraft(instrument.id).key;
    // The second of the five points, 25 %, which is row 1 of the table.
    const mirelon::SetPoint quarter = mirelon::SetPoints(mirelon::CheckPoints::Five, false)[1];
    // Saved as one batch before the sheet exists. The trailing zero of "62.50" and the sign of
    // "+62.6" would be lost if the readings were kept as numbers.
    mirelon::DraftRecords(*records.db)
        .Save(key, std::vector<mirelon::DraftChange>{
                       mirelon::ReadingChange{quarter, mirelon::Phase::Before, QStringLiteral("62.50")},
                       mirelon::ReadingChange{quarter, mirelon::Phase::After, QStringLiteral("+62.6")},
                       mirelon::AppliedInputChange{quarter, QStringLiteral("8.0")},
                       mirelon::ToleranceChange{QStringLiteral("0.25")},
                       mirelon::TechnicianChange{QStringLiteral("A. Roux")}});
    SheetRecordsForm f(records.path);
    // Taken before the tag is typed, to show below that loading an instrument leaves the main
    // window's scale alone.
    const QString mainScaleA = f.Text("A");
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    QCOMPARE(f.Cell(1, kBefore), QStringLiteral("62.50"));
    QCOMPARE(f.Cell(1, kAfter), QStringLiteral("+62.6"));
    QCOMPARE(f.Cell(1, kApplied), QStringLiteral("8.0"));
    QCOMPARE(f.Cell(0, kBefore), QString());
    QCOMPARE(f.Cell(1, kDrift), QString()); // no check before this one
    QCOMPARE(f.InSheet<QLineEdit>("Ed_Tolerance")->text(), QStringLiteral("0.25"));
    QCOMPARE(f.InSheet<QLineEdit>("Ed_Technician")->text(), QStringLiteral("A. Roux"));
    QCOMPARE(f.InSheet<QLabel>("Lbl_Scales")->text(), QStringLiteral("Entrée : 4 à 20    Sortie : 0 à 250"));
    QVERIFY(!f.InSheet<QPushButton>("Btn_RetakeScales")->isEnabled());
    // The instrument keeps its own scales: the main window's are no concern of its sheet.
    QVERIFY(!f.InSheet<QLabel>("Lbl_ScalesDiffer")->isVisible());
    QCOMPARE(f.Text("A"), mainScaleA);
    // Filling the sheet from a draft does not count as typing.
    QVERIFY(!f.sheet->HoldsUnsavedTypedText());
}

// The first column picks the control in the test below. The last one is both the text typed and
// the text expected in the file.
void TestSheetRecords::eachCommittedChangeIsInTheFile_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("stored");
    QTest::newRow("as-found reading")
        << "before"
        << "SELECT reading_text FROM calibration_points WHERE phase = 'as_found' AND set_point_percent = 50"
        << "126.0";
    QTest::newRow("as-left reading")
        << "after"
        << "SELECT reading_text FROM calibration_points WHERE phase = 'as_left' AND set_point_percent = 50"
        << "124.90";
    // The applied input belongs to the point and not to a phase, so it is read from record_points.
    QTest::newRow("applied input")
        << "applied"
        << "SELECT applied_input_text FROM record_points WHERE set_point_percent = 50"
        << "12.01";
    QTest::newRow("tolerance") << "tolerance"
                               << "SELECT tolerance_text FROM calibration_records"
                               << "0.75";
    QTest::newRow("technician") << "technician"
                                << "SELECT technician FROM calibration_records"
                                << "B. Caron";
    // A ticked box is stored as 1.
    QTest::newRow("without adjustment") << "without"
                                        << "SELECT without_adjustment FROM calibration_records"
                                        << "1";
}

void TestSheetRecords::eachCommittedChangeIsInTheFile() {
    QFETCH(QString, change);
    QFETCH(QString, sql);
    QFETCH(QString, stored);
    TempRecords records;
    records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    if (change == QStringLiteral("before")) {
        // Row 2 is the 50 % point that the queries select.
        f.TypeCell(2, kBefore, stored);
    } else if (change == QStringLiteral("after")) {
        f.TypeCell(2, kAfter, stored);
    } else if (change == QStringLiteral("applied")) {
        f.TypeCell(2, kApplied, stored);
    } else if (change == QStringLiteral("tolerance")) {
        f.TypeLine("Ed_Tolerance", stored);
    } else if (change == QStringLiteral("technician")) {
        f.TypeLine("Ed_Technician", stored);
    } else {
        // Clicks near the left corner, on the box itself, since the centre of a wide check box may
        // lie beyond its label.
        QTest::mouseClick(f.InSheet<QCheckBox>("CB_WithoutAdjustment"), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Read while the sheet is still open, so the change was saved when committed and not when the
    // sheet closes.
    QCOMPARE(Query(records, sql), stored);
    QVERIFY(!f.sheet->HoldsUnsavedTypedText());
}

// Registered from the sheet's own loop once a reading is typed, not when the tag is.
void TestSheetRecords::aNewTagIsRegisteredWithTheFirstReading() {
    TempRecords records;
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("FT-7"));
    f.TypeLine("Ed_Technician", QStringLiteral("A. Roux"));
    // A tag and a technician alone register nothing.
    QCOMPARE(Query(records, QStringLiteral("SELECT count(*) FROM instruments")), QStringLiteral("0"));
    f.TypeCell(4, kBefore, QStringLiteral("100.2"));
    // The row carries the technician as well: the first save takes along what was typed before the
    // instrument was registered.
    QCOMPARE(Query(records, QStringLiteral("SELECT tag, technician, set_point_percent, reading_text FROM "
                                           "calibration_points WHERE reading_text <> ''")),
             QStringLiteral("FT-7|A. Roux|100.0|100.2"));
    QVERIFY(!f.sheet->HoldsUnsavedTypedText());
}

void TestSheetRecords::anUnavailableFileLeavesTheSheetWithoutRecords_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The first content is plain text. The second begins with the words of a SQLite header and
    // goes on with filler, and is met by the more general message.
    QTest::newRow("not SQLite") << QByteArray("Repère;Désignation\nPT-101;Pression\n").repeated(200)
                                << QStringLiteral("n'est pas une base de données SQLite");
    QTest::newRow("damaged") << QByteArray("SQLite format 3").append(QByteArray(4096, '\x7f'))
                             << QStringLiteral("Registre indisponible");
}

void TestSheetRecords::anUnavailableFileLeavesTheSheetWithoutRecords() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
    {
        // The block closes the file, which writes it out before the checksum is taken.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QByteArray before = Checksum(path);
    SheetRecordsForm f(path);
    f.errors.ExpectBoxes();
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    f.TypeCell(0, kBefore, QStringLiteral("0.3"));
    f.TypeLine("Ed_Technician", QStringLiteral("A. Roux"));
    // Three edits, one box: the failure is not told again for each of them.
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QVERIFY2(f.errors.Shown().front().text.contains(path), qPrintable(f.errors.Shown().front().text));
    QVERIFY2(f.errors.Shown().front().text.contains(reason), qPrintable(f.errors.Shown().front().text));
    auto* line = f.InSheet<QLabel>("Lbl_Records");
    QVERIFY(line->isVisible());
    QVERIFY(line->text().startsWith(QStringLiteral("Registre indisponible : ")));
    // What was typed stays on show though there is nowhere to save it, and the sheet reports it as
    // unsaved.
    QCOMPARE(f.Cell(0, kBefore), QStringLiteral("0.3"));
    QCOMPARE(f.InSheet<QLineEdit>("Ed_Technician")->text(), QStringLiteral("A. Roux"));
    QVERIFY(f.sheet->HoldsUnsavedTypedText());
    // The file must come through byte for byte: it may be someone's data under the wrong name.
    QCOMPARE(Checksum(path), before);
}

void TestSheetRecords::aConflictKeepsTheTypedText() {
    TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    // Loads the draft before the other program's save, so the sheet then holds an older state than
    // the file.
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    // Another program saves into the same draft.
    mirelon::RecordKey elsewhere = mirelon::DraftRecords(*records.db).OpenDraft(instrument.id).key;
    // Changes the draft behind the sheet's back. It touches the technician and not the reading,
    // yet the sheet's next save is refused: the conflict concerns the draft as a whole.
    mirelon::DraftRecords(*records.db).Save(elsewhere, mirelon::TechnicianChange{QStringLiteral("B. Caron")});
    f.TypeCell(1, kBefore, QStringLiteral("62.5"));
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QVERIFY2(f.errors.Shown().front().text.contains(QStringLiteral("PT-101")),
             qPrintable(f.errors.Shown().front().text));
    QCOMPARE(f.Cell(1, kBefore), QStringLiteral("62.5"));
    QVERIFY(f.sheet->HoldsUnsavedTypedText());
}

// The sheet takes the other program's changes; the refused text stays on show, marked, and is saved
// only when committed again, while every other commit saves at once.
void TestSheetRecords::afterAConflictTheSheetSavesOverTheNewerDraft() {
    TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    // This reading is saved before the conflict, and so must come through it unmarked.
    f.TypeCell(0, kBefore, QStringLiteral("0.3"));
    // Opened after the sheet's own save, so that this key is current and the save below goes
    // through.
    mirelon::RecordKey elsewhere = mirelon::DraftRecords(*records.db).OpenDraft(instrument.id).key;
    mirelon::DraftRecords(*records.db)
        .Save(elsewhere,
              std::vector<mirelon::DraftChange>{
                  mirelon::TechnicianChange{QStringLiteral("B. Caron")},
                  mirelon::ReadingChange{{75, false}, mirelon::Phase::Before, QStringLiteral("187.4")}});
    // Refused, because the draft has changed since the sheet last read it.
    f.TypeCell(1, kBefore, QStringLiteral("62.5"));
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QCOMPARE(
        f.errors.Shown().front().text,
        QStringLiteral("Le relevé de « PT-101 » a été modifié ailleurs depuis son chargement (par « %1 », "
                       "le 14/03/2026 à 09:30) ; ses changements sont repris, retapez la valeur pour "
                       "l'enregistrer.")
            .arg(mirelon::ChangeAuthor(records.db->Connection())));
    const auto asFound = [&records] {
        // Shows an empty reading as "-", so the five points keep their places in the result.
        return Query(records, QStringLiteral("SELECT coalesce(reading_text, '-') FROM calibration_points "
                                             "WHERE phase = 'as_found' ORDER BY set_point_percent"));
    };
    const auto marked = [&f](int row, int column) {
        const QModelIndex cell = f.Cells()->index(row, column);
        // A refused text has two signs, italic type and a tooltip, and both are required.
        return cell.data(Qt::FontRole).value<QFont>().italic() &&
               cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("non enregistré"));
    };
    // The other program's changes are in the sheet, the refused text still in its cell.
    QCOMPARE(f.InSheet<QLineEdit>("Ed_Technician")->text(), QStringLiteral("B. Caron"));
    QCOMPARE(f.Cell(3, kBefore), QStringLiteral("187.4"));
    QCOMPARE(f.Cell(0, kBefore), QStringLiteral("0.3"));
    QCOMPARE(f.Cell(1, kBefore), QStringLiteral("62.5"));
    QVERIFY(marked(1, kBefore));
    QVERIFY(!marked(0, kBefore));
    QVERIFY(f.sheet->HoldsUnsavedTypedText());
    // The 25 % point is still empty in the file while its cell shows 62.5.
    QCOMPARE(asFound(), QStringLiteral("0.3\n-\n-\n187.4\n-"));
    // Another cell saves at once, and leaves the refused text as it is.
    f.TypeCell(2, kBefore, QStringLiteral("126"));
    // This save is accepted because the sheet took over the newer draft at the conflict. It does
    // not carry the refused text along.
    QCOMPARE(asFound(), QStringLiteral("0.3\n-\n126\n187.4\n-"));
    QVERIFY(marked(1, kBefore));
    QVERIFY(f.sheet->HoldsUnsavedTypedText());
    // The refused cell committed again is saved.
    f.TypeCell(1, kBefore, QStringLiteral("62.5"));
    // Retyping the same text is enough: it is the new commit that saves it, even though the
    // characters have not changed.
    QCOMPARE(asFound(), QStringLiteral("0.3\n62.5\n126\n187.4\n-"));
    QVERIFY(!marked(1, kBefore));
    QVERIFY(!f.sheet->HoldsUnsavedTypedText());
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    // The sheet's later saves did not put back the technician it had first loaded.
    QCOMPARE(Query(records, QStringLiteral("SELECT technician FROM calibration_records")),
             QStringLiteral("B. Caron"));
}

// The file refuses writes for a while, as a full disk or a file made read-only would.
void TestSheetRecords::aFailedSaveIsRetriedWithTheNextEdit() {
    TempRecords records;
    records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    QSqlQuery refuse(f.form->Records().Connection());
    QVERIFY(refuse.exec(QStringLiteral("PRAGMA query_only = ON")));
    f.TypeCell(0, kBefore, QStringLiteral("0.3"));
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QVERIFY2(f.errors.Shown().front().text.contains(records.path), qPrintable(f.errors.Shown().front().text));
    QCOMPARE(f.Cell(0, kBefore), QStringLiteral("0.3"));
    QVERIFY(f.sheet->HoldsUnsavedTypedText());
    QVERIFY(refuse.exec(QStringLiteral("PRAGMA query_only = OFF")));
    // Editing another cell sends the earlier text too: both 0.3 and 62 are then in the file.
    f.TypeCell(1, kBefore, QStringLiteral("62"));
    QCOMPARE(Query(records, QStringLiteral("SELECT reading_text FROM calibration_points WHERE phase = "
                                           "'as_found' AND set_point_percent <= 25")),
             QStringLiteral("0.3\n62"));
    QVERIFY(!f.sheet->HoldsUnsavedTypedText());
}

// The records stay unavailable over several edits, as a server gone away would: one box, then the
// records line and "Réessayer", which saves every typed text once the records answer again.
void TestSheetRecords::anOutageIsSaidOnceAndRetriedOnRequest() {
    TempRecords records;
    records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    // Looked up once and kept, since both are followed from hidden to shown and back to hidden.
    auto* retry = f.sheet->findChild<QPushButton*>(QStringLiteral("Btn_Retry"));
    auto* recordsLine = f.sheet->findChild<QLabel*>(QStringLiteral("Lbl_Records"));
    QVERIFY(retry != nullptr && recordsLine != nullptr);
    QVERIFY(retry->isHidden());
    QSqlQuery refuse(f.form->Records().Connection());
    QVERIFY(refuse.exec(QStringLiteral("PRAGMA query_only = ON")));
    f.TypeCell(0, kBefore, QStringLiteral("0.3"));
    f.TypeCell(1, kBefore, QStringLiteral("62"));
    // Two saves failed but one box was shown. The second failure is left to the records line and
    // the button.
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QVERIFY(!retry->isHidden());
    QVERIFY2(recordsLine->text().contains(records.path), qPrintable(recordsLine->text()));
    QVERIFY(refuse.exec(QStringLiteral("PRAGMA query_only = OFF")));
    QTest::mouseClick(retry, Qt::LeftButton);
    // The retry raised no further box, and it saved both readings without any cell being typed
    // again.
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QCOMPARE(Query(records, QStringLiteral("SELECT reading_text FROM calibration_points WHERE phase = "
                                           "'as_found' AND set_point_percent <= 25")),
             QStringLiteral("0.3\n62"));
    QVERIFY(retry->isHidden());
    QVERIFY(recordsLine->isHidden());
    QVERIFY(!f.sheet->HoldsUnsavedTypedText());
}

void TestSheetRecords::closingAnIncompleteCheckNamesWhatIsMissing() {
    TempRecords records;
    records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    for (int row = 0; row < 5; ++row) {
        f.TypeCell(row, kBefore, kAsFound[row]);
    }
    // One as-left reading out of five, so the message must list the four other points and not the
    // phase as a whole.
    f.TypeCell(0, kAfter, kAsLeft[0]);
    QTest::mouseClick(f.InSheet<QPushButton>("Btn_CloseCheck"), Qt::LeftButton);
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QCOMPARE(f.errors.Shown().front().text,
             QStringLiteral("Pour clore la vérification, il manque : les relevés après à 25 %, 50 %, 75 %, "
                            "100 % ; le nom du technicien ; l'étalon utilisé."));
    // The refused closing changed nothing: the record is still a draft.
    QCOMPARE(Query(records, QStringLiteral("SELECT status FROM calibration_records")),
             QStringLiteral("draft"));
}

// "Corriger…" from the keyboard: the reason is required, and the correction names the record.
void TestSheetRecords::aClosedRecordIsCorrectedWithItsReason() {
    TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    // Closes a complete check directly in the records, as only the correction is tested here.
    const qint64 closed = records.CloseCheck(instrument.id);
    SheetRecordsForm f(records.path);
    f.sheet->ShowClosedRecord(closed);
    auto* correct = f.InSheet<QPushButton>("Btn_Correct");
    QVERIFY(correct->isEnabled());
    QTimer typist;
    // The dialog blocks the key press that opens it, so a timer does the typing once the dialog is
    // there.
    QObject::connect(&typist, &QTimer::timeout, &typist, [&typist] {
        auto* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("CorrectionReasonDialog")) {
            return;
        }
        typist.stop();
        auto* reason = dialog->findChild<QLineEdit*>(QStringLiteral("Ed_CorrectionReason"));
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // A lone space must not count as a reason. It stays in front of the text typed next, yet
        // the stored reason starts with "Lecture", so the blank is trimmed.
        QTest::keyClick(reason, Qt::Key_Space);
        const bool blankRefused = !ok->isEnabled();
        QTest::keyClicks(reason, QStringLiteral("Lecture a 50 % mal saisie"));
        // Return is pressed only if the blank was refused and the real reason accepted.
        if (blankRefused && ok->isEnabled()) {
            QTest::keyClick(reason, Qt::Key_Return);
        }
    });
    typist.start(20);
    correct->setFocus();
    QTest::keyClick(correct, Qt::Key_Space);
    // Joins the correction to the record it corrects through corrects_id. The correction is a new
    // draft, while the number comes from the closed record.
    QCOMPARE(Query(records, QStringLiteral(
                                "SELECT c.report_number, r.correction_reason, r.status FROM "
                                "calibration_records r JOIN calibration_records c ON c.id = r.corrects_id")),
             QStringLiteral("2026-0001|Lecture a 50 % mal saisie|draft"));
    QVERIFY2(f.InSheet<QLabel>("Lbl_Report")
                 ->text()
                 .contains(QStringLiteral(
                     "Corrige le relevé n° 2026-0001 (Motif de la correction : Lecture a 50 % mal saisie)")),
             qPrintable(f.InSheet<QLabel>("Lbl_Report")->text()));
    // The correction can be edited, though the sheet was showing a closed record just before.
    QVERIFY(f.Cells()->flags(f.Cells()->index(0, kBefore)) & Qt::ItemIsEditable);
    QVERIFY(f.errors.Shown().empty());
}

void TestSheetRecords::closingAsksThenMakesTheSheetReadOnly() {
    TempRecords records;
    records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    FillCheck(records, f);
    // Set before the click, which does not return until the question has been answered.
    f.errors.AnswerQuestionsWith(QMessageBox::Yes);
    QWidget* sheet = f.InSheet<QPushButton>("Btn_CloseCheck")->window();
    // Measured before closing, when the long line about the signatures is not there yet.
    const int width = sheet->width();
    QTest::mouseClick(f.InSheet<QPushButton>("Btn_CloseCheck"), Qt::LeftButton);
    // The question itself is among the boxes caught, so a count of one means that no error
    // followed it.
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QCOMPARE(f.errors.Shown().front().text,
             QStringLiteral("Clore la vérification de PT-101 ? Le relevé ne pourra plus être modifié."));
    // The long line of the record and its signatures wraps: the window keeps its width.
    QApplication::processEvents();
    QCOMPARE(sheet->width(), width);
    const QString number = Query(records, QStringLiteral("SELECT report_number FROM calibration_records"));
    QVERIFY(!number.isEmpty());
    QVERIFY(f.InSheet<QLabel>("Lbl_Report")->text().contains(number));
    QVERIFY(!(f.Cells()->flags(f.Cells()->index(0, kBefore)) & Qt::ItemIsEditable));
    QVERIFY(!f.InSheet<QLineEdit>("Ed_Technician")->isEnabled());
    QVERIFY(!f.InSheet<QPushButton>("Btn_CloseCheck")->isEnabled());
    // Signed by the system's account, said to be so, and not yet approved.
    const QString signatures = f.InSheet<QLabel>("Lbl_Report")->text();
    QVERIFY2(signatures.contains(QStringLiteral("Réalisé par : %1, le ").arg(mirelon::LocalAccount())) &&
                 signatures.contains(QStringLiteral("signature locale (sans authentification)")) &&
                 signatures.contains(QStringLiteral("Approuvé par : pas encore approuvé")),
             qPrintable(signatures));
    // In a local file the approval is still open after closing, although editing is not.
    QVERIFY(f.InSheet<QPushButton>("Btn_Approve")->isEnabled());
    QTest::mouseClick(f.InSheet<QPushButton>("Btn_NewCheck"), Qt::LeftButton);
    // The new check starts empty and editable for the same instrument.
    QCOMPARE(f.Cell(0, kBefore), QString());
    QVERIFY(f.Cells()->flags(f.Cells()->index(0, kBefore)) & Qt::ItemIsEditable);
    // The drift from the check just closed: this as-found error minus its as-left error.
    f.TypeCell(4, kBefore, QStringLiteral("251.5"));
    f.TypeCell(0, kBefore, QStringLiteral("0.1"));
    QCOMPARE(f.Cell(4, kDrift), QStringLiteral("+0.52"));
    QCOMPARE(f.Cell(0, kDrift), QStringLiteral("0.00"));
    // No reading was typed at 25 %, so the drift stays empty rather than showing zero.
    QCOMPARE(f.Cell(1, kDrift), QString());
    // The new check is a second record, and the closed one keeps its status.
    QCOMPARE(Query(records, QStringLiteral("SELECT status FROM calibration_records ORDER BY id")),
             QStringLiteral("closed\ndraft"));
}

// The main window's entry points for the register: a closed record, then the instrument's next check.
// On a team's server, from the keyboard: the technician closes the check and signs it with the
// password typed in the dialog; the approver, at the history, approves it with theirs.
void TestSheetRecords::aTechnicianClosesAndAnApproverApprovesOnTheServer() {
    if (TestServerUri().isEmpty()) {
        QSKIP("no test server: scripts/postgres-test-cluster starts one");
    }
    // The engine is switched only while the records are created, then set back so that later tests
    // use SQLite files again.
    TestEngine() = mirelon::SqlEngine::Postgres;
    TempRecords records;
    TestEngine() = mirelon::SqlEngine::Sqlite;
    const mirelon::Instrument instrument = records.AddTransmitter();
    CalibratorId(*records.db);
    const ServerRoles roles(*records.schema);
    {
        SheetRecordsForm f(ServerRoles::UriAs(records.path, roles.Technician()));
        f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
        FillCheck(records, f);
        f.errors.AnswerQuestionsWith(QMessageBox::Yes);
        // Two windows follow the key press: the question, answered by the catcher, then the
        // password dialog, left to the typist.
        const PasswordTypist typist(kSigningPassword);
        auto* close = f.InSheet<QPushButton>("Btn_CloseCheck");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Space);
        QCOMPARE(typist.Typed(), 1);
        QCOMPARE(f.errors.Shown().size(), std::size_t{1}); // the closing's question alone
        QVERIFY2(f.InSheet<QLabel>("Lbl_Report")
                     ->text()
                     .contains(QStringLiteral("Réalisé par : %1, le ").arg(roles.Technician())),
                 qPrintable(f.InSheet<QLabel>("Lbl_Report")->text()));
    }
    QCOMPARE(Query(records, QStringLiteral("SELECT status FROM calibration_records")),
             QStringLiteral("closed"));
    // A connection of its own under the approver's role, so the signature below is made in another
    // name than the technician's.
    mirelon::RecordsDatabase approver(ServerRoles::UriAs(records.path, roles.Approver()));
    // There is no sheet form here to catch boxes, so the history window needs its own catcher.
    ErrorBoxCatcher errors;
    mirelon::HistoryWindow window(approver);
    window.ShowInstrument(instrument.id);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* approve = window.findChild<QPushButton*>(QStringLiteral("Btn_Approve"));
    QVERIFY(approve->isEnabled());
    const PasswordTypist typist(kSigningPassword);
    approve->setFocus();
    QTest::keyClick(approve, Qt::Key_Space);
    QCOMPARE(typist.Typed(), 1);
    QVERIFY(errors.Shown().empty());
    // Two signatures in order, each under the role that was connected. The 1 marks them as
    // authenticated, unlike the local signature of a records file.
    QCOMPARE(Query(records, QStringLiteral(
                                "SELECT meaning, signer, authenticated FROM record_signatures ORDER BY id")),
             QStringLiteral("performed|%1|1\napproved|%2|1").arg(roles.Technician(), roles.Approver()));
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("TW_History"));
    QCOMPARE(list->topLevelItem(0)->text(6), roles.Approver());
    // Once approved, the record cannot be approved again from the list.
    QVERIFY(!approve->isEnabled());
}

void TestSheetRecords::aClosedRecordShowsReadOnlyAndPrintsAsWhenClosed() {
    TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    QTemporaryDir out;
    const QString atClosing = out.filePath(QStringLiteral("closing.pdf"));
    {
        SheetRecordsForm f(records.path);
        f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
        FillCheck(records, f);
        f.errors.AnswerQuestionsWith(QMessageBox::Yes);
        QTest::mouseClick(f.InSheet<QPushButton>("Btn_CloseCheck"), Qt::LeftButton);
        // Printed in the same session as the closing, to be compared with a copy printed after
        // reopening.
        QVERIFY(f.sheet->ExportPdf(atClosing));
    }
    const qint64 recordId = Query(records, QStringLiteral("SELECT id FROM calibration_records")).toLongLong();
    SheetRecordsForm g(records.path);
    g.form->ShowRecord(recordId);
    QCOMPARE(g.Cell(4, kAfter), kAsLeft[4]);
    QCOMPARE(g.InSheet<QLineEdit>("Ed_Technician")->text(), QStringLiteral("A. Roux"));
    QVERIFY(!(g.Cells()->flags(g.Cells()->index(0, kAfter)) & Qt::ItemIsEditable));
    QVERIFY(g.InSheet<QLabel>("Lbl_Report")->isVisible());
    const QString later = out.filePath(QStringLiteral("later.pdf"));
    QVERIFY(g.sheet->ExportPdf(later));
    // The same record whenever it is printed; only the file's own creation time and the copy's date
    // of issue may differ.
    const std::optional<QString> closingText = PdfText(atClosing);
    // PdfText gives no value without the tool. The checks on the sheet have been made by then;
    // only the comparison of the texts is skipped.
    if (!closingText) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString closedAt = Query(records, QStringLiteral("SELECT closed_at FROM calibration_records"));
    for (const QString& expected :
         {QStringLiteral("Repère : PT-101"), QStringLiteral("Technicien : A. Roux"),
          QStringLiteral("Rapport n° %1")
              .arg(Query(records, QStringLiteral("SELECT report_number FROM calibration_records"))),
          QStringLiteral("Date de clôture : ") +
              QDateTime::fromString(closedAt, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
              QStringLiteral(" (UTC%1)").arg(closedAt.right(6)),
          // The digest's head, for a reader to compare with the chain in the file.
          QStringLiteral("Empreinte : ") +
              Query(records, QStringLiteral("SELECT substr(digest, 1, 16) FROM calibration_records"))}) {
        QVERIFY2(closingText->contains(expected), qPrintable(expected + QStringLiteral("\n") + *closingText));
    }
    // Each copy names its own date of issue.
    const auto withoutIssueDate = [](std::optional<QString> text) {
        return text->remove(QRegularExpression(QStringLiteral("Date d'émission : [^\n]*")));
    };
    QCOMPARE(withoutIssueDate(PdfText(later)), withoutIssueDate(closingText));
    // Goes on to the instrument's next check: the cells are empty and editable and the report line
    // is hidden.
    g.form->CheckInstrument(instrument.id);
    QCOMPARE(g.Cell(4, kAfter), QString());
    QVERIFY(g.Cells()->flags(g.Cells()->index(0, kAfter)) & Qt::ItemIsEditable);
    QVERIFY(!g.InSheet<QLabel>("Lbl_Report")->isVisible());
}

// « Imprimer le journal », ticked from the keyboard: the certificate ends with the record's trail;
// left alone, it does not.
void TestSheetRecords::theCertificateCarriesTheTrailWhenAsked() {
    TempRecords records;
    records.AddTransmitter();
    QTemporaryDir out;
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    // Row 2 is typed again by FillCheck, so 126,5 is no longer the reading when the check closes.
    // Finding it below shows that the trail keeps replaced values.
    f.TypeCell(2, kBefore, QStringLiteral("126,5"));
    FillCheck(records, f);
    f.errors.AnswerQuestionsWith(QMessageBox::Yes);
    QTest::mouseClick(f.InSheet<QPushButton>("Btn_CloseCheck"), Qt::LeftButton);
    const QString plain = out.filePath(QStringLiteral("plain.pdf"));
    // Exported before the box is ticked, from the same closed record, so the two files differ by
    // that choice.
    QVERIFY(f.sheet->ExportPdf(plain));
    auto* printTrail = f.InSheet<QCheckBox>("CB_PrintTrail");
    printTrail->setFocus();
    QTest::keyClick(printTrail, Qt::Key_Space);
    QVERIFY(printTrail->isChecked());
    const QString annexed = out.filePath(QStringLiteral("annexed.pdf"));
    QVERIFY(f.sheet->ExportPdf(annexed));
    const std::optional<QString> text = PdfText(annexed);
    if (!text) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString annex = QStringLiteral("Annexe : journal des modifications");
    // PdfText has just worked on the other file, so this one can be read without a second check
    // for the tool.
    QVERIFY(!PdfText(plain)->contains(annex));
    const qsizetype start = text->indexOf(annex);
    QVERIFY2(start >= 0, qPrintable(*text));
    // The search starts at the annex, because words such as "Clôture" could also stand in the body
    // of the certificate. It also requires the end of the report to come after the annex.
    const QString trail = text->mid(start);
    // Who and when of a file's entries are said to be the computer's word.
    for (const QString& expected :
         {QStringLiteral("compte et horloge du poste, sans authentification"),
          QStringLiteral("Relevé avant réglage"), QStringLiteral("126,5"), QStringLiteral("Clôture"),
          QStringLiteral("brouillon"), QStringLiteral("Fin du rapport")}) {
        QVERIFY2(trail.contains(expected), qPrintable(expected + QStringLiteral("\n") + trail));
    }
}

MIRELON_TEST_MAIN(TestSheetRecords)
#include "tst_sheet_records.moc"
