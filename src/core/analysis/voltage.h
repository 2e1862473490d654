// Voltage-sensor events: where the sensor input switched on and off, the on-periods that
// pair them, and the geofence of geo.ini in which each period starts. Read by the voltage
// stage of the main window model and the geofence-event list of the map page.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/record_table.h"

namespace talvero {

class IniFile;

// Indices of the records at which the input went from 0 to 1 (VoltOnEvents) or from 1 to 0
// (VoltOffEvents). The first record is never a switch.
std::vector<size_t> VoltOnEvents(RecordRows records);
std::vector<size_t> VoltOffEvents(RecordRows records);

// The on-periods: period k runs from on[k] to off[k]. A switch-off before the first
// switch-on ends a period that began before the records and is left out, so a sensor that
// is on at the first record does not shift every later period by one. `off` holds as many
// entries as `on`, or one less when the input is still on at the last record.
struct VoltPeriods {
    std::vector<size_t> on, off;
};
VoltPeriods FindVoltPeriods(RecordRows records);

// A geofence as a circle: section name of geo.ini, centre in degrees, radius in km.
struct GeofenceCircle {
    std::string name;
    double latitude = 0, longitude = 0;
    double radiusKm = 0;
};

struct GeofenceCircles {
    bool anySection = false;             // geo.ini has at least one section
    std::vector<GeofenceCircle> usable;  // in file order
    // Sections whose `rad` is missing or not a number: they cannot contain anything.
    std::vector<std::string> skipped;
};

// The sections of geo.ini in file order. A missing `la` or `lo` reads as 0, as the geofence
// list reads it.
GeofenceCircles ReadGeofenceCircles(const IniFile& geo);

// The last circle (in file order) whose centre is at most its radius away; none when no
// circle contains the position.
std::optional<std::string> LocateInGeofences(double latitude, double longitude,
                                             std::span<const GeofenceCircle> circles);

// The text of a location when none was found.
inline constexpr const char* kNoGeofence = "NA";
inline std::string PlaceText(const std::optional<std::string>& place) {
    return place ? *place : std::string(kNoGeofence);
}

struct VoltPlaces {
    // One entry per switch-on; empty when there is none or geo.ini has no section.
    std::vector<std::optional<std::string>> places;
    std::vector<std::string> skipped;  // as ReadGeofenceCircles found them
};

// VoltOnPlaces: the geofence of each switch-on (indices into `records`).
VoltPlaces VoltOnPlaces(RecordRows records, std::span<const size_t> on, const IniFile& geo);

}  // namespace talvero
