// The generated HTML map pages: one-point pages (speed, refill, power cut, tank cut, drop)
// and track pages (a period of the time line, an excess-consumption hour), written whole
// into the maps folder on every call and shown in a browser element of the window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pages/board.h"
#include "records/record_table.h"

namespace talvero {

// What draws the maps.
enum class MapEngine {
    OpenTiles,    // Leaflet, built into the program, over raster tiles from a URL template
    MapsService,  // the public maps service's script, loaded from mapsApiBase
};

// OpenStreetMap's standard tiles, with the attribution their usage policy asks for.
inline constexpr std::string_view kOpenStreetMapTiles = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
inline constexpr std::string_view kOpenStreetMapAttribution =
    "&copy; <a href=\"https://www.openstreetmap.org/copyright\">OpenStreetMap</a> contributors";

// Where the maps fetch the tiles of the user's offline map (an MBTiles file): the program's
// own address scheme, which the desktop program answers.
inline constexpr std::string_view kOfflineTileUrl = "talvero://tiles/{z}/{x}/{y}";

// What the program sends as Referer with each tile request: the tile servers refuse requests
// without one, and a page from a file sends none.
inline constexpr std::string_view kProgramAddress = "https://talvero-analyse.org/";

// Where pages go and the addresses they load from.
struct MapPageSite {
    std::filesystem::path mapsDir;  // DataRoot/maps
    std::string mapsApiBase;        // scheme and host of the maps API loader
    std::string webBaseUrl;         // ends with "/": marker icons
    // A site made by hand writes the maps service's pages; the window's follows the settings.
    MapEngine engine = MapEngine::MapsService;
    std::string tileUrl = std::string(kOpenStreetMapTiles);  // {z}, {x}, {y} (and {s})
    std::string attribution = std::string(kOpenStreetMapAttribution);  // HTML
    std::string noTilesText = {};  // shown over the map when no tile comes; none when empty
    // The zooms the tiles exist at (an offline map's); beyond them the nearest are scaled.
    // 0 and 0: every zoom.
    int minNativeZoom = 0, maxNativeZoom = 0;
    // The offline map (an MBTiles file) whose tiles kOfflineTileUrl serves; empty for none.
    std::filesystem::path offlineMap = {};
    // The maps service: the user's key. With one, the pages name it and leave out the options
    // the service has removed (NavigationControlStyle). Never logged; pages that leave the data
    // folder are written by sites without it.
    std::string apiKey = {};
};

// One-point pages; the position text is inserted as given. Return the file written.
std::filesystem::path WriteSpeedPage(const MapPageSite& site, std::string_view position);
std::filesystem::path WriteRefillPage(const MapPageSite& site, std::string_view position);
std::filesystem::path WritePowerCutPage(const MapPageSite& site, std::string_view position);
std::filesystem::path WriteTankCutPage(const MapPageSite& site, std::string_view position);
std::filesystem::path WriteDropPage(const MapPageSite& site, std::string_view position);

// Track pages; an empty list writes nothing and gives nullopt (the caller hides its browser).
std::optional<std::filesystem::path> WritePeriodTrackPage(const MapPageSite& site,
                                                          RecordRows listtl);
std::optional<std::filesystem::path> WriteExcessTrackPage(const MapPageSite& site,
                                                          RecordRows listsec);

// Shows a file in a browser element: its location becomes the file's path, and it is made
// visible. HideBrowser stops and hides it.
void ShowPage(Board& board, ElementId browser, const std::filesystem::path& file);
void HideBrowser(Board& board, ElementId browser);

}  // namespace talvero
