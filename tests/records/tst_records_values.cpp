// SPDX-License-Identifier: MIT
// The small conversions the records keep beside the texts: the number a typed reading stands for,
// the times as the file writes them, and the search form of a tag or designation.
#include "RecordsTestMain.h"

#include "database/IsoTime.h"
#include "instruments/SearchKey.h"
#include "number/MeasurementText.h"

#include <QTimeZone>

using namespace mirelon;

Q_DECLARE_METATYPE(std::optional<double>)

class RecordsValuesTest : public QObject {
    Q_OBJECT

private slots:
    void readingValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        const std::optional<double> none;
        QTest::newRow("integer") << QStringLiteral("126") << std::optional<double>(126);
        QTest::newRow("point") << QStringLiteral("187.5") << std::optional<double>(187.5);
        QTest::newRow("comma") << QStringLiteral("187,5") << std::optional<double>(187.5);
        QTest::newRow("minus") << QStringLiteral("-0.25") << std::optional<double>(-0.25);
        QTest::newRow("plus") << QStringLiteral("+3") << std::optional<double>(3);
        QTest::newRow("leadingPoint") << QStringLiteral(".5") << std::optional<double>(0.5);
        QTest::newRow("trailingPoint") << QStringLiteral("5.") << std::optional<double>(5);
        QTest::newRow("exponent") << QStringLiteral("2,5E-3") << std::optional<double>(0.0025);
        QTest::newRow("signedExponent") << QStringLiteral("1e+2") << std::optional<double>(100);
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("word") << QStringLiteral("abc") << none;
        QTest::newRow("signAlone") << QStringLiteral("-") << none;
        QTest::newRow("pointAlone") << QStringLiteral(".") << none;
        QTest::newRow("twoPoints") << QStringLiteral("1.2.3") << none;
        QTest::newRow("pointAndComma") << QStringLiteral("1,2.3") << none;
        QTest::newRow("groupedThousands") << QStringLiteral("1 250") << none;
        QTest::newRow("spaceAround") << QStringLiteral(" 12\u00A0") << std::optional<double>(12);
        QTest::newRow("zeroWidthSpace") << QStringLiteral("\u200B12") << none;
        QTest::newRow("unit") << QStringLiteral("12 bar") << none;
        QTest::newRow("exponentWithoutDigits") << QStringLiteral("1e") << none;
        QTest::newRow("multiplierLetter") << QStringLiteral("2k") << none;
        QTest::newRow("hexadecimal") << QStringLiteral("0x1F") << none;
        QTest::newRow("beyondDouble") << QStringLiteral("1e999") << none;
        QTest::newRow("arabicIndicDigits") << QStringLiteral("١٢") << none;
    }

    void readingValue() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        QCOMPARE(MeasurementValue(text.toStdU16String()), value);
    }

    void isoTextAlwaysCarriesItsOffset_data() {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        const QDate day(2026, 3, 14);
        const QTime time(9, 30, 12);
        QTest::newRow("east") << QDateTime(day, time, QTimeZone(3600))
                              << QStringLiteral("2026-03-14T09:30:12+01:00");
        QTest::newRow("utc") << QDateTime(day, time, QTimeZone(0))
                             << QStringLiteral("2026-03-14T09:30:12+00:00");
        QTest::newRow("westHalfHour") << QDateTime(day, time, QTimeZone(-(3 * 3600 + 1800)))
                                      << QStringLiteral("2026-03-14T09:30:12-03:30");
    }

    void isoTextAlwaysCarriesItsOffset() {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(IsoText(time), text);
        QCOMPARE(FromIsoText(text), time);
        QCOMPARE(FromIsoText(text).offsetFromUtc(), time.offsetFromUtc());
    }

    void searchKeyFoldsCaseAndAccents() {
        QCOMPARE(SearchKey(QStringLiteral("TT-204 Température ÉCHANGEUR")),
                 SearchKey(QStringLiteral("tt-204 temperature echangeur")));
        QVERIFY(SearchKey(QStringLiteral("Débit")) != SearchKey(QStringLiteral("Debut")));
    }
};

MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(RecordsValuesTest)
#include "tst_records_values.moc"
