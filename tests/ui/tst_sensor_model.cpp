// SPDX-License-Identifier: MIT
// The sensor window's rules without the window: what a measurement field reads, which field
// converts into which and what it says when something is wrong, and the copied table's rows and
// refusals. Expected values come from IEC 60751 and the ITS-90 tables at the shown decimals.
#include "QtTestMain.h"

#include "number/MeasurementText.h"
#include "sensorwindow/SensorFields.h"
#include "sensorwindow/SensorTable.h"

#include <optional>

using mirelon::SensorField;
using mirelon::SensorFields;
using mirelon::SensorType;
using mirelon::TableField;

Q_DECLARE_METATYPE(SensorType)
Q_DECLARE_METATYPE(SensorField)
Q_DECLARE_METATYPE(std::optional<TableField>)

namespace {

constexpr mirelon::NumberSeparators kPoint{u'.', u','};
constexpr mirelon::NumberSeparators kComma{u',', u'\u00A0'};

const QString kPt100Header = QStringLiteral("Température (°C)\tSignal (Ω)\n");

SensorFields Fields(SensorType sensor, const QString& coldJunction = QStringLiteral("0"),
                    mirelon::NumberSeparators separators = kPoint) {
    SensorFields fields(separators);
    fields.SetSensor(sensor);
    fields.SetText(SensorField::ColdJunction, coldJunction);
    return fields;
}

} // namespace

class TestSensorModel : public QObject {
    Q_OBJECT

private slots:
    void readsAMeasurement_data();
    void readsAMeasurement();
    void refusesWhatIsNoMeasurement_data();
    void refusesWhatIsNoMeasurement();
    void convertsTheFieldTypedLast_data();
    void convertsTheFieldTypedLast();
    void marksTheFieldAtFault_data();
    void marksTheFieldAtFault();
    void anotherSensorKeepsTheTemperature();
    void theColdJunctionConvertsAgainFromTheSameField();
    void showsEachFieldsRange_data();
    void showsEachFieldsRange();
    void makesTheTable_data();
    void makesTheTable();
    void refusesATable_data();
    void refusesATable();
};

void TestSensorModel::readsAMeasurement_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "150" << 150.0;
    QTest::newRow("point") << "138.5055" << 138.5055;
    QTest::newRow("comma") << "138,5055" << 138.5055;
    QTest::newRow("minus") << "-200" << -200.0;
    QTest::newRow("plus") << "+4,096" << 4.096;
    QTest::newRow("no whole part") << ",5" << 0.5;
    QTest::newRow("no decimals") << "25." << 25.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("signed upper-case exponent") << "-4,5E-1" << -0.45;
    QTest::newRow("exponent with plus") << "2e+2" << 200.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("spaces around, as pasted") << " 12 " << 12.0;
}

void TestSensorModel::readsAMeasurement() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(mirelon::MeasurementValue(text.toStdU16String()), std::optional<double>(value));
}

void TestSensorModel::refusesWhatIsNoMeasurement_data() {
    QTest::addColumn<QString>("text");
    for (const char* text :
         {"",    "-",   "+",  ".",     ",",    "e5",  "1e",  "1e+", "1.2.3", "1,2.5", "1 000", "1\t2",
          "--5", "+-5", "5-", "1e5.5", "0x10", "inf", "nan", "12°", "1k",    "1e400", "1e-400"}) {
        QTest::newRow(*text == 0 ? "empty" : text) << QString::fromLatin1(text);
    }
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u22125");
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF15");
}

void TestSensorModel::refusesWhatIsNoMeasurement() {
    QFETCH(QString, text);
    QCOMPARE(mirelon::MeasurementValue(text.toStdU16String()), std::nullopt);
}

