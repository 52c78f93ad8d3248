// SPDX-License-Identifier: MIT
#include "QtTestMain.h"
#include "trend/DateLabels.h"
#include "trend/ErrorLabels.h"
#include "trend/TrendModel.h"

#include <QStringList>

#include <vector>

using namespace mirelon;

// These let the types travel as test data columns. The macro has to stand outside a namespace and
// before the first addColumn or QFETCH that uses the type, hence the qualified names up here.
Q_DECLARE_METATYPE(std::vector<mirelon::TrendRecord>)
Q_DECLARE_METATYPE(std::optional<mirelon::TrendPoint>)
Q_DECLARE_METATYPE(mirelon::TrendPoint)

namespace {

// Days from 1970-01-01, at noon.
constexpr double k2020March1 = 18322.5;
// The .5 is noon, so a date rounded to the nearest day instead of cut down to its own would be off
// by one.
constexpr double k2023June15 = 19523.5;
constexpr double k2026June16 = 20620.5;
constexpr double k2026December14 = 20801.5;
constexpr double k2026December16 = 20803.5;
constexpr double k2026December17 = 20804.5;

// 600 by 200 pixels, labels 7 pixels a character and 13 high: every layout below is exact.
constexpr PlotArea kPlot{50, 20, 649, 219};
constexpr int kLabelHeight = 13;
constexpr NumberSeparators kPoint{u'.', u','};

// A fixed width replaces font metrics, so the choice of labels does not depend on the fonts of the
// machine: "16/12/2026" has ten characters and takes 70 pixels.
int SevenPerCharacter(std::u16string_view text) {
    return 7 * static_cast<int>(text.size());
}

// Keeps the layout's order, so comparing with a list checks the order of the labels as well as
// their texts. Error labels are expected from the highest value down.
QStringList Texts(const std::vector<AxisLabel>& labels) {
    QStringList texts;
    for (const AxisLabel& label : labels) {
        texts.append(QString::fromStdU16String(label.text));
    }
    return texts;
}

TrendRecord Record(const char16_t* report, double day, double asFound, double asLeft, double tolerance) {
    return {report, day, asFound, asLeft, tolerance};
}

// Brings a model to the state in which pixels can be asked for: the records give the ranges of
// both axes, the plot the rectangle they are mapped to. The result is a value, so one test cannot
// disturb another.
TrendModel Laid(std::vector<TrendRecord> records) {
    TrendModel model;
    model.SetRecords(std::move(records));
    model.SetPlot(kPlot);
    return model;
}

} // namespace

