#include "maps/map_extent.h"

#include <algorithm>

namespace talvero {

std::vector<TrackPosition> ReadTrackPositions(RecordSpan list) {
    std::vector<TrackPosition> positions;
    positions.reserve(list.size());
    std::string_view prevTail;
    for (const std::string& line : list) {
        // A record that ends like the one before stands where it stood: the accessors read
        // those characters only.
        const std::string_view tail = RecordPositionTail(line);
        if (!positions.empty() && tail == prevTail)
            positions.push_back(positions.back());
        else
            positions.push_back({RecordLatitudeValue(line), RecordLongitudeValue(line)});
        prevTail = tail;
    }
    return positions;
}

double TrackExtent::Km() const {
    const double northSouth = GeoDistance(maxLat, minLat, maxLon, maxLon);
    const double eastWest = GeoDistance(maxLat, maxLat, maxLon, minLon);
    return std::max(northSouth, eastWest);
}

TrackExtent MeasureTrackExtent(std::span<const TrackPosition> positions) {
    TrackExtent e;
    for (const TrackPosition& p : positions) {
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
    static constexpr Rung kLadder[] = {{4000, -2}, {2000, 2}, {1000, 3}, {500, 4},
                                       {200, 5},   {100, 6},  {50, 7}};
    for (const Rung& r : kLadder)
        if (km >= r.from) return r.zoom;
    return 9;
}

}  // namespace talvero
