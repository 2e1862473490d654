// Qt Test of the points ChartView gives QCustomPlot for long lines (LineFeed, LineGraph): what
// each pixel column keeps, colour runs and their breaks, zoomed windows, keys out of order, and
// the pictures a year of records draws with them, on screen and into images of other sizes.
#include <QTemporaryDir>

#include <qcustomplot.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "widget_test_support.h"
#include "widgets/chart_line_feed.h"
#include "widgets/chart_line_graph.h"
#include "widgets/chart_series_data.h"
#include "widgets/chart_view.h"

using namespace talvero;
using namespace talvero::gui;
using namespace talvero::gui::test;

namespace {

// Repeatable noise in [0, 1).
struct Noise {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    double operator()() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
};

// n points at keys i x step in runs of black, red and green: three in ten runs of one to three
// points, the others up to `longRun` long.
Series ColourRuns(size_t n, double longRun, double step) {
    Series s;
    Noise noise;
    const uint32_t colours[] = {kBlack, kRed, kGreen};
    size_t runLeft = 0, c = 0;
    for (size_t i = 0; i < n; ++i) {
        if (runLeft == 0) {
            c = (c + 1 + static_cast<size_t>(noise() * 2)) % 3;
            runLeft = 1 + static_cast<size_t>(noise() * (noise() < 0.3 ? 3 : longRun));
        }
        --runLeft;
        s.Add(static_cast<double>(i) * step, 100 * noise(), colours[c]);
    }
    return s;
}

// What every column of `scale` holds among all the points in its window.
struct ColumnTruth {
    size_t first, last;
    double low, high;
};
std::map<long, ColumnTruth> Columns(const Series& s, const PixelScale& scale) {
    std::vector<size_t> order = KeyOrder(s.points);
    if (order.empty())
        for (size_t i = 0; i < s.points.size(); ++i) order.push_back(i);
    std::map<long, ColumnTruth> columns;
    for (size_t i : order) {
        const double key = AxisKey(s, s.points.X(i)), y = s.points.Y(i);
        if (key < scale.lower || key > scale.upper) continue;
        auto [it, added] = columns.try_emplace(scale.Column(key), ColumnTruth{i, i, y, y});
        it->second.last = i;
        it->second.low = std::min(it->second.low, y);
        it->second.high = std::max(it->second.high, y);
    }
    return columns;
}

// Each column of the window keeps its first, lowest, highest and last point.
void CheckColumns(const Series& s, const PixelScale& scale, const std::vector<size_t>& chosen) {
    std::map<long, ColumnTruth> kept;
    bool firstAndLastKept = true;
    const std::map<long, ColumnTruth> truth = Columns(s, scale);
    for (size_t i : chosen) {
        const double key = AxisKey(s, s.points.X(i)), y = s.points.Y(i);
        if (key < scale.lower || key > scale.upper) continue;
        auto [it, added] = kept.try_emplace(scale.Column(key), ColumnTruth{i, i, y, y});
        it->second.low = std::min(it->second.low, y);
        it->second.high = std::max(it->second.high, y);
    }
    QCOMPARE(kept.size(), truth.size());
    for (const auto& [column, t] : truth) {
        const ColumnTruth& k = kept.at(column);
        QCOMPARE(k.low, t.low);
        QCOMPARE(k.high, t.high);
        firstAndLastKept = firstAndLastKept &&
                           std::find(chosen.begin(), chosen.end(), t.first) != chosen.end() &&
                           std::find(chosen.begin(), chosen.end(), t.last) != chosen.end();
    }
    QVERIFY(firstAndLastKept);
}

std::vector<double> NanKeys(const GraphData& d) {
    std::vector<double> keys;
    for (qsizetype i = 0; i < d.values.size(); ++i)
        if (std::isnan(d.values[i])) keys.push_back(d.keys[i]);
    return keys;
}

const GraphData* SetOf(const std::vector<GraphData>& sets, uint32_t colour) {
    for (const GraphData& d : sets)
        if (d.colour == colour) return &d;
    return nullptr;
}

// QCustomPlot's own choice of the points a graph draws.
class OwnSampling : public QCPGraph {
  public:
    using QCPGraph::QCPGraph;
    QVector<QCPGraphData> Line(QCPGraphDataContainer::const_iterator begin,
                               QCPGraphDataContainer::const_iterator end) const {
        QVector<QCPGraphData> out;
        QCPGraph::getOptimizedLineData(&out, begin, end);
        return out;
    }
};

int DataPoints(const QCustomPlot& plot) {
    int n = 0;
    for (int i = 0; i < plot.graphCount(); ++i) n += plot.graph(i)->dataCount();
    return n;
}

int DifferentPixels(const QImage& a, const QImage& b, int tolerance = 60) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) n += !Near(x.pixel(c, r), y.pixel(c, r), tolerance);
    return n;
}

