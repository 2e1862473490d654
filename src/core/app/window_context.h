// What the page classes of the main window share: its Board and charts, its data, the
// settings file, the desktop and the folders. Owned by MainWindowModel.
#pragma once

#include <filesystem>
#include <string>

#include "ports/desktop.h"
#include "app/window_data.h"
#include "lang/language.h"
#include "maps/map_pages.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "settings/ini_file.h"
#include "update/release_key.h"

namespace talvero {

struct AppEnvironment {
    std::filesystem::path dataRoot;
    std::string webBaseUrl;   // ends with "/"
    std::string mapsApiBase;
    std::string tileUrl = std::string(kOpenStreetMapTiles);  // the default tile source
    // Ed25519, base64: update control files must be signed with its private half. The
    // build's key; tests put in one of their own.
    std::string updatePublicKey = std::string(kUpdatePublicKey);

    // DataRoot(), TALVERO_WEB_BASE (else `defaultWebBase`), TALVERO_MAPS_API_BASE,
    // TALVERO_TILE_URL.
    static AppEnvironment FromProcess(const std::string& defaultWebBase);
};

// What the maps are drawn on, as config.ini's `map` section chooses it with `engine`:
// "openstreetmap"; "tiles", the default, for `tiles` (an http(s) address with {z}, {x} and {y},
// credited by `attribution`), which is OpenStreetMap while `tiles` is no such address;
// "mbtiles" for the offline map `mbtiles` (a file); "google" for the public maps service with
// the user's `key`.
enum class MapBackground { OpenStreetMap, OwnTiles, Offline, MapsService };
MapBackground ReadMapBackground(const IniFile& ini);
// The `engine` value that chooses `background`.
std::string_view MapEngineSetting(MapBackground background);
bool IsTileTemplate(std::string_view url);

// The map pages' site for those settings. Without its own address, OpenStreetMap is the
// environment's default tile source. An offline map that cannot be used leaves every map a
// blank grid that says why.
MapPageSite MapSiteFor(const AppEnvironment& env, const IniFile& ini);

struct WindowContext {
    Board& board;
    ChartSet& charts;
    WindowData& data;
    IniFile& ini;
    Desktop& desktop;
    const AppEnvironment& env;

    MapPageSite MapSite() const { return MapSiteFor(env, ini); }
    std::vector<Lang> Languages() const { return ActiveLanguages(ini); }
    Lang MessageLang() const { return MessageLanguage(ini); }
    void Progress(int percent) {
        board.SetValue(ui::kProgressGauge, percent);
        desktop.Progress(percent);
    }
};

}  // namespace talvero
