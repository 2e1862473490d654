// The chart view of the windows: draws a Chart model (lines, areas, points, bars) with
// QCustomPlot, switches series from the legend's check boxes, zooms with a rectangle and
// saves the same picture as an image. Pies are drawn by PieChartView; long lines, by LineFeed.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "pages/chart_model.h"

class QCustomPlot;
class QCPAbstractPlottable;
class QCPAxis;
class QCPGraph;
class QCPLayoutGrid;
class QCPTextElement;
class QMouseEvent;

namespace talvero::gui {

class ChartPlot;
class LegendCheckItem;

class ChartView : public QWidget {
    Q_OBJECT

  public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // Draws the model from scratch (series, colours, axes, titles, legend) and shows the
    // whole range: a new chart is never zoomed. Pie series are ignored. Lines and areas are
    // kept as series (sharing the model's points) and handed to QCustomPlot only as far as
    // each drawing needs, on screen or into an image of any size.
    void SetChart(const Chart& chart);
    // Switches a series on or off as its legend box does, without signalling it.
    void SetSeriesActive(const QString& seriesName, bool active);
    bool SeriesActive(const QString& seriesName) const;
    void SetLegendVisible(bool visible);
    bool LegendVisible() const { return legendShown_; }

    // The picture on screen, legend hidden if asked. ".bmp" writes a Windows bitmap, ".jpg"
    // a JPEG, anything else PNG. A view not laid out yet renders at exportSize().
    bool SaveImage(const QString& file, bool hideLegend);
    QImage RenderImage(bool hideLegend);
    void SetExportSize(QSize size) { exportSize_ = size; }
    QSize exportSize() const;

    // The rectangle-zoom gesture, in plot pixels: every axis shows the part of its range
    // under the rectangle, then zoomed() is emitted. Rectangles under 4 pixels are ignored.
    void ZoomToPixelRect(const QRect& rect);
    // Back to the whole range; emits unzoomed() when the view was zoomed.
    void Unzoom();
    bool IsZoomed() const { return zoomed_; }

    QCustomPlot* plot() const;
    const QString& chartName() const { return name_; }
    // Where the legend row of a series sits, in plot pixels; empty when it has none.
    QRect LegendItemRect(const QString& seriesName) const;

  signals:
    void seriesToggled(const QString& seriesName, bool active);
    // The window on the hidden top axis (seconds since 1970) when a series lives there;
    // otherwise the bottom axis's window in the same unit.
    void zoomed(double topAxisMinUnixSeconds, double topAxisMaxUnixSeconds);
    void unzoomed();

  private:
    struct Entry;

    void AddSeries(const Series& series, int paletteIndex);
    QCPGraph* NewGraph(const Series& series, const QColor& colour, QCPAxis* keyAxis,
                       QCPAxis* valueAxis);
    // Gives each switched-on line the points of the window just laid out (see LineFeed).
    void FeedLines();
    void SetUpAxes(const Chart& chart, bool bars, bool dateTime);
    void ArrangeLayout(bool legendShown);
    void ApplyHomeRanges();
    void ToggleFromLegend(const QPoint& pos);
    void OnRectZoom(const QRect& rect, QMouseEvent* event);
    void OnPress(QMouseEvent* event);
    void OnRelease(QMouseEvent* event);
    void OnDoubleClick(QMouseEvent* event);
    bool OnPlotArea(const QPoint& pos) const;
    Entry* Find(const QString& seriesName);
    const Entry* Find(const QString& seriesName) const;

    ChartPlot* plot_;
    QCPTextElement* title_;
    QCPLayoutGrid* legendRow_;
    ChartStyle style_;
    QString name_;
    std::vector<std::unique_ptr<Entry>> entries_;
    bool legendShown_ = false;
    bool zoomed_ = false;
    bool bottomIsDateTime_ = false;
    QSize exportSize_;
    QPoint pressPos_;
};

}  // namespace talvero::gui
