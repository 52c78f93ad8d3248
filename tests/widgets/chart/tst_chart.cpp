// SPDX-License-Identifier: MIT
#include "QtTestMain.h"
#include "chart/AxisException.h"
#include "chart/AxisLabels.h"
#include "chart/AxisValueText.h"
#include "chart/ChartPainter.h"
#include "chart/HoverReadout.h"
#include "chart/TChart.h"
#include "qttext/LocaleSeparators.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>
#include <limits>

using namespace mirelon;

namespace {

// Drives the chart without a user: points go into the series, a grab makes the rulers take their
// range and pixel span from them, and synthetic mouse events then zoom, drag the cursor or move
// the hover readout. Results are read back as ruler bounds, redraw areas, label layouts or single
// pixels. Order matters, since a chart has usable ruler positions and a placed cursor only after
// its first draw, and changed points reach a ruler only at the next one. Slots build their own
// charts or axes, so no state passes from one test to another.
constexpr auto kHorizontal = TChartAxis::Orientation::Horizontal;
constexpr auto kVertical = TChartAxis::Orientation::Vertical;
constexpr double kLargest = std::numeric_limits<double>::max();

// Replaces the points rather than adding to them. Only x matters to the rulers, so y stays 0. The
// order of xs is free because AddXY sorts, and an empty list leaves an empty series.
void Fill(TLineSeries& series, const QList<double>& xs) {
    series.Clear();
    for (const double x : xs) {
        series.AddXY(x, 0.0, "", TLineSeries::kSeriesColor);
    }
}

// A chart at its form size with both scales at 0..100, drawn once as when the form is shown.
void SetUp(TChart& chart) {
    // The size has to be set before the grab below, since that draw turns it into the pixel
    // positions the tests read afterwards.
    chart.resize(chart.sizeHint());
    for (int index = 0; index < chart.SeriesCount(); ++index) {
        Fill(chart.GetSeries(index), {0.0, 100.0});
    }
    // Rendering into a pixmap runs the whole paint at once without a visible window. Without it
    // the rulers would not yet span 0..100 and the cursor would still be unplaced.
    chart.grab();
}

// Delivery is synchronous, so the widget has handled the event when this returns and a test can
// check the result on the next line. As in real Qt events, held includes the button on a press and
// leaves it out on a release, while a move carries NoButton as its button.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Plays a full gesture with a halfway move, so the chart sees motion with the button held before
// the pointer reaches its end. The zoom or undo is done when this returns, but ruler changes that
// depend on a redraw still need a grab.
void Drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(widget, QEvent::MouseButtonPress, from, button, button);
    SendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    SendMouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

// The ruler value under a pixel of a chart laid out at 0..100.
double ValueAt(const TChartAxis& ruler, int x) {
    // Linear from StartPos at 0 to EndPos at 100: on a ruler from pixel 20 to 220, pixel 70 gives
    // 50 * 100.0 / 200 = 25. The factor 100.0 comes before the division to keep it in floating
    // point. It reads pixel positions only, so it still gives the unzoomed value after a zoom.
    return (x - ruler.StartPos()) * 100.0 / (ruler.EndPos() - ruler.StartPos());
}

// The area each watched widget painted since the last reset.
struct PaintSpy : QObject {
    QHash<QObject*, QRegion> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Regions are united, so several paints of one widget between two resets count as one
            // area. A widget that did not paint has no entry, which is what the tests check for
            // the window.
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the widget; true would swallow the paint and leave the
        // screen stale.
        return false;
    }
};

// A set-up chart shown in a window, with every paint of both recorded.
struct ShownChart {
    QWidget window;
    // Owned by the window through the Qt parent link, so it must not be deleted here. The window
    // has to be declared first because this initializer uses it.
    TChart* chart = new TChart(&window);
    PaintSpy spy;

    bool Show() {
        SetUp(*chart);
        // The chart fills the window exactly, so a paint recorded for the window means that
        // something behind the chart was redrawn.
        window.resize(chart->size());
        window.show();
        // The filters go on before the wait for exposure, so paints from the first showing may
        // already be recorded. Tests therefore clear the spy before each move they measure.
        window.installEventFilter(&spy);
        chart->installEventFilter(&spy);
        return QTest::qWaitForWindowExposed(&window);
    }
};

