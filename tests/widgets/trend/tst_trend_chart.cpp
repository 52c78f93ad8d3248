// SPDX-License-Identifier: MIT
#include "QtTestMain.h"
#include "chart/ChartPainter.h"
#include "trend/TrendChart.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>
#include <vector>

using namespace mirelon;

namespace {

// These are compared for equality with what QImage::pixel returns. qRgb sets alpha to 255 and an
// RGB32 image reads back as opaque, so a match needs no masking, and one step of colour difference
// fails the test.
const QRgb kAsFound = qRgb(31, 87, 196);
const QRgb kAsLeft = qRgb(214, 96, 0);
const QRgb kBand = qRgb(208, 236, 208);
const QRgb kPlot = qRgb(255, 255, 255);

// Three checks of one year; the middle one was found below zero. Errors stay well inside the
// band, so no line crosses its edges.
std::vector<TrendRecord> ThreeChecks() {
    // Fields run report, day, error as found, error as left, tolerance. The largest error is 0.40
    // against 0.75, and the fractional days (20522.4, 20620.6) check that a time of day does not
    // change the date read out.
    return {{u"2026-0001", 20522.4, 0.40, 0.10, 0.75},
            {u"2026-0002", 20620.6, -0.30, -0.05, 0.75},
            {u"2026-0003", 20803.5, 0.25, 0.12, 0.75}};
}

// Renders into an image sized in device pixels: a 640 by 260 chart gives 1280 by 520 at ratio 2.
// The ratio has to be set before render, which then draws in logical coordinates and fills the
// whole image; without it the chart would cover the top left quarter.
QImage Painted(TrendChart& chart, qreal ratio) {
    QImage image(chart.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    chart.render(&image);
    return image;
}

// sendEvent is synchronous, so the readout can be checked as soon as this returns. No button is
// held, and Qt passes such a move on to a widget that has mouse tracking, so the hover tests
// depend on the chart enabling it.
void MoveMouse(QWidget& widget, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Coordinates are taken from the chart's own model rather than written down, so the tests check
// that painting, hover and keyboard agree with the model, whatever margins the label font leads
// to.
class TestTrendChart : public QObject {
    Q_OBJECT

private slots:
    // The band between the tolerance edges, each record's markers in their colours, and nothing
    // painted between the plot and the legend or right of it, at either screen density.
    void paintedPixels_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("standard screen") << 1.0;
        QTest::newRow("dense screen") << 2.0;
    }
    void paintedPixels() {
        QFETCH(qreal, ratio);
        TrendChart chart;
        chart.resize(640, 260);
        chart.SetRecords(ThreeChecks());
        const QImage image = Painted(chart, ratio);
        // Takes logical coordinates and reads the first device pixel of that position: x = 100 is
        // column 100 at ratio 1 and column 200 at ratio 2.
        const auto at = [&](int x, int y) { return image.pixel(qRound(x * ratio), qRound(y * ratio)); };
        const TrendModel& model = chart.Model();
        const PlotArea& plot = model.Plot();

        // Halfway between the first two records the as-found line stands near (0.40 - 0.30) / 2 =
        // 0.05, so this column meets the band's edges at 0.75 and -0.75 far from lines and
        // markers.
        const int x =
            (model.PixelOf({0, TrendPhase::AsFound}).x + model.PixelOf({1, TrendPhase::AsFound}).x) / 2;
        const int top = model.ErrorAxis().CalcPosValue(0.75);
        const int bottom = model.ErrorAxis().CalcPosValue(-0.75);
        // Rows grow downwards, so the row above the top edge is plain plot and the row below it is
        // band. The edge row itself is not sampled, which leaves its rounding free.
        QCOMPARE(at(x, top - 1), kPlot);
        QCOMPARE(at(x, top + 1), kBand);
        QCOMPARE(at(x, bottom - 1), kBand);
        QCOMPARE(at(x, bottom + 1), kPlot);

        for (std::size_t i = 0; i < model.Records().size(); ++i) {
            const PixelPoint disc = model.PixelOf({i, TrendPhase::AsFound});
            // Half a logical pixel is added to aim at the middle of the disc's centre pixel: a
            // centre at 100 is read at device column 201 on the dense screen.
            QCOMPARE(image.pixel(qRound((disc.x + 0.5) * ratio), qRound((disc.y + 0.5) * ratio)), kAsFound);
            // The square: its left side and its corner, where a disc would leave the plot's white.
            const PixelPoint square = model.PixelOf({i, TrendPhase::AsLeft});
            QCOMPARE(at(square.x - 4, square.y), kAsLeft);
            QCOMPARE(at(square.x - 4, square.y - 4), kAsLeft);
        }

        const QRgb window = chart.palette().window().color().rgb();
        // Takes the legend as one line of label text starting 4 pixels down. The scan begins one
        // row lower, so a legend that grew taller would put its text into the rows checked next.
        const int legendBottom = 4 + QFontMetrics(ChartLabelFont()).height();
        // The loops walk device pixels, not logical ones, so a stray half-pixel row on the dense
        // screen is seen too.
        for (int py = qRound((legendBottom + 1) * ratio); py < qRound(plot.top * ratio); ++py) {
            for (int px = qRound(plot.left * ratio); px < image.width(); ++px) {
                QCOMPARE(image.pixel(px, py), window);
            }
        }
        for (int py = qRound(plot.top * ratio); py <= qRound(plot.bottom * ratio); ++py) {
            // plot.right is the last column inside the plot, hence the + 1 to start in the margin.
            for (int px = qRound((plot.right + 1) * ratio); px < image.width(); ++px) {
                QCOMPARE(image.pixel(px, py), window);
            }
        }
    }

    // Hovering has to work near a point as well as on it, and moving off has to undo both the
    // painted readout and the accessible description.
    void hoverReadsThePointOut() {
        TrendChart chart;
        chart.resize(640, 260);
        chart.SetRecords(ThreeChecks());
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const PixelPoint point = chart.Model().PixelOf({1, TrendPhase::AsFound});
        // About 3.6 pixels from the centre, still on the marker. The move of 20 pixels further
        // down is out of reach.
        MoveMouse(chart, QPoint(point.x + 3, point.y - 2));
        const HoverReadout& readout = chart.Readout();
        QVERIFY(readout.Shown());
        QCOMPARE(readout.Text(), QStringLiteral("2026-0002 — 16/06/2026 — avant réglage : -0.30 %"));
        // The guide stands on the point's own column, not on the mouse's, which is 3 pixels to the
        // right.
        QCOMPARE(readout.Guide().left(), point.x);
        QVERIFY(chart.rect().contains(readout.Label()));
        const QImage image = Painted(chart, 1.0);
        // A black pixel just inside the label's left side shows that the label was really painted,
        // not merely computed.
        QCOMPARE(image.pixel(readout.Label().left() + 1, readout.Label().center().y()), qRgb(0, 0, 0));

        MoveMouse(chart, QPoint(point.x + 20, point.y));
        QVERIFY(!readout.Shown());
        QVERIFY(chart.accessibleDescription().isEmpty());
    }

    // Tab brings the newest record after adjustment; the keys then step, and leaving hides it.
    void keysStepThroughTheRecords() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The line edit is created before the chart, so Tab goes from it to the chart, the way a
        // keyboard user arrives.
        auto* before = new QLineEdit(&window);
        layout->addWidget(before);
        auto* chart = new TrendChart(&window);
        layout->addWidget(chart);
        chart->SetRecords(ThreeChecks());
        window.resize(640, 320);
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus needs an active window; without this wait hasFocus could fail for a
        // reason outside the chart.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(chart->hasFocus());
        QCOMPARE(chart->Readout().Text(), QStringLiteral("2026-0003 — 16/12/2026 — après réglage : +0.12 %"));

        // The steps run in sequence, each from where the one before ended, so their order matters.
        // The second Left at the first record stays there, Up and Down switch between before and
        // after adjustment, and Home and End keep that choice.
        const std::vector<std::pair<Qt::Key, QString>> steps{
            {Qt::Key_Left, QStringLiteral("2026-0002 — 16/06/2026 — après réglage : -0.05 %")},
            {Qt::Key_Up, QStringLiteral("2026-0002 — 16/06/2026 — avant réglage : -0.30 %")},
            {Qt::Key_Left, QStringLiteral("2026-0001 — 10/03/2026 — avant réglage : +0.40 %")},
            {Qt::Key_Left, QStringLiteral("2026-0001 — 10/03/2026 — avant réglage : +0.40 %")},
            {Qt::Key_Down, QStringLiteral("2026-0001 — 10/03/2026 — après réglage : +0.10 %")},
            {Qt::Key_End, QStringLiteral("2026-0003 — 16/12/2026 — après réglage : +0.12 %")},
            {Qt::Key_Home, QStringLiteral("2026-0001 — 10/03/2026 — après réglage : +0.10 %")},
            {Qt::Key_Right, QStringLiteral("2026-0002 — 16/06/2026 — après réglage : -0.05 %")},
        };
        for (const auto& [key, text] : steps) {
            QTest::keyClick(chart, key);
            QCOMPARE(chart->Readout().Text(), text);
            QCOMPARE(chart->accessibleDescription(), text);
            // Shown() can be dereferenced here because a failed QCOMPARE above has already
            // returned from the test.
            const PixelPoint point = chart->Model().PixelOf(*chart->Shown());
            QCOMPARE(chart->Readout().Guide().left(), point.x);
        }
        QTest::keyClick(chart, Qt::Key_Tab);
        QVERIFY(!chart->hasFocus());
        QVERIFY(!chart->Readout().Shown());
    }

    // Records are set and then taken away, so leftovers of an earlier drawing would show up, which
    // a chart that was empty from the start could not reveal.
    void emptyHistorySaysSo() {
        TrendChart chart;
        chart.resize(640, 260);
        chart.SetRecords(ThreeChecks());
        chart.SetRecords({});
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("Aucune vérification close"));
        // The words alone: no plot, no band, no marker.
        const QImage image = Painted(chart, 1.0);
        for (const QRgb drawn : {kPlot, kBand, kAsFound, kAsLeft}) {
            bool found = false;
            // Both loops stop at the first match, and the check follows outside them, so one
            // colour gives one verdict instead of one per pixel.
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x) {
                    found = image.pixel(x, y) == drawn;
                }
            }
            QVERIFY(!found);
        }
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
MIRELON_TEST_MAIN(TestTrendChart)
#include "tst_trend_chart.moc"