// The model is tested without a widget: records and a plot rectangle go in, and labels, pixels,
// band spans, hits and steps come out. With fixed plot and text sizes the expected values can be
// exact.
class TestTrendModel : public QObject {
    Q_OBJECT

private slots:
    void dateText_data() {
        QTest::addColumn<double>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << 0.0 << QStringLiteral("01/01/1970");
        // 20803.5 + 0.49 = 20803.99, a few minutes before midnight, and still the 16th.
        QTest::newRow("late in the day") << k2026December16 + 0.49 << QStringLiteral("16/12/2026");
        QTest::newRow("leap day") << 18321.0 << QStringLiteral("29/02/2020");
        // Half a day before the epoch is noon on 31 December. Cutting -0.5 towards zero would give
        // day 0, 01/01/1970, so the day has to be rounded down.
        QTest::newRow("before the epoch") << -0.5 << QStringLiteral("31/12/1969");
    }
    void dateText() {
        QFETCH(double, day);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdU16String(DateText(day)), text);
    }

    // The rulers of a laid-out history: its points inside the plot, 0 and the band's edges on the
    // error ruler, and labels that never overlap.
    void mapping_data() {
        QTest::addColumn<std::vector<TrendRecord>>("records");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("errors");
        // One label a day, including the 15th, on which no check was made. The error of 0.6 passes
        // the tolerance of 0.5, so it is the record that sets the reach of the error ruler here.
        QTest::newRow("days apart") << std::vector{Record(u"1", k2026December14, 0.3, 0.1, 0.5),
                                                   Record(u"2", k2026December16, -0.2, 0.0, 0.5),
                                                   Record(u"3", k2026December17, 0.6, -0.1, 0.5)}
                                    << QStringList{"14/12/2026", "15/12/2026", "16/12/2026", "17/12/2026",
                                                   "18/12/2026"}
                                    << QStringList{"0.6", "0.4", "0.2", "0", "-0.2", "-0.4", "-0.6"};
        // The records are given out of order, 2023 before 2020. The mapping test wants x to grow
        // along Records(), so it passes because the model puts them in the order of their dates.
        QTest::newRow("years apart") << std::vector{Record(u"1", k2023June15, 0.4, 0.2, 1.0),
                                                    Record(u"2", k2020March1, -0.5, 0.1, 1.0),
                                                    Record(u"3", k2026December16, 0.2, 0.2, 1.0)}
                                     << QStringList{"01/01/2020", "01/01/2021", "01/01/2022", "01/01/2023",
                                                    "01/01/2024", "01/01/2025", "01/01/2026", "01/01/2027"}
                                     << QStringList{"1", "0.5", "0", "-0.5", "-1"};
        // A single record has no span of dates of its own, yet the ruler still needs a width: two
        // daily labels are expected. The tolerance of 0.25 takes the error ruler to 0.3.
        QTest::newRow("one record") << std::vector{Record(u"1", k2026December16, 0.2, 0.1, 0.25)}
                                    << QStringList{"16/12/2026", "17/12/2026"}
                                    << QStringList{"0.3", "0.2", "0.1", "0", "-0.1", "-0.2", "-0.3"};
        // Errors of at most 0.05 under a tolerance of 2 would fill the plot if they set the scale.
        // The ruler must reach both edges of the band instead, so the points stand close to 0.
        QTest::newRow("all inside the band")
            << std::vector{Record(u"1", k2026June16, 0.05, 0.02, 2.0),
                           Record(u"2", k2026December16, -0.04, 0.0, 2.0)}
            << QStringList{"01/07/2026", "01/08/2026", "01/09/2026", "01/10/2026", "01/11/2026", "01/12/2026"}
            << QStringList{"2", "1.5", "1", "0.5", "0", "-0.5", "-1", "-1.5", "-2"};
        // An error of 25 stretches the ruler upwards alone. Downwards it has to pass -0.5 but not
        // reach -5, so 0 is the last label.
        QTest::newRow("far outside the band")
            << std::vector{Record(u"1", k2026June16, 25.0, 0.1, 0.5),
                           Record(u"2", k2026December16, 0.2, 0.1, 0.5)}
            << QStringList{"01/07/2026", "01/08/2026", "01/09/2026", "01/10/2026", "01/11/2026", "01/12/2026"}
            << QStringList{"25", "20", "15", "10", "5", "0"};
    }
    void mapping() {
        QFETCH(std::vector<TrendRecord>, records);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, errors);
        const TrendModel model = Laid(records);
        // Labels are given more room than the plot itself, from pixel 0 to 649 + 20 = 669, since a
        // label centred on a tick near an edge reaches past it.
        const std::vector<AxisLabel> dateLabels =
            LayoutDateLabels(model.DateAxis(), SevenPerCharacter, 0, kPlot.right + 20);
        QCOMPARE(Texts(dateLabels), dates);
        QCOMPARE(Texts(LayoutErrorLabels(model.ErrorAxis(), kLabelHeight, kPoint)), errors);
        // Starting at 1 compares neighbours and does nothing for an empty or single list. Touching
        // is allowed, overlapping is not.
        for (std::size_t i = 1; i < dateLabels.size(); ++i) {
            QVERIFY(dateLabels[i].left >= dateLabels[i - 1].left + dateLabels[i - 1].width);
        }

        const TChartAxis& errorAxis = model.ErrorAxis();
        int previousX = kPlot.left;
        for (std::size_t i = 0; i < model.Records().size(); ++i) {
            const TrendRecord& record = model.Records()[i];
            // Strict on both sides, so the band's two edges fall inside the ruler rather than on
            // its ends.
            QVERIFY(errorAxis.Minimum() < -record.tolerance && errorAxis.Maximum() > record.tolerance);
            for (const TrendPhase phase : {TrendPhase::AsFound, TrendPhase::AsLeft}) {
                const PixelPoint pixel = model.PixelOf({i, phase});
                // Inside the plot with room for a marker, in the order of the dates.
                QVERIFY2(pixel.x > kPlot.left + 4 && pixel.x < kPlot.right - 4,
                         qPrintable(QString::number(pixel.x)));
                QVERIFY2(pixel.y > kPlot.top + 4 && pixel.y < kPlot.bottom - 4,
                         qPrintable(QString::number(pixel.y)));
                // Both phases of a record share its date, so they are compared with the record
                // before and not with each other; previousX moves on once both have been checked.
                QVERIFY(pixel.x > previousX);
                QCOMPARE(pixel.y, errorAxis.CalcPosValue(model.Error({i, phase})));
            }
            previousX = model.PixelOf({i, TrendPhase::AsFound}).x;
        }
        const std::vector<BandSpan> band = model.Band();
        // The band fills the plot from side to side, also before the first record and after the
        // last. front() and back() need a span, which holds because the data rows have at least
        // one record each.
        QCOMPARE(band.front().left, kPlot.left);
        QCOMPARE(band.back().right, kPlot.right);
        for (const BandSpan& span : band) {
            QVERIFY(span.top < errorAxis.CalcPosValue(0.0) && errorAxis.CalcPosValue(0.0) < span.bottom);
            // The edges are rounded to pixels one by one, so symmetry about 0 is held to one
            // pixel: with 0 at row 120 and edges at 70 and 169, the sum 239 against 240 passes.
            QVERIFY(qAbs(span.bottom + span.top - 2 * errorAxis.CalcPosValue(0.0)) <= 1);
        }
    }

    // A change of tolerance steps the band at the date of the record that changed it.
    void bandFollowsEachRecordsTolerance() {
        const TrendModel model =
            Laid({Record(u"1", k2026June16, 0.1, 0.1, 0.5), Record(u"2", k2026December16, 0.1, 0.1, 1.0)});
        const std::vector<BandSpan> band = model.Band();
        // Spans include both their end columns: the first ends at changeX - 1 and the second
        // begins at changeX, so the step leaves neither a gap nor a column painted twice.
        QCOMPARE(band.size(), std::size_t{2});
        const int changeX = model.PixelOf({1, TrendPhase::AsFound}).x;
        QCOMPARE(band[0].right, changeX - 1);
        QCOMPARE(band[1].left, changeX);
        QCOMPARE(band[0].top, model.ErrorAxis().CalcPosValue(0.5));
        QCOMPARE(band[1].top, model.ErrorAxis().CalcPosValue(1.0));
    }

    // The reach of 1000 pixels is larger than the whole plot, so the miss comes from having no
    // points and not from their distance. Stepping from nothing has no newest record to go to and
    // gives nothing.
    void emptyHistoryHasNoBandAndNoPoint() {
        const TrendModel model = Laid({});
        QVERIFY(model.Empty());
        QVERIFY(model.Band().empty());
        QVERIFY(!model.HitTest(kPlot.left + 300, kPlot.top + 100, 1000));
        QVERIFY(!model.Step(std::nullopt, TrendStep::Next));
    }

    void hitTest() {
        // The second record was left as found: both its points stand on one pixel.
        const TrendModel model = Laid(
            {Record(u"1", k2026December14, 0.4, -0.2, 0.5), Record(u"2", k2026December16, 0.1, 0.1, 0.5)});
        const PixelPoint found = model.PixelOf({0, TrendPhase::AsFound});
        const PixelPoint left = model.PixelOf({0, TrendPhase::AsLeft});
        const PixelPoint same = model.PixelOf({1, TrendPhase::AsFound});
        // The reach is measured as a circle: (3, -3) is about 4.2 pixels away and hits, 8 straight
        // down is exactly on the limit and still hits, while (6, 6) is about 8.5 away and misses
        // although both offsets are below 8.
        QCOMPARE(model.HitTest(found.x + 3, found.y - 3, 8), (TrendPoint{0, TrendPhase::AsFound}));
        QCOMPARE(model.HitTest(left.x, left.y + 8, 8), (TrendPoint{0, TrendPhase::AsLeft}));
        QVERIFY(!model.HitTest(left.x + 6, left.y + 6, 8));
        // Where both phases share a pixel, the one after adjustment wins.
        QCOMPARE(model.HitTest(same.x, same.y, 8), (TrendPoint{1, TrendPhase::AsLeft}));
    }

    void steps_data() {
        QTest::addColumn<std::optional<TrendPoint>>("from");
        // The step travels as an int because TrendStep has no metatype declaration here; steps()
        // casts it back.
        QTest::addColumn<int>("step");
        QTest::addColumn<TrendPoint>("to");
        // Gives the value the column's exact type. A bare TrendPoint streamed into an optional
        // column would be rejected when the test runs, not when it compiles.
        const auto at = [](std::size_t record, TrendPhase phase) {
            return std::optional<TrendPoint>(TrendPoint{record, phase});
        };
        // With no point to start from, the direction does not count: even Previous leads to the
        // last record, after adjustment.
        QTest::newRow("none goes to the newest")
            << std::optional<TrendPoint>() << int(TrendStep::Previous) << TrendPoint{2, TrendPhase::AsLeft};
        QTest::newRow("previous") << at(2, TrendPhase::AsFound) << int(TrendStep::Previous)
                                  << TrendPoint{1, TrendPhase::AsFound};
        // Steps stop at the ends instead of wrapping round, and moving between records keeps the
        // phase. OtherPhase is the step that changes it, staying on the same record.
        QTest::newRow("previous stops at the first")
            << at(0, TrendPhase::AsLeft) << int(TrendStep::Previous) << TrendPoint{0, TrendPhase::AsLeft};
        QTest::newRow("next") << at(0, TrendPhase::AsLeft) << int(TrendStep::Next)
                              << TrendPoint{1, TrendPhase::AsLeft};
        QTest::newRow("next stops at the last")
            << at(2, TrendPhase::AsFound) << int(TrendStep::Next) << TrendPoint{2, TrendPhase::AsFound};
        QTest::newRow("first") << at(2, TrendPhase::AsFound) << int(TrendStep::First)
                               << TrendPoint{0, TrendPhase::AsFound};
        QTest::newRow("last") << at(0, TrendPhase::AsLeft) << int(TrendStep::Last)
                              << TrendPoint{2, TrendPhase::AsLeft};
        QTest::newRow("other phase") << at(1, TrendPhase::AsLeft) << int(TrendStep::OtherPhase)
                                     << TrendPoint{1, TrendPhase::AsFound};
    }
    void steps() {
        QFETCH(std::optional<TrendPoint>, from);
        QFETCH(int, step);
        QFETCH(TrendPoint, to);
        const TrendModel model =
            Laid({Record(u"1", k2026December14, 0.4, -0.2, 0.5), Record(u"2", k2026December16, 0.1, 0.1, 0.5),
                  Record(u"3", k2026December17, 0.1, 0.1, 0.5)});
        // The expected point is wrapped in an optional because QCOMPARE wants the same type on
        // both sides; an empty result then fails the comparison instead of being dereferenced.
        QCOMPARE(model.Step(from, TrendStep(step)), std::optional<TrendPoint>(to));
    }

    // Both rows read the same record and differ in phase and decimal sign. They fix two decimals
    // and a sign on positive values too: 0.12 reads +0.12 and -1.5 reads -1,50.
    void readoutText_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QString>("text");
        QTest::newRow("after adjustment")
            << int(TrendPhase::AsLeft) << QChar(u'.')
            << QStringLiteral("2026-0003 — 16/12/2026 — après réglage : +0.12 %");
        QTest::newRow("before adjustment, decimal comma")
            << int(TrendPhase::AsFound) << QChar(u',')
            << QStringLiteral("2026-0003 — 16/12/2026 — avant réglage : -1,50 %");
    }
    void readoutText() {
        QFETCH(int, phase);
        QFETCH(QChar, decimal);
        QFETCH(QString, text);
        const TrendRecord record = Record(u"2026-0003", k2026December16, -1.5, 0.12, 0.5);
        // The grouping mark has to differ from the decimal sign, so a decimal comma is paired with
        // a no-break space. Neither value reaches a thousand, so the grouping itself does not show
        // in the texts.
        const NumberSeparators separators{decimal.unicode(), decimal == u',' ? u'\u00a0' : u','};
        QCOMPARE(QString::fromStdU16String(TrendReadoutText(record, TrendPhase(phase), separators)), text);
    }
};

MIRELON_TEST_MAIN(TestTrendModel)
#include "tst_trend_model.moc"
