// The graph ChartView draws an area series with: a year of records would fill a polygon that
// zigzags thousands of times (seconds of rasterising), so it keeps one or two points per pixel.
#pragma once

#include "widgets/chart_line_graph.h"

namespace talvero::gui {

// Under a filled curve each pixel column shows only its highest value (its lowest, below
// zero): those points draw the same picture. Zoomed in far enough, every point is drawn.
class AreaGraph : public LineGraph {
  public:
    using LineGraph::LineGraph;

  protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;
};

}  // namespace talvero::gui
