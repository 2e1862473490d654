// Qt Test of ChartView, offscreen: the charts of the windows drawn from their models (checked
// on the pixels), the legend boxes, the zoom gestures and the saved images, up to a year of
// records.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include "widget_test_support.h"
#include "widgets/chart_series_data.h"
#include "widgets/chart_view.h"

using namespace talvero;
using namespace talvero::gui;
using namespace talvero::gui::test;

// Each private slot below is one Qt Test case; main hands an instance to RunTests. Most cases show
// the view, wait until its window is exposed and grab it, so that pixel counts come from a real
// paint.
class ChartViewTest : public QObject {
    Q_OBJECT

  private slots:
    void lineSegmentsTakeTheirEndPointColour();
    void totalLineIsRedWhereTheEngineRan();
    void legendBoxSwitchesSeries();
    void rectangleZoomReportsTheTopAxisWindow();
    void zoomWithoutTopAxisReportsTheBottomWindow();
    void refillChartFollowsItsDesign();
    void diagnosticBandsShowCutsInRed();
    void savedImagesAreRealFiles();
    void barsCarryTheirColoursAndLabels();
    void yearOfRecordsDraws();
    void colourRunsStayApartWhenSampled();
    void sampledAreaKeepsItsPeaks();
};

// Checks SplitLineByColour directly, without a view: each segment takes the colour of its end
// point. The test expects day values 25569, 25570 and so on to become keys 0, 86400 and so on, in
// seconds.
void ChartViewTest::lineSegmentsTakeTheirEndPointColour() {
    Series s;
    s.xIsDateTime = true;
    const uint32_t colours[] = {kBlack, kBlack, kRed, kRed, kBlack};
    for (int i = 0; i < 5; ++i) s.Add(25569 + i, 10 + i, colours[i]);
    const std::vector<GraphData> sets = SplitLineByColour(s, kBlack);
    QCOMPARE(sets.size(), size_t{2});
    // The order of the returned sets is not part of the contract, so each set is picked out by its
    // colour.
    const GraphData& black = sets[0].colour == kBlack ? sets[0] : sets[1];
    const GraphData& red = sets[0].colour == kRed ? sets[0] : sets[1];
    // 0-1 black, 1-2 and 2-3 red, 3-4 black: black breaks halfway between points 1 and 3.
    QCOMPARE(black.keys, (QVector<double>{0, 86400, 2 * 86400, 3 * 86400, 4 * 86400}));
    QCOMPARE(black.values[0], 10.0);
    QCOMPARE(black.values[1], 11.0);
    // The NaN at point 2 makes QCustomPlot leave a gap, so the black line does not join 11 to 13
    // across the red run.
    QVERIFY(std::isnan(black.values[2]));
    QCOMPARE(black.values[3], 13.0);
    // The red set keeps the shared end points 1 and 3, so the red run meets the black line at both
    // ends with no hole.
    QCOMPARE(red.keys, (QVector<double>{86400, 2 * 86400, 3 * 86400}));
    QCOMPARE(red.values, (QVector<double>{11, 12, 13}));

    // One colour: one set, every point, no gap; points out of order come sorted.
    Series plain;
    // Points are added in key order 2, 0, 1 and no colour is given, so all of them should come
    // back in the colour passed as the split's second argument.
    for (double x : {2.0, 0.0, 1.0}) plain.Add(x, x * 10);
    const std::vector<GraphData> one = SplitLineByColour(plain, kGreen);
    QCOMPARE(one.size(), size_t{1});
    QCOMPARE(one[0].colour, kGreen);
    QCOMPARE(one[0].keys, (QVector<double>{0, 1, 2}));
    QCOMPARE(one[0].values, (QVector<double>{0, 10, 20}));
}

