// SPDX-License-Identifier: MIT
// The calibration sheet capturing its readings from the simulated calibrator on the loopback
// interface, driven from the keyboard: a five-point automatic check read back from the file with
// where each reading came from, F9 on one cell, a captured reading typed over, a run ended by Escape
// or by closing the sheet (but not by Escape in a cell being typed), and a link lost in the middle of a run
// told in one box with the points done kept.
#include "InstrumentPeers.h"
#include "QtTestMain.h"
#include "RecordsTestSupport.h"
#include "SheetRecordsForm.h"

#include <QPushButton>

using namespace records_test;

namespace {

// Plays a calibrator with a TcpInstrument on a local port and checks a run in two places, the
// table's cells and the rows stored in the records. A test starts the instrument first, because
// Register needs its port, then builds the sheet, places the current cell with Open, starts the
// run with Press and waits with Idle. Cells are addressed by row, from 0 to 100 % of the range,
// and by the two reading columns below.
constexpr int kBefore = 3;
// Readings in this column are stored with the phase as_left, those in column 3 with as_found.
constexpr int kAfter = 6;
// A limit and not a delay: the waits return as soon as their condition holds.
constexpr int kWaitMs = 30000;

// The transmitter registered, and the calibrator that sources its input and reads its output.
void Register(TempRecords& records, quint16 port) {
    records.AddTransmitter();
    // A copy, so the shared kCalibrator keeps its own link.
    mirelon::ReferenceStandard calibrator = kCalibrator;
    calibrator.link.kind = mirelon::StandardLink::Kind::ScpiTcp;
    calibrator.link.host = QStringLiteral("127.0.0.1");
    calibrator.link.port = port;
    calibrator.link.measureCommand = QStringLiteral("MEAS:CURR:DC?");
    calibrator.link.sourceCommand = QStringLiteral("SOUR:CURR {valeur}");
    // Keeps a five-point run short, as the settling time is set per calibrator.
    calibrator.link.settleSeconds = 0.05;
    mirelon::StandardRegister(*records.db).Create(calibrator);
}

// The sheet on the transmitter's draft with the calibrator chosen, the table's current cell the
// first point's reading in the phase.
void Open(const SheetRecordsForm& f, int column) {
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    f.ChooseFirstStandard();
    auto* table = f.InSheet<QTableView>("Table");
    table->setFocus();
    // The current cell decides which phase a run fills: column 3 gives as_found rows, column 6
    // as_left ones.
    table->setCurrentIndex(f.Cells()->index(0, column));
}

void Press(const SheetRecordsForm& f, const char* button) {
    auto* pushButton = f.InSheet<QPushButton>(button);
    // Takes the focus from the table but leaves its current cell, which the run still needs.
    pushButton->setFocus();
    QTest::keyClick(pushButton, Qt::Key_Space);
}

// How a run is interrupted. EscapeInAnEditor is the case that must not end it.
enum class Ending { Escape, EscapeInAnEditor, CloseTheSheet };

bool Idle(const SheetRecordsForm& f) {
    // The button is disabled during a run, so its return marks the end. qWaitFor keeps handling
    // events meanwhile, without which the calibrator's answers would not be processed.
    return QTest::qWaitFor([&f] { return f.InSheet<QPushButton>("Btn_Acquire")->isEnabled(); }, kWaitMs);
}

} // namespace

// Needed to carry the enum through QFETCH. It stands outside the unnamed namespace because it
// specializes a template of the global one.
Q_DECLARE_METATYPE(Ending)

class TestSheetCapture : public QObject {
    Q_OBJECT

private slots:
    void aFivePointAutomaticCheckFromTheKeyboard();
    void aRunEndsWithEscapeOrTheSheet_data();
    void aRunEndsWithEscapeOrTheSheet();
    void aLinkLostMidRunIsOneBoxAndKeepsThePointsDone();
};

