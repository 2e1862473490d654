/*
 * Finds where the voltage-sensor status flag switches and places the switch-ons in geofence
 * circles read from geo.ini. ScanVoltSwitches walks the records once, comparing each flag with the
 * one before, and the three public scans differ only in which switches they keep.
 * ReadGeofenceCircles turns INI sections into circles, LocateInGeofences tests one position
 * against them, and VoltOnPlaces joins the two for a list of switch-on indices.
 */
#include "analysis/voltage.h"

#include "records/record_fields.h"
#include "text/conversion.h"

#include "settings/ini_file.h"

namespace talvero {

namespace {

// Calls on(index, switchedOn) for every change of the input after the first record.
template <class OnSwitch>
void ScanVoltSwitches(RecordRows records, OnSwitch&& on) {
    int previous = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const int now = records.Status(i, StatusFlag::VoltSensor);
        // The first record has no predecessor, so the initial 0 of `previous` never yields a
        // switch there.
        if (i > 0) {
            // Only steps between 0 and 1 count; a step to or from any other value reports nothing.
            if (previous == 0 && now == 1)
                on(i, true);
            else if (previous == 1 && now == 0)
                on(i, false);
        }
        previous = now;
    }
}

}  // namespace

std::vector<size_t> VoltOnEvents(RecordRows records) {
    std::vector<size_t> on;
    ScanVoltSwitches(records, [&](size_t i, bool up) {
        if (up) on.push_back(i);
    });
    return on;
}

std::vector<size_t> VoltOffEvents(RecordRows records) {
    std::vector<size_t> off;
    ScanVoltSwitches(records, [&](size_t i, bool up) {
        if (!up) off.push_back(i);
    });
    return off;
}

VoltPeriods FindVoltPeriods(RecordRows records) {
    VoltPeriods p;
    ScanVoltSwitches(records, [&](size_t i, bool up) {
        // Flags 1, 0, 1, 0 give on = [2] and off = [3]: the switch-off at index 1 comes before any
        // switch-on and is dropped.
        if (up)
            p.on.push_back(i);
        else if (!p.on.empty())
            p.off.push_back(i);  // else: the period began before the list
    });
    return p;
}

GeofenceCircles ReadGeofenceCircles(const IniFile& geo) {
    GeofenceCircles c;
    const auto doc = geo.Snapshot();
    for (const std::string& section : doc->SectionNames()) {
        c.anySection = true;
        std::optional<std::string> rad = doc->Read(section, "rad");
        std::optional<double> metres = rad ? TryParseReal(*rad) : std::nullopt;
        if (!metres) {
            c.skipped.push_back(section);
            continue;
        }
        // `rad` is in metres: a rad of 250 gives a radius of 0.25 km.
        c.usable.push_back({section, doc->ReadFloat(section, "la", 0),
                            doc->ReadFloat(section, "lo", 0), *metres / 1000});
    }
    return c;
}

std::optional<std::string> LocateInGeofences(double latitude, double longitude,
                                             std::span<const GeofenceCircle> circles) {
    const GeofenceCircle* found = nullptr;
    // The loop does not stop at the first match, so a later containing circle replaces an earlier
    // one.
    for (const GeofenceCircle& g : circles)
        if (GeoDistance(latitude, g.latitude, longitude, g.longitude) <= g.radiusKm) found = &g;
    if (!found) return std::nullopt;
    return found->name;
}

VoltPlaces VoltOnPlaces(RecordRows records, std::span<const size_t> on, const IniFile& geo) {
    VoltPlaces result;
    // Without switch-ons geo.ini is not read and no skipped sections are reported.
    if (on.empty()) return result;
    GeofenceCircles circles = ReadGeofenceCircles(geo);
    result.skipped = std::move(circles.skipped);
    // When sections exist but none has a usable radius, every switch-on still gets an entry, each
    // with no place.
    if (!circles.anySection) return result;
    result.places.reserve(on.size());
    for (size_t i : on)
        result.places.push_back(
            LocateInGeofences(records.Latitude(i), records.Longitude(i), circles.usable));
    return result;
}

}  // namespace talvero
