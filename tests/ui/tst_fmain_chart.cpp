// SPDX-License-Identifier: MIT
// The scale chart inside the window: each scale's ruler follows its bounds exactly, whatever their
// width or fraction, and a bound the chart refuses ends the cascade in the error box.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "chart/TChart.h"

namespace {

struct ChartForm : ShownForm {
    mirelon::TChart* chart = Find<mirelon::TChart>("Chart1");

    // The points of a series as the chart holds them.
    std::vector<double> Points(int series) const {
        std::vector<double> xs;
        for (const mirelon::ChartPoint& point : chart->GetSeries(series).Points()) {
            xs.push_back(point.x);
        }
        return xs;
    }
    void Redraw() const { chart->grab(); }
};

} // namespace

class TestMainChart : public QObject {
    Q_OBJECT

private slots:
    void startsWithOneHundredAndOnePoints();
    void rulersFollowEveryScaleEdit_data();
    void rulersFollowEveryScaleEdit();
    void swapOfAFractionalScaleIsAccepted();
    void wideScaleIsAsQuickAsANarrowOne();
    void refusedBoundEndsTheCascadeInTheErrorBox();
};

void TestMainChart::startsWithOneHundredAndOnePoints() {
    ChartForm f;
    for (int series = 0; series < 2; ++series) {
        const std::vector<double> points = f.Points(series);
        QCOMPARE(points.size(), std::size_t{101});
        QCOMPARE(points.front(), 0.0);
        QCOMPARE(points.back(), 100.0);
    }
    f.Redraw();
    QVERIFY(f.chart->CursorTool().Placed());
    QCOMPARE(f.Value("V"), 0.0);
}

void TestMainChart::rulersFollowEveryScaleEdit_data() {
    QTest::addColumn<QStringList>("edits"); // field, text, field, text...
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("result");
    QTest::newRow("whole numbers") << QStringList{"A", "4", "B", "20"} << 0 << 4.0 << 20.0 << "-25";
    QTest::newRow("fraction above the last whole number")
        << QStringList{"B", "10.5", "A", "10.2"} << 0 << 10.2 << 10.5 << "-3400";
    QTest::newRow("fractions the other way")
        << QStringList{"A", "1.2", "B", "1.5"} << 0 << 1.2 << 1.5 << "-400";
    QTest::newRow("negative fraction") << QStringList{"A", "-3.7", "B", "5"} << 0 << -3.7 << 5.0 << "42.5287";
    QTest::newRow("sub-unit scale") << QStringList{"A", "0.2", "B", "0.9"} << 0 << 0.2 << 0.9 << "-28.5714";
    QTest::newRow("output scale") << QStringList{"Y", "10.7", "X", "0.5"} << 1 << 0.5 << 10.7 << "0.5";
}

void TestMainChart::rulersFollowEveryScaleEdit() {
    QFETCH(QStringList, edits);
    QFETCH(int, series);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, result);
    ChartForm f;
    for (int i = 0; i < edits.size(); i += 2) {
        f.TypeInto(qPrintable(edits[i]), edits[i + 1]);
        f.Redraw();
    }
    QVERIFY(f.errors.Shown().empty());
    QCOMPARE(f.Points(series), (std::vector<double>{lower, upper}));
    const mirelon::TChartAxis& ruler = series == 0 ? f.chart->TopAxis() : f.chart->BottomAxis();
    QCOMPARE(ruler.Minimum(), lower);
    QCOMPARE(ruler.Maximum(), upper);
    QCOMPARE(f.Text("R"), result);
}

void TestMainChart::swapOfAFractionalScaleIsAccepted() {
    ChartForm f;
    f.TypeInto("Y", "30");
    f.TypeInto("X", "20");
    f.TypeInto("B", "10.5");
    f.Redraw();
    QTest::mouseClick(f.Find("Switch"), Qt::LeftButton);
    QVERIFY(f.errors.Shown().empty());
    QCOMPARE(f.Text("A"), QStringLiteral("10.499"));
    QCOMPARE(f.Text("B"), QStringLiteral("30"));
    QCOMPARE(f.Text("X"), QStringLiteral("0"));
    QCOMPARE(f.Text("Y"), QStringLiteral("10.5"));
    QCOMPARE(f.Points(0), (std::vector<double>{10.499, 30.0}));
    QCOMPARE(f.Points(1), (std::vector<double>{0.0, 10.5}));
    QCOMPARE(f.Text("R"), QStringLiteral("-5.653"));
}

void TestMainChart::wideScaleIsAsQuickAsANarrowOne() {
    ChartForm f;
    f.TypeInto("B", "1T");
    f.Redraw();
    QCOMPARE(f.Points(0), (std::vector<double>{0.0, static_cast<double>(1e12f)}));
    QCOMPARE(f.chart->TopAxis().Maximum(), static_cast<double>(1e12f));
}

void TestMainChart::refusedBoundEndsTheCascadeInTheErrorBox() {
    ChartForm f;
    f.errors.ExpectBoxes();
    f.chart->TopAxis().SetMaximum(5.0); // a stored bound below the edit below, as only a zoom could leave
    f.TypeInto("A", "10");
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QCOMPARE(f.errors.Shown().front().caption, QStringLiteral("Mirelon"));
    QCOMPARE(f.errors.Shown().front().text, QStringLiteral("Axis Minimum Value must be <= Maximum."));
    QCOMPARE(f.Field("B")->Model().MinValue(), 10.001);
    QCOMPARE(f.Text("R"), QStringLiteral("0"));
    QCOMPARE(f.Points(0).size(), std::size_t{101});
    QVERIFY(!f.form->Converter().UpdatingR());
}

MIRELON_TEST_MAIN(TestMainChart)
#include "tst_fmain_chart.moc"
