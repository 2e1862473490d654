/*
 * Builds the shared opening of the map pages and writes finished pages to disk. AppendHead picks
 * the engine from site.engine: OpenTiles goes to AppendTileHead, a Leaflet page with its style and
 * script inlined, a tile layer and a start marker; any other engine gets the maps-service loader,
 * the map options and a marker. Both leave function initialize() open, so the caller appends the
 * points, closes the function and adds kPageEnd. WritePage then stores the text under
 * site.mapsDir.
 */
#include "maps/page_writer.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "maps/leaflet_files.h"
#include "maps/picture_address.h"
#include "platform/durable_file.h"

namespace talvero::map_page {

namespace fs = std::filesystem;

namespace {

// A URL query value: everything but the unreserved characters percent-encoded.
std::string QueryValue(std::string_view text) {
    // Bytes outside the unreserved set become %XX in upper-case hex, so "a b/c" gives "a%20b%2Fc".
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += ch;
        } else {
            // Holds '%', two hex digits and the terminator; c is an unsigned char, at most 0xFF,
            // so the digits always fit.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

void AppendTileHead(std::string& out, const MapPageSite& site, const PageHead& head) {
    Line(out, "<!DOCTYPE html>");
    Line(out, "<html><head><meta charset=\"utf-8\">");
    Line(out, "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />");
    Line(out, "<style>");
    Line(out, LeafletStyle());
    Line(out, TileLayerStyle());
    Line(out, "html, body, #map_canvas { width: 100%; height: 100%; margin: 0; }</style>");
    Line(out, "<script>");
    Line(out, LeafletScript());
    Line(out, TileLayerScript());
    Line(out, "</script>");
    Line(out, "<script>");
    Line(out, "  function initialize() {");
    // centre, zoom and start go in as the caller formatted them, without quoting or escaping.
    out += "    var map = L.map(\"map_canvas\", {center: [";
    out += head.centre;
    out += "], zoom: ";
    out += head.zoom;
    Line(out, "});");
    Line(out, "    window.talveroMap = map;");
    out += "    talveroTileLayer(map, ";
    out += ScriptString(site.tileUrl);
    out += ", {attribution: ";
    out += ScriptString(site.attribution);
    // The native zoom bounds are sent only when maxNativeZoom is positive; Leaflet then scales the
    // nearest native tiles for zooms outside them, up to 19.
    if (site.maxNativeZoom > 0)
        out += ", minNativeZoom: " + std::to_string(site.minNativeZoom) +
               ", maxNativeZoom: " + std::to_string(site.maxNativeZoom);
    // The layer call takes the map, the tile address, these options and then the text from
    // site.noTilesText as its fourth argument.
    out += ", maxZoom: 19}, ";
    out += ScriptString(site.noTilesText);
    Line(out, ");");
    out += "    var startIcon = ";
    // PictureAddress turns a readable file: address into a data: address, so the browser needs no
    // disk access to show the pin.
    out += ScriptString(PictureAddress(site.webBaseUrl + std::string(head.iconPath)));
    Line(out, ";");
    out += "    var marker = L.marker([";
    out += head.start;
    out += "], {title: ";
    out += ScriptString(head.title);
    Line(out, ", icon: L.icon({iconUrl: startIcon})}).addTo(map);");
    // A pin stands on its place with its bottom centre, as on the maps service, once its size
    // is known.
    Line(out, "    var picture = new Image();");
    Line(out, "    picture.onload = function () { marker.setIcon(L.icon({iconUrl: startIcon, "
              "iconSize: [picture.width, picture.height], iconAnchor: [picture.width / 2, picture.height]})); };");
    // src is set only after onload is attached, so the handler is in place whenever the load
    // completes.
    Line(out, "    picture.src = startIcon;");
}

}  // namespace

std::string ScriptString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || ch == '<' || ch == '>') {
            // "</script>" would end the script element; control characters end a literal.
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Pieces appended with += belong to the line that the next Line call ends, so CR LF falls only
// where Line is called. metaTrailingSpace puts one blank before the CR LF of the viewport line.
void AppendHead(std::string& out, const MapPageSite& site, const PageHead& head) {
    if (site.engine == MapEngine::OpenTiles) return AppendTileHead(out, site, head);
    Line(out, "<html><head>");
    out += "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />";
    Line(out, head.metaTrailingSpace ? " " : "");
    out += "<script type=\"text/javascript\" src=\"";
    out += site.mapsApiBase;
    out += "/maps/api/js?sensor=true";
    // The separator is written as &amp; because the address sits inside an HTML attribute, and
    // QueryValue encodes the key so that its own characters cannot end the query or the attribute.
    if (!site.apiKey.empty()) out += "&amp;key=" + QueryValue(site.apiKey);
    Line(out, "\"></script>");
    Line(out, "<script type=\"text/javascript\">");
    Line(out, "  function initialize() {");
    out += "    var myLatlngCenter = new google.maps.LatLng(";
    out += head.centre;
    Line(out, ");");
    out += "\tvar myLatlngStartTrajAll = new google.maps.LatLng(";
    out += head.start;
    Line(out, ");");
    Line(out, "    var myOptions = {");
    out += "      zoom: ";
    out += head.zoom;
    Line(out, ",");
    Line(out, "      center: myLatlngCenter,");
    Line(out, "      mapTypeControl: true,");
    Line(out, "      scaleControl: true,");
    Line(out, "      navigationControl: true,");
    if (site.apiKey.empty())
        Line(out,
             "      navigationControlOptions: {style: google.maps.NavigationControlStyle.DEFAULT},");
    out += "      mapTypeId: google.maps.MapTypeId.";
    // mapType is pasted as a property name: "HYBRID" gives google.maps.MapTypeId.HYBRID.
    out += head.mapType;
    Line(out, ",");
    Line(out, "      backgroundColor: \"white\"");
    Line(out, "    }");
    Line(out,
         "    var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);");
    Line(out, "    var marker_StartTrajAll = new google.maps.Marker({");
    Line(out, "        position: myLatlngStartTrajAll,");
    Line(out, "        map: map,");
    out += "\t\ticon: \"";
    out += PictureAddress(site.webBaseUrl + std::string(head.iconPath));
    Line(out, "\",");
    out += "        title: \"";
    out += head.title;
    Line(out, "\"");
    Line(out, "    });");
}

// The file name joins site.mapsDir, and the full path is returned for the caller to open.
fs::path WritePage(const MapPageSite& site, std::string_view fileName, std::string_view text) {
    const fs::path target = site.mapsDir / fs::path(std::string(fileName));
    // The browser may be reading the old page: it sees either that one or the new one whole.
    WriteFileDurably(target, text);
    return target;
}

}  // namespace talvero::map_page
