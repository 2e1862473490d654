/*
 * A widget wrapping a QCustomPlot that shows one Chart's non-pie series, with a clickable legend
 * row and rectangle zoom. SetChart rebuilds everything: one Entry per series (AddSeries), the
 * axes, legend items, the title and legend rows (ArrangeLayout) and the home ranges
 * (ApplyHomeRanges). Line and area graphs get their points only when they are drawn: afterLayout
 * triggers FeedLines, which asks each entry's LineFeed for the window and pixel width about to be
 * drawn. Presses, releases, double clicks and finished zoom rectangles come back to ChartView,
 * which toggles series, zooms or unzooms and emits signals. While zoomed_ is set, switching series
 * does not reset the ranges.
 */
#include "widgets/chart_view.h"

#include <qcustomplot.h>

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "widgets/chart_area_graph.h"
#include "widgets/chart_axes.h"
#include "widgets/chart_legend_item.h"
#include "widgets/chart_line_feed.h"
#include "widgets/chart_line_graph.h"
#include "widgets/chart_series_data.h"
#include "widgets/image_file.h"
#include "widgets/widget_support.h"

namespace talvero::gui {

// QCustomPlot draws the zoom rectangle; what a finished rectangle does is ours (a drag to
// the left unzooms, a right-button drag does nothing).
class ChartPlot : public QCustomPlot {
  public:
    using QCustomPlot::QCustomPlot;
    // Set by ChartView's constructor; while it is empty, a finished rectangle does nothing.
    std::function<void(const QRect&, QMouseEvent*)> onRectZoom;

  protected:
    // Replaces QCustomPlot's own rectangle zoom, so the axes change only through ChartView.
    void processRectZoom(QRect rect, QMouseEvent* event) override {
        if (onRectZoom) onRectZoom(rect, event);
    }
};

// One series as the view shows it. It holds its plottables (which the plot deletes), its legend
// item, and the key and value extents that ApplyHomeRanges reads.
struct ChartView::Entry {
    QString name, title;
    SeriesKind kind = SeriesKind::Line;
    AxisSide axis = AxisSide::LeftBottom;
    bool active = true, inLegend = true;
    bool auxiliary = false;  // on the hidden top axis: carries that axis's range, never drawn
    QColor colour;
    std::vector<QCPAbstractPlottable*> plottables;
    // Lines and areas: the series, fed to their graphs (one per colour of feed->colours(), in
    // that order) for the window last laid out.
    std::unique_ptr<LineFeed> feed;
    // The scale the graphs were last filled for; FeedLines skips the entry while the scale is
    // unchanged.
    std::optional<PixelScale> fedFor;
    // The extents start inverted, so HasData stays false until a bound is set.
    double keyLo = std::numeric_limits<double>::infinity(), keyHi = -keyLo;
    double valueLo = keyLo, valueHi = -keyLo;
    LegendCheckItem* legendItem = nullptr;

