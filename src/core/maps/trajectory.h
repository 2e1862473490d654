// The analysed records on the interactive map: positions, the interactive zoom ladder and the
// centres of a trajectory or of a list of refill positions, and the texts of the animation.
// Used by the trajectory controller of the "Mapas" tab.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/map_surface.h"
#include "records/record_table.h"

namespace talvero {

// The position of every record, in order, "0,0" included.
std::vector<LatLng> RecordPositions(RecordRows rows);
// Appends the positions of records [from, to) to `out`.
void AppendRecordPositions(RecordRows rows, size_t from, size_t to, std::vector<LatLng>& out);
// The same without the records that have no fix: a line through them would run to 0, 0.
void AppendFixPositions(RecordRows rows, size_t from, size_t to, std::vector<LatLng>& out);
// The last record at or before `i` with a fix, if any.
std::optional<size_t> LastFixAtOrBefore(RecordRows rows, size_t i);
// The positions without those at 0,0: the path of the trajectory line.
std::vector<LatLng> TrajectoryPath(std::span<const LatLng> positions);

// Zoom for an extent in km: 16 below 1 km up to 4 from 2000 km (no rung gives 10), and
// `beyond` from 4000 km.
int InteractiveZoom(double km, int beyond);

// Extent: elements at 0,0 are left out; the others give the largest and smallest latitude
// and longitude, and the extent is the larger of the north-south and east-west distances.
// Without any element the sentinels (-1000, +1000) stand and the extent is beyond 4000 km.
int TrackZoom(std::span<const LatLng> positions);     // 0 from 4000 km
int PairListZoom(std::span<const LatLng> positions);  // 0 from 4000 km as well
// Centre: per axis, over the elements whose value on that axis is not 0; 0 when none.
LatLng TrackCentre(std::span<const LatLng> positions);
inline LatLng PairListCentre(std::span<const LatLng> positions) {
    return TrackCentre(positions);
}

// The list's zoom and centre as the buttons of the "Talvero" sub-tab use them.
int TrackZoom(RecordRows rows);
double TrackCentreLatitude(RecordRows rows);
double TrackCentreLongitude(RecordRows rows);

// sLabelM6 for p extra records per step: "1 hora real = " + 8/p (3 decimals) + " segundos aprox".
std::string AnimationSpeedText(int p);

// What one animation frame shows of its record.
struct AnimationFrame {
    LatLng position;
    double speed = 0;            // GaugeM
    bool ignitionOn = false;     // ShapeM1 red when on
    bool engineRunning = false;  // ShapeM2 green when running
    std::string timeText;        // sLabelM10
    std::string litresText;      // sLabelM11
};
AnimationFrame ReadAnimationFrame(RecordRows rows, size_t i);

}  // namespace talvero
