// The keys of the settings file config.ini with their first-start values, and typed readers
// over it. Used at start-up, by the options dialog, the language rule and the analysis run.
#pragma once

#include <string_view>

#include "settings/ini_file.h"

namespace talvero {

struct BoolSetting {
    std::string_view section, key;
    bool fallback;  // written when the section is missing, read when the key is
};
struct IntSetting {
    std::string_view section, key;
    int fallback;
};
struct RealSetting {
    std::string_view section, key;
    double fallback;
};

// In the order a first start writes them.
namespace setting {
inline constexpr BoolSetting kLangEs{"lang", "es", true};
inline constexpr BoolSetting kLangEn{"lang", "en", false};
inline constexpr BoolSetting kLangFr{"lang", "fr", false};
inline constexpr IntSetting kRefillMinimum{"tank", "cons", 90};  // litres
inline constexpr IntSetting kDropMinimum{"tank", "dis", 50};     // litres
inline constexpr IntSetting kVehicleType{"vehi", "type", 0};     // 0 truck, else machinery
inline constexpr RealSetting kMapLatitude{"map", "la", 23};
inline constexpr RealSetting kMapLongitude{"map", "lo", -102};
inline constexpr IntSetting kMapZoom{"map", "zoom", 5};
inline constexpr BoolSetting kVoltSensor{"map", "volt", false};
}  // namespace setting

// Read afresh from the file on every call; a missing key gives the setting's fallback.
bool ReadSetting(const IniFile& ini, const BoolSetting& s);
int ReadSetting(const IniFile& ini, const IntSetting& s);
double ReadSetting(const IniFile& ini, const RealSetting& s);

// Within an IniFile::Update, so that a change of several keys is saved at once.
void WriteSetting(IniFile::Batch& batch, const BoolSetting& s, bool value);
void WriteSetting(IniFile::Batch& batch, const IntSetting& s, int value);
void WriteSetting(IniFile::Batch& batch, const RealSetting& s, double value);

// Start-up: each of the sections lang, tank, vehi, map that is missing is appended, in that
// order, with all its keys at their first-start values. A section that exists is left as it is,
// even when keys are missing from it. One save at most; throws IniWriteError when it fails.
void WriteMissingSections(IniFile& ini);

// The settings as the program uses them. Holds the file, never its values.
class Settings {
  public:
    explicit Settings(const IniFile& ini) : ini_(ini) {}

    bool LangEs() const { return ReadSetting(ini_, setting::kLangEs); }                // lang/es
    bool LangEn() const { return ReadSetting(ini_, setting::kLangEn); }                // lang/en
    bool LangFr() const { return ReadSetting(ini_, setting::kLangFr); }                // lang/fr
    int RefillMinimum() const { return ReadSetting(ini_, setting::kRefillMinimum); }   // tank/cons
    int DropMinimum() const { return ReadSetting(ini_, setting::kDropMinimum); }       // tank/dis
    int VehicleType() const { return ReadSetting(ini_, setting::kVehicleType); }       // vehi/type
    bool IsTruck() const { return VehicleType() == 0; }                                // vehi/type
    double MapLatitude() const { return ReadSetting(ini_, setting::kMapLatitude); }    // map/la
    double MapLongitude() const { return ReadSetting(ini_, setting::kMapLongitude); }  // map/lo
    int MapZoom() const { return ReadSetting(ini_, setting::kMapZoom); }               // map/zoom
    bool VoltSensor() const { return ReadSetting(ini_, setting::kVoltSensor); }        // map/volt

  private:
    const IniFile& ini_;
};

}  // namespace talvero
