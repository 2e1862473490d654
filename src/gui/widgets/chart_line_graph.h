// The graph ChartView draws a line with. Fed only the points of a long series that the window
// needs (LineFeed), it must draw them as QCustomPlot draws the whole series.
#pragma once

#include <qcustomplot.h>

#include <optional>

#include "widgets/chart_line_feed.h"

namespace talvero::gui {

class LineGraph : public QCPGraph {
  public:
    using QCPGraph::QCPGraph;

    // What the whole line would give for the window now shown. QCustomPlot samples a line by
    // the count of its points there (two a pixel and more): a fed line decides by the whole
    // line's count instead of its own, which is short of it or, when reduced, far below.
    // Without that, a colour's short pauses, which sampling bridges within a pixel, would
    // show as breaks, and lone short runs would show that the whole line leaves all but
    // invisible. None: QCustomPlot's own rules.
    void SetWholeLine(std::optional<WholeLine> whole) { whole_ = whole; }
    const std::optional<WholeLine>& wholeLine() const { return whole_; }

  protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

  private:
    std::optional<WholeLine> whole_;
};

// QCustomPlot's adaptive sampling, whatever the point count: each pixel interval with several
// points becomes its lowest and highest value (and its first and last where a neighbour is
// more than a pixel away); a lone point stays as it is.
void SampleByPixel(const QCPAxis& keyAxis, QCPGraphDataContainer::const_iterator begin,
                   QCPGraphDataContainer::const_iterator end, QVector<QCPGraphData>* lineData);

}  // namespace talvero::gui
