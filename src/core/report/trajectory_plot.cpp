/*
 * Projects the recorded track and the refill positions into report coordinates and adds a labelled
 * degree grid. Positions without a fix or off the globe are filtered out first. Their bounding box
 * then gives a centre and one scale for both axes. The same xOf/yOf mapping places the track, the
 * refill marks and the grid lines, so all three line up. Track points closer than minStepCm to the
 * last kept point are thinned out.
 */
#include "report/trajectory_plot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

#include "text/conversion.h"
#include "text/number_text.h"

namespace talvero {

namespace {

struct Geo {
    double lat = 0, lon = 0;
};

// Only positions on the globe are drawn: a damaged record or refill can hold any number, and
// one of them would shrink the route to a dot or overflow the scale.
bool OnGlobe(double lat, double lon) {
    return std::isfinite(lat) && std::isfinite(lon) && std::abs(lat) <= 90 && std::abs(lon) <= 180;
}

std::optional<Geo> Drawn(double lat, double lon) {
    // Exactly 0,0 counts as no fix, so a real position at the equator on the prime meridian is
    // dropped as well.
    if ((lat == 0 && lon == 0) || !OnGlobe(lat, lon)) return std::nullopt;
    return Geo{lat, lon};
}

// A span of degrees shown in the frame.
struct Range {
    double lo, hi;
};

std::vector<PlotGridLine> Grid(const ReportRect& frame, Range lon, Range lat, double step,
                               const std::function<double(double)>& xOf,
                               const std::function<double(double)>& yOf) {
    std::vector<PlotGridLine> grid;
    // Label decimals follow the step: step 0.05 gives floor(log10) = -2 and so 3 decimals, step 2
    // gives 1, step 10 gives max(0, -1 + 1) = 0.
    int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step))) + 1);
    auto label = [&](double v) { return FormatNumber(RoundHalfEven(v, decimals)); };
    // Lines fall on every multiple of the step inside the range: lon 10.3 to 11.7 with step 0.5
    // gives n from 21 to 23, so lines at 10.5, 11 and 11.5.
    for (long long n = static_cast<long long>(std::ceil(lon.lo / step));
         n <= static_cast<long long>(std::floor(lon.hi / step)); ++n) {
        double v = static_cast<double>(n) * step;
        double x = xOf(v);
        grid.push_back({{x, frame.top}, {x, frame.bottom}, label(v), true});
    }
    for (long long n = static_cast<long long>(std::ceil(lat.lo / step));
         n <= static_cast<long long>(std::floor(lat.hi / step)); ++n) {
        double v = static_cast<double>(n) * step;
        double y = yOf(v);
        grid.push_back({{frame.left, y}, {frame.right, y}, label(v), false});
    }
    return grid;
}

}  // namespace

double RoundGridStep(double span, int lines) {
    // A zero, negative or NaN span, or no lines, falls back to one degree.
    if (!(span > 0) || lines <= 0) return 1;
    double raw = span / lines;
    double p = std::pow(10.0, std::floor(std::log10(raw)));
    double m = raw / p;
    // The mantissa goes to the nearest of 1, 2, 5 or 10: span 24 over 6 lines gives raw 4, p 1, m
    // 4, so f 5 and a step of 5.
    double f = m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10;
    return f * p;
}

TrajectoryPlot PlotTrajectory(RecordRows list, const std::vector<FuelEvent>& refills,
                              const ReportRect& frame, const PlotOptions& options) {
    TrajectoryPlot plot;
    plot.frame = frame;

    std::vector<Geo> track;
    track.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (auto g = Drawn(list.Latitude(i), list.Longitude(i))) track.push_back(*g);
    std::vector<Geo> pumps;
    for (const FuelEvent& r : refills)
        if (auto g = Drawn(r.latitude, r.longitude)) pumps.push_back(*g);
    // With nothing to draw the plot keeps only its frame; the min/max scan below needs at least
    // one position.
    if (track.empty() && pumps.empty()) return plot;

    constexpr double inf = std::numeric_limits<double>::infinity();
    double minLat = inf, maxLat = -inf, minLon = inf, maxLon = -inf;
    // Both lists widen the box, so a refill away from the route still lands inside the frame.
    for (const auto* v : {&track, &pumps})
        for (const Geo& g : *v) {
            minLat = std::min(minLat, g.lat);
            maxLat = std::max(maxLat, g.lat);
            minLon = std::min(minLon, g.lon);
            maxLon = std::max(maxLon, g.lon);
        }
    const double midLat = (minLat + maxLat) / 2, midLon = (minLon + maxLon) / 2;
    // Near the poles a degree of longitude is nearly nothing; keep the scale finite.
    const double k = std::max(std::cos(midLat * std::numbers::pi / 180), 0.01);
    const double availW = std::max(frame.Width() - 2 * options.marginCm, 0.0);
    const double availH = std::max(frame.Height() - 2 * options.marginCm, 0.0);
    const double spanX = (maxLon - minLon) * k, spanY = maxLat - minLat;
    // The smaller ratio fits the box both ways; a zero span on one axis gives inf there, so the
    // other axis decides.
    double s = std::min(spanX > 0 ? availW / spanX : inf, spanY > 0 ? availH / spanY : inf);
    // All positions in one place: show about a kilometre around it.
    if (s == inf) s = std::min(availW, availH) / 0.01;

    const double cx = (frame.left + frame.right) / 2, cy = (frame.top + frame.bottom) / 2;
    auto xOf = [&](double lon) { return cx + (lon - midLon) * k * s; };
    // Latitude is subtracted so that north is up while y grows towards the frame's bottom.
    auto yOf = [&](double lat) { return cy - (lat - midLat) * s; };

    plot.track.reserve(std::min<size_t>(track.size(), 65536));
    for (size_t i = 0; i < track.size(); ++i) {
        ReportPoint p{xOf(track[i].lon), yOf(track[i].lat)};
        if (!plot.track.empty()) {
            // The route's last point is kept however close, unless it is the same point.
            const ReportPoint& last = plot.track.back();
            double d = std::hypot(p.x - last.x, p.y - last.y);
            if (d < options.minStepCm && (i + 1 < track.size() || d == 0)) continue;
        }
        plot.track.push_back(p);
    }
    for (const Geo& g : pumps) plot.refills.push_back({xOf(g.lon), yOf(g.lat)});

    // The ranges cover the whole frame, margin included, so grid lines reach the frame's edges,
    // not just the route's box.
    Range lon{midLon - frame.Width() / 2 / (k * s), midLon + frame.Width() / 2 / (k * s)};
    Range lat{midLat - frame.Height() / 2 / s, midLat + frame.Height() / 2 / s};
    // The larger span sets one step shared by meridians and parallels.
    double step = RoundGridStep(std::max(lon.hi - lon.lo, lat.hi - lat.lo), options.gridLines);
    plot.grid = Grid(frame, lon, lat, step, xOf, yOf);
    return plot;
}

}  // namespace talvero