// Chart1 of a year with noisy levels and engine runs of every length, the tank and the speed
// switched on: every kind of line the graph page draws, on all three axes.
ChartSet NoisyYear(size_t records) {
    ChartSet set = TankCharts(records);
    Chart& c = set.Edit(ui::kGraphChart);
    Series& total = c.Get(ui::kGraphTotalSeries);
    Series& speed = c.Get(ui::kGraphSpeedSeries);
    Noise noise;
    bool engine = false;
    size_t runLeft = 0;
    for (size_t i = 0; i < records; ++i) {
        if (runLeft == 0) {
            engine = !engine;
            runLeft = 1 + static_cast<size_t>(noise() * (noise() < 0.2 ? 8 : 3000));
        }
        --runLeft;
        const ChartPoint p = total.points[i];
        total.points.Set(i, {p.x, p.y + 40 * noise(), engine ? kRed : kBlack});
        speed.points.Set(i, {p.x, engine ? 90 * noise() : 0.0, std::nullopt});
    }
    c.Get(ui::kGraphTank1Series).active = true;
    speed.active = true;
    return set;
}

// The picture of a chart fed by the view, then with every point put into the same graphs
// (the window and the plot area unchanged, so the view leaves them there), at `size`; zoomed
// first to the part of the plot between `from` and `to` (fractions of its width).
struct Pictures {
    QImage fed, every;
    int fedPoints = 0;
};
Pictures FedAndEvery(const Chart& chart, QSize size, double from = 0, double to = 1) {
    ChartView view;
    view.SetChart(chart);
    view.plot()->toPixmap(size.width(), size.height());
    if (from > 0 || to < 1) {
        const QRect area = view.plot()->axisRect()->rect();
        view.ZoomToPixelRect(QRect(area.left() + static_cast<int>(area.width() * from), area.top(),
                                   static_cast<int>(area.width() * (to - from)), 2));
    }
    Pictures p;
    p.fed = view.plot()->toPixmap(size.width(), size.height()).toImage();
    p.fedPoints = DataPoints(*view.plot());
    int graph = 0;
    for (const Series& s : chart.series) {
        if (s.axis == AxisSide::LeftTop || s.points.empty()) continue;
        for (const GraphData& d : SplitLineByColour(s, *s.colour)) {
            auto* g = dynamic_cast<LineGraph*>(view.plot()->graph(graph++));
            if (!g) return {};
            g->SetWholeLine(std::nullopt);  // QCustomPlot's own choices from here
            g->setData(d.keys, d.values, true);
        }
    }
    if (graph != view.plot()->graphCount()) return {};
    p.every = view.plot()->toPixmap(size.width(), size.height()).toImage();
    return p;
}

}  // namespace

class ChartLineFeedTest : public QObject {
    Q_OBJECT

  private slots:
    void columnsKeepTheirExtremes();
    void windowUnderThresholdGivesEveryPointAndItsNeighbours();
    void colourChangesAndBreaksStay();
    void keysOutOfOrder();
    void wholeLineAsQCustomPlotSeesIt();
    void yearOfRecordsIsFedAsFewPoints();
    void samplingFollowsQCustomPlot();
    void reducedPictureMatchesEveryPoint();
    void imagesOfAnotherSizeAreFedForIt();
};

