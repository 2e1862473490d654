/*
 * Turns record rows into LatLng lists for the interactive map and derives zoom and centre from
 * them. The copying helpers take every row, or skip fixless rows or exact 0,0 points. TrackZoom
 * and PairListZoom measure the extent without 0,0 points and map kilometres to a zoom through
 * InteractiveZoom's ladder. TrackCentre takes a per-axis midpoint. ReadAnimationFrame and
 * AnimationSpeedText give the texts of one animation step.
 */
#include "maps/trajectory.h"

#include <algorithm>

#include "maps/map_extent.h"
#include "text/conversion.h"
#include "text/date_time.h"
#include "text/number_text.h"

namespace talvero {

std::vector<LatLng> RecordPositions(RecordRows rows) {
    std::vector<LatLng> out;
    AppendRecordPositions(rows, 0, rows.size(), out);
    return out;
}

void AppendRecordPositions(RecordRows rows, size_t from, size_t to, std::vector<LatLng>& out) {
    // `to` is clamped to the row count; a `from` at or past it appends nothing and reserves
    // nothing.
    to = std::min(to, rows.size());
    if (from >= to) return;
    out.reserve(out.size() + (to - from));
    for (size_t i = from; i < to; ++i) out.push_back({rows.Latitude(i), rows.Longitude(i)});
}

void AppendFixPositions(RecordRows rows, size_t from, size_t to, std::vector<LatLng>& out) {
    to = std::min(to, rows.size());
    for (size_t i = from; i < to; ++i)
        if (rows.HasFix(i)) out.push_back({rows.Latitude(i), rows.Longitude(i)});
}

std::optional<size_t> LastFixAtOrBefore(RecordRows rows, size_t i) {
    // Counts down from min(i+1, size), so k runs from i to 0, or from the last row when i is past
    // the end; the post-decrement test stops before the unsigned value wraps.
    for (size_t k = std::min(i + 1, rows.size()); k-- > 0;)
        if (rows.HasFix(k)) return k;
    return std::nullopt;
}

std::vector<LatLng> TrajectoryPath(std::span<const LatLng> positions) {
    std::vector<LatLng> path;
    path.reserve(positions.size());
    for (const LatLng& p : positions)
        if (p.lat != 0 || p.lng != 0) path.push_back(p);
    return path;
}

int InteractiveZoom(double km, int beyond) {
    struct Rung {
        double from;
        int zoom;
    };
    // The first rung whose lower bound km reaches wins: 30 km passes every rung down to 20 and
    // gives 11, and 0.5 km passes none and gives 16.
    static constexpr Rung kLadder[] = {{2000, 4}, {1000, 5}, {500, 6}, {200, 7},  {100, 8}, {50, 9},
                                       {20, 11},  {10, 12},  {5, 13},  {2.5, 14}, {1, 15}};
    if (km >= 4000) return beyond;
    for (const Rung& r : kLadder)
        if (km >= r.from) return r.zoom;
    return 16;
}

namespace {

double ExtentKm(std::span<const LatLng> positions) {
    TrackExtent e;
    for (const LatLng& p : positions) {
        // Only exact 0,0 points are skipped; each other point widens both axes.
        if (p.lat == 0 && p.lng == 0) continue;
        e.maxLat = std::max(e.maxLat, p.lat);
        e.minLat = std::min(e.minLat, p.lat);
        e.maxLon = std::max(e.maxLon, p.lng);
        e.minLon = std::min(e.minLon, p.lng);
    }
    return e.Km();
}

}  // namespace

int TrackZoom(std::span<const LatLng> positions) {
    return InteractiveZoom(ExtentKm(positions), 0);
}

int PairListZoom(std::span<const LatLng> positions) {
    // The world view, as for a trajectory.
    return InteractiveZoom(ExtentKm(positions), 0);
}

LatLng TrackCentre(std::span<const LatLng> positions) {
    // Each axis keeps its own sentinels, so an axis with no nonzero value ends at (-1000+1000)/2 =
    // 0. Latitudes 10, 0 and 20 give 15, because the 0 is skipped for latitude while that point's
    // longitude still counts.
    double maxLat = -1000, minLat = 1000, maxLng = -1000, minLng = 1000;
    for (const LatLng& p : positions) {
        if (p.lat != 0) {
            maxLat = std::max(maxLat, p.lat);
            minLat = std::min(minLat, p.lat);
        }
        if (p.lng != 0) {
            maxLng = std::max(maxLng, p.lng);
            minLng = std::min(minLng, p.lng);
        }
    }
    return {(maxLat + minLat) / 2, (maxLng + minLng) / 2};
}

// These overloads pass every record position, 0,0 included, and leave the filtering to the span
// functions.
int TrackZoom(RecordRows list) {
    return TrackZoom(RecordPositions(list));
}
double TrackCentreLatitude(RecordRows list) {
    return TrackCentre(RecordPositions(list)).lat;
}
double TrackCentreLongitude(RecordRows list) {
    return TrackCentre(RecordPositions(list)).lng;
}

std::string AnimationSpeedText(int p) {
    // With p = 3, 8/3 rounds to 2.667 at three decimals.
    return "1 hora real = " + FormatNumber(RoundHalfEven(8.0 / p, 3)) + " segundos aprox";
}

AnimationFrame ReadAnimationFrame(RecordRows rows, size_t i) {
    AnimationFrame f;
    f.position = {rows.Latitude(i), rows.Longitude(i)};
    f.speed = rows.Speed(i);
    // Ignition counts only when its status is exactly 1, while the engine counts for any nonzero
    // status.
    f.ignitionOn = rows.Status(i, StatusFlag::Ignition) == 1;
    f.engineRunning = rows.Status(i, StatusFlag::Engine) != 0;
    f.timeText = "Tiempo: " + FormatDateTime("dd/mm/yy hh:mm", rows.Time(i));
    f.litresText = "Litros en tanques: " + std::to_string(rows.Level(i)) + " litros";
    return f;
}

}  // namespace talvero