    bool HasData() const { return keyLo <= keyHi; }
};

namespace {

constexpr int kClickSlop = 3;  // QCustomPlot's own limit between a click and a drag

// A union of ranges, invalid (lo > hi) until the first Add.
struct Extent {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    void Add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    bool Valid() const { return lo <= hi; }
};

// Bars get 0.6 key units of room on each side: bars at keys 1..5 give 0.4..5.6. A single key gets
// an hour on each side on a date-time axis, or one unit otherwise, so the range never has zero
// width.
QCPRange KeyRange(const Extent& e, bool bars, bool dateTime) {
    if (!e.Valid()) return QCPRange(0, 1);
    if (bars) return QCPRange(e.lo - 0.6, e.hi + 0.6);
    if (e.lo == e.hi) {
        const double pad = dateTime ? 3600 : 1;
        return QCPRange(e.lo - pad, e.hi + pad);
    }
    return QCPRange(e.lo, e.hi);
}

// Some air above and below the lines; areas and bars stand on zero; levels never show a
// negative axis they do not need.
QCPRange ValueRange(Extent e, bool fromZero) {
    if (!e.Valid()) return QCPRange(0, 1);
    // Stretches the extent to take in 0.
    if (fromZero) e.Add(std::min(e.lo, 0.0), std::max(e.hi, 0.0));
    const double span = e.hi - e.lo;
    // Flat data is padded by a tenth of its value, or by 1 at zero: all values 50 give 45..55.
    if (span <= 0) {
        const double pad = e.hi != 0 ? std::abs(e.hi) * 0.1 : 1;
        return QCPRange(e.lo - pad, e.hi + pad);
    }
    // 6 % of the span goes on each side, and the lower pad is cut at 0 when no value is negative.
    // Example: 10..110 gives 4..116; 2..102 gives 0..108.
    const double pad = span * 0.06;
    double lower = e.lo - pad;
    if (e.lo >= 0 && lower < 0) lower = 0;
    return QCPRange(lower, e.hi + pad);
}

// Red goes in the low byte, then green, then blue: the 0xBBGGRR layout GraphData and point colours
// use.
uint32_t ToBgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent), plot_(new ChartPlot(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);

    plot_->setBackground(Qt::white);
    // SetChart adds legend items itself, and only for series meant for the legend.
    plot_->setAutoAddPlottableToLegend(false);
    plot_->setInteractions(QCP::Interactions());  // nothing selectable: the view owns the mouse
    // SetChart sets this again for each chart, according to zoomAllowed.
    plot_->setSelectionRectMode(QCP::srmZoom);
    plot_->onRectZoom = [this](const QRect& r, QMouseEvent* e) { OnRectZoom(r, e); };
    // All four axes are styled alike, though the top and right ones start hidden.
    for (QCPAxis* a : {plot_->xAxis, plot_->yAxis, plot_->xAxis2, plot_->yAxis2}) StyleAxis(a);
    plot_->xAxis2->setVisible(false);
    plot_->yAxis2->setVisible(false);
    plot_->xAxis2->grid()->setVisible(false);
    plot_->yAxis2->grid()->setVisible(false);
    plot_->axisRect()->setBackground(Qt::white);

    title_ = new QCPTextElement(plot_, QString(), WidgetFont(10, true));
    title_->setTextColor(kTextColour);
    title_->setMargins(QMargins(0, 6, 0, 0));

    // The legend gets a row of its own, centred between two empty cells, so that it never
    // covers the lines and a press on it never starts a zoom rectangle.
    QCPLegend* legend = plot_->legend;
    // Taken out of the axis rect's inset layout so that it can sit in a layout row of its own.
    plot_->axisRect()->insetLayout()->take(legend);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setFont(WidgetFont(9));
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setWrap(6);
    legend->setColumnSpacing(18);
    legend->setRowSpacing(2);
    legend->setMargins(QMargins(6, 4, 6, 4));
    legendRow_ = new QCPLayoutGrid;
    legendRow_->addElement(0, 0, new QCPLayoutElement(plot_));
    legendRow_->addElement(0, 1, legend);
    legendRow_->addElement(0, 2, new QCPLayoutElement(plot_));
    // A near-zero stretch keeps the legend column at its natural width while the empty side cells
    // share the rest, which centres it.
    legendRow_->setColumnStretchFactor(1, 0.001);
    // The legend starts hidden; SetChart decides whether it shows.
    ArrangeLayout(false);

    connect(
        plot_->xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this,
        [this](const QCPRange& range) {
            // Only the date-time ticker's label format follows the range; other tickers are left
            // alone.
            if (!bottomIsDateTime_) return;
            if (auto t = qSharedPointerDynamicCast<QCPAxisTickerDateTime>(plot_->xAxis->ticker()))
                AdaptDateTimeFormat(*t, range);
        });
    // Every drawing lays the plot out first, on screen or into an image of another size: the
    // lines get the points of the window and width they are about to be drawn at.
    connect(plot_, &QCustomPlot::afterLayout, this, &ChartView::FeedLines);
    connect(plot_, &QCustomPlot::mousePress, this, &ChartView::OnPress);
    connect(plot_, &QCustomPlot::mouseRelease, this, &ChartView::OnRelease);
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, &ChartView::OnDoubleClick);
}

