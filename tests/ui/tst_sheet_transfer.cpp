// SPDX-License-Identifier: MIT
// An instrument's transfer function in the calibration sheet: a temperature sensor input shows the
// signal a calibrator sources at each set point, a thermocouple takes the day's reference junction,
// a square-root instrument expects the square root, chosen from the keyboard and kept in the records.
#include "PdfText.h"
#include "QtTestMain.h"
#include "SheetRecordsForm.h"

#include "RecordsTestSupport.h"

#include "sheetwindow/SheetTableView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace records_test;

namespace {

constexpr int kSignal = 2;

mirelon::Instrument AddTemperatureTransmitter(TempRecords& records, const QString& tag,
                                              mirelon::SensorType sensor, double highest) {
    mirelon::InstrumentFields fields = Transmitter(tag);
    fields.loop.scales = {0, highest, 4, 20};
    fields.loop.inputUnit = QStringLiteral("°C");
    fields.loop.outputUnit = QStringLiteral("mA");
    fields.loop.transfer = {.kind = mirelon::TransferKind::Sensor, .sensor = sensor};
    return mirelon::InstrumentRegister(*records.db).Create(fields);
}

// Moves the choice down `steps` items from the keyboard, as a user does on a closed combo box.
void ChooseDown(QComboBox* choice, int steps) {
    choice->setFocus();
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(choice, Qt::Key_Down);
    }
}

} // namespace

class TestSheetTransfer : public QObject {
    Q_OBJECT

private slots:
    void aSensorInstrumentShowsTheSignalToInject();
    void aThermocoupleTakesTheDaysColdJunction();
    void aColdJunctionThatCannotBeTakenMarksItsField_data();
    void aColdJunctionThatCannotBeTakenMarksItsField();
    void aSquareRootChosenForANewTagIsRegisteredWithIt();
    void aNewTagStartsFromTheMainWindowWithTheUnitsTyped();
};

// After a type K instrument, a tag the register does not know takes the main window's straight
// line again, and the units typed for it go into the register and every value's header.
void TestSheetTransfer::aNewTagStartsFromTheMainWindowWithTheUnitsTyped() {
    TempRecords records;
    AddTemperatureTransmitter(records, QStringLiteral("TT-2"), mirelon::SensorType::K, 1000);
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("TT-2"));
    QCOMPARE(f.Header(kSignal), QStringLiteral("Signal à injecter (mV)"));
    QCOMPARE(f.Header(kSignal + 1), QStringLiteral("Sortie attendue (mA)"));
    QVERIFY(!f.InSheet<QLineEdit>("Ed_OutputUnit")->isEnabled());
    f.TypeLine("Ed_Tag", QStringLiteral("PT-400"));
    QCOMPARE(f.InSheet<QComboBox>("CB_Transfer")->currentText(), QStringLiteral("Linéaire"));
    QCOMPARE(f.Header(kSignal), QStringLiteral("Sortie attendue"));
    QCOMPARE(f.Column(kSignal), (QStringList{"0", "25", "50", "75", "100"}));
    f.TypeLine("Ed_InputUnit", QStringLiteral("mA"));
    f.TypeLine("Ed_OutputUnit", QStringLiteral("%"));
    QCOMPARE(f.Header(1), QStringLiteral("Entrée appliquée (mA)"));
    QCOMPARE(f.Header(kSignal + 1), QStringLiteral("Relevé avant (%)"));
    f.TypeCell(0, kSignal + 1, QStringLiteral("0.1"));
    QCOMPARE(
        Query(records, QStringLiteral("SELECT input_min, input_max, input_unit, output_max, output_unit, "
                                      "transfer_function FROM register_instruments WHERE tag = 'PT-400'")),
        QStringLiteral("0.0|100.0|mA|100.0|%|linear"));
    QVERIFY(f.errors.Shown().empty());
}