// Pixel check of the total line built by TankCharts. Red must appear only in the right half of the
// plot and black in the left half, and tank 1 must be off until it is switched on.
void ChartViewTest::totalLineIsRedWhereTheEngineRan() {
    const ChartSet set = TankCharts(400);
    ChartView view;
    view.resize(900, 420);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(set.Get(ui::kGraphChart));
    const QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chart1_total"));
    const QRect plotArea = view.plot()->axisRect()->rect();
    // Both halves stop 10 pixels short of the centre, so a line crossing the middle is not
    // counted. For a plot 800 pixels wide, left covers 390 pixels and right runs from centre+10 to
    // the right edge.
    const QRect left(plotArea.left(), plotArea.top(), plotArea.width() / 2 - 10, plotArea.height());
    const QRect right(plotArea.center().x() + 10, plotArea.top(), plotArea.width() / 2 - 10,
                      plotArea.height());
    QVERIFY(CountColour(image, kRedLine, right) > 100);
    QCOMPARE(CountColour(image, kRedLine, left), 0);
    QVERIFY(CountColour(image, kBlackLine, left, 30) > 100);
    // Only the total is switched on after a run.
    QCOMPARE(CountColour(image, kTank1, plotArea, 20), 0);
}

// Clicking a legend box toggles its series and reports the change. Setting a series from code
// changes the state without reporting it.
void ChartViewTest::legendBoxSwitchesSeries() {
    const ChartSet set = TankCharts(300);
    ChartView view;
    view.resize(900, 420);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(set.Get(ui::kGraphChart));
    // The zoom series has no legend entry, so LegendItemRect gives a null rect for it.
    QVERIFY(view.LegendItemRect(QName(ui::kGraphZoomTimeSeries)).isNull());  // not in the legend
    const QRect box = view.LegendItemRect(QName(ui::kGraphTank1Series));
    QVERIFY(!box.isNull());
    QSignalSpy spy(&view, &ChartView::seriesToggled);

    // The click goes to the plot widget at the box centre. seriesToggled carries the series name
    // and its new state.
    QTest::mouseClick(view.plot(), Qt::LeftButton, {}, box.center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QName(ui::kGraphTank1Series));
    // Tank 1 starts off after SetChart, so the first click turns it on.
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QVERIFY(view.SeriesActive(QName(ui::kGraphTank1Series)));
    const QRect plotArea = view.plot()->axisRect()->rect();
    QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chart1_tank1_on"));
    QVERIFY(CountColour(image, kTank1, plotArea, 20) > 100);

    // The same box clicked again turns the series back off, and its colour must vanish from the
    // plot.
    QTest::mouseClick(view.plot(), Qt::LeftButton, {}, box.center());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toBool(), false);
    image = view.grab().toImage();
    QCOMPARE(CountColour(image, kTank1, plotArea, 20), 0);

    // Set from the model's side: no signal back.
    view.SetSeriesActive(QName(ui::kGraphSpeedSeries), true);
    // The count stays at 2 because SetSeriesActive does not emit seriesToggled, so a model that
    // pushes state cannot loop back into itself.
    QCOMPARE(spy.count(), 2);
    QVERIFY(view.SeriesActive(QName(ui::kGraphSpeedSeries)));
}

