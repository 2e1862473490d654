/*
 * Picks, for a key window given as a PixelScale, which points of a line or area series go to
 * QCustomPlot, and reports what that colour's unreduced line would give there. The constructor
 * walks the series in key order, through order_, and splits it into runs of equal segment colour.
 * For each colour it records the layout of the data set SplitLineByColour would build, so LineKey
 * and LineBound can binary-search that set without building it. Choose binary-searches the window,
 * keeps every point when the window is sparse and otherwise keeps per-column extremes and colour
 * changes. Sets passes that choice to SplitLineByColour, and Whole counts, per colour, what
 * QCustomPlot would see of the full line.
 */
#include "widgets/chart_line_feed.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace talvero::gui {

// Flooring rather than truncating keeps pixels just left of the plot area out of column 0: a pixel
// of -0.5 lands in column -1.
long PixelScale::Column(double key) const {
    // The pixel interval QCustomPlot's sampling puts the key in.
    return static_cast<long>(std::floor(Pixel(key)));
}

// Key extents count every point, NaN values included, because a NaN point still sits at a key;
// value extents skip NaNs. Only the two x extremes go through AxisKey, not every point.
SeriesBounds BoundsOf(const Series& series) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Starts inverted (lo = +inf, hi = -inf), so an empty series gives HasKeys() false and value
    // bounds with lo > hi.
    SeriesBounds b{kInf, -kInf, kInf, -kInf};
    const SeriesPoints& pts = series.points;
    double xLo = kInf, xHi = -kInf;
    for (size_t i = 0; i < pts.size(); ++i) {
        const double x = pts.X(i), y = pts.Y(i);
        xLo = std::min(xLo, x);
        xHi = std::max(xHi, x);
        if (std::isnan(y)) continue;
        b.valueLo = std::min(b.valueLo, y);
        b.valueHi = std::max(b.valueHi, y);
    }
    // False only when there are no points; then the keys stay inverted.
    if (xLo <= xHi) {
        b.keyLo = AxisKey(series, xLo);
        b.keyHi = AxisKey(series, xHi);
    }
    return b;
}

// order_ is filled in the initialiser list, before the body, because KeyAt and ColourAt go through
// IndexAt.
LineFeed::LineFeed(const Series& series, uint32_t seriesColour)
    : series_(series), colour_(seriesColour), order_(KeyOrder(series.points)) {
    const size_t n = series_.points.size();
    if (n == 0) return;
    // Colours are registered in the order their first run appears, which is the order
    // SplitSequence creates sets in. A run contributes a NaN break (except for the colour's first
    // run), the point before start, and start..end, that is (end + 2 - start) points plus one for
    // the break. Example: red runs 1..3 and 7..9 get before 0 and 4, and count 4 + 1 + 4 = 9.
    auto addRun = [&](uint32_t colour, size_t start, size_t end) {
        auto it = std::find(colours_.begin(), colours_.end(), colour);
        if (it == colours_.end()) {
            colours_.push_back(colour);
            lines_.emplace_back();
            it = colours_.end() - 1;
        }
        ColourLine& line = lines_[static_cast<size_t>(it - colours_.begin())];
        line.runs.push_back({start, end, line.count});
        line.count += (line.runs.size() > 1 ? 1 : 0) + (end + 2 - start);
    };
    // The first point's own colour never shows: its segment does not exist.
    if (n == 1) {
        // With one point there is no segment. The run 1..0 adds end + 2 - start = 1 entry, the
        // lone point, in point 0's colour, as SplitSequence picks for n == 1.
        addRun(ColourAt(0), 1, 0);
        return;
    }
    if (!series_.points.HasPointColours()) {
        // Without per-point colours every segment takes the series colour: one run 1..n-1 covers
        // all n points in one set.
        addRun(colour_, 1, n - 1);
        return;
    }
    // Segment k runs from point k-1 to point k and takes point k's colour, so runs start at 1. A
    // change at k closes the run that ends at k-1.
    size_t start = 1;
    uint32_t colour = ColourAt(1);
    for (size_t k = 2; k < n; ++k) {
        const uint32_t c = ColourAt(k);
        if (c == colour) continue;
        addRun(colour, start, k - 1);
        start = k;
        colour = c;
    }
    addRun(colour, start, n - 1);
}