// IEC 60751, Pt100 at 0, 37.5, 75, 112.5 and 150 °C.
void TestSheetTransfer::aSensorInstrumentShowsTheSignalToInject() {
    TempRecords records;
    AddTemperatureTransmitter(records, QStringLiteral("TT-1"), mirelon::SensorType::Pt100, 150);
    SheetRecordsForm f(records.path);
    QCOMPARE(f.Header(kSignal), QStringLiteral("Sortie attendue"));
    f.TypeLine("Ed_Tag", QStringLiteral("TT-1"));
    QCOMPARE(f.Header(kSignal), QStringLiteral("Signal à injecter (Ω)"));
    QCOMPARE(f.Column(kSignal),
             (QStringList{QStringLiteral("100"), QStringLiteral("114.5749"), QStringLiteral("128.9874"),
                          QStringLiteral("143.2375"), QStringLiteral("157.3251")}));
    QCOMPARE(f.Column(kSignal + 1),
             (QStringList{QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12"),
                          QStringLiteral("16"), QStringLiteral("20")}));
    // The window widens for the new column, as far as its screen allows, so no header is cut.
    const auto* table = f.InSheet<mirelon::SheetTableView>("Table");
    if (f.sheet->screen()->availableGeometry().width() >= f.sheet->width() + table->MissingWidth()) {
        QCOMPARE(table->MissingWidth(), 0);
    }
    // The instrument's function is edited in the register, and an RTD has no reference junction.
    auto* choice = f.InSheet<QComboBox>("CB_Transfer");
    QCOMPARE(choice->currentText(), QStringLiteral("Pt100"));
    QVERIFY(!choice->isEnabled());
    QVERIFY(!f.InSheet<QLineEdit>("Ed_ColdJunction")->isVisible());
    // A reading typed in the column after the signal is the as-found one, saved as such.
    f.TypeCell(2, kSignal + 2, QStringLiteral("12.02"));
    QCOMPARE(Query(records, QStringLiteral("SELECT reading_text FROM calibration_points WHERE phase = "
                                           "'as_found' AND set_point_percent = 50")),
             QStringLiteral("12.02"));
}

// Type K from 0 to 200 °C with the terminals at 25 °C: E(t) - E(25 °C), E(25 °C) = 1.0002 mV.
void TestSheetTransfer::aThermocoupleTakesTheDaysColdJunction() {
    TempRecords records;
    AddTemperatureTransmitter(records, QStringLiteral("TT-2"), mirelon::SensorType::K, 200);
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("TT-2"));
    QCOMPARE(f.Cell(2, kSignal), QStringLiteral("4.0962"));
    auto* junction = f.InSheet<QLineEdit>("Ed_ColdJunction");
    QVERIFY(junction->isVisible());
    QVERIFY(junction->isEnabled());
    f.TypeLine("Ed_ColdJunction", QStringLiteral("25"));
    QCOMPARE(f.Column(kSignal),
             (QStringList{QStringLiteral("-1.0002"), QStringLiteral("1.0228"), QStringLiteral("3.096"),
                          QStringLiteral("5.1381"), QStringLiteral("7.1382")}));
    QCOMPARE(Query(records, QStringLiteral("SELECT cold_junction_celsius FROM calibration_records")),
             QStringLiteral("25.0"));
    // The day's junction is the check's; the instrument keeps its own.
    QCOMPARE(Query(records, QStringLiteral("SELECT cold_junction_celsius FROM register_instruments")),
             QStringLiteral("0.0"));
    f.TypeLine("Ed_Tag", QStringLiteral("AUTRE"));
    f.TypeLine("Ed_Tag", QStringLiteral("TT-2"));
    QCOMPARE(junction->text(), QStringLiteral("25"));
    QCOMPARE(f.Cell(0, kSignal), QStringLiteral("-1.0002"));
    // The record says which function and junction its signals were formed for.
    const QString pdf = records.folder.filePath(QStringLiteral("TT-2.pdf"));
    QVERIFY(f.sheet->ExportPdf(pdf));
    if (const std::optional<QString> text = PdfText(pdf)) {
        QVERIFY2(
            text->contains(QStringLiteral("Fonction de transfert : thermocouple K (soudure froide 25 °C)")),
            qPrintable(*text));
        QVERIFY2(text->contains(QStringLiteral("injecter")) && text->contains(QStringLiteral("7.1382")),
                 qPrintable(*text));
    }
}