// A left-button drag zooms and reports the window on the top axis in Unix seconds. Double click,
// right click and a leftward drag each unzoom.
void ChartViewTest::rectangleZoomReportsTheTopAxisWindow() {
    const size_t n = 960;
    const ChartSet set = TankCharts(n);
    ChartView view;
    view.resize(900, 420);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(set.Get(ui::kGraphChart));
    QSignalSpy zoomed(&view, &ChartView::zoomed);
    QSignalSpy unzoomed(&view, &ChartView::unzoomed);
    const double first = static_cast<double>(DateTimeToUnixValue(kStart));
    // Records are 90 s apart, so 960 records span 959 × 90 = 86310 s.
    const double last = first + 90.0 * (n - 1);

    // The gesture: a rectangle over the middle half of the plot, drawn to the right.
    const QRect area = view.plot()->axisRect()->rect();
    // The rectangle runs from a quarter to three quarters of the width. A quarter of the span is
    // 21577.5 s, so the checks below allow about 1079 s of pixel rounding.
    const QPoint from(area.left() + area.width() / 4, area.top() + 20);
    const QPoint to(area.left() + 3 * area.width() / 4, area.bottom() - 20);
    Drag(view.plot(), from, to);
    QCOMPARE(zoomed.count(), 1);
    QVERIFY(view.IsZoomed());
    const double lo = zoomed.at(0).at(0).toDouble(), hi = zoomed.at(0).at(1).toDouble();
    const double quarter = (last - first) / 4;
    QVERIFY2(std::abs(lo - (first + quarter)) < quarter * 0.05,
             qPrintable(QString::number(lo - first)));
    QVERIFY2(std::abs(hi - (last - quarter)) < quarter * 0.05,
             qPrintable(QString::number(last - hi)));
    Keep(view.grab().toImage(), QStringLiteral("chart1_zoomed"));

    // Zooming again narrows the window further; the programmatic path is the same.
    view.ZoomToPixelRect(QRect(from, to));
    QCOMPARE(zoomed.count(), 2);
    QVERIFY(zoomed.at(1).at(0).toDouble() > lo && zoomed.at(1).at(1).toDouble() < hi);

    // A right-button drag zooms nothing; a double click unzooms.
    Drag(view.plot(), from, to, Qt::RightButton);
    QCOMPARE(zoomed.count(), 2);
    // The unzoom must restore the top axis exactly to first and last, not to an approximation.
    DoubleClick(view.plot(), area.center());
    QCOMPARE(unzoomed.count(), 1);
    QVERIFY(!view.IsZoomed());
    QCOMPARE(view.plot()->xAxis2->range().lower, first);
    QCOMPARE(view.plot()->xAxis2->range().upper, last);

    // A second unzoom reports nothing; a right click unzooms a zoom; a leftward drag too.
    QTest::mouseClick(view.plot(), Qt::RightButton, {}, area.center());
    QCOMPARE(unzoomed.count(), 1);
    view.ZoomToPixelRect(QRect(from, to));
    QTest::mouseClick(view.plot(), Qt::RightButton, {}, area.center());
    QCOMPARE(unzoomed.count(), 2);
    view.ZoomToPixelRect(QRect(from, to));
    Drag(view.plot(), to, from);
    QCOMPARE(unzoomed.count(), 3);
    QCOMPARE(zoomed.count(), 4);
}

// The events chart has no top-axis window, so zoomed reports bounds from the bottom axis. A chart
// whose zoom is not allowed emits nothing.
void ChartViewTest::zoomWithoutTopAxisReportsTheBottomWindow() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kEventsChart);
    for (int i = 0; i < 40; ++i) {
        // Forty records 90 s apart span 39 × 90 = 3510 s, and the total alternates black and red.
        const DateTime x = AddSeconds(kStart, 90LL * i);
        c.Get(ui::kEventsTotalSeries).Add(x, 500 - i, i % 2 ? kRed : kBlack);
        c.Get(ui::kEventsSpeedSeries).Add(x, 50);
    }
    ChartView view;
    view.resize(700, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(c);
    QSignalSpy zoomed(&view, &ChartView::zoomed);
    const QRect area = view.plot()->axisRect()->rect();
    // The rectangle is 10 pixels inside each side, so the reported window must fall strictly
    // inside the data span.
    view.ZoomToPixelRect(
        QRect(area.left() + 10, area.top() + 5, area.width() - 20, area.height() - 10));
    QCOMPARE(zoomed.count(), 1);
    const double first = static_cast<double>(DateTimeToUnixValue(kStart));
    const double lo = zoomed.at(0).at(0).toDouble(), hi = zoomed.at(0).at(1).toDouble();
    QVERIFY(lo > first && hi < first + 39 * 90 && hi > lo);
    Keep(view.grab().toImage(), QStringLiteral("chart7_events_zoomed"));

    // Charts whose zoom is not allowed ignore it.
    ChartView bars;
    Chart& c5 = set.Edit(ui::kConsumptionFuelEventsChart);
    c5.Get(ui::kConsumptionFuelEventsSeries).Add(0, 100, kGreen, "Carga 1");
    // This view is never shown. The zoom is refused for this chart whatever its size.
    bars.SetChart(c5);
    QSignalSpy barZoom(&bars, &ChartView::zoomed);
    bars.ZoomToPixelRect(QRect(10, 10, 200, 100));
    QCOMPARE(barZoom.count(), 0);
}