void TestSensorModel::convertsTheFieldTypedLast_data() {
    QTest::addColumn<SensorType>("sensor");
    QTest::addColumn<QString>("coldJunction");
    QTest::addColumn<SensorField>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");
    const auto T = SensorField::Temperature;
    const auto S = SensorField::Signal;
    QTest::newRow("Pt100 at 100 °C") << SensorType::Pt100 << "0" << T << "100"
                                     << "138.5055";
    QTest::newRow("Pt100 back to 100 °C") << SensorType::Pt100 << "0" << S << "138,5055"
                                          << "100.000";
    QTest::newRow("Pt100 at -200 °C") << SensorType::Pt100 << "0" << T << "-200"
                                      << "18.5201";
    QTest::newRow("Pt1000 at 100 °C") << SensorType::Pt1000 << "0" << T << "100"
                                      << "1385.0550";
    QTest::newRow("K at 100 °C") << SensorType::K << "0" << T << "100"
                                 << "4.0962";
    QTest::newRow("K 4.096 mV") << SensorType::K << "0" << S << "4.096"
                                << "99.994";
    QTest::newRow("K with the cold junction at 25 °C") << SensorType::K << "25" << S << "4.096"
                                                       << "124.310";
    QTest::newRow("K below the cold junction") << SensorType::K << "25" << T << "20"
                                               << "-0.2021";
    QTest::newRow("T at its cold junction") << SensorType::T << "25" << T << "25"
                                            << "0.0000";
    QTest::newRow("S at 1000 °C") << SensorType::S << "0" << T << "1000"
                                  << "9.5871";
    QTest::newRow("an RTD ignores the cold junction") << SensorType::Pt100 << "abc" << T << "100"
                                                      << "138.5055";
    QTest::newRow("emptied") << SensorType::Pt100 << "0" << T << ""
                             << "";
}

void TestSensorModel::convertsTheFieldTypedLast() {
    QFETCH(SensorType, sensor);
    QFETCH(QString, coldJunction);
    QFETCH(SensorField, typed);
    QFETCH(QString, text);
    QFETCH(QString, converted);
    SensorFields fields = Fields(sensor, coldJunction);
    fields.SetText(typed, text);
    const SensorField other =
        typed == SensorField::Temperature ? SensorField::Signal : SensorField::Temperature;
    QCOMPARE(fields.State(typed).text, text);
    QCOMPARE(fields.State(other).text, converted);
    for (const SensorField field :
         {SensorField::Temperature, SensorField::Signal, SensorField::ColdJunction}) {
        QCOMPARE(fields.State(field).reason, QString());
    }
}

void TestSensorModel::marksTheFieldAtFault_data() {
    QTest::addColumn<SensorType>("sensor");
    QTest::addColumn<QString>("coldJunction");
    QTest::addColumn<SensorField>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<SensorField>("marked");
    QTest::addColumn<QString>("reason");
    const auto T = SensorField::Temperature;
    const auto S = SensorField::Signal;
    const auto CJ = SensorField::ColdJunction;
    QTest::newRow("not a number") << SensorType::Pt100 << "0" << T << "1OO" << T << "n'est pas un nombre";
    QTest::newRow("temperature above the range")
        << SensorType::Pt100 << "0" << T << "850.001" << T
        << "température hors de la plage du Pt100 : de -200 à 850 °C";
    QTest::newRow("signal below the range") << SensorType::Pt100 << "0" << S << "18.52" << S
                                            << "signal hors de la plage du Pt100 : de 18.5201 à 390.4811 Ω";
    QTest::newRow("signal out of range with its cold junction")
        << SensorType::K << "25" << S << "54" << S
        << "signal hors de la plage du thermocouple K : de -7.4579 à 53.8861 mV (soudure froide à 25 °C)";
    QTest::newRow("type B where a signal has two temperatures")
        << SensorType::B << "0" << S << "0.1" << S
        << "le thermocouple B ne s'inverse qu'à partir de 0.291 mV (250 °C), soudure froide comprise : en "
           "dessous, un même signal répond à deux températures";
    QTest::newRow("cold junction out of range")
        << SensorType::K << "1400" << T << "100" << CJ
        << "soudure froide hors de la plage du thermocouple K : de -270 à 1372 °C";
    QTest::newRow("cold junction not a number")
        << SensorType::J << "" << T << "100" << CJ << "n'est pas un nombre";
}