// QImage comparison needs equal formats, and a screen grab and a widget grab may differ in theirs.
// RGB32 also takes alpha out of the comparison.
QImage Rgb32(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Works by channel because a plain exclusive-or of two opaque QRgb values would cancel their alpha
// to 0, while qRgb sets it back to 255. White with RGB(255, 128, 0) gives RGB(0, 127, 255).
QRgb Xor(QRgb a, QRgb b) {
    return qRgb(qRed(a) ^ qRed(b), qGreen(a) ^ qGreen(b), qBlue(a) ^ qBlue(b));
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot named with _data supplies
// the rows for the slot of the same name without it. Each row is a separate run of the test, so
// charts and axes made inside a slot start fresh for each row.
class TestChart : public QObject {
    Q_OBJECT

private slots:
    void boundCheck_data();
    void boundCheck();
    void rulerRangesOnItsSeries_data();
    void rulerRangesOnItsSeries();
    void pointsKeptInAscendingX();
    void mouseZoom_data();
    void mouseZoom();
    void leftwardDragRestoresTheFirstSaving();
    void undoZoomRestoresWithoutBoundCheck();
    void undoZoomWithoutZoomKeepsBounds();
    void cursorFirstPlacement();
    void cursorMoveRequestsItsStrips();
    void cursorMoveRepaintsItsStripsOnly();
    void cursorDrag_data();
    void cursorDrag();
    void grabbedImageShowsLinesAndCursor();
    void hoverReadoutText_data();
    void hoverReadoutText();
    void hoverFollowsThePointerAndRepaintsItsStrips();
    void hoverHidesOnPressAndTakesNoPartInZoom();
    void axisValueText_data();
    void axisValueText();
    void labelsAtMaximumAndWholeSteps_data();
    void labelsAtMaximumAndWholeSteps();
    void labelsSpreadOverWideRulers_data();
    void labelsSpreadOverWideRulers();
    void wideRulerHasEvenTicks_data();
    void wideRulerHasEvenTicks();
};

// The axis under test holds 10..20. An empty refusal means that the write is accepted; the rows
// set the two bounds against each other, with equality allowed on both sides and no limit on
// widening.
void TestChart::boundCheck_data() {
    QTest::addColumn<bool>("setMinimum");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("refusal");

    const QString minimumRefused = "Axis Minimum Value must be <= Maximum";
    const QString maximumRefused = "Axis Maximum Value must be >= Minimum";
    QTest::newRow("minimum below maximum") << true << 15.0 << QString();
    QTest::newRow("minimum equal to maximum") << true << 20.0 << QString();
    QTest::newRow("minimum above maximum") << true << 20.5 << minimumRefused;
    QTest::newRow("minimum below the old minimum") << true << -1e12 << QString();
    QTest::newRow("maximum above minimum") << false << 15.0 << QString();
    QTest::newRow("maximum equal to minimum") << false << 10.0 << QString();
    QTest::newRow("maximum below minimum") << false << 9.5 << maximumRefused;
    QTest::newRow("maximum above the old maximum") << false << 1e12 << QString();
}

void TestChart::boundCheck() {
    QFETCH(bool, setMinimum);
    QFETCH(double, value);
    QFETCH(QString, refusal);

    TChartAxis axis(kHorizontal, true);
    axis.AdjustRange(AxisExtent{10.0, 20.0});
    QString message;
    try {
        // Only one of the bounds is written per row. An accepted write throws nothing and leaves
        // message empty, which equals the empty refusal of its row.
        setMinimum ? axis.SetMinimum(value) : axis.SetMaximum(value);
    } catch (const AxisException& failure) {
        message = QString::fromStdString(failure.Message());
    }
    QCOMPARE(message, refusal);
    const bool stored = refusal.isEmpty();
    // A refused write must leave both bounds alone: setting the minimum to 20.5 still reads 10 and
    // 20. An accepted one changes just its own side, so a minimum of 15 gives 15 and 20.
    QCOMPARE(axis.Minimum(), setMinimum && stored ? value : 10.0);
    QCOMPARE(axis.Maximum(), !setMinimum && stored ? value : 20.0);
    // Storing a bound by hand does not switch automatic ranging off, which is why a later redraw
    // may replace it.
    QVERIFY(axis.Automatic() && axis.AutomaticMinimum() && axis.AutomaticMaximum());
}

void TestChart::rulerRangesOnItsSeries_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<QList<double>>("points");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("integer scale") << 0 << QList<double>{4, 20} << 4.0 << 20.0;
    QTest::newRow("fractional scale") << 1 << QList<double>{0.5, 10.7} << 0.5 << 10.7;
    QTest::newRow("negative scale") << 0 << QList<double>{-3.7, 5} << -3.7 << 5.0;
    QTest::newRow("sub-unit scale") << 1 << QList<double>{0.2, 0.9} << 0.2 << 0.9;
    QTest::newRow("wide scale") << 0 << QList<double>{0, 1e12} << 0.0 << 1e12;
    // One point gives a range of zero length at its x, and no points give 0..0, so code that
    // divides by the length of a ruler has to expect 0.
    QTest::newRow("single point") << 1 << QList<double>{7} << 7.0 << 7.0;
    QTest::newRow("empty series") << 0 << QList<double>{} << 0.0 << 0.0;
}

// Each ruler spans the extent of its own series at the next redraw, whatever bounds were stored.
void TestChart::rulerRangesOnItsSeries() {
    QFETCH(int, series);
    QFETCH(QList<double>, points);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    TChart chart;
    SetUp(chart);
    // Series 0 belongs to the top ruler and series 1 to the bottom one. The other ruler is checked
    // too, to show that new points in one series do not leak into the range of its neighbour.
    TChartAxis& ruler = series == 0 ? chart.TopAxis() : chart.BottomAxis();
    const TChartAxis& other = series == 0 ? chart.BottomAxis() : chart.TopAxis();
    // A stale bound well outside most rows. The ruler is automatic, so the grab below has to
    // overwrite it with the extent of the series.
    ruler.SetMaximum(500.0);
    Fill(chart.GetSeries(series), points);
    chart.grab();

    QCOMPARE(ruler.Minimum(), minimum);
    QCOMPARE(ruler.Maximum(), maximum);
    QCOMPARE(other.Minimum(), 0.0);
    QCOMPARE(other.Maximum(), 100.0);
}

void TestChart::pointsKeptInAscendingX() {
    TLineSeries series;
    int redraws = 0;
    // Counts requests whatever area they carry. The counter is captured by reference, so it must
    // be declared before the series is used and stay in scope until the last call.
    series.SetRedrawRequest([&redraws](const std::optional<QRect>&) { ++redraws; });
    const QList<double> xs{3, 1, 2, 5, 2};
    QList<int> indexes;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        indexes.append(series.AddXY(xs[i], 10.0 + static_cast<double>(i)));
    }
    // AddXY returns the place where the point landed at that moment. 3 goes to 0, then 1 goes
    // before it at 0, 2 between them at 1, 5 at the end at 3, and the second 2 after the first one
    // at 2. Later inserts can shift a returned index.
    QCOMPARE(indexes, (QList<int>{0, 0, 1, 3, 2}));
    QList<QPointF> stored;
    for (const ChartPoint& point : series.Points()) {
        stored.append(QPointF(point.x, point.y));
    }
    // The y values 10 to 14 number the points in order of adding, so they show that equal x values
    // keep that order: (2, 12) stays before (2, 14).
    QCOMPARE(stored, (QList<QPointF>{{1, 11}, {2, 12}, {2, 14}, {3, 10}, {5, 13}}));
    series.Clear();
    QCOMPARE(series.Count(), 0);
    // Five adds and one Clear, each asking for exactly one redraw.
    QCOMPARE(redraws, 6);
}