// Checks the refill chart's fixed design: the axis label, one graph per series, per-series pen
// widths and colour, and the style of the selection rectangle.
void ChartViewTest::refillChartFollowsItsDesign() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kRefillChart);
    c.leftAxisTitle = "litros";
    // x runs from 35 to 75. From i = 20 the total jumps by 150, shared 0.6 / 0.4 between tanks 1
    // and 2.
    for (int i = 0; i < 41; ++i) {
        const double x = 35 + i;
        const double jump = i >= 20 ? 150 : 0;
        c.Get(ui::kRefillTank1Series).Add(x, 100 + jump * 0.6);
        c.Get(ui::kRefillTank2Series).Add(x, 80 + jump * 0.4);
        c.Get(ui::kRefillTank3Series).Add(x, 0);
        c.Get(ui::kRefillTotalSeries).Add(x, 180 + jump);
    }
    for (ElementId n : {ui::kRefillTank1Series, ui::kRefillTank2Series, ui::kRefillTank3Series})
        c.Get(n).active = false;
    ChartView view;
    view.resize(640, 340);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(c);
    // Tanks 1 and 2 start off in the model and are switched on through the view. Tank 3 stays off
    // but still counts as a graph.
    view.SetSeriesActive(QName(ui::kRefillTank1Series), true);
    view.SetSeriesActive(QName(ui::kRefillTank2Series), true);
    Keep(view.grab().toImage(), QStringLiteral("chart4_refill"));
    QCOMPARE(view.plot()->xAxis->label(), QStringLiteral("Tiempo: 1 hora"));
    QCOMPARE(view.plot()->graphCount(), 4);
    // Graph indices follow the model's series order: tank 1, tank 2, tank 3, total. Only tank 3 is
    // drawn with a width of 2.
    const int widths[] = {3, 3, 2, 3};  // in the order of the model's series
    for (int i = 0; i < 4; ++i) QCOMPARE(view.plot()->graph(i)->pen().width(), widths[i]);
    QCOMPARE(view.plot()->graph(1)->pen().color(), QColor(0, 128, 64));
    QCOMPARE(view.plot()->selectionRect()->pen().style(), Qt::DashDotLine);
    QCOMPARE(view.plot()->selectionRect()->pen().color(), QColor(255, 0, 0));
}

// Three band series sit at heights 1, 2 and 3. Tank 1 is red for records 100 to 159, which is 60
// of 300, a fifth of its band.
void ChartViewTest::diagnosticBandsShowCutsInRed() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kDiagTankCutChart);
    c.leftAxisTitle = "tanques";
    ElementId names[] = {ui::kDiagTank1CutSeries, ui::kDiagTank2CutSeries, ui::kDiagTank3CutSeries};
    for (int k = 0; k < 3; ++k) {
        Series& s = c.Get(names[k]);
        s.active = true;
        s.xIsDateTime = true;
        for (int i = 0; i < 300; ++i) {
            const bool cut = k == 0 && i >= 100 && i < 160;
            s.Add(AddSeconds(kStart, 90LL * i), k + 1, cut ? kRed : kGreen);
        }
    }
    ChartView view;
    view.resize(760, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(c);
    const QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chartdt1_bands"));
    const QRect area = view.plot()->axisRect()->rect();
    const int red = CountColour(image, QColor(255, 0, 0), area, 10);
    const int green = CountColour(image, QColor(0, 128, 0), area, 10);
    // A fifth of one band of three, each band 18 pixels thick.
    QVERIFY2(red > 18 * area.width() / 5 * 8 / 10 && red < 18 * area.width() / 4,
             qPrintable(QString::number(red)));
    // Bands 2 and 3 are fully green, and band 1 is four fifths green, so green exceeds two full
    // bands.
    QVERIFY(green > 18 * area.width() * 2);
    QVERIFY(view.LegendVisible());
    QVERIFY(!view.LegendItemRect(QName(ui::kDiagTank3CutSeries)).isNull());
}