void TestSensorModel::marksTheFieldAtFault() {
    QFETCH(SensorType, sensor);
    QFETCH(QString, coldJunction);
    QFETCH(SensorField, typed);
    QFETCH(QString, text);
    QFETCH(SensorField, marked);
    QFETCH(QString, reason);
    SensorFields fields = Fields(sensor, coldJunction);
    fields.SetText(typed, text);
    const SensorField other =
        typed == SensorField::Temperature ? SensorField::Signal : SensorField::Temperature;
    QCOMPARE(fields.State(typed).text, text);
    QCOMPARE(fields.State(other).text, QString());
    for (const SensorField field :
         {SensorField::Temperature, SensorField::Signal, SensorField::ColdJunction}) {
        QCOMPARE(fields.State(field).reason, field == marked ? reason : QString());
    }
}

// The temperature a technician typed or read stays; the signal follows the sensor, with its exact
// temperature, not the rounding shown.
void TestSensorModel::anotherSensorKeepsTheTemperature() {
    SensorFields fields(kPoint);
    fields.SetText(SensorField::Temperature, QStringLiteral("100"));
    fields.SetSensor(SensorType::K);
    QCOMPARE(fields.State(SensorField::Temperature).text, QStringLiteral("100"));
    QCOMPARE(fields.State(SensorField::Signal).text, QStringLiteral("4.0962"));

    fields.SetText(SensorField::Signal, QStringLiteral("4.096")); // 99.994434943 °C
    fields.SetSensor(SensorType::Pt100);
    QCOMPARE(fields.State(SensorField::Temperature).text, QStringLiteral("99.994"));
    QCOMPARE(fields.State(SensorField::Signal).text, QStringLiteral("138.5034")); // 138.50333... at 99.994

    fields.SetText(SensorField::Temperature, QStringLiteral("900"));
    fields.SetSensor(SensorType::K);
    QCOMPARE(fields.State(SensorField::Signal).text, QStringLiteral("37.3259"));
    QCOMPARE(fields.State(SensorField::Temperature).reason, QString());
}

void TestSensorModel::theColdJunctionConvertsAgainFromTheSameField() {
    SensorFields fields = Fields(SensorType::K);
    fields.SetText(SensorField::Signal, QStringLiteral("4.096"));
    QCOMPARE(fields.State(SensorField::Temperature).text, QStringLiteral("99.994"));
    fields.SetText(SensorField::ColdJunction, QStringLiteral("25"));
    QCOMPARE(fields.State(SensorField::Signal).text, QStringLiteral("4.096"));
    QCOMPARE(fields.State(SensorField::Temperature).text, QStringLiteral("124.310"));
    QCOMPARE(fields.ColdJunction(), std::optional<double>(25.0));
    fields.SetText(SensorField::ColdJunction, QStringLiteral("2x"));
    QCOMPARE(fields.State(SensorField::Temperature).text, QString());
    QCOMPARE(fields.State(SensorField::Signal).reason, QString());
    QCOMPARE(fields.ColdJunction(), std::nullopt);
}

