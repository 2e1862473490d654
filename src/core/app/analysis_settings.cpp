/*
 * Builds the AnalysisSettings of a run from config.ini, geo.ini and the file header.
 */
#include "app/analysis_settings.h"

#include "settings/data_root.h"
#include "settings/ini_file.h"
#include "settings/settings.h"

namespace talvero {

namespace {
// A missing section yields the setting's own fallback, and a missing key in a present section
// yields 0, or false for Flag.
int Integer(const IniFile& ini, const IntSetting& s) {
    return ini.SectionExists(s.section) ? ini.ReadInteger(s.section, s.key, 0) : s.fallback;
}
bool Flag(const IniFile& ini, const BoolSetting& s) {
    return ini.SectionExists(s.section) ? ini.ReadBool(s.section, s.key, false) : s.fallback;
}
}  // namespace

AnalysisSettings ReadAnalysisSettings(const IniFile& config, const std::filesystem::path& dataRoot,
                                      std::span<const std::string> header) {
    AnalysisSettings s;
    s.refillMinimum = Integer(config, setting::kRefillMinimum);
    s.dropMinimum = Integer(config, setting::kDropMinimum);
    s.machinery = Integer(config, setting::kVehicleType) != 0;
    s.voltEvents = Flag(config, setting::kVoltSensor);
    // geo.ini is opened only when voltage events are on; otherwise it is not read.
    if (s.voltEvents) s.geofences = ReadGeofenceCircles(IniFile(GeoPath(dataRoot)));
    s.tankInstalled = InstalledTanks(header);
    return s;
}

}  // namespace talvero