// SaveImage writes the format named by the extension. Its second argument set to true leaves the
// legend out of the file.
void ChartViewTest::savedImagesAreRealFiles() {
    QTemporaryDir dir;
    const ChartSet set = TankCharts(200);
    ChartView view;  // never shown: renders at its export size
    view.SetChart(set.Get(ui::kGraphChart));
    // The "pdf" folder does not exist in the fresh temporary directory, yet SaveImage must still
    // return true and write the file.
    const QString bmp = dir.filePath(QStringLiteral("pdf/tankt.bmp"));
    QVERIFY(view.SaveImage(bmp, true));
    QCOMPARE(FileStart(bmp, 2), QByteArray("BM"));
    const QImage noLegend(bmp);
    // A view that was never shown is saved at 900 × 450.
    QCOMPARE(noLegend.size(), QSize(900, 450));
    QVERIFY(CountColour(noLegend, kRedLine) > 100);
    Keep(noLegend, QStringLiteral("tankt_saved"));

    const QString png = dir.filePath(QStringLiteral("tankt.png"));
    QVERIFY(view.SaveImage(png, false));
    QCOMPARE(FileStart(png, 4), QByteArray("\x89PNG"));
    // The legend's ticked box (the total) shows in the top strip only when asked for.
    const QRect strip(0, 0, 900, 40);
    // The PNG was saved with the legend, so the ticked box colour appears in the top 40 rows. The
    // BMP, saved without the legend, has none of it.
    QVERIFY(CountColour(QImage(png), QColor(38, 110, 180), strip, 20) > 20);
    QCOMPARE(CountColour(noLegend, QColor(38, 110, 180), strip, 20), 0);
    QVERIFY(view.LegendVisible());  // hiding for the file leaves the view as it was
}

// A bar chart in which each point carries its own colour and text. The text becomes the x tick
// label at the point's key.
void ChartViewTest::barsCarryTheirColoursAndLabels() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kConsumptionFuelEventsChart);
    c.leftAxisTitle = "litros";
    Series& s = c.Get(ui::kConsumptionFuelEventsSeries);
    s.Add(0, 120, kGreen, "Carga 1");
    s.Add(1, 95, kGreen, "Carga 2");
    s.Add(2, 80, kRed, "Evento 1");
    ChartView view;
    view.resize(520, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(c);
    const QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chart5_bars"));
    // An empty rect is passed as the area, so the count covers the whole grabbed image, axes
    // included.
    QVERIFY(CountColour(image, QColor(0, 128, 0), {}, 10) > 500);
    QVERIFY(CountColour(image, QColor(255, 0, 0), {}, 10) > 300);
    // The bottom axis must use a text ticker whose tick at key 0 reads "Carga 1" and at key 2
    // reads "Evento 1".
    auto ticker = qSharedPointerDynamicCast<QCPAxisTickerText>(view.plot()->xAxis->ticker());
    QVERIFY(ticker);
    QCOMPARE(ticker->ticks().value(0), QStringLiteral("Carga 1"));
    QCOMPARE(ticker->ticks().value(2), QStringLiteral("Evento 1"));
    QVERIFY(!view.LegendVisible());
    // The y range must include 0 and the tallest bar, 120.
    QVERIFY(view.plot()->yAxis->range().lower <= 0 && view.plot()->yAxis->range().upper >= 120);
}