// The plot goes first, while the view its signals reach is still whole.
ChartView::~ChartView() {
    delete plot_;
}

QCustomPlot* ChartView::plot() const {
    return plot_;
}

void ChartView::SetChart(const Chart& chart) {
    name_ = QString::fromStdString(chart.name);
    style_ = chart.style;
    // clearPlottables and clearItems delete the old graphs and legend items, so entries_, which
    // points to them, is cleared right after.
    plot_->clearPlottables();
    plot_->legend->clearItems();
    entries_.clear();
    zoomed_ = false;

    bool bars = false, dateTime = false;
    // Pies are skipped and take no palette index, so each other series takes the next palette
    // slot.
    int paletteIndex = 0;
    for (const Series& s : chart.series) {
        if (s.kind == SeriesKind::Pie) continue;
        AddSeries(s, paletteIndex++);
        bars = bars || s.kind == SeriesKind::Bar;
        // A date-time bottom axis needs a date-time series that is not on the top axis, and no
        // bars at all; bars get a text ticker instead.
        dateTime = dateTime || (s.xIsDateTime && s.axis != AxisSide::LeftTop);
    }
    SetUpAxes(chart, bars, dateTime && !bars);
    if (bars) {
        // Each bar point becomes a tick at its axis key, labelled with that point's label.
        QVector<double> ticks;
        QVector<QString> labels;
        for (const Series& s : chart.series) {
            if (s.kind != SeriesKind::Bar) continue;
            for (size_t i = 0; i < s.points.size(); ++i) {
                ticks.push_back(AxisKey(s, s.points[i].x));
                labels.push_back(QString::fromStdString(s.Label(i)));
            }
        }
        auto ticker = QSharedPointer<QCPAxisTickerText>::create();
        ticker->setTicks(ticks, labels);
        plot_->xAxis->setTicker(ticker);
    }

    title_->setText(QString::fromStdString(chart.title));
    // Legend items are made once all series are added, in series order. The legend shows only if
    // the chart asks for it and at least one item exists.
    bool anyInLegend = false;
    for (const auto& e : entries_) {
        if (!e->inLegend) continue;
        anyInLegend = true;
        e->legendItem =
            new LegendCheckItem(plot_->legend, e->name, e->title, e->colour, e->kind, e->active);
        e->legendItem->setMargins(QMargins(2, 2, 2, 2));
        plot_->legend->addItem(e->legendItem);
    }

    plot_->setSelectionRectMode(style_.zoomAllowed ? QCP::srmZoom : QCP::srmNone);
    if (style_.zoomAllowed) {
        const ZoomRectStyle& z = style_.zoomRect;
        const QColor colour = ToQColor(z.colour);
        QColor fill = colour;
        // The rectangle's fill is its outline colour at a low alpha (24 of 255).
        fill.setAlpha(24);
        const Qt::PenStyle dash = z.dash == PenDash::Dash      ? Qt::DashLine
                                  : z.dash == PenDash::DashDot ? Qt::DashDotLine
                                                               : Qt::SolidLine;
        plot_->selectionRect()->setPen(QPen(colour, z.width, dash));
        plot_->selectionRect()->setBrush(fill);
    }
    ArrangeLayout(chart.legendVisible && anyInLegend);
    ApplyHomeRanges();
    plot_->replot();
}