void TestSensorModel::showsEachFieldsRange_data() {
    QTest::addColumn<SensorType>("sensor");
    QTest::addColumn<QString>("coldJunction");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("ranges"); // temperature, signal, cold junction
    QTest::newRow("Pt100") << SensorType::Pt100 << "0" << false
                           << QStringList{"de -200 à 850 °C", "de 18.5201 à 390.4811 Ω", ""};
    QTest::newRow("Pt100, comma") << SensorType::Pt100 << "0" << true
                                  << QStringList{"de -200 à 850 °C", "de 18,5201 à 390,4811 Ω", ""};
    QTest::newRow("K") << SensorType::K << "0" << false
                       << QStringList{"de -270 à 1372 °C", "de -6.4577 à 54.8863 mV", "de -270 à 1372 °C"};
    QTest::newRow("K, cold junction at 25 °C")
        << SensorType::K << "25" << false
        << QStringList{"de -270 à 1372 °C", "de -7.4579 à 53.8861 mV", "de -270 à 1372 °C"};
    QTest::newRow("K, cold junction out of range")
        << SensorType::K << "1400" << false << QStringList{"de -270 à 1372 °C", "", "de -270 à 1372 °C"};
    QTest::newRow("B from where it inverts")
        << SensorType::B << "0" << false
        << QStringList{"de 0 à 1820 °C", "de 0.291 à 13.8202 mV", "de 0 à 1820 °C"};
    QTest::newRow("S, comma") << SensorType::S << "0" << true
                              << QStringList{"de -50 à 1768,1 °C", "de -0,2355 à 18,6935 mV",
                                             "de -50 à 1768,1 °C"};
}

void TestSensorModel::showsEachFieldsRange() {
    QFETCH(SensorType, sensor);
    QFETCH(QString, coldJunction);
    QFETCH(bool, comma);
    QFETCH(QStringList, ranges);
    const SensorFields fields = Fields(sensor, coldJunction, comma ? kComma : kPoint);
    QCOMPARE((QStringList{fields.RangeText(SensorField::Temperature), fields.RangeText(SensorField::Signal),
                          fields.RangeText(SensorField::ColdJunction)}),
             ranges);
}

void TestSensorModel::makesTheTable_data() {
    QTest::addColumn<SensorType>("sensor");
    QTest::addColumn<QString>("coldJunction");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("request"); // start, end, step
    QTest::addColumn<QString>("table");
    QTest::newRow("Pt100 0 to 20 by 10")
        << SensorType::Pt100 << "0" << false << QStringList{"0", "20", "10"}
        << kPt100Header + "0.000\t100.0000\n10.000\t103.9025\n20.000\t107.7935\n";
    QTest::newRow("downwards") << SensorType::Pt100 << "0" << false << QStringList{"20", "0", "10"}
                               << kPt100Header + "20.000\t107.7935\n10.000\t103.9025\n0.000\t100.0000\n";
    QTest::newRow("the step's sign does not matter")
        << SensorType::Pt100 << "0" << false << QStringList{"0", "20", "-10"}
        << kPt100Header + "0.000\t100.0000\n10.000\t103.9025\n20.000\t107.7935\n";
    QTest::newRow("the end closes an uneven table")
        << SensorType::Pt100 << "0" << false << QStringList{"0", "25", "10"}
        << kPt100Header + "0.000\t100.0000\n10.000\t103.9025\n20.000\t107.7935\n25.000\t109.7347\n";
    QTest::newRow("a decimal step ends on the end")
        << SensorType::Pt100 << "0" << false << QStringList{"0", "0.3", "0.1"}
        << kPt100Header + "0.000\t100.0000\n0.100\t100.0391\n0.200\t100.0782\n0.300\t100.1172\n";
    QTest::newRow("one row") << SensorType::Pt100 << "0" << false << QStringList{"20", "20", "5"}
                             << kPt100Header + "20.000\t107.7935\n";
    QTest::newRow("comma locale, comma or point typed")
        << SensorType::Pt100 << "0" << true << QStringList{"0", "20,0", "1e1"}
        << kPt100Header + "0,000\t100,0000\n10,000\t103,9025\n20,000\t107,7935\n";
    QTest::newRow("K with its cold junction")
        << SensorType::K << "25" << false << QStringList{"0", "20", "10"}
        << "Température (°C)\tSignal (mV)\n0.000\t-1.0002\n10.000\t-0.6034\n20.000\t-0.2021\n";
}

void TestSensorModel::makesTheTable() {
    QFETCH(SensorType, sensor);
    QFETCH(QString, coldJunction);
    QFETCH(bool, comma);
    QFETCH(QStringList, request);
    QFETCH(QString, table);
    const mirelon::SensorTable made = mirelon::MakeSensorTable(
        Fields(sensor, coldJunction, comma ? kComma : kPoint), request[0], request[1], request[2]);
    QCOMPARE(made.text, table);
    QCOMPARE(made.rows, table.count(u'\n') - 1);
    QCOMPARE(made.reason, QString());
    QCOMPARE(made.marked, std::nullopt);
}