void ChartLineFeedTest::columnsKeepTheirExtremes() {
    Series s;
    Noise noise;
    const size_t n = 100000;
    for (size_t i = 0; i < n; ++i) s.Add(static_cast<double>(i), 1000 * noise());
    const LineFeed feed(s, kBlack);
    const double last = static_cast<double>(n - 1);
    const struct {
        PixelScale scale;
        size_t outside;  // neighbours outside the window
    } cases[] = {
        {{0, last, 10, 500}, 0},
        {{20000.5, 70000.5, 37, 333}, 2},   // an inner window between points
        {{-5000, last + 5000, 0, 800}, 0},  // air on both sides
    };
    for (const auto& c : cases) {
        bool reduced = false;
        const std::vector<size_t> chosen = feed.Choose(c.scale, &reduced);
        QVERIFY(reduced);
        QVERIFY(std::is_sorted(chosen.begin(), chosen.end()));
        QVERIFY(chosen.size() <= kPointsPerColumn * static_cast<size_t>(c.scale.width) + 2);
        CheckColumns(s, c.scale, chosen);
        size_t outside = 0;
        for (size_t i : chosen)
            outside += s.points.X(i) < c.scale.lower || s.points.X(i) > c.scale.upper;
        QCOMPARE(outside, c.outside);
        if (c.outside) {  // the neighbours are the points just outside
            QCOMPARE(chosen.front(), size_t{20000});
            QCOMPARE(chosen.back(), size_t{70001});
        }
    }
}

void ChartLineFeedTest::windowUnderThresholdGivesEveryPointAndItsNeighbours() {
    Series s;
    s.xIsDateTime = true;
    const DateTime start = EncodeDateTime(2013, 5, 1, 0, 0, 0);
    for (int i = 0; i < 5000; ++i) s.Add(AddSeconds(start, 90LL * i), i % 13);
    const LineFeed feed(s, kBlack);
    // The key of record r, or halfway to the next one.
    auto key = [&](double r) {
        const auto i = static_cast<size_t>(std::clamp(r, 0.0, 4999.0));
        return AxisKey(s, s.points.X(i)) + 90 * (r - static_cast<double>(i));
    };
    const struct {
        double from, to;  // in records
        size_t first, last;
    } cases[] = {
        {1000, 1300, 999, 1301},       // exactly on points
        {1000.5, 1299.5, 1000, 1300},  // between points
        {-10, 300, 0, 301},            // the left end: nothing before it
        {4800, 6000, 4799, 4999},      // the right end
        {6000, 7000, 4999, 4999},      // past the end: the last point only
    };
    for (const auto& c : cases) {
        bool reduced = true;
        const std::vector<size_t> chosen = feed.Choose({key(c.from), key(c.to), 0, 800}, &reduced);
        QVERIFY(!reduced);
        QCOMPARE(chosen.size(), c.last - c.first + 1);
        QCOMPARE(chosen.front(), c.first);
        QCOMPARE(chosen.back(), c.last);
    }
    // Every point of the window, sets as if the series held only them.
    const std::vector<GraphData> sets = feed.Sets({key(1000), key(1300), 0, 800});
    QCOMPARE(sets.size(), size_t{1});
    QCOMPARE(sets[0].keys.size(), qsizetype{303});
    QCOMPARE(sets[0].keys.front(), key(999));
}

// The red and black graphs of a reduced line break at the very keys they break at with every
// point, and every colour change keeps both its points.
void ChartLineFeedTest::colourChangesAndBreaksStay() {
    const size_t n = 200000;
    const Series s = ColourRuns(n, 4000, 1);
    const LineFeed feed(s, kBlack);
    const PixelScale scale{0, static_cast<double>(n - 1), 0, 600};
    const std::vector<size_t> chosen = feed.Choose(scale);
    QVERIFY(chosen.size() < n / 10);
    for (size_t i = 1; i < n; ++i) {
        if (s.points.Colour(i) == s.points.Colour(i - 1)) continue;
        auto at = std::lower_bound(chosen.begin(), chosen.end(), i - 1);
        QVERIFY2(at != chosen.end() && *at == i - 1 && at + 1 != chosen.end() && at[1] == i,
                 qPrintable(QString::number(i)));
    }
    CheckColumns(s, scale, chosen);

    const std::vector<GraphData> all = SplitLineByColour(s, kBlack);
    const std::vector<GraphData> fed = feed.Sets(scale);
    QCOMPARE(fed.size(), all.size());
    QCOMPARE(feed.colours().size(), all.size());
    for (size_t k = 0; k < all.size(); ++k) {
        QCOMPARE(feed.colours()[k], all[k].colour);
        const GraphData* same = SetOf(fed, all[k].colour);
        QVERIFY(same);
        QCOMPARE(NanKeys(*same), NanKeys(all[k]));
        QCOMPARE(same->keys.front(), all[k].keys.front());
        QCOMPARE(same->keys.back(), all[k].keys.back());
    }
}