void TestSheetCapture::aFivePointAutomaticCheckFromTheKeyboard() {
    TcpInstrument instrument;
    TempRecords records;
    Register(records, instrument.port());
    SheetRecordsForm f(records.path);
    // No instrument and no standard are chosen yet, so there is nothing to read with.
    QVERIFY(!f.InSheet<QPushButton>("Btn_Acquire")->isEnabled());
    Open(f, kBefore);
    QVERIFY(f.InSheet<QPushButton>("Btn_Acquire")->isEnabled());
    QVERIFY(f.InSheet<QPushButton>("Btn_AutomaticCheck")->isEnabled());
    QVERIFY(!f.InSheet<QPushButton>("Btn_Stop")->isEnabled());

    Press(f, "Btn_AutomaticCheck");
    QVERIFY(f.InSheet<QPushButton>("Btn_Stop")->isEnabled());
    QVERIFY(!f.InSheet<QPushButton>("Btn_Acquire")->isEnabled());
    QVERIFY(Idle(f));
    QVERIFY(!f.InSheet<QPushButton>("Btn_Stop")->isEnabled());
    // The readings lie 0.05 above 4, 8, 12, 16 and 20, the inputs of the five points.
    QCOMPARE(f.Column(kBefore), (QStringList{"4.05", "8.05", "12.05", "16.05", "20.05"}));
    const QModelIndex captured = f.Cells()->index(2, kBefore);
    // The bullet marks a captured reading in the display only: Column gives the same cell as
    // "12.05".
    QCOMPARE(captured.data(Qt::DisplayRole).toString(), QStringLiteral("• 12.05"));
    QVERIFY(captured.data(Qt::ToolTipRole)
                .toString()
                .startsWith(QStringLiteral("Acquis de Bancal,CX-2,SN4471,2.13 le ")));
    // One entry per point: the text, the source, the instrument's identity and the number of
    // samples, here 1.
    QCOMPARE(
        Query(records, QStringLiteral("SELECT group_concat(reading_text || ' ' || reading_source || ' ' || "
                                      "captured_from || ' ' || samples, ';') FROM calibration_points "
                                      "WHERE phase = 'as_found'")),
        QStringLiteral("4.05 scpi Bancal,CX-2,SN4471,2.13 1;8.05 scpi Bancal,CX-2,SN4471,2.13 1;"
                       "12.05 scpi Bancal,CX-2,SN4471,2.13 1;16.05 scpi Bancal,CX-2,SN4471,2.13 1;"
                       "20.05 scpi Bancal,CX-2,SN4471,2.13 1"));

    // F9 on the first as-left reading, then the third as-found one typed over.
    auto* table = f.InSheet<QTableView>("Table");
    table->setFocus();
    table->setCurrentIndex(f.Cells()->index(0, kAfter));
    QTest::keyClick(table, Qt::Key_F9);
    QVERIFY(Idle(f));
    // F9 reads without sourcing: the calibrator still holds the last input of the run, so the
    // first point gets 20.05 and not 4.05.
    QCOMPARE(f.Cell(0, kAfter), QStringLiteral("20.05"));
    table->setCurrentIndex(captured);
    for (const QChar key : QStringLiteral("12.1")) {
        // The focus is asked for again at each key: the first goes to the table and opens the
        // editor, the others go to that editor.
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(captured.data(Qt::DisplayRole).toString(), QStringLiteral("12.1"));
    QVERIFY(captured.data(Qt::ToolTipRole).isNull());
    // Typing over the reading changed its stored source to typed, while the two other captured
    // readings keep scpi.
    QCOMPARE(
        Query(records, QStringLiteral("SELECT phase, reading_text, reading_source FROM calibration_points "
                                      "WHERE set_point_percent IN (0, 50) AND reading_text IS NOT NULL")),
        QStringLiteral("as_found|4.05|scpi\nas_left|20.05|scpi\nas_found|12.1|typed"));
    QVERIFY(f.errors.Shown().empty());
}

void TestSheetCapture::aRunEndsWithEscapeOrTheSheet_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QStringList>("readings");
    QTest::newRow("Escape: after the point under way")
        << Ending::Escape << QStringList{"4.05", "", "", "", ""};
    // Unlike Escape, closing does not wait for the point under way, so not even the first reading
    // is kept.
    QTest::newRow("the sheet closed: at once") << Ending::CloseTheSheet << QStringList{"", "", "", "", ""};
    // Escape in a cell being typed drops that typing only.
    QTest::newRow("Escape in a cell's editor: the run goes on")
        << Ending::EscapeInAnEditor << QStringList{"4.05", "8.05", "12.05", "16.05", "20.05"};
}