void ChartView::AddSeries(const Series& s, int paletteIndex) {
    auto e = std::make_unique<Entry>();
    e->name = QString::fromStdString(s.name);
    e->title = QString::fromStdString(s.title);
    e->kind = s.kind;
    e->axis = s.axis;
    e->active = s.active;
    e->inLegend = s.inLegend;
    e->auxiliary = s.axis == AxisSide::LeftTop;
    // An explicit series colour wins; otherwise the palette colour, converted to the same 0xBBGGRR
    // form that point colours use.
    const uint32_t colour = s.colour.value_or(ToBgr(PaletteColour(paletteIndex)));
    e->colour = ToQColor(colour);

    // Auxiliary series belong to the hidden top key axis; RightBottom series use the right value
    // axis.
    QCPAxis* keyAxis = e->auxiliary ? plot_->xAxis2 : plot_->xAxis;
    QCPAxis* valueAxis = s.axis == AxisSide::RightBottom ? plot_->yAxis2 : plot_->yAxis;
    const bool lines = s.kind == SeriesKind::Line || s.kind == SeriesKind::Area;
    // Lines, areas and auxiliary series take their extents from BoundsOf without building any
    // data; points and bars take theirs from the grouped sets below.
    if (e->auxiliary || lines) {
        const SeriesBounds b = BoundsOf(s);
        if (b.HasKeys()) {
            e->keyLo = b.keyLo;
            e->keyHi = b.keyHi;
        }
        e->valueLo = b.valueLo;
        e->valueHi = b.valueHi;
    }
    // The top axis only lends its range to the zoom: nothing of it is drawn.
    if (e->auxiliary) {
        entries_.push_back(std::move(e));
        return;
    }
    if (lines) {
        // One graph per feed colour, in colours() order. The graphs stay empty until FeedLines
        // fills them for a window.
        e->feed = std::make_unique<LineFeed>(s, colour);
        for (uint32_t c : e->feed->colours())
            e->plottables.push_back(NewGraph(s, ToQColor(c), keyAxis, valueAxis));
    } else {
        for (const GraphData& d : GroupPointsByColour(s, colour)) {
            // Grouped sets are in key order, so each set's first and last keys are its extremes.
            if (!d.keys.isEmpty()) {
                e->keyLo = std::min(e->keyLo, d.keys.front());
                e->keyHi = std::max(e->keyHi, d.keys.back());
            }
            for (double v : d.values) {
                if (std::isnan(v)) continue;
                e->valueLo = std::min(e->valueLo, v);
                e->valueHi = std::max(e->valueHi, v);
            }
            const QColor c = ToQColor(d.colour);
            if (s.kind == SeriesKind::Bar) {
                auto* bars = new QCPBars(keyAxis, valueAxis);
                bars->setWidth(0.6);
                bars->setBrush(c);
                bars->setPen(QPen(c.darker(125), 1));
                bars->setData(d.keys, d.values, true);
                e->plottables.push_back(bars);
            } else {
                QCPGraph* g = NewGraph(s, c, keyAxis, valueAxis);
                g->setData(d.keys, d.values, true);
                e->plottables.push_back(g);
            }
        }
    }
    // Switched-off series stay in the plot, hidden.
    for (QCPAbstractPlottable* p : e->plottables) p->setVisible(e->active && !e->auxiliary);
    entries_.push_back(std::move(e));
}