void TestChart::mouseZoom_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("zooms");

    QTest::newRow("rightward down") << QPoint(100, 40) << QPoint(400, 80) << true;
    QTest::newRow("rightward up") << QPoint(100, 80) << QPoint(400, 40) << true;
    // The smallest drag that zooms. The distance must exceed 16 pixels in both directions, so the
    // next two rows fail on one direction each, however long the other one is. Whether the drag
    // goes up or down makes no difference.
    QTest::newRow("17 pixels each way") << QPoint(100, 40) << QPoint(117, 57) << true;
    QTest::newRow("16 pixels across") << QPoint(100, 40) << QPoint(116, 80) << false;
    QTest::newRow("16 pixels down") << QPoint(100, 40) << QPoint(400, 56) << false;
    QTest::newRow("leftward without zoom") << QPoint(500, 40) << QPoint(100, 80) << false;
    QTest::newRow("pressed above the plot area") << QPoint(100, 2) << QPoint(400, 80) << false;
}

void TestChart::mouseZoom() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, zooms);

    TChart chart;
    SetUp(chart);
    Drag(chart, from, to);
    // This redraw would put an automatic ruler back on its series extent. A zoom has to switch
    // Automatic off to survive it, which the loop below checks.
    chart.grab();

    QCOMPARE(chart.Zoomed(), zooms);
    for (const TChartAxis* ruler : {&chart.TopAxis(), &chart.BottomAxis()}) {
        QCOMPARE(ruler->Automatic(), !zooms);
        // Both rulers take their new bounds from the same two pixel columns, each converted by its
        // own scale. The y positions decide only whether there is a zoom, not which values it
        // shows.
        QCOMPARE(ruler->Minimum(), zooms ? ValueAt(*ruler, from.x()) : 0.0);
        QCOMPARE(ruler->Maximum(), zooms ? ValueAt(*ruler, to.x()) : 100.0);
    }
}

// A second zoom keeps the saving of the first, so one undo returns to the unzoomed rulers.
void TestChart::leftwardDragRestoresTheFirstSaving() {
    TChart chart;
    SetUp(chart);
    Drag(chart, QPoint(100, 40), QPoint(600, 80));
    // Redrawn between the drags so that the second one starts from a ruler laid out with the first
    // zoom.
    chart.grab();
    Drag(chart, QPoint(200, 40), QPoint(300, 80));
    chart.grab();
    // Confirms that the range really was narrowed before the undo; otherwise the checks below
    // could pass without any zoom.
    QVERIFY(chart.TopAxis().Maximum() < 70.0);

    // Dragging left is the mouse form of undo. There is no grab before the checks, so the bounds
    // and automatic flags must be back from the saving itself and not from a fresh range over the
    // series.
    Drag(chart, QPoint(600, 40), QPoint(100, 80));

    QVERIFY(!chart.Zoomed());
    for (const TChartAxis* ruler : {&chart.TopAxis(), &chart.BottomAxis()}) {
        QVERIFY(ruler->Automatic() && ruler->AutomaticMinimum() && ruler->AutomaticMaximum());
        QCOMPARE(ruler->Minimum(), 0.0);
        QCOMPARE(ruler->Maximum(), 100.0);
    }
}

void TestChart::undoZoomRestoresWithoutBoundCheck() {
    TChart chart;
    SetUp(chart);
    Drag(chart, QPoint(100, 40), QPoint(400, 80));
    // Stored bounds below the saved ones: a checked write of the saved minimum would be refused.
    chart.TopAxis().SetMinimum(-50.0);
    // Must follow the minimum: while the zoomed minimum was still in place, a maximum of -20 would
    // lie below it and be refused.
    chart.TopAxis().SetMaximum(-20.0);

    try {
        chart.UndoZoom();
    } catch (const Exception& failure) {
        QFAIL(failure.what());
    }

    QVERIFY(!chart.Zoomed());
    QVERIFY(chart.TopAxis().Automatic());
    QCOMPARE(chart.TopAxis().Minimum(), 0.0);
    QCOMPARE(chart.TopAxis().Maximum(), 100.0);
}

void TestChart::undoZoomWithoutZoomKeepsBounds() {
    TChart chart;
    SetUp(chart);
    // A manual bound on a ruler that is still automatic. The test makes no grab after this, since
    // a redraw would range the ruler on its series again and hide whether UndoZoom touched the
    // bound.
    chart.TopAxis().SetMinimum(5.0);
    chart.UndoZoom();
    QCOMPARE(chart.TopAxis().Minimum(), 5.0);
    QCOMPARE(chart.TopAxis().Maximum(), 100.0);
    QVERIFY(chart.TopAxis().Automatic());
}