void TestSheetTransfer::aColdJunctionThatCannotBeTakenMarksItsField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no number") << QStringLiteral("vingt") << QStringLiteral("Pas un nombre");
    QTest::newRow("off the curve") << QStringLiteral("1500")
                                   << QStringLiteral("hors de la plage du thermocouple K");
}

void TestSheetTransfer::aColdJunctionThatCannotBeTakenMarksItsField() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    TempRecords records;
    AddTemperatureTransmitter(records, QStringLiteral("TT-2"), mirelon::SensorType::K, 200);
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("TT-2"));
    f.TypeLine("Ed_ColdJunction", typed);
    auto* junction = f.InSheet<QLineEdit>("Ed_ColdJunction");
    QVERIFY2(junction->toolTip().contains(reason), qPrintable(junction->toolTip()));
    QVERIFY(f.InSheet<QLabel>("Lbl_TransferReason")->text().contains(reason));
    QCOMPARE(junction->text(), typed);
    // Nothing was taken: the signals and the record stay at the last junction taken.
    QCOMPARE(f.Cell(0, kSignal), QStringLiteral("0"));
    QCOMPARE(Query(records, QStringLiteral("SELECT cold_junction_celsius FROM calibration_records")),
             QStringLiteral("0.0"));
    f.TypeLine("Ed_ColdJunction", QStringLiteral("25"));
    QVERIFY(junction->toolTip().isEmpty());
    QVERIFY(!f.InSheet<QLabel>("Lbl_TransferReason")->isVisible());
}

// A flow transmitter, 0 to 250 mbar to 4 to 20 mA with a 10 % cutoff, typed before its tag is known.
void TestSheetTransfer::aSquareRootChosenForANewTagIsRegisteredWithIt() {
    TempRecords records;
    SheetRecordsForm f(records.path);
    f.TypeInto("A", QStringLiteral("0"));
    f.TypeInto("B", QStringLiteral("250"));
    f.TypeInto("X", QStringLiteral("4"));
    f.TypeInto("Y", QStringLiteral("20"));
    f.sheet->RetakeScales();
    ChooseDown(f.InSheet<QComboBox>("CB_Transfer"), 1);
    QCOMPARE(f.InSheet<QComboBox>("CB_Transfer")->currentText(), QStringLiteral("Racine carrée"));
    QCOMPARE(f.Header(kSignal), QStringLiteral("Sortie attendue"));
    QCOMPARE(f.Column(kSignal),
             (QStringList{QStringLiteral("4"), QStringLiteral("12"), QStringLiteral("15.3137"),
                          QStringLiteral("17.8564"), QStringLiteral("20")}));
    f.TypeLine("Ed_Cutoff", QStringLiteral("10"));
    f.TypeLine("Ed_Tag", QStringLiteral("FT-7"));
    f.TypeCell(1, kSignal + 1, QStringLiteral("12.1"));
    QCOMPARE(Query(records, QStringLiteral("SELECT transfer_function FROM instruments")),
             QStringLiteral("square_root"));
    QCOMPARE(Query(records, QStringLiteral("SELECT sqrt_cutoff_percent FROM register_instruments")),
             QStringLiteral("10.0"));
    QVERIFY(!f.InSheet<QComboBox>("CB_Transfer")->isEnabled());
    QVERIFY(!f.InSheet<QLineEdit>("Ed_Cutoff")->isEnabled());
}

MIRELON_TEST_MAIN(TestSheetTransfer)
#include "tst_sheet_transfer.moc"