void ChartLineFeedTest::keysOutOfOrder() {
    Series s;
    const size_t n = 60000;  // 60000 and 7919 share no factor: every key once
    for (size_t i = 0; i < n; ++i) {
        const size_t k = i * 7919 % n;
        const double x = static_cast<double>(k);
        s.Add(x, std::sin(x / 50) * 100 + static_cast<double>(k % 17), k < 30000 ? kBlack : kRed);
    }
    const LineFeed feed(s, kBlack);
    QCOMPARE(feed.colours(), (std::vector<uint32_t>{kBlack, kRed}));
    auto keysOf = [&](const std::vector<size_t>& chosen) {
        std::vector<double> keys;
        for (size_t i : chosen) keys.push_back(s.points.X(i));
        return keys;
    };
    const PixelScale whole{0, static_cast<double>(n - 1), 5, 400};
    const std::vector<size_t> reduced = feed.Choose(whole);
    const std::vector<double> keys = keysOf(reduced);
    QVERIFY(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end());
    QVERIFY(reduced.size() <= 4 * 400 + 2);
    CheckColumns(s, whole, reduced);
    // The one colour change (keys 29999 and 30000) wherever the points lie in the file.
    QVERIFY(std::binary_search(keys.begin(), keys.end(), 29999.0));
    QVERIFY(std::binary_search(keys.begin(), keys.end(), 30000.0));

    std::vector<double> window = keysOf(feed.Choose({100, 400, 5, 400}));
    QCOMPARE(window.size(), size_t{303});
    for (size_t k = 0; k < window.size(); ++k) QCOMPARE(window[k], 99.0 + static_cast<double>(k));
}

// Per colour, what QCustomPlot would take from a graph holding the whole colour's line: the
// same count of points and the same pixel span, for windows of every kind.
void ChartLineFeedTest::wholeLineAsQCustomPlotSeesIt() {
    const size_t n = 30000;
    const Series s = ColourRuns(n, 2000, 1.5);
    const LineFeed feed(s, kBlack);
    const std::vector<GraphData> all = SplitLineByColour(s, kBlack);
    const double last = 1.5 * static_cast<double>(n - 1);
    const PixelScale scales[] = {
        {0, last, 40, 900},
        {-100, last + 100, 40, 900},
        {last / 3, last / 2, 12, 640},
        {1000.2, 1000.9, 40, 900},        // between two points
        {last + 10, last + 20, 40, 900},  // past the end
        {-20, -10, 40, 900},              // before the start
    };
    for (const PixelScale& scale : scales) {
        const std::vector<WholeLine> whole = feed.Whole(scale);
        QCOMPARE(whole.size(), all.size());
        for (size_t k = 0; k < all.size(); ++k) {
            QCPGraphDataContainer data;
            for (qsizetype i = 0; i < all[k].keys.size(); ++i)
                data.add(QCPGraphData(all[k].keys[i], all[k].values[i]));
            const auto begin = data.findBegin(scale.lower);
            const auto end = data.findEnd(scale.upper);
            QCOMPARE(whole[k].count, static_cast<int>(end - begin));
            if (end != begin)
                QCOMPARE(whole[k].span,
                         std::abs(scale.Pixel(begin->key) - scale.Pixel((end - 1)->key)));
        }
    }
}

