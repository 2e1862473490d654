#include <cstdlib>

#include "app/window_context.h"
#include "lang/catalogue.h"
#include "settings/data_root.h"

namespace talvero {

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}
std::string WithSlash(std::string s) {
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

namespace {
bool IsTileTemplate(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    return web && url.find("{z}") != url.npos && url.find("{x}") != url.npos && url.find("{y}") != url.npos;
}
}  // namespace

MapPageSite MapSiteFor(const AppEnvironment& env, const IniFile& ini) {
    MapPageSite site{env.dataRoot / "maps", env.mapsApiBase, env.webBaseUrl};
    if (ini.ReadString("map", "engine", "tiles") == "google") {
        site.apiKey = ini.ReadString("map", "key", "");
        return site;
    }
    site.engine = MapEngine::OpenTiles;
    site.noTilesText = Text(MessageLanguage(ini), Msg::map_no_tiles);
    const std::string own = ini.ReadString("map", "tiles", "");
    if (IsTileTemplate(own)) {
        site.tileUrl = own;
        site.attribution = ini.ReadString("map", "attribution", "");
    } else {
        site.tileUrl = env.tileUrl;
    }
    return site;
}

}  // namespace talvero
