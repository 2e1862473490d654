// What the one-point and track map pages share: their opening lines up to the start marker,
// the CR LF line ends and the whole-file write. Used by map_pages.cpp and track_pages.cpp.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "maps/map_pages.h"

namespace talvero::map_page {

// Every page line, the last one included, ends with CR LF.
inline void Line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// The parts of lines 1 to 24 in which the pages differ.
struct PageHead {
    bool metaTrailingSpace = false;  // the track page's line 2 ends with one blank
    std::string_view centre;         // between the parentheses of line 6
    std::string_view start;          // between the parentheses of line 7
    std::string_view zoom;           // line 9
    std::string_view mapType;        // "HYBRID" or "ROADMAP"
    std::string_view iconPath;       // after WebBaseUrl on line 22
    std::string_view title;          // line 23
};

// The page's opening up to and with its start marker: for the maps service, lines 1 to 24
// (head, loader, map options and the marker up to its closing "});"); for open tiles, Leaflet
// from the folder beside the page, the tile layer and the marker.
void AppendHead(std::string& out, const MapPageSite& site, const PageHead& head);

// The last line of every page.
inline constexpr std::string_view kPageEnd =
    "</script></head><body onload=\"initialize()\"><div id=\"map_canvas\" "
    "style=\"width:100%; height:100%\"></div></body></html>";

// `text` as a JavaScript string literal that is safe inside a script element.
std::string ScriptString(std::string_view text);

// Writes `text` as site.mapsDir / fileName, replacing an earlier file only once the new one
// is complete. Throws std::filesystem::filesystem_error when the file cannot be written.
std::filesystem::path WritePage(const MapPageSite& site, std::string_view fileName,
                                std::string_view text);

}  // namespace talvero::map_page