QCPGraph* ChartView::NewGraph(const Series& s, const QColor& c, QCPAxis* keyAxis,
                              QCPAxis* valueAxis) {
    // Areas get an AreaGraph and lines and points a LineGraph. Until SetWholeLine is called, a
    // LineGraph samples by QCustomPlot's own rules.
    QCPGraph* g = s.kind == SeriesKind::Area ? new AreaGraph(keyAxis, valueAxis)
                                             : new LineGraph(keyAxis, valueAxis);
    if (s.kind == SeriesKind::Point) {
        g->setLineStyle(QCPGraph::lsNone);
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, c, c, 5));
    } else if (s.kind == SeriesKind::Area) {
        QColor fill = c;
        // The fill's alpha comes from the style's areaOpacity; the outline is a slightly darker
        // 1-pixel pen.
        fill.setAlphaF(static_cast<float>(style_.areaOpacity));
        g->setBrush(fill);
        g->setPen(QPen(c.darker(115), 1));
    } else {
        g->setPen(QPen(c, style_.LineWidthFor(s.id), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    }
    return g;
}

// Series switched off wait until they are switched on: the next drawing feeds them.
void ChartView::FeedLines() {
    const QCPRange range = plot_->xAxis->range();
    const QRect area = plot_->axisRect()->rect();
    // The window as the bottom axis now shows it, over the axis rect's pixels in the layout about
    // to be drawn.
    const PixelScale scale{range.lower, range.upper, static_cast<double>(area.left()),
                           static_cast<double>(area.width())};
    for (const auto& e : entries_) {
        // Only line and area entries that are switched on and whose scale changed since their last
        // feed are fed again.
        if (!e->feed || !e->active || e->fedFor == scale) continue;
        e->fedFor = scale;
        const std::vector<GraphData> sets = e->feed->Sets(scale);
        const std::vector<WholeLine> whole = e->feed->Whole(scale);
        const std::vector<uint32_t>& colours = e->feed->colours();
        // plottables and colours() share one order, so whole[i] and colours[i] belong to graph i.
        // Sets are matched by colour because a window can leave some colours out, and those graphs
        // are emptied.
        for (size_t i = 0; i < e->plottables.size(); ++i) {
            auto* g = static_cast<LineGraph*>(e->plottables[i]);
            g->SetWholeLine(whole[i]);
            auto set = std::find_if(sets.begin(), sets.end(),
                                    [&](const GraphData& d) { return d.colour == colours[i]; });
            if (set != sets.end())
                g->setData(set->keys, set->values, true);
            else
                g->data()->clear();
        }
    }
}

void ChartView::SetUpAxes(const Chart& chart, bool bars, bool dateTime) {
    bottomIsDateTime_ = dateTime;
    if (dateTime)
        plot_->xAxis->setTicker(MakeDateTimeTicker());
    else
        plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    // With bars the key axis shows no vertical grid lines and no sub-ticks.
    plot_->xAxis->grid()->setVisible(!bars);
    plot_->xAxis->setSubTicks(!bars);
    plot_->yAxis->setSubTicks(!style_.leftAxisGrouped);
    if (style_.leftAxisGrouped)
        plot_->yAxis->setTicker(QSharedPointer<GroupedTicker>::create());
    else
        plot_->yAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());

    // The right axis shows only when some series uses it.
    bool right = false;
    for (const auto& e : entries_) right = right || e->axis == AxisSide::RightBottom;
    plot_->yAxis2->setVisible(right);
    plot_->xAxis->setLabel(QString::fromStdString(chart.bottomAxisTitle));
    plot_->yAxis->setLabel(QString::fromStdString(chart.leftAxisTitle));
    plot_->yAxis2->setLabel(QString::fromStdString(chart.rightAxisTitle));
}

void ChartView::ArrangeLayout(bool legendShown) {
    QCPLayoutGrid* layout = plot_->plotLayout();
    // Title and legend row are taken out and the empty rows collapsed. Then the title goes into
    // row 0 if it has text, and the legend row goes just below it when on top or into a new last
    // row when at the bottom.
    if (title_->layout()) layout->take(title_);
    if (legendRow_->layout()) layout->take(legendRow_);
    layout->simplify();

    // Out of the layout an element would still be drawn at its last place: hide it.
    const bool titled = !title_->text().isEmpty();
    title_->setVisible(titled);
    plot_->legend->setVisible(legendShown);
    legendRow_->setVisible(legendShown);
    int row = 0;
    if (titled) {
        layout->insertRow(0);
        layout->addElement(0, 0, title_);
        row = 1;
    }
    if (legendShown) {
        if (style_.legendPlace == LegendPlace::Top) {
            layout->insertRow(row);
            layout->addElement(row, 0, legendRow_);
        } else {
            layout->addElement(layout->rowCount(), 0, legendRow_);
        }
    }
    // The axis rect takes all spare height; title and legend rows keep their natural height.
    for (int r = 0; r < layout->rowCount(); ++r)
        layout->setRowStretchFactor(r, layout->element(r, 0) == plot_->axisRect() ? 1 : 0.001);
    // RenderImage, LegendItemRect and ToggleFromLegend read this flag.
    legendShown_ = legendShown;
}

