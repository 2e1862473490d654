#include <cstdlib>

#include "app/window_context.h"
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
    return e;
}

}  // namespace talvero