void TestChart::cursorFirstPlacement() {
    TChart chart;
    QVERIFY(!chart.CursorTool().Placed());
    QCOMPARE(chart.CursorTool().XValue(), 0.0);

    SetUp(chart);

    const TChartAxis& ruler = chart.TopAxis();
    QVERIFY(chart.CursorTool().Placed());
    // The first draw places the cursor on the middle pixel and derives the value from that pixel.
    // The value is therefore only near 50, off by the rounding of the middle to a whole pixel,
    // hence the tolerance of 0.5 below.
    QCOMPARE(chart.CursorTool().ScreenX(), ruler.MiddlePos());
    QCOMPARE(chart.CursorTool().XValue(), ValueAt(ruler, ruler.MiddlePos()));
    QVERIFY(std::abs(chart.CursorTool().XValue() - 50.0) < 0.5);

    // Placed once only: a later redraw keeps a value set since.
    chart.CursorTool().SetXValue(12.5);
    chart.grab();
    QCOMPARE(chart.CursorTool().XValue(), 12.5);
}

// Laid out, the cursor asks for its old and new strips only; before its first placement it is not
// drawn, so it asks for the whole chart.
void TestChart::cursorMoveRequestsItsStrips() {
    // Two bare axes stand in for a chart and give round numbers: 0..100 over pixels 20..220 is two
    // pixels per unit, and the middle of 30..90 puts the input line at row 60.
    TChartAxis horizontal(kHorizontal, true);
    horizontal.AdjustRange(AxisExtent{0.0, 100.0});
    horizontal.SetPixelSpan(20, 220);
    TChartAxis vertical(kVertical, false);
    vertical.SetPixelSpan(30, 90);
    TCursorTool cursor(horizontal, vertical);
    QList<std::optional<QRect>> requests;
    cursor.SetRedrawRequest([&requests](const std::optional<QRect>& area) { requests.append(area); });

    cursor.SetXValue(0.0);
    // The value is 0 from the start, so setting 0 changes nothing and asks for nothing. The move
    // to 25 does change it, and with no strip known yet the request is an empty optional, meaning
    // the whole chart.
    QVERIFY(requests.isEmpty());
    cursor.SetXValue(25.0);
    QCOMPARE(requests, QList<std::optional<QRect>>{std::nullopt});

    requests.clear();
    cursor.Place();
    // Place drops the 25 set before and goes to the middle, 20 + 200 / 2 = 120. It sends no
    // request of its own, or the list compared below would be longer.
    QCOMPARE(cursor.ScreenX(), 120);
    cursor.SetXValue(75.0);
    cursor.SetXValue(75.0);
    const int top = 60 - TCursorTool::kVertSize - 2;
    const int height = 2 * TCursorTool::kVertSize + 5;
    // Strips are five pixels wide, two on either side of the line: 120 - 2 = 118 for the old
    // place, and for 75 the line is at 20 + 75 * 2 = 170, so 168. The old strip comes first, and
    // repeating the same value adds no request.
    QCOMPARE(requests, (QList<std::optional<QRect>>{QRect(118, top, 5, height), QRect(168, top, 5, height)}));
    QCOMPARE(cursor.XValue(), 75.0);
}

// On a shown window the moves paint the two strips and nothing behind the chart, and what the window
// then holds equals a full paint: the exclusive-or line leaves no trace at its old places.
void TestChart::cursorMoveRepaintsItsStripsOnly() {
    ShownChart fixture;
    QVERIFY(fixture.Show());
    auto& [window, chart, spy] = fixture;
    TCursorTool& cursor = chart->CursorTool();

    // The steps cover close positions with overlapping strips, a long jump, and both ends of the
    // ruler.
    for (const double value : {20.0, 20.1, 21.0, 75.0, 74.0, 0.0, 100.0}) {
        spy.painted.clear();
        // Taken before the move, because Strip follows the current value and the old place could
        // not be asked for afterwards.
        const QRect left = cursor.Strip();
        cursor.SetXValue(value);
        QCoreApplication::processEvents();
        // Update requests are merged and painted when events are processed, so both strips arrive
        // as one region. The clip to the chart is needed because Qt never paints outside the
        // widget, while a strip can reach past its edge.
        QCOMPARE(spy.painted.value(chart), (QRegion(left) + cursor.Strip()) & chart->rect());
        QVERIFY(!spy.painted.contains(&window));
    }

    const QImage shown = Rgb32(window.screen()->grabWindow(window.winId()));
    QCOMPARE(shown, Rgb32(chart->grab()));
}

void TestChart::cursorDrag_data() {
    QTest::addColumn<QPoint>("pressOffset"); // from the cursor's point on the input line
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("grabs");

    QTest::newRow("on the line") << QPoint(0, 0) << Qt::LeftButton << true;
    // The grab zone is the line widened by 3 pixels on either side over nearly its full height.
    // Four pixels away is already a miss, and then a left press begins a zoom instead.
    QTest::newRow("3 pixels right, near the top end") << QPoint(3, -45) << Qt::LeftButton << true;
    QTest::newRow("3 pixels left, near the bottom end") << QPoint(-3, 45) << Qt::LeftButton << true;
    QTest::newRow("right button") << QPoint(0, 10) << Qt::RightButton << true;
    QTest::newRow("4 pixels right") << QPoint(4, 0) << Qt::LeftButton << false;
    QTest::newRow("4 pixels left") << QPoint(-4, 0) << Qt::LeftButton << false;
}