void TestSensorModel::refusesATable_data() {
    QTest::addColumn<SensorType>("sensor");
    QTest::addColumn<QString>("coldJunction");
    QTest::addColumn<QStringList>("request"); // start, end, step
    QTest::addColumn<std::optional<TableField>>("marked");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("rows"); // of a table that is made
    const auto none = std::optional<TableField>();
    QTest::newRow("step of 0") << SensorType::Pt100 << "0" << QStringList{"0", "100", "0"}
                               << std::optional(TableField::Step) << "Pas (°C) : le pas ne peut pas être nul"
                               << 0;
    QTest::newRow("step of -0") << SensorType::Pt100 << "0" << QStringList{"0", "100", "-0,0"}
                                << std::optional(TableField::Step) << "Pas (°C) : le pas ne peut pas être nul"
                                << 0;
    QTest::newRow("10,000 rows") << SensorType::K << "0" << QStringList{"0", "999.9", "0.1"} << none << ""
                                 << 10000;
    QTest::newRow("10,001 rows") << SensorType::K << "0" << QStringList{"0", "1000", "0.1"}
                                 << std::optional(TableField::Step)
                                 << "Pas (°C) : plus de 10000 lignes, choisissez un pas plus grand" << 0;
    QTest::newRow("10,001 rows with the end off the grid")
        << SensorType::K << "0" << QStringList{"0", "999.95", "0.1"} << std::optional(TableField::Step)
        << "Pas (°C) : plus de 10000 lignes, choisissez un pas plus grand" << 0;
    QTest::newRow("a step too small to count")
        << SensorType::K << "0" << QStringList{"-270", "1372", "1e-300"} << std::optional(TableField::Step)
        << "Pas (°C) : plus de 10000 lignes, choisissez un pas plus grand" << 0;
    QTest::newRow("start out of range")
        << SensorType::Pt100 << "0" << QStringList{"-250", "0", "10"} << std::optional(TableField::Start)
        << "Début (°C) : température hors de la plage du Pt100 : de -200 à 850 °C" << 0;
    QTest::newRow("end out of range")
        << SensorType::T << "0" << QStringList{"0", "500", "10"} << std::optional(TableField::End)
        << "Fin (°C) : température hors de la plage du thermocouple T : de -270 à 400 °C" << 0;
    QTest::newRow("end not a number")
        << SensorType::Pt100 << "0" << QStringList{"0", "1OO", "10"} << std::optional(TableField::End)
        << "Fin (°C) : n'est pas un nombre" << 0;
    QTest::newRow("empty step") << SensorType::Pt100 << "0" << QStringList{"0", "100", ""}
                                << std::optional(TableField::Step) << "Pas (°C) : n'est pas un nombre" << 0;
    QTest::newRow("cold junction marked") << SensorType::K << "1400" << QStringList{"0", "100", "10"} << none
                                          << "corrigez d'abord la soudure froide" << 0;
}

void TestSensorModel::refusesATable() {
    QFETCH(SensorType, sensor);
    QFETCH(QString, coldJunction);
    QFETCH(QStringList, request);
    QFETCH(std::optional<TableField>, marked);
    QFETCH(QString, reason);
    QFETCH(int, rows);
    const mirelon::SensorTable made =
        mirelon::MakeSensorTable(Fields(sensor, coldJunction), request[0], request[1], request[2]);
    QCOMPARE(made.marked, marked);
    QCOMPARE(made.reason, reason);
    QCOMPARE(made.rows, rows);
    QCOMPARE(made.text.count(u'\n'), rows == 0 ? 0 : rows + 1);
}

MIRELON_TEST_MAIN(TestSensorModel)
#include "tst_sensor_model.moc"