// A year on the graph page: the view keeps a few points per pixel column whatever the zoom,
// and every point once the window is narrow enough; nothing of the hidden time axis.
void ChartLineFeedTest::yearOfRecordsIsFedAsFewPoints() {
    const size_t n = 350000;
    const ChartSet set = TankCharts(n);
    ChartView view;
    view.resize(1000, 450);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetChart(set.Get(ui::kGraphChart));
    const QCustomPlot& plot = *view.plot();
    const QRect area = plot.axisRect()->rect();
    // The total only (black, then red): about four points a column, a column where it turns.
    QCOMPARE(plot.graphCount(), 6);  // speed, three tanks, the total in black and in red
    const int perLine = kPointsPerColumn * area.width() + 4;
    QVERIFY2(DataPoints(plot) <= perLine + 4, qPrintable(QString::number(DataPoints(plot))));
    view.SetSeriesActive(QName(ui::kGraphTank1Series), true);
    view.SetSeriesActive(QName(ui::kGraphSpeedSeries), true);
    QVERIFY2(DataPoints(plot) <= 3 * perLine + 4, qPrintable(QString::number(DataPoints(plot))));

    // Two narrow zooms into the black half: every point of the window and its neighbours.
    view.ZoomToPixelRect(QRect(area.left() + 100, area.top() + 5, 20, area.height() - 10));
    view.ZoomToPixelRect(QRect(area.left() + 100, area.top() + 5, 60, area.height() - 10));
    const QCPRange range = plot.xAxis->range();
    const double first = static_cast<double>(DateTimeToUnixValue(kStart));
    const auto inWindow = static_cast<int>(std::floor((range.upper - first) / 90) -
                                           std::ceil((range.lower - first) / 90)) +
                          1;
    QVERIFY(inWindow > 20 && inWindow < kPointsPerColumn * area.width());
    const QCPGraph* black = plot.graph(4);
    QCOMPARE(black->pen().color(), QColor(0, 0, 0));
    QCOMPARE(black->dataCount(), inWindow + 2);
    QVERIFY(black->data()->at(0)->key < range.lower && black->data()->at(1)->key >= range.lower);
    QCOMPARE(plot.graph(5)->dataCount(), 0);  // the red half is out of the window
    Keep(view.grab().toImage(), QStringLiteral("feed_350k_zoomed"));

    view.Unzoom();
    QVERIFY(DataPoints(plot) <= 3 * perLine + 4);
    QVERIFY(plot.graph(5)->dataCount() > 100);
}

// Where QCustomPlot samples a line itself, the sampling of reduced lines gives the same points:
// noisy runs, lone points, pauses, NaN breaks at the start of a pixel and inside one.
void ChartLineFeedTest::samplingFollowsQCustomPlot() {
    QCustomPlot plot;
    plot.resize(640, 300);
    auto* graph = new OwnSampling(plot.xAxis, plot.yAxis);
    Noise noise;
    QVector<double> keys, values;
    double key = 0;
    for (int i = 0; i < 40000; ++i) {
        key += noise() < 0.002 ? 400 * noise() : noise();  // now and then a pause
        keys.push_back(key);
        values.push_back(noise() < 0.001 ? std::numeric_limits<double>::quiet_NaN()
                                         : noise() * 100);
    }
    graph->setData(keys, values, true);
    for (const QCPRange& range : {QCPRange(0, key), QCPRange(key / 3, key / 2)}) {
        plot.xAxis->setRange(range);
        plot.replot();
        const auto begin = graph->data()->findBegin(range.lower);
        const auto end = graph->data()->findEnd(range.upper);
        QVERIFY(end - begin > 2 * plot.axisRect()->width() + 2);  // QCustomPlot samples these
        QVector<QCPGraphData> ours;
        SampleByPixel(*plot.xAxis, begin, end, &ours);
        const QVector<QCPGraphData> own = graph->Line(begin, end);
        QCOMPARE(ours.size(), own.size());
        for (qsizetype i = 0; i < own.size(); ++i) {
            QCOMPARE(ours[i].key, own[i].key);
            QVERIFY(ours[i].value == own[i].value ||
                    (std::isnan(ours[i].value) && std::isnan(own[i].value)));
        }
    }
}

