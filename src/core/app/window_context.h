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

// The map pages' site as config.ini's `map` section sets it: `engine` ("tiles", the default,
// or "google" for the public maps service), and for tiles `tiles` (a URL template with {z},
// {x} and {y}; the environment's default when empty or not such a template) and `attribution`.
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