// While grabbed the line follows the pointer over the upper half only; a grab starts no zoom.
void TestChart::cursorDrag() {
    QFETCH(QPoint, pressOffset);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, grabs);

    TChart chart;
    SetUp(chart);
    TCursorTool& cursor = chart.CursorTool();
    const double placedValue = cursor.XValue();
    const QPoint line(cursor.ScreenX(), cursor.ScreenY());
    const QPoint press = line + pressOffset;
    const int upperHalfY = chart.CustomAxis(0).StartPos() + 2;
    const int lowerHalfY = chart.CustomAxis(1).MiddlePos();

    // Moving with no button held already shows whether a press here would grab, through the
    // pointer shape.
    SendMouse(chart, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton);
    QCOMPARE(chart.cursor().shape(), grabs ? Qt::SplitHCursor : Qt::ArrowCursor);

    SendMouse(chart, QEvent::MouseButtonPress, press, button, button);
    QCOMPARE(cursor.Dragging(), grabs);
    SendMouse(chart, QEvent::MouseMove, QPoint(200, upperHalfY), Qt::NoButton, button);
    // In rows that miss, the cursor must keep the value of its first placement through the whole
    // gesture, including the zoom it causes.
    const double draggedValue = grabs ? ValueAt(chart.TopAxis(), 200) : placedValue;
    QCOMPARE(cursor.XValue(), draggedValue);
    SendMouse(chart, QEvent::MouseMove, QPoint(600, lowerHalfY), Qt::NoButton, button);
    // The pointer is now at 600 but over the lower half, so the line stays where column 200 put
    // it.
    QCOMPARE(cursor.XValue(), draggedValue);
    SendMouse(chart, QEvent::MouseButtonRelease, QPoint(600, lowerHalfY), button, Qt::NoButton);
    // A move back over the upper half after the release, where a cursor still grabbed would follow
    // to 300.
    SendMouse(chart, QEvent::MouseMove, QPoint(300, upperHalfY), Qt::NoButton, Qt::NoButton);

    QVERIFY(!cursor.Dragging());
    QCOMPARE(cursor.XValue(), draggedValue);
    // The missed presses lie a few pixels from the cursor and end at 600 in the lower half, far
    // enough right and down to count as a zoom. The same path after a grab must not zoom.
    QCOMPARE(chart.Zoomed(), !grabs && button == Qt::LeftButton);
}

// The two lines at a quarter and three quarters of the plot height across their rulers, and the cursor
// as an exclusive-or of RGB(255, 128, 0) over 101 rows at its value, nothing else.
void TestChart::grabbedImageShowsLinesAndCursor() {
    TChart chart;
    SetUp(chart);
    // A value far left of the ruler puts the cursor line outside the image, which gives a picture
    // of everything else to compare with.
    chart.CursorTool().SetXValue(-1e6);
    const QImage withoutCursor = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    chart.CursorTool().SetXValue(20.0);
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const int plotTop = chart.CustomAxis(0).StartPos();
    const int plotHeight = chart.CustomAxis(1).EndPos() - plotTop;
    const QRgb silver = qRgb(192, 192, 192);
    for (int index = 0; index < chart.SeriesCount(); ++index) {
        const int y = chart.CustomAxis(index).MiddlePos();
        // Index 0 gives 1/4 of the plot height and index 1 gives 3/4. One pixel of slack absorbs
        // the whole-number divisions.
        QVERIFY(std::abs(y - (plotTop + plotHeight * (1 + 2 * index) / 4)) <= 1);
        const TChartAxis& ruler = index == 0 ? chart.TopAxis() : chart.BottomAxis();
        for (int x = ruler.StartPos(); x <= ruler.EndPos(); ++x) {
            QCOMPARE(withoutCursor.pixel(x, y), silver);
        }
        // Together with the loop above this fixes the line exactly: both end columns included,
        // nothing beyond them, and one pixel thick.
        QVERIFY(withoutCursor.pixel(ruler.StartPos() - 1, y) != silver);
        QVERIFY(withoutCursor.pixel(ruler.EndPos() + 1, y) != silver);
        QVERIFY(withoutCursor.pixel(ruler.StartPos(), y - 1) != silver);
        QVERIFY(withoutCursor.pixel(ruler.StartPos(), y + 1) != silver);
    }

    // 20 on a scale of 0..100 is a fifth of the ruler, so a ruler 750 pixels long would put the
    // cursor 150 pixels from its start.
    const int cursorX =
        chart.TopAxis().StartPos() + (chart.TopAxis().EndPos() - chart.TopAxis().StartPos()) / 5;
    const int inputLineY = chart.CustomAxis(0).MiddlePos();
    const QRgb orange = qRgb(255, 128, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onCursor = x == cursorX && std::abs(y - inputLineY) <= TCursorTool::kVertSize;
            // The baseline pixel decides the expected colour, so the cursor is checked over
            // background, ticks, labels and series line alike, and each pixel off the cursor must
            // be unchanged.
            const QRgb expected =
                onCursor ? Xor(withoutCursor.pixel(x, y), orange) : withoutCursor.pixel(x, y);
            if (image.pixel(x, y) != expected) {
                QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
    }
    // The next two checks read row 0, so the cursor has to reach it. The background there is
    // black, and an exclusive-or with black gives the cursor colour itself.
    QVERIFY(inputLineY - TCursorTool::kVertSize <= 0);
    QCOMPARE(withoutCursor.pixel(cursorX, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(cursorX, 0), orange);
}

void TestChart::axisValueText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 100.0 << QChar('.') << QChar(',') << "100";
    QTest::newRow("thousands grouped") << 1234567.0 << QChar('.') << QChar(',') << "1,234,567";
    QTest::newRow("exactly a thousand") << 1000.0 << QChar('.') << QChar(',') << "1,000";
    QTest::newRow("three decimals at most") << 0.12345 << QChar('.') << QChar(',') << "0.123";
    // Rounding to three decimals carries to 1000, so grouping has to look at the rounded number
    // and not at the 999 it came from.
    QTest::newRow("rounds into the units") << 999.9996 << QChar('.') << QChar(',') << "1,000";
    QTest::newRow("negative grouped") << -1234.5 << QChar('.') << QChar(',') << "-1,234.5";
    // Rounds to 0 at three decimals, and the minus sign must go with the digits.
    QTest::newRow("tiny negative is zero") << -0.0001 << QChar('.') << QChar(',') << "0";
    QTest::newRow("wide scale end") << 1e12 << QChar('.') << QChar(',') << "1,000,000,000,000";
    QTest::newRow("comma decimal") << 1234.5 << QChar(',') << QChar('.') << "1.234,5";
    QTest::newRow("huge, rounding noise dropped")
        << 3.6620000000000003e307 << QChar('.') << QChar(',') << "3.662E+307";
    QTest::newRow("huge negative, rounding noise dropped")
        << -3.9999999999999994e306 << QChar('.') << QChar(',') << "-4E+306";
    // Fifteen digits turn 1.7976931348623157 into 1.79769313486232, which is larger than any
    // double. The rounded form can exist only as text; converting it back to a double would
    // overflow.
    QTest::newRow("largest double, rounded beyond the range as text")
        << std::numeric_limits<double>::max() << QChar(',') << QChar('.') << "1,79769313486232E+308";
    QTest::newRow("lowest double") << std::numeric_limits<double>::lowest() << QChar('.') << QChar(',')
                                   << "-1.79769313486232E+308";
}

void TestChart::axisValueText() {
    QFETCH(double, value);
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    QFETCH(QString, text);

    // Separators are given by the row and not taken from the system, so the result is the same on
    // each machine.
    const NumberSeparators separators{decimal.unicode(), group.unicode()};
    QCOMPARE(QString::fromStdU16String(FormatAxisValue(value, separators)), text);
}

void TestChart::labelsAtMaximumAndWholeSteps_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("0..100") << 0.0 << 100.0;
    QTest::newRow("0.5..10.7") << 0.5 << 10.7;
    QTest::newRow("-3.7..5") << -3.7 << 5.0;
    QTest::newRow("0.2..0.9") << 0.2 << 0.9;
    QTest::newRow("0..1e12") << 0.0 << 1e12;
    // The range is only 0.0005 long, less than the last of the three decimals a label can show, so
    // a single label is accepted here.
    QTest::newRow("zoomed to a thousandth") << 10.0 << 10.0005;
    QTest::newRow("zero length") << 7.0 << 7.0;
    QTest::newRow("0..1e306") << 0.0 << 1e306;
    QTest::newRow("0..8.9e307") << 0.0 << 8.9e307;
    // The length, 2e308, is beyond the largest double, so a plain maximum - minimum gives
    // infinity. The layout has to cope with that for this row and the next.
    QTest::newRow("-1e308..1e308") << -1e308 << 1e308;
    QTest::newRow("whole double range") << -kLargest << kLargest;
    QTest::newRow("far below zero") << -kLargest << -1e307;
}

