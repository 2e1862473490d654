// Centre, extent and zoom of a track page, computed from the positions of its records.
// Used by the track page writers (track_pages.cpp).
#pragma once

#include <span>
#include <vector>

#include "records/record_table.h"

namespace talvero {

// Latitude and longitude of one record, decimal degrees rounded as RecordLatitude gives them.
struct TrackPosition {
    double lat = 0, lon = 0;
    // The record's position text is "0,0": no GPS fix.
    bool IsZero() const { return lat == 0 && lon == 0; }
};

// One entry per record, in order.
std::vector<TrackPosition> ReadTrackPositions(RecordRows rows);

// The bounds start at the sentinels and are narrowed only by records with a position on the
// tested axis: the maximum latitude and both longitudes by records whose longitude is not 0,
// the minimum latitude by records whose latitude is not 0. Without any such record the
// sentinels stay, and the centre comes out as 0, 0.
struct TrackExtent {
    double maxLat = -1000, minLat = 1000, maxLon = -1000, minLon = 1000;

    double CentreLat() const { return (maxLat + minLat) / 2; }
    double CentreLon() const { return (maxLon + minLon) / 2; }
    // The larger of the north-south and the east-west extent, in km.
    double Km() const;
};

TrackExtent MeasureTrackExtent(std::span<const TrackPosition> positions);

// Zoom of a track page for an extent in km: -2 from 4000 km up to 9 below 50 km (no 8).
int PageZoom(double km);

}  // namespace talvero