void ChartView::ApplyHomeRanges() {
    // Values of the switched-on series; an axis with none of them on keeps the scale of
    // all its series, so that its numbers still mean something.
    Extent bottom, top, left[2], right[2];
    // Index 0 of each array collects switched-on series only, index 1 every series.
    bool bars = false, leftFromZero[2] = {}, rightFromZero[2] = {};
    for (const auto& e : entries_) {
        if (!e->HasData()) continue;
        if (e->auxiliary) {
            top.Add(e->keyLo, e->keyHi);
            continue;
        }
        // The time axis keeps its span when series are switched off.
        bottom.Add(e->keyLo, e->keyHi);
        bars = bars || e->kind == SeriesKind::Bar;
        const bool onRight = e->axis == AxisSide::RightBottom;
        const bool fromZero = e->kind == SeriesKind::Area || e->kind == SeriesKind::Bar;
        for (int all = 0; all < 2; ++all) {
            if (!all && !e->active) continue;
            (onRight ? right : left)[all].Add(e->valueLo, e->valueHi);
            (onRight ? rightFromZero : leftFromZero)[all] |= fromZero;
        }
    }
    // Each value axis falls back to all its series when none of them is on.
    const int l = left[0].Valid() ? 0 : 1, r = right[0].Valid() ? 0 : 1;
    plot_->xAxis->setRange(KeyRange(bottom, bars, bottomIsDateTime_));
    // The top axis follows its own data, or copies the bottom range when it has none.
    plot_->xAxis2->setRange(top.Valid() ? KeyRange(top, false, true) : plot_->xAxis->range());
    // A fixed left scale takes the place of the data's range.
    if (style_.leftAxisFixed)
        plot_->yAxis->setRange(style_.leftAxisFixed->first, style_.leftAxisFixed->second);
    else
        plot_->yAxis->setRange(ValueRange(left[l], leftFromZero[l]));
    plot_->yAxis2->setRange(ValueRange(right[r], rightFromZero[r]));
    // An empty chart (before the first run) shows a clean frame, not the year 1970.
    plot_->xAxis->setTickLabels(bottom.Valid());
    plot_->yAxis->setTickLabels(left[1].Valid() || style_.leftAxisFixed.has_value());
    plot_->yAxis2->setTickLabels(right[1].Valid());
}

void ChartView::SetSeriesActive(const QString& seriesName, bool active) {
    Entry* e = Find(seriesName);
    // Nothing happens for an unknown name or an unchanged state. Ranges are recomputed only while
    // unzoomed, so a zoom survives switching series.
    if (!e || e->active == active) return;
    e->active = active;
    for (QCPAbstractPlottable* p : e->plottables) p->setVisible(active && !e->auxiliary);
    if (e->legendItem) e->legendItem->setChecked(active);
    if (!zoomed_) ApplyHomeRanges();
    plot_->replot();
}

bool ChartView::SeriesActive(const QString& seriesName) const {
    const Entry* e = Find(seriesName);
    return e && e->active;
}

void ChartView::SetLegendVisible(bool visible) {
    // The legend can show only if SetChart gave it items.
    ArrangeLayout(visible && plot_->legend->itemCount() > 0);
    plot_->replot();
}

QSize ChartView::exportSize() const {
    // Uses the on-screen size when the view is visible and at least 200 by 120 pixels; otherwise
    // exportSize_ if valid, else 900 by 450.
    if (isVisible() && width() >= 200 && height() >= 120) return size();
    return exportSize_.isValid() ? exportSize_ : QSize(900, 450);
}

QImage ChartView::RenderImage(bool hideLegend) {
    // The legend is hidden only for the image and put back afterwards. The queued replot then
    // redraws the screen in its own layout and size, which feeds the lines again for it.
    const bool restore = hideLegend && legendShown_;
    if (restore) ArrangeLayout(false);
    const QSize s = exportSize();
    QImage image = plot_->toPixmap(s.width(), s.height()).toImage();
    if (restore) ArrangeLayout(true);
    plot_->replot(QCustomPlot::rpQueuedReplot);
    return image;
}