// Labels start at the maximum, step down by a whole 1, 2 or 5 times a power of ten, stay within the
// ruler's range and never overlap.
void TestChart::labelsAtMaximumAndWholeSteps() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    TChartAxis axis(kHorizontal, true);
    axis.AdjustRange(AxisExtent{minimum, maximum});
    axis.SetPixelSpan(23, 773);
    // A fixed 8 pixels per character keeps the layout independent of the fonts installed.
    const auto width = [](std::u16string_view text) { return 8 * static_cast<int>(text.size()); };
    const std::vector<AxisLabel> labels = LayoutAxisLabels(axis, width, NumberSeparators{}, 0, 797);

    QVERIFY(!labels.empty());
    QCOMPARE(labels.front().value, maximum);
    QCOMPARE(labels.front().position, axis.CalcPosValue(maximum));
    // With no length there is no step to take, so one label stands in the middle of the ruler, and
    // the step checks below would have nothing to compare.
    if (minimum == maximum) {
        QCOMPARE(labels.size(), std::size_t{1});
        QCOMPARE(labels.front().position, axis.MiddlePos());
        return;
    }
    QVERIFY(labels.size() >= 2 || maximum - minimum < 1e-3);
    // Differences in the extended type: on the widest scales a step exceeds the largest double.
    const auto gap = [&](std::size_t i) {
        return static_cast<long double>(labels[i - 1].value) - labels[i].value;
    };
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const long double step = gap(1);
        // Divides out the power of ten: a step of 20 has a logarithm of about 1.3, floor 1, and 20
        // / 10 = 2. The small addition guards exact powers, where a logarithm of 2.9999999999 for
        // 1000 would give a mantissa of 10 instead of 1.
        const long double mantissa = step / std::pow(10.0L, std::floor(std::log10(step) + 1e-9L));
        QVERIFY(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                std::abs(mantissa - 5) < 1e-6);
        // Tolerances scale with the step, since a fixed one would be meaningless across ranges
        // from below 0.001 to beyond 1e308.
        QVERIFY(std::abs(gap(i) - step) <= step * 1e-9L);
        QVERIFY(labels[i].value >= minimum - step * 1e-9L);
        // Labels run from right to left, so each must end before the previous one begins; touching
        // counts as overlap.
        QVERIFY(labels[i].left + labels[i].width < labels[i - 1].left);
        // Stepping down from the maximum can miss 0 by a tiny remainder. A value that close to 0
        // must be stored as exactly 0.
        QVERIFY2(labels[i].value == 0.0 || std::abs(labels[i].value) > step * 1e-9L,
                 "a rounding trace for 0");
    }
    for (const AxisLabel& label : labels) {
        QVERIFY(label.position >= axis.StartPos() && label.position <= axis.EndPos());
    }
}

