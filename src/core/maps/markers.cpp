/*
 * Reads and writes marker entries in mar.ini and builds the drawing options for a program-placed
 * marker. The entry holds the icon code, which is turned into an icon address only when the marker
 * is drawn.
 */
#include "maps/markers.h"

#include "maps/icon_codes.h"
#include "settings/ini_file.h"

namespace talvero {

MarkerEntry ReadMarker(const IniFile& mar, std::string_view section) {
    // Reads through the document returned by Snapshot(), using the same key reads as the
    // IniDocument overload.
    return ReadMarker(*mar.Snapshot(), section);
}

MarkerEntry ReadMarker(const IniDocument& mar, std::string_view section) {
    MarkerEntry e;
    e.name = mar.ReadString(section, "name", "");
    e.la = mar.ReadFloat(section, "la", 0);
    e.lo = mar.ReadFloat(section, "lo", 0);
    e.ico = mar.ReadString(section, "ico", "");
    return e;
}

void WriteMarker(IniFile& mar, std::string_view section, const MarkerEntry& entry) {
    // All four keys go through one batch, so they are saved together rather than one write per
    // key.
    mar.Update([&](IniFile::Batch& b) {
        b.WriteString(section, "name", entry.name);
        b.WriteFloat(section, "la", entry.la);
        b.WriteFloat(section, "lo", entry.lo);
        b.WriteString(section, "ico", entry.ico);
    });
}

MarkerOptions IconMarker(std::string_view webBaseUrl, LatLng position, std::string_view iconCode,
                         std::string title) {
    MarkerOptions m;
    m.position = position;
    // A code whose colour letter is not b, r or x gives an empty address, which leaves the map's
    // default marker icon.
    m.iconUrl = MarkerIconUrl(webBaseUrl, iconCode);
    m.clickable = false;
    m.draggable = true;
    m.title = std::move(title);
    return m;
}

}  // namespace talvero