std::vector<size_t> LineFeed::Choose(const PixelScale& scale, bool* reduced) const {
    const size_t n = series_.points.size();
    // Positions in key order: [first, end) lies in the window.
    size_t first = 0, end = n;
    {
        // Lower bound: first becomes the first position with key >= lower; the second search makes
        // end the first position with key > upper. Example: keys 0,1,2,3,4 and window [1.5, 3]
        // give first 2 and end 4. Both searches need keys in order, which IndexAt provides.
        size_t lo = 0, hi = n;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (KeyAt(mid) < scale.lower)
                lo = mid + 1;
            else
                hi = mid;
        }
        first = lo;
        hi = n;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (KeyAt(mid) <= scale.upper)
                lo = mid + 1;
            else
                hi = mid;
        }
        end = lo;
    }
    // One extra position on each side, where one exists, so the line enters and leaves the plot.
    const size_t from = first > 0 ? first - 1 : 0, to = std::min(end + 1, n);
    std::vector<size_t> chosen;
    // A plot narrower than one pixel still counts as one column. Reduction needs a non-empty key
    // range and more than kPointsPerColumn points per column: 2001 points over 500 pixels reduce,
    // 2000 do not.
    const double columns = std::max(scale.width, 1.0);
    const bool reduce =
        scale.upper > scale.lower && static_cast<double>(end - first) > kPointsPerColumn * columns;
    if (reduced) *reduced = reduce;
    if (!reduce) {
        chosen.reserve(to - from);
        for (size_t k = from; k < to; ++k) chosen.push_back(IndexAt(k));
        return chosen;
    }

    std::vector<size_t> keep;  // positions
    keep.reserve(static_cast<size_t>(kPointsPerColumn * columns) + 8);
    // The outside neighbours are kept whatever the reduction drops.
    if (from < first) keep.push_back(from);
    if (to > end) keep.push_back(to - 1);
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    // column, columnFirst, columnLast, lowest and highest describe the group now open, which is
    // one colour run within one pixel column. kNone means no finite value has been seen yet, so a
    // group of only NaNs keeps just its first and last.
    long column = 0;
    size_t columnFirst = first, columnLast = first, lowest = kNone, highest = kNone;
    double low = 0, high = 0;
    auto flush = [&] {
        keep.push_back(columnFirst);
        if (lowest != kNone) keep.push_back(lowest);
        if (highest != kNone) keep.push_back(highest);
        keep.push_back(columnLast);
    };
    // A column splits where the colour changes, so that each colour's graph keeps the
    // extremes of its own points there; both points of a change are kept.
    const bool coloured = series_.points.HasPointColours();
    // previous starts at the colour of the point before the window (or of first itself when there
    // is none), so a change on the window's first segment is caught too.
    uint32_t previous = coloured ? ColourAt(from) : colour_;
    for (size_t k = first; k < end; ++k) {
        const uint32_t colour = coloured ? ColourAt(k) : colour_;
        const bool turns = colour != previous;
        if (turns) {
            keep.push_back(k - 1);
            keep.push_back(k);
        }
        previous = colour;
        const long c = scale.Column(KeyAt(k));
        // A new group opens at the window's first point, at each new pixel column and at each
        // colour change. The open group is flushed first, except before the very first group.
        if (k == first || c != column || turns) {
            if (k != first) flush();
            column = c;
            columnFirst = k;
            lowest = highest = kNone;
        }
        columnLast = k;
        const double y = series_.points.Y(IndexAt(k));
        // NaN points are kept as they are and take no part in the extremes.
        if (std::isnan(y)) {
            keep.push_back(k);  // a break the series asks for
            continue;
        }
        // The strict comparisons keep the earliest point when several share an extreme.
        if (lowest == kNone || y < low) {
            low = y;
            lowest = k;
        }
        if (highest == kNone || y > high) {
            high = y;
            highest = k;
        }
    }
    flush();
    // The colour change into the point after the window is kept too, so the segment that leaves
    // the plot keeps its colour.
    if (to > end && coloured && ColourAt(end) != previous) {
        keep.push_back(end - 1);
        keep.push_back(end);
    }
    // Groups push positions out of order and some more than once (a column's first can also be its
    // lowest). Sorting and unique restore the key order SplitLineByColour requires.
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    chosen.reserve(keep.size());
    for (size_t k : keep) chosen.push_back(IndexAt(k));
    return chosen;
}

// Maps an index of a colour's data set back to its key without building the set. It takes the last
// run whose before is not above point. In any run but the first, offset 0 is the NaN break, keyed
// halfway between the previous run's end and this run's leading point; any other offset counts
// from the point before start. Example with runs 1..3 (before 0) and 7..9 (before 4): point 4 is
// the break at (key 3 + key 6) / 2, and point 5 has key 6.
double LineFeed::LineKey(const ColourLine& line, size_t point) const {
    // The first run has before 0, so the upper bound always lies past it and stepping back one
    // stays inside runs.
    auto run = std::upper_bound(line.runs.begin(), line.runs.end(), point,
                                [](size_t p, const Run& r) { return p < r.before; }) -
               1;
    size_t offset = point - run->before;
    if (run != line.runs.begin()) {
        if (offset == 0)  // the break, as SplitLineByColour places it
            return (KeyAt((run - 1)->end) + KeyAt(run->start - 1)) / 2;
        --offset;
    }
    return KeyAt(run->start - 1 + offset);
}

size_t LineFeed::LineBound(const ColourLine& line, double key, bool after) const {
    // Binary search over the set's indices. It relies on LineKey rising with the index, which
    // holds because breaks sit between their neighbours' keys.
    size_t lo = 0, hi = line.count;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const double k = LineKey(line, mid);
        if (after ? k <= key : k < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::vector<WholeLine> LineFeed::Whole(const PixelScale& scale) const {
    std::vector<WholeLine> whole;
    whole.reserve(lines_.size());
    for (const ColourLine& line : lines_) {
        // QCPDataContainer::findBegin and findEnd, with the point beyond each side.
        size_t begin = LineBound(line, scale.lower, false);
        size_t end = LineBound(line, scale.upper, true);
        // Widened by one point on each side and clamped to the set. Count is capped at INT_MAX for
        // QCustomPlot's int arithmetic, and span is the pixel distance between the first and last
        // of these points.
        if (begin > 0) --begin;
        if (end < line.count) ++end;
        WholeLine w;
        // When no point of this colour falls in or next to the window, the entry keeps count 0 and
        // span 0.
        if (end > begin) {
            w.count = static_cast<int>(std::min<size_t>(end - begin, INT_MAX));
            w.span =
                std::abs(scale.Pixel(LineKey(line, begin)) - scale.Pixel(LineKey(line, end - 1)));
        }
        whole.push_back(w);
    }
    return whole;
}

std::vector<GraphData> LineFeed::Sets(const PixelScale& scale, bool* reduced) const {
    // The sets may leave out colours that have no chosen segment, and may come in another order
    // than colours(), so callers match them by colour.
    return SplitLineByColour(series_, colour_, Choose(scale, reduced));
}

}  // namespace talvero::gui