void TestChart::labelsSpreadOverWideRulers_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("0..100") << 0.0 << 100.0;
    QTest::newRow("whole double range") << -kLargest << kLargest;
    QTest::newRow("0..largest double") << 0.0 << kLargest;
    QTest::newRow("-1.797e308..1.797e308") << -1.797e308 << 1.797e308;
}

// With the chart's own font and size, every label shows at most fifteen significant digits, the
// largest double's too, and the labels reach over the ruler: no more than a third of it lies below
// the lowest label.
void TestChart::labelsSpreadOverWideRulers() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    TChart chart;
    SetUp(chart);
    Fill(chart.GetSeries(0), {minimum, maximum});
    chart.grab();
    const TChartAxis& ruler = chart.TopAxis();
    // Real text widths matter here, because long labels on wide scales are what limits how many
    // fit on the ruler.
    const QFontMetrics metrics(ChartLabelFont());
    const auto width = [&metrics](std::u16string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    };
    const std::vector<AxisLabel> labels =
        LayoutAxisLabels(ruler, width, NumberSeparators{}, 0, chart.width());

    for (const AxisLabel& label : labels) {
        const QString text = QString::fromStdU16String(label.text);
        // Cuts off the exponent so that its digits are not counted; a text without E stays whole.
        // Only digits count, so signs and separators do not use up the fifteen.
        const QString mantissa = text.section(QLatin1Char('E'), 0, 0);
        QVERIFY2(mantissa.count(QRegularExpression(QStringLiteral("[0-9]"))) <= 15, qPrintable(text));
    }
    // The last label is the lowest one, since the layout goes down from the maximum. On a ruler of
    // 750 pixels it may stand at most 250 from the start.
    const int below = labels.back().position - ruler.StartPos();
    QVERIFY2(
        below * 3 <= ruler.EndPos() - ruler.StartPos(),
        qPrintable(
            QStringLiteral("%1 labels, the lowest %2 pixels from the start").arg(labels.size()).arg(below)));
}

void TestChart::wideRulerHasEvenTicks_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("0..100") << 0.0 << 100.0;
    QTest::newRow("0..1e306") << 0.0 << 1e306;
    QTest::newRow("0..8.9e307") << 0.0 << 8.9e307;
    QTest::newRow("-1e308..1e308") << -1e308 << 1e308;
    QTest::newRow("whole double range") << -kLargest << kLargest;
}

// The major ticks of the top ruler, read in the row just inside the plot area, start at the ruler's
// maximum and stand evenly along it.
void TestChart::wideRulerHasEvenTicks() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    TChart chart;
    SetUp(chart);
    Fill(chart.GetSeries(0), {minimum, maximum});
    const QImage image = Rgb32(chart.grab());

    const TChartAxis& ruler = chart.TopAxis();
    const int row = chart.CustomAxis(0).StartPos() + 2;
    const QRgb white = qRgb(255, 255, 255);
    QList<int> ticks;
    for (int x = ruler.StartPos(); x <= ruler.EndPos(); ++x) {
        const QRgb pixel = image.pixel(x, row);
        // A tick under the cursor shows in the exclusive-or colour. The cursor keeps its value
        // near 50 from SetUp, so on 0..1e306 it stands practically at the start of the ruler,
        // where it could cover a tick.
        if (pixel == white || pixel == Xor(white, qRgb(255, 128, 0))) {
            ticks.append(x);
        }
    }
    QVERIFY2(ticks.size() >= 2, qPrintable(QString("%1 ticks").arg(ticks.size())));
    QCOMPARE(ticks.back(), ruler.EndPos());
    // Measured from the two ticks nearest the maximum. Each tick is rounded to a whole pixel on
    // its own, so neighbouring gaps may differ by one.
    const int spacing = ticks[ticks.size() - 1] - ticks[ticks.size() - 2];
    for (qsizetype i = 1; i < ticks.size(); ++i) {
        QVERIFY(std::abs(ticks[i] - ticks[i - 1] - spacing) <= 1);
    }
}

void TestChart::hoverReadoutText_data() {
    QTest::addColumn<QList<double>>("rulers"); // top minimum, maximum, bottom minimum, maximum
    QTest::addColumn<double>("input");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    // The input is carried over by its share of the top range: (12.5 - 4) / (20 - 4) = 0.53125,
    // which on 0..100 is 53.125.
    QTest::newRow("comma locale") << QList<double>{4, 20, 0, 100} << 12.5 << ","
                                  << " "
                                  << "12,5 → 53,125";
    QTest::newRow("point locale") << QList<double>{4, 20, 0, 100} << 12.5 << "."
                                  << ","
                                  << "12.5 → 53.125";
    // 2 is a fifth of 0..10, and a fifth of the way from -50 to 50 is -30.
    QTest::newRow("negative output") << QList<double>{0, 10, -50, 50} << 2.0 << "."
                                     << ","
                                     << "2 → -30";
    QTest::newRow("grouped, three decimals") << QList<double>{0, 1, 0, 4000} << 0.33333 << "."
                                             << ","
                                             << "0.333 → 1,333.32";
    QTest::newRow("ends of a zoomed range") << QList<double>{25, 50, 250, 500} << 50.0 << ","
                                            << "."
                                            << "50 → 500";
}