void TestSheetCapture::aRunEndsWithEscapeOrTheSheet() {
    QFETCH(Ending, ending);
    QFETCH(QStringList, readings);
    TcpInstrument instrument;
    TempRecords records;
    Register(records, instrument.port());
    SheetRecordsForm f(records.path);
    Open(f, kAfter);

    Press(f, "Btn_AutomaticCheck");
    auto* table = f.InSheet<QTableView>("Table");
    switch (ending) {
    case Ending::Escape:
        // Sent right after the start, while the first point is still being read.
        QTest::keyClick(table, Qt::Key_Escape);
        break;
    case Ending::EscapeInAnEditor:
        // A cell of the other phase is edited, so the run and the typing do not share a column.
        table->setCurrentIndex(f.Cells()->index(2, kBefore));
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The focus back on the table shows that the editor used up the Escape.
        QCOMPARE(QApplication::focusWidget(), table);
        break;
    case Ending::CloseTheSheet:
        QVERIFY(f.sheet->close());
        break;
    }
    QVERIFY(Idle(f));
    // Nothing comes later from the calibrator.
    QTest::qWait(300);
    QCOMPARE(f.Column(kAfter), readings);
    // The stored rows must match the cells filled: for Escape, five less four empty ones is 1. An
    // empty and a null QString compare equal, so count finds the "" entries.
    QCOMPARE(Query(records, QStringLiteral("SELECT count(*) FROM calibration_points WHERE phase = 'as_left' "
                                           "AND reading_source = 'scpi'")),
             QString::number(readings.size() - readings.count(QString())));
    // The "7" typed and then dropped with Escape left nothing behind.
    QCOMPARE(f.Column(kBefore).at(2), QString());
    QVERIFY(f.errors.Shown().empty());
}

void TestSheetCapture::aLinkLostMidRunIsOneBoxAndKeepsThePointsDone() {
    TcpInstrument instrument;
    instrument.transmitter.fault = SimulatedTransmitter::Fault::Disconnect;
    // The link drops after the third reading, so the points at 75 % and 100 % stay empty.
    instrument.transmitter.measuresBeforeDisconnect = 3;
    TempRecords records;
    Register(records, instrument.port());
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    Open(f, kBefore);

    Press(f, "Btn_AutomaticCheck");
    QVERIFY(Idle(f));
    // The box may come after the buttons are back, hence a wait of its own. The pause that follows
    // leaves time for a second box, which must not come.
    QTRY_COMPARE_WITH_TIMEOUT(f.errors.Shown().size(), std::size_t(1), kWaitMs);
    QTest::qWait(200);
    QCOMPARE(f.errors.Shown().size(), std::size_t(1));
    QCOMPARE(f.errors.MostOpenAtOnce(), 1);
    QCOMPARE(f.errors.Shown().front().text,
             QStringLiteral("ET-01 (127.0.0.1:%1) : liaison perdue.").arg(instrument.port()));
    QCOMPARE(f.Column(kBefore), (QStringList{"4.05", "8.05", "12.05", "", ""}));
    QCOMPARE(Query(records, QStringLiteral("SELECT count(*) FROM calibration_points WHERE phase = 'as_found' "
                                           "AND reading_source = 'scpi'")),
             QStringLiteral("3"));
}

MIRELON_TEST_MAIN(TestSheetCapture)
#include "tst_sheet_capture.moc"
