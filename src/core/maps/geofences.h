// Geofences: geo.ini (name, la, lo, rad, auth per section), the checks a name and a radius
// pass before they are stored, the zoom for a radius, position texts ("lat,lng") and the
// drawing. Used by the map tab's geofence, marker and event controllers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/language.h"
#include "ports/map_surface.h"

namespace talvero {

class IniDocument;
class IniFile;

// Messages of the geofence and marker forms, Spanish in every language.
inline constexpr const char* kFillAllFieldsMessage = "Por favor de llenar todos los campos";
inline constexpr const char* kFillRadiusMessage = "Por favor de llenar el campo con el radio";

// Fill colours of a geofence circle (0xBBGGRR): red when not authorised, else green.
inline constexpr uint32_t kGeofenceRed = 0x0000FF, kGeofenceGreen = 0x008000;
inline constexpr double kGeofenceOpacity = 0.3;

// One section of geo.ini as read: a missing key reads as "" (name, rad), 0 (la, lo) or
// false (auth); la and lo that are not numbers read as 0.
struct GeofenceEntry {
    std::string name;
    double la = 0, lo = 0;
    std::string rad;    // as typed; converted only when used
    bool auth = false;  // true: not authorised
};
GeofenceEntry ReadGeofence(const IniDocument& geo, std::string_view section);
GeofenceEntry ReadGeofence(const IniFile& geo, std::string_view section);
// name, la, lo, rad, auth (the order a new section receives them) in one save. Throws
// IniWriteError, or std::invalid_argument for a name the file cannot hold.
void WriteGeofence(IniFile& geo, std::string_view section, const GeofenceEntry& entry);

// A geofence or marker name is also its section name: blanks around it are dropped, and a
// name that is empty, contains "[", "]", "=" or a line break, or starts with ";" would
// corrupt the file or not read back, so it is refused.
std::string TrimName(std::string_view name);
bool IsStorableName(std::string_view trimmedName);
std::string InvalidNameMessage(Lang lang, std::string_view name);

// The largest radius drawn, in metres, and so the largest stored. Beyond the circumference of
// the earth (40,075 km) a radius means nothing; the bound leaves room above it and keeps
// every radius that earlier versions drew.
inline constexpr long long kMaxRadiusMetres = 1'000'000'000;

// A radius to be stored: a whole number of metres from 1 to kMaxRadiusMetres (blanks before
// it allowed).
std::optional<int> StorableRadius(std::string_view text);
// Why `text` is not a storable radius: not a positive whole number, or too large to draw.
std::string InvalidRadiusMessage(Lang lang, std::string_view text);
// A radius where a whole number is expected (placing, dragging, event circles). Throws
// ConversionError, also beyond kMaxRadiusMetres.
long long WholeRadius(std::string_view text);
// A stored radius drawn: read as a number, rounded to whole metres, halves to even. Throws
// ConversionError, also beyond kMaxRadiusMetres.
long long RoundedRadius(std::string_view text);

// Map zoom for a geofence of that radius in metres: by whole kilometres (halves to even)
// from 16 (at most 500 m) to 2 (2000 to 3999 km) and 1 beyond. Throws ConversionError.
int RadiusZoom(std::string_view radiusText);

// "lat,lng" texts: the number before the first comma and the number after it. Throw
// ConversionError.
double PairLatitude(std::string_view text);
double PairLongitude(std::string_view text);
inline LatLng PairPosition(std::string_view text) {
    return {PairLatitude(text), PairLongitude(text)};
}
// la and lo in the general number form joined by ",".
std::string PositionText(LatLng position);

// The circle of a geofence: fill by `notAuthorised`, opacity 0.3, no outline, not clickable.
CircleOptions GeofenceCircleOptions(LatLng centre, long long radius, bool notAuthorised,
                                    std::optional<int> zIndex);
// The marker at a geofence's centre: default icon, not clickable, draggable.
MarkerOptions GeofenceMarkerOptions(LatLng centre, std::string title);

}  // namespace talvero
