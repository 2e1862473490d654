/*
 * Reads and writes geofence entries in an ini file, one section per fence, and checks names and
 * radii before they are stored. It converts radius and position texts into numbers and a map zoom,
 * and builds the circle and marker options used to draw a fence. PositionText writes the "lat,lng"
 * shape that PairLatitude and PairLongitude read back.
 */
#include "maps/geofences.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "lang/catalogue.h"
#include "settings/ini_file.h"
#include "text/conversion.h"
#include "text/number_text.h"

namespace talvero {

GeofenceEntry ReadGeofence(const IniFile& geo, std::string_view section) {
    // Reads all five keys from a single snapshot, so a concurrent write cannot mix two versions of
    // one entry.
    return ReadGeofence(*geo.Snapshot(), section);
}

GeofenceEntry ReadGeofence(const IniDocument& geo, std::string_view section) {
    GeofenceEntry e;
    e.name = geo.ReadString(section, "name", "");
    e.la = geo.ReadFloat(section, "la", 0);
    e.lo = geo.ReadFloat(section, "lo", 0);
    e.rad = geo.ReadString(section, "rad", "");
    e.auth = geo.ReadBool(section, "auth", false);
    return e;
}

void WriteGeofence(IniFile& geo, std::string_view section, const GeofenceEntry& entry) {
    // All five keys go through one batch, so an entry is stored as a whole.
    geo.Update([&](IniFile::Batch& b) {
        b.WriteString(section, "name", entry.name);
        b.WriteFloat(section, "la", entry.la);
        b.WriteFloat(section, "lo", entry.lo);
        b.WriteString(section, "rad", entry.rad);
        b.WriteBool(section, "auth", entry.auth);
    });
}

std::string TrimName(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    return std::string(name);
}

bool IsStorableName(std::string_view name) {
    // Rejects the characters that mark sections, key-value pairs and comment lines in an ini file,
    // as well as line breaks.
    return !name.empty() && name.front() != ';' &&
           name.find_first_of("[]=\r\n") == std::string_view::npos;
}

std::string InvalidNameMessage(Lang lang, std::string_view name) {
    return Format(lang, Msg::geofence_invalid_name, name);
}

static_assert(kMaxRadiusMetres <= INT_MAX, "a stored radius is read as an int");

std::optional<int> StorableRadius(std::string_view text) {
    auto v = TryParseInt(text);
    // Accepts only 1 to kMaxRadiusMetres; the static_assert above keeps the cast to int exact.
    if (!v || *v <= 0 || *v > kMaxRadiusMetres) return std::nullopt;
    return static_cast<int>(*v);
}

std::string InvalidRadiusMessage(Lang lang, std::string_view text) {
    // A whole number above the bound gets the bound: the user typed a number, just too big.
    auto v = TryParseInt(text);
    if (v && *v > kMaxRadiusMetres)
        return Format(lang, Msg::geofence_radius_too_large, text, std::to_string(kMaxRadiusMetres));
    return Format(lang, Msg::geofence_invalid_radius, text);
}

long long WholeRadius(std::string_view text) {
    // Accepts zero and negative values as long as their absolute value is within the bound.
    const long long r = ParseInt32(text, "radius");
    if (std::abs(r) > kMaxRadiusMetres)
        throw ConversionError("radius", std::string(text), "radius");
    return r;
}

long long RoundedRadius(std::string_view text) {
    // Rounds half to even, so "2.5" gives 2 and "3.5" gives 4.
    const double r = RoundHalfEven(ParseReal(text, "radius"), 0);
    // NaN never converts.
    if (!(std::abs(r) <= static_cast<double>(kMaxRadiusMetres)))
        throw ConversionError("radius", std::string(text), "radius");
    return static_cast<long long>(r);
}

int RadiusZoom(std::string_view radiusText) {
    // The kilometre count is rounded half to even first: "2500" gives 2.5 → 2 → zoom 13; "75000"
    // gives 75 → zoom 7; "500" gives 0.5 → 0 → zoom 16.
    const double km = RoundHalfEven(ParseReal(radiusText, "radius") / 1000, 0);
    struct Rung {
        double fromKm;
        int zoom;
    };
    // No rung gives 8, 14 or 15.
    static constexpr Rung kLadder[] = {{4000, 1}, {2000, 2}, {1000, 3}, {500, 4},
                                       {200, 5},  {100, 6},  {50, 7},   {20, 9},
                                       {10, 10},  {5, 11},   {3, 12},   {1, 13}};
    // Rungs are ordered from largest to smallest, so the first rung the distance reaches is the
    // widest zoom that fits.
    for (const Rung& r : kLadder)
        if (km >= r.fromKm) return r.zoom;
    return 16;
}

double PairLatitude(std::string_view text) {
    size_t comma = text.find(',');
    // With no comma, an empty text is parsed for the latitude, while the longitude takes the whole
    // text.
    return ParseReal(comma == std::string_view::npos ? std::string_view{} : text.substr(0, comma),
                     "latitude");
}

double PairLongitude(std::string_view text) {
    size_t comma = text.find(',');
    return ParseReal(comma == std::string_view::npos ? text : text.substr(comma + 1), "longitude");
}

std::string PositionText(LatLng position) {
    return FormatNumber(position.lat) + "," + FormatNumber(position.lng);
}

CircleOptions GeofenceCircleOptions(LatLng centre, long long radius, bool notAuthorised,
                                    std::optional<int> zIndex) {
    CircleOptions c;
    c.centre = centre;
    c.radius = radius;
    // Red marks a fence that is not authorised and green one that is; with no stroke, only the
    // fill is drawn.
    c.fillColour = notAuthorised ? kGeofenceRed : kGeofenceGreen;
    c.fillOpacity = kGeofenceOpacity;
    c.strokeOpacity = 0;
    c.strokeWeight = 0;
    c.zIndex = zIndex;
    c.clickable = false;
    return c;
}

MarkerOptions GeofenceMarkerOptions(LatLng centre, std::string title) {
    MarkerOptions m;
    m.position = centre;
    m.clickable = false;
    // The marker can be dragged but not clicked.
    m.draggable = true;
    m.title = std::move(title);
    return m;
}

}  // namespace talvero