// Fed points draw what all the points draw: the year's levels with engine runs of every
// length, and the power supply's band, green with a few short cuts in red (which the thick
// band shows as next to nothing at a year's scale, and must not show more).
void ChartLineFeedTest::reducedPictureMatchesEveryPoint() {
    const size_t n = 350000;
    const ChartSet year = NoisyYear(n);
    ChartSet supply;
    DeclareMainWindowCharts(supply);
    Series& band = supply.Edit(ui::kDiagPowerCutChart).Get(ui::kDiagPowerCutSeries);
    band.xIsDateTime = true;
    for (size_t i = 0; i < n; ++i)
        band.Add(AddSeconds(kStart, 90 * static_cast<long long>(i)), 1,
                 i % 29000 < 18 && i > 100 ? kRed : RgbColour(0, 255, 0));
    const struct {
        const char* name;
        const Chart& chart;
        double from, to;
    } cases[] = {
        {"chart1", year.Get(ui::kGraphChart), 0, 1},
        {"chart1_third", year.Get(ui::kGraphChart), 0.4, 0.73},
        {"chart1_narrow", year.Get(ui::kGraphChart), 0.5, 0.51},  // under four points a column
        {"chartdp1", supply.Get(ui::kDiagPowerCutChart), 0, 1},
        {"chartdp1_zoomed", supply.Get(ui::kDiagPowerCutChart), 0.3, 0.35},
    };
    const QSize size(1100, 500);
    for (const auto& c : cases) {
        const Pictures p = FedAndEvery(c.chart, size, c.from, c.to);
        QVERIFY2(!p.every.isNull(), c.name);
        const int differ = DifferentPixels(p.fed, p.every, 0);
        qInfo("%s: %d points fed, %d of %d pixels differ from all points", c.name, p.fedPoints,
              differ, size.width() * size.height());
        Keep(p.fed, QStringLiteral("feed_%1_fed").arg(QLatin1String(c.name)));
        Keep(p.every, QStringLiteral("feed_%1_every").arg(QLatin1String(c.name)));
        QVERIFY2(p.fedPoints < 20 * size.width(), c.name);
        QVERIFY2(differ < size.width() / 10, c.name);
    }
}

// The report draws charts in a view never shown, at its export size; the shell saves the view
// on screen: both give the picture of that size, fed for that size, and the screen afterwards
// gets its own points back.
void ChartLineFeedTest::imagesOfAnotherSizeAreFedForIt() {
    const ChartSet set = NoisyYear(200000);
    const Chart& chart = set.Get(ui::kGraphChart);
    ChartView shown;
    shown.resize(700, 380);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.SetChart(chart);
    const int onScreen = DataPoints(*shown.plot());

    ChartView offscreen;  // as the report's pictures are drawn
    offscreen.SetChart(chart);
    offscreen.SetExportSize(QSize(1800, 800));
    const QImage wide = offscreen.RenderImage(true);
    QCOMPARE(wide.size(), QSize(1800, 800));
    QVERIFY2(DataPoints(*offscreen.plot()) > 2 * onScreen,
             qPrintable(QString::number(DataPoints(*offscreen.plot()))));
    Keep(wide, QStringLiteral("feed_offscreen_wide"));

    // The same size on screen and off it: the same picture.
    offscreen.SetExportSize(shown.size());
    QCOMPARE(DifferentPixels(offscreen.RenderImage(false), shown.RenderImage(false), 0), 0);

    // A picture at another size from the view on screen, then the screen is drawn again.
    const QImage small = shown.plot()->toPixmap(400, 250).toImage();
    QVERIFY(DataPoints(*shown.plot()) < onScreen);
    shown.plot()->replot();
    QCOMPARE(DataPoints(*shown.plot()), onScreen);
    QVERIFY(CountColour(small, kRedLine) > 50);

    // A file saved by a view never shown.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tankt.png"));
    ChartView report;
    report.SetChart(chart);
    QVERIFY(report.SaveImage(file, true));
    const QImage saved(file);
    QCOMPARE(saved.size(), QSize(900, 450));
    QVERIFY(CountColour(saved, kRedLine) > 100);
}

int main(int argc, char** argv) {
    ChartLineFeedTest tests;
    return RunTests(tests, argc, argv);
}

#include "chart_line_feed_test.moc"
