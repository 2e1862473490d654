/*
 * Builds the application's environment from process variables and turns the map settings into the
 * site that map pages are written against. FromProcess reads the data root and three URLs, each
 * overridable by an environment variable. ReadMapBackground picks a background from the engine
 * key, and MapSiteFor fills in the tile source, attribution and no-tiles message for that
 * background.
 */
#include <cstdlib>

#include "app/window_context.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "maps/offline_tiles.h"
#include "text/path_text.h"
#include "settings/data_root.h"

namespace talvero {

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one both fall back, so setting one to an empty string does
    // not clear it.
    return v && *v ? std::string(v) : fallback;
}
std::string WithSlash(std::string s) {
    // An empty string stays empty; a base without a trailing slash gets one, so page names can be
    // appended directly.
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}
}  // namespace

AppEnvironment AppEnvironment::FromProcess(const std::string& defaultWebBase) {
    AppEnvironment e;
    e.dataRoot = DataRoot();
    e.webBaseUrl = WithSlash(EnvOr("TALVERO_WEB_BASE", defaultWebBase));
    e.mapsApiBase = EnvOr("TALVERO_MAPS_API_BASE", "https://maps.googleapis.com");
    e.tileUrl = EnvOr("TALVERO_TILE_URL", std::string(kOpenStreetMapTiles));
    return e;
}

bool IsTileTemplate(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    // Requires an http or https scheme and all three placeholders {z}, {x} and {y}; a template
    // lacking {y} is rejected.
    return web && url.find("{z}") != url.npos && url.find("{x}") != url.npos && url.find("{y}") != url.npos;
}

std::string_view MapEngineSetting(MapBackground background) {
    switch (background) {
        case MapBackground::OpenStreetMap: return "openstreetmap";
        case MapBackground::OwnTiles: return "tiles";
        case MapBackground::Offline: return "mbtiles";
        case MapBackground::MapsService: return "google";
    }
    // Reached only for a value outside the four cases.
    return "tiles";
}

MapBackground ReadMapBackground(const IniFile& ini) {
    const std::string engine = ini.ReadString("map", "engine", "tiles");
    // OwnTiles is left out of the match: an engine of "tiles", or any unknown value, counts as own
    // tiles only when the tiles key holds a valid template, and as OpenStreetMap otherwise.
    for (MapBackground b : {MapBackground::OpenStreetMap, MapBackground::Offline, MapBackground::MapsService})
        if (engine == MapEngineSetting(b)) return b;
    return IsTileTemplate(ini.ReadString("map", "tiles", "")) ? MapBackground::OwnTiles
                                                              : MapBackground::OpenStreetMap;
}

MapPageSite MapSiteFor(const AppEnvironment& env, const IniFile& ini) {
    MapPageSite site{env.dataRoot / "maps", env.mapsApiBase, env.webBaseUrl};
    const MapBackground background = ReadMapBackground(ini);
    if (background == MapBackground::MapsService) {
        site.apiKey = ini.ReadString("map", "key", "");
        // The maps service needs only the key; the tile fields keep their defaults.
        return site;
    }
    const Lang lang = MessageLanguage(ini);
    site.engine = MapEngine::OpenTiles;
    site.noTilesText = Text(lang, Msg::map_no_tiles);
    site.tileUrl = env.tileUrl;
    if (background == MapBackground::OwnTiles) {
        site.tileUrl = ini.ReadString("map", "tiles", "");
        site.attribution = ini.ReadString("map", "attribution", "");
    } else if (background == MapBackground::Offline) {
        site.tileUrl = std::string(kOfflineTileUrl);
        site.offlineMap = Utf8ToPath(ini.ReadString("map", "mbtiles", ""));
        site.attribution.clear();
        try {
            const auto tiles = OfflineTiles::Open(site.offlineMap);
            site.attribution = tiles->attribution();
            site.minNativeZoom = tiles->minZoom();
            site.maxNativeZoom = tiles->maxZoom();
            site.noTilesText = Text(lang, Msg::map_no_offline_tiles);
        } catch (const OfflineMapError& e) {
            std::string why = OfflineMapMessage(lang, e);
            // The reason gets a closing period before it is placed in the message.
            if (!why.ends_with('.')) why += '.';
            site.noTilesText = Format(lang, Msg::map_offline_unusable, why);
        }
    }
    return site;
}

}  // namespace talvero
