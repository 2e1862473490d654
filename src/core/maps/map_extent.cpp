/*
 * Reads each record's position, then computes a track's bounding extent and the page zoom for its
 * size. A track page reads the positions first, then measures them, then takes the zoom from Km().
 */
#include "maps/map_extent.h"

#include "records/record_fields.h"

#include <algorithm>

namespace talvero {

std::vector<TrackPosition> ReadTrackPositions(RecordRows rows) {
    std::vector<TrackPosition> positions;
    positions.reserve(rows.size());
    // One entry per row, in row order, with no positions skipped; the no-fix entries are dropped
    // later, in MeasureTrackExtent.
    for (size_t i = 0; i < rows.size(); ++i) positions.push_back({rows.Latitude(i), rows.Longitude(i)});
    return positions;
}

double TrackExtent::Km() const {
    const double northSouth = GeoDistance(maxLat, minLat, maxLon, maxLon);
    const double eastWest = GeoDistance(maxLat, maxLat, maxLon, minLon);
    // The larger of the two distances decides, so a long thin track still zooms out far enough to
    // fit on the page.
    return std::max(northSouth, eastWest);
}

TrackExtent MeasureTrackExtent(std::span<const TrackPosition> positions) {
    TrackExtent e;
    for (const TrackPosition& p : positions) {
        // A record with a latitude but a longitude of 0 narrows only minLat, and a record with a
        // longitude but a latitude of 0 moves maxLat and both longitudes.
        if (p.lon != 0) {
            e.maxLat = std::max(e.maxLat, p.lat);
            e.maxLon = std::max(e.maxLon, p.lon);
            e.minLon = std::min(e.minLon, p.lon);
        }
        if (p.lat != 0) e.minLat = std::min(e.minLat, p.lat);
    }
    return e;
}

int PageZoom(double km) {
    struct Rung {
        double from;
        int zoom;
    };
    // The rungs are tried from the largest down, and the first `from` that km reaches wins. For
    // example, 750 km gives 4, 4500 km gives -2 and 30 km falls through to 9.
    static constexpr Rung kLadder[] = {{4000, -2}, {2000, 2}, {1000, 3}, {500, 4},
                                       {200, 5},   {100, 6},  {50, 7}};
    for (const Rung& r : kLadder)
        if (km >= r.from) return r.zoom;
    return 9;
}

}  // namespace talvero