void TestChart::hoverReadoutText() {
    QFETCH(QList<double>, rulers);
    QFETCH(double, input);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    TChartAxis top(kHorizontal, false);
    TChartAxis bottom(kHorizontal, false);
    // Sets both bounds in one go with automatic ranging off. No pixel span is given, so the text
    // must follow from the bounds alone.
    top.SetSettings({false, false, false, rulers[0], rulers[1]});
    bottom.SetSettings({false, false, false, rulers[2], rulers[3]});
    const NumberSeparators separators{decimal.at(0).unicode(), group.at(0).unicode()};
    QTEST(QString::fromStdU16String(HoverReadoutText(input, top, bottom, separators)), "text");
}

// The guide stands at the pointer over the plot and the label shows the values there; each move
// repaints only the strips the readout leaves and enters, and leaving the chart restores the picture.
void TestChart::hoverFollowsThePointerAndRepaintsItsStrips() {
    ShownChart fixture;
    QVERIFY(fixture.Show());
    auto& [window, chart, spy] = fixture;
    // Taken before the pointer enters, so it holds the chart without any readout and serves as the
    // reference for the pixel checks and for the state after leaving.
    const QImage before = Rgb32(chart->grab());
    const double cursorValue = chart->CursorTool().XValue();
    const HoverReadout& hover = chart->Hover();
    const int guideY = chart->CustomAxis(1).MiddlePos() + 5; // below any label, off the series line

    QRegion previous;
    // Covers a one-pixel move with overlapping strips, longer moves, and places toward both sides,
    // where the label still has to fit inside the chart.
    for (const int x : {200, 201, 240, 700, 60}) {
        spy.painted.clear();
        const QPoint pointer(x, chart->CustomAxis(0).MiddlePos());
        SendMouse(*chart, QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
        QCoreApplication::processEvents();
        QVERIFY(hover.Shown());
        QCOMPARE(hover.Guide().left(), x);
        const QString expected = QString::fromStdU16String(HoverReadoutText(
            chart->TopAxis().CalcPosPoint(x), chart->TopAxis(), chart->BottomAxis(), LocaleSeparators()));
        QCOMPARE(hover.Text(), expected);
        QVERIFY(chart->rect().contains(hover.Label()));
        // One pixel more than the guide and label on each side. On the first pass previous is
        // empty, so only the entered strips may be painted.
        const QRegion shown =
            QRegion(hover.Guide().adjusted(-1, -1, 1, 1)) + hover.Label().adjusted(-1, -1, 1, 1);
        QCOMPARE(spy.painted.value(chart), (previous + shown) & chart->rect());
        QVERIFY(!spy.painted.contains(&window));
        previous = shown;

        // This grab paints the whole chart and may reach the spy too, so it comes after the region
        // checks; the next pass clears the record first.
        const QImage image = Rgb32(chart->grab());
        QCOMPARE(image.pixel(x, guideY), qRgb(0, 200, 255));
        // Three columns from the guide the picture must be as before, so the guide is a narrow
        // line and leaves its surroundings alone.
        QCOMPARE(image.pixel(x + 3, guideY), before.pixel(x + 3, guideY));
        const QRect label = hover.Label();
        QCOMPARE(image.pixel(label.left() + 1, label.center().y()), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(label.topLeft()), qRgb(0, 200, 255));
    }
    QCOMPARE(chart->CursorTool().XValue(), cursorValue);

    SendMouse(*chart, QEvent::MouseMove, QPoint(200, 2), Qt::NoButton, Qt::NoButton); // above the plot
    QVERIFY(!hover.Shown());
    SendMouse(*chart, QEvent::MouseMove, QPoint(200, chart->CustomAxis(0).MiddlePos()), Qt::NoButton,
              Qt::NoButton);
    QVERIFY(hover.Shown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    QVERIFY(!hover.Shown());
    // Lets the repaint that removes the readout reach the window before the screen is read.
    QCoreApplication::processEvents();
    QCOMPARE(Rgb32(window.screen()->grabWindow(window.winId())), before);
}

void TestChart::hoverHidesOnPressAndTakesNoPartInZoom() {
    TChart chart;
    SetUp(chart);
    // The middle of the lower half, and column 100 is away from the cursor, so the press starts a
    // zoom and does not grab the cursor.
    const int y = chart.CustomAxis(1).MiddlePos();
    SendMouse(chart, QEvent::MouseMove, QPoint(100, y), Qt::NoButton, Qt::NoButton);
    QVERIFY(chart.Hover().Shown());
    SendMouse(chart, QEvent::MouseButtonPress, QPoint(100, y), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!chart.Hover().Shown());
    // 300 pixels across and 20 down passes the limit of 16 both ways. The readout stays hidden for
    // as long as the button is held.
    SendMouse(chart, QEvent::MouseMove, QPoint(400, y + 20), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!chart.Hover().Shown());
    SendMouse(chart, QEvent::MouseButtonRelease, QPoint(400, y + 20), Qt::LeftButton, Qt::NoButton);
    QVERIFY(chart.Zoomed());
    SendMouse(chart, QEvent::MouseMove, QPoint(300, y), Qt::NoButton, Qt::NoButton);
    QVERIFY(chart.Hover().Shown());
    // The expected text uses the rulers as they are after the zoom, so the readout must show the
    // zoomed value at column 300 and not the one from the full range.
    QCOMPARE(chart.Hover().Text(),
             QString::fromStdU16String(HoverReadoutText(chart.TopAxis().CalcPosPoint(300), chart.TopAxis(),
                                                        chart.BottomAxis(), LocaleSeparators())));
}

// The test class has Q_OBJECT and is declared in a source file, so the moc output has to be
// included at the end, where the class is already complete.
MIRELON_TEST_MAIN(TestChart)
#include "tst_chart.moc"
