// SPDX-License-Identifier: MIT
// A trail's entries in words, as the history window, the certificate's annex and --audit-trail show
// them: each field named, its flags and states in words, a captured reading's source and a point of
// the way back down said, a file's entries marked local.
#include "outputs/TrailTexts.h"

#include <QTest>
#include <QTimeZone>

using namespace mirelon;

Q_DECLARE_METATYPE(TrailChange)

class TestTrailTexts : public QObject {
    Q_OBJECT

private slots:
    void entryReadsInWords_data() {
        QTest::addColumn<TrailChange>("change");
        QTest::addColumn<QStringList>("cells"); // Champ, Point, Avant, Après
        QTest::newRow("typed reading")
            << TrailChange{trail_field::kReading, SetPoint{12.5, false},  Phase::Before, {},
                           QStringLiteral("4,1"), QStringLiteral("typed")}
            << QStringList{QStringLiteral("Relevé avant réglage"), QStringLiteral("12,5 %"), QString(),
                           QStringLiteral("4,1")};
        QTest::newRow("captured reading on the way down")
            << TrailChange{trail_field::kReading, SetPoint{50, true},       Phase::After,
                           QStringLiteral("12"),  QStringLiteral("12.004"), QStringLiteral("modbus")}
            << QStringList{QStringLiteral("Relevé après réglage (capturé, Modbus)"),
                           QStringLiteral("50 % (descente)"), QStringLiteral("12"), QStringLiteral("12.004")};
        QTest::newRow("without adjustment") << TrailChange{trail_field::kWithoutAdjustment,
                                                           {},
                                                           {},
                                                           QStringLiteral("0"),
                                                           QStringLiteral("1"),
                                                           {}}
                                            << QStringList{QStringLiteral("Sans réglage"), QString(),
                                                           QStringLiteral("non"), QStringLiteral("oui")};
        QTest::newRow("closing") << TrailChange{trail_field::kStatus,     {}, {}, QStringLiteral("draft"),
                                                QStringLiteral("closed"), {}}
                                 << QStringList{QStringLiteral("Clôture"), QString(),
                                                QStringLiteral("brouillon"), QStringLiteral("clos")};
        QTest::newRow("a field of a later program")
            << TrailChange{QStringLiteral("approval"), {}, {}, {}, QStringLiteral("x"), {}}
            << QStringList{QStringLiteral("approval"), QString(), QString(), QStringLiteral("x")};
    }

    void entryReadsInWords() {
        QFETCH(TrailChange, change);
        QFETCH(QStringList, cells);
        const TrailEntry entry{change, QStringLiteral("Motif"), QStringLiteral("dupont"),
                               QDateTime(QDate(2026, 3, 14), QTime(9, 30, 12), QTimeZone(3600)), false};
        const QStringList shown = TrailCells(entry, {u',', u' '});
        QCOMPARE(shown.size(), TrailHeader().size());
        QCOMPARE(shown.mid(2, 4), cells);
        QCOMPARE(shown[0], QStringLiteral("14/03/2026 09:30 (UTC+01:00)"));
        QCOMPARE(shown[1], QStringLiteral("dupont"));
        QCOMPARE(shown[6], QStringLiteral("Motif"));
    }

    // A file's entry says that who and when are the computer's word; the filter names each field once.
    void localEntriesAndFields() {
        const TrailChange reading{trail_field::kReading, SetPoint{0, false},     Phase::Before, {},
                                  QStringLiteral("1"),   QStringLiteral("typed")};
        const TrailChange tolerance{trail_field::kTolerance, {}, {}, {}, QStringLiteral("0,5"), {}};
        const std::vector<TrailEntry> trail{{reading, {}, QStringLiteral("root"), {}, true},
                                            {tolerance, {}, QStringLiteral("root"), {}, true},
                                            {reading, {}, QStringLiteral("root"), {}, true}};
        QCOMPARE(TrailCells(trail[0], {}).at(1), QStringLiteral("root (local)"));
        QVERIFY(HasLocalEntries(trail));
        QVERIFY(!HasLocalEntries({{reading, {}, QStringLiteral("dupont"), {}, false}}));
        QCOMPARE(TrailFieldCaptions(trail),
                 (QStringList{QStringLiteral("Relevé avant réglage"), QStringLiteral("Tolérance")}));
    }
};

QTEST_APPLESS_MAIN(TestTrailTexts)
#include "tst_trail_texts.moc"