// 350000 records 90 s apart span 31,500,000 s, just under 365 days. The timings are only logged;
// only the pixel checks can fail.
void ChartViewTest::yearOfRecordsDraws() {
    const ChartSet set = TankCharts(350000);
    ChartView view;
    view.resize(1000, 450);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QElapsedTimer timer;
    timer.start();
    view.SetChart(set.Get(ui::kGraphChart));
    const qint64 build = timer.restart();
    view.SetSeriesActive(QName(ui::kGraphTank1Series), true);
    const qint64 t1 = timer.restart();
    view.SetSeriesActive(QName(ui::kGraphSpeedSeries), true);
    const qint64 t2 = timer.restart();
    const QImage image = view.grab().toImage();
    const qint64 t3 = timer.restart();
    const QRect area = view.plot()->axisRect()->rect();
    // The zoom keeps the middle third of the width and is timed as the last step.
    view.ZoomToPixelRect(area.adjusted(area.width() / 3, 10, -area.width() / 3, -10));
    qInfo(
        "350000 records: SetChart %lld ms, tank 1 on %lld ms, speed on %lld ms, grab %lld ms, "
        "zoom %lld ms",
        build, t1, t2, t3, timer.elapsed());
    Keep(image, QStringLiteral("chart1_350k"));
    QVERIFY(CountColour(image, kRedLine) > 100);
    QVERIFY(CountColour(image, kTank1, area, 20) > 100);
}

// Thousands of records per pixel: each colour's graph must still break where the other
// colour runs, or the red line would be drawn across the black stretches.
void ChartViewTest::colourRunsStayApartWhenSampled() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kGraphChart);
    Series& total = c.Get(ui::kGraphTotalSeries);
    // Twelve blocks of 10000 records: even-numbered blocks are black and odd-numbered blocks are
    // red.
    const int records = 120000, block = 10000;  // 12 blocks, black first
    for (int i = 0; i < records; ++i)
        total.Add(AddSeconds(kStart, 90LL * i), 500 + 100 * std::sin(i / 3.0),
                  (i / block) % 2 ? kRed : kBlack);
    ChartView view;
    view.resize(900, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(c);
    const QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chart1_colour_runs"));
    const QRect area = view.plot()->axisRect()->rect();
    for (int b = 0; b < records / block; ++b) {
        // The middle third of each block, in pixels.
        const int x0 = area.left() + area.width() * (3 * b + 1) / (3 * records / block);
        const int x1 = area.left() + area.width() * (3 * b + 2) / (3 * records / block);
        const QRect band(x0, area.top(), x1 - x0, area.height());
        const bool red = b % 2;
        // In a black block no red pixel may show. Keeping only the middle third keeps the colour
        // changes at block edges out of the count.
        QVERIFY2(CountColour(image, kRedLine, band, 30) == 0 || red,
                 qPrintable(QString::number(b)));
        // Each band must also show its own colour, so a block is not passed by drawing nothing.
        QVERIFY2(CountColour(image, red ? kRedLine : kBlackLine, band, 30) > 50,
                 qPrintable(QString::number(b)));
    }
}

// The area keeps one or two points per pixel: a single high record among thousands must
// still reach its height.
void ChartViewTest::sampledAreaKeepsItsPeaks() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kEventsChart);
    Series& speed = c.Get(ui::kEventsSpeedSeries);
    speed.colour = kRed;
    const int records = 50000;
    for (int i = 0; i < records; ++i)
        speed.Add(AddSeconds(kStart, 90LL * i), i == records / 2 ? 120.0 : 10.0 + (i % 7));
    ChartView view;
    view.resize(800, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(c);
    const QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chart7_area_peak"));
    const QRect area = view.plot()->axisRect()->rect();
    // The speed series is measured on the right axis, whose range must reach the peak.
    const QCPRange range = view.plot()->yAxis2->range();
    QVERIFY(range.upper >= 120);
    // The outline (the series colour, darkened) in the top fifth, near the middle only.
    const QColor outline = QColor(255, 0, 0).darker(115);
    const QRect top(area.left(), area.top(), area.width(), area.height() / 5);
    const QRect middle(area.center().x() - 6, area.top(), 12, area.height() / 5);
    QVERIFY(CountColour(image, outline, middle, 30) > 5);
    // Equal counts mean every outline pixel in the top fifth lies within the 12-pixel strip at the
    // centre.
    QCOMPARE(CountColour(image, outline, top, 30), CountColour(image, outline, middle, 30));
}

int main(int argc, char** argv) {
    ChartViewTest tests;
    return RunTests(tests, argc, argv);
}

#include "chart_view_test.moc"