bool ChartView::SaveImage(const QString& file, bool hideLegend) {
    return SaveImageFile(RenderImage(hideLegend), file);
}

void ChartView::ZoomToPixelRect(const QRect& rect) {
    if (!style_.zoomAllowed) return;
    const QRect r = rect.normalized();
    // Drags narrower than 4 pixels are ignored.
    if (r.width() < 4) return;
    QList<QCPAxis*> axes{plot_->xAxis, plot_->xAxis2};
    if (r.height() >= 4) axes << plot_->yAxis << plot_->yAxis2;  // a flat drag zooms time only
    // Maps the pixel rectangle onto each listed axis, so the top key axis zooms along with the
    // bottom one.
    plot_->axisRect()->zoom(QRectF(r), axes);
    zoomed_ = true;
    plot_->replot();

    bool onTop = false;
    // The window reported is the top axis's range when an auxiliary series has data, otherwise the
    // bottom axis's.
    for (const auto& e : entries_) onTop = onTop || (e->auxiliary && e->HasData());
    QCPRange window = onTop ? plot_->xAxis2->range() : plot_->xAxis->range();
    if (!onTop && !bottomIsDateTime_)
        window = QCPRange(DayCountToUnixSeconds(window.lower), DayCountToUnixSeconds(window.upper));
    emit zoomed(window.lower, window.upper);
}

void ChartView::Unzoom() {
    // The home ranges are always restored, but unzoomed is emitted only if a zoom was in place.
    const bool was = zoomed_;
    zoomed_ = false;
    ApplyHomeRanges();
    plot_->replot();
    if (was) emit unzoomed();
}

QRect ChartView::LegendItemRect(const QString& seriesName) const {
    const Entry* e = Find(seriesName);
    // An empty rectangle when the series is unknown, has no legend item or the legend is hidden.
    if (!e || !e->legendItem || !legendShown_) return {};
    return e->legendItem->outerRect();
}

void ChartView::OnRectZoom(const QRect& rect, QMouseEvent* event) {
    // Right-button rectangles are ignored.
    if (event->button() != Qt::LeftButton) return;
    // A rectangle drawn towards the left undoes the zoom, as users of the old charts expect.
    if (rect.right() < rect.left())
        Unzoom();
    else
        ZoomToPixelRect(rect);
}

void ChartView::OnPress(QMouseEvent* event) {
    pressPos_ = event->position().toPoint();
}

void ChartView::OnRelease(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A release more than kClickSlop pixels (Manhattan distance) from its press is a drag and is
    // ignored. A left click toggles a legend entry; a right click inside the axis rect unzooms.
    if ((pos - pressPos_).manhattanLength() > kClickSlop) return;
    if (event->button() == Qt::LeftButton)
        ToggleFromLegend(pos);
    else if (event->button() == Qt::RightButton && style_.zoomAllowed && OnPlotArea(pos))
        Unzoom();
}

void ChartView::OnDoubleClick(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && style_.zoomAllowed && OnPlotArea(pos)) Unzoom();
}

bool ChartView::OnPlotArea(const QPoint& pos) const {
    return plot_->axisRect()->rect().contains(pos);
}

void ChartView::ToggleFromLegend(const QPoint& pos) {
    if (!legendShown_) return;
    for (const auto& e : entries_) {
        // Each item's outer rectangle, margins included, is what is hit. The first hit is toggled,
        // and seriesToggled is emitted.
        if (!e->legendItem || !e->legendItem->outerRect().contains(pos)) continue;
        const bool active = !e->active;
        SetSeriesActive(e->name, active);
        emit seriesToggled(e->name, active);
        return;
    }
}

ChartView::Entry* ChartView::Find(const QString& seriesName) {
    // Linear search by name; when names repeat, the first entry wins.
    for (auto& e : entries_)
        if (e->name == seriesName) return e.get();
    return nullptr;
}

const ChartView::Entry* ChartView::Find(const QString& seriesName) const {
    for (const auto& e : entries_)
        if (e->name == seriesName) return e.get();
    return nullptr;
}

}  // namespace talvero::gui
