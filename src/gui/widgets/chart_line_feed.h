// What ChartView hands QCustomPlot of a line or area series: only the points the shown key
// window needs, picked from a copy of the model's series (which shares the model's points), so
// the view holds next to nothing per record even for a year of them.
#pragma once

#include <cstdint>
#include <vector>

#include "pages/chart_model.h"
#include "widgets/chart_series_data.h"

namespace talvero::gui {

// The key window on screen: the axis range over the pixel columns of the plot area. A key's
// column is the pixel QCustomPlot's horizontal axis puts it on.
struct PixelScale {
    double lower = 0, upper = 1;  // key range shown
    double left = 0, width = 1;   // plot area, in pixels
    // QCPAxis::coordToPixel of a horizontal linear axis, term for term.
    double Pixel(double key) const { return (key - lower) / (upper - lower) * width + left; }
    long Column(double key) const;
    bool operator==(const PixelScale&) const = default;
};

// Where a window holds more than this many points per pixel column, each column keeps its
// first, lowest, highest and last point: every column then draws as it would with all of them.
inline constexpr int kPointsPerColumn = 4;

// Extents of a series in axis keys and values (NaN values left out); lo > hi when empty.
struct SeriesBounds {
    double keyLo, keyHi, valueLo, valueHi;
    bool HasKeys() const { return keyLo <= keyHi; }
};
SeriesBounds BoundsOf(const Series& series);

// What a graph holding one colour's whole line would take from it for a window, as QCustomPlot
// takes it: the points in the window and one beyond each side, and the pixels from the first
// of them to the last. QCustomPlot decides from these whether to sample the line.
struct WholeLine {
    int count = 0;
    double span = 0;
};

class LineFeed {
  public:
    LineFeed(const Series& series, uint32_t seriesColour);

    // The colours of the data sets, in the order SplitLineByColour gives them for the whole
    // series: one graph each, so that colours overlap as they would without the feed.
    const std::vector<uint32_t>& colours() const { return colours_; }

    // Indices of the points to draw for `scale`, in key order: every point in the window and
    // one on each side of it (lines enter and leave the plot), or, above kPointsPerColumn a
    // column (`reduced`), the first, lowest, highest and last point of each colour run within
    // each column, and both points of every colour change: each colour's graph keeps its
    // extremes per column, and its breaks stay where they are.
    std::vector<size_t> Choose(const PixelScale& scale, bool* reduced = nullptr) const;
    // The chosen points split by colour (SplitLineByColour's rules).
    std::vector<GraphData> Sets(const PixelScale& scale, bool* reduced = nullptr) const;
    // Per colour (in colours() order), what its whole line would give for `scale`.
    std::vector<WholeLine> Whole(const PixelScale& scale) const;

  private:
    // Consecutive positions (in key order) whose segments take one colour: its data set holds
    // a NaN break (unless first), the point before `start`, and start..end.
    struct Run {
        size_t start, end;
        size_t before;  // points of the data set before this run's
    };
    struct ColourLine {
        std::vector<Run> runs;
        size_t count = 0;
    };

    size_t IndexAt(size_t k) const { return order_.empty() ? k : order_[k]; }
    double KeyAt(size_t k) const { return AxisKey(series_, series_.points.X(IndexAt(k))); }
    uint32_t ColourAt(size_t k) const {
        return series_.points.Colour(IndexAt(k)).value_or(colour_);
    }
    double LineKey(const ColourLine& line, size_t point) const;
    // The first point of the line with a key not below `key` (above it, if `after`).
    size_t LineBound(const ColourLine& line, double key, bool after) const;

    Series series_;
    uint32_t colour_;
    std::vector<size_t> order_;  // key order when the points are not in it
    std::vector<uint32_t> colours_;
    std::vector<ColourLine> lines_;  // one per colour
};

}  // namespace talvero::gui
