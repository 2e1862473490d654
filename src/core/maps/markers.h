// Markers: their file mar.ini (one section per marker: name, la, lo, ico), kept like geo.ini,
// and how a marker is drawn. Used by the marker controller of the "Mapas" tab.
#pragma once

#include <string>
#include <string_view>

#include "ports/map_surface.h"

namespace talvero {

class IniDocument;
class IniFile;

// One section of mar.ini as read: a missing key reads as "" (name, ico) or 0 (la, lo).
struct MarkerEntry {
    std::string name;
    double la = 0, lo = 0;
    std::string ico;  // icon code
};
MarkerEntry ReadMarker(const IniDocument& mar, std::string_view section);
MarkerEntry ReadMarker(const IniFile& mar, std::string_view section);
// name, la, lo, ico (the order a new section receives them) in one save. Throws
// IniWriteError, or std::invalid_argument for a name the file cannot hold.
void WriteMarker(IniFile& mar, std::string_view section, const MarkerEntry& entry);

// A marker as the program draws its own: the icon of `iconCode`, not clickable, draggable.
// Throws ConversionError for a b, r or x code whose number is not an integer.
MarkerOptions IconMarker(std::string_view webBaseUrl, LatLng position, std::string_view iconCode,
                         std::string title);

}  // namespace talvero
