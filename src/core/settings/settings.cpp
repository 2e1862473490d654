/*
 * Typed reads and writes of config.ini settings over IniFile, and the start-up step that adds
 * missing sections. Reads pass each setting's fallback as the default; writes take a Batch, so
 * they run only inside IniFile::Update. WriteMissingSections does all its writes in one Update, so
 * they reach the disk in one save or not at all.
 */
#include "settings/settings.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace talvero {

bool ReadSetting(const IniFile& ini, const BoolSetting& s) {
    return ini.ReadBool(s.section, s.key, s.fallback);
}

int ReadSetting(const IniFile& ini, const IntSetting& s) {
    return ini.ReadInteger(s.section, s.key, s.fallback);
}

double ReadSetting(const IniFile& ini, const RealSetting& s) {
    return ini.ReadFloat(s.section, s.key, s.fallback);
}

void WriteSetting(IniFile::Batch& batch, const BoolSetting& s, bool value) {
    batch.WriteBool(s.section, s.key, value);
}

void WriteSetting(IniFile::Batch& batch, const IntSetting& s, int value) {
    batch.WriteInteger(s.section, s.key, value);
}

void WriteSetting(IniFile::Batch& batch, const RealSetting& s, double value) {
    batch.WriteFloat(s.section, s.key, value);
}

namespace {

using AnySetting = std::variant<BoolSetting, IntSetting, RealSetting>;

// Grouped by section, sections in the order a first start appends them.
constexpr AnySetting kFirstStart[] = {
    setting::kLangEs,      setting::kLangEn,      setting::kLangFr,      setting::kRefillMinimum,
    setting::kDropMinimum, setting::kVehicleType, setting::kMapLatitude, setting::kMapLongitude,
    setting::kMapZoom,     setting::kVoltSensor,
};

std::string_view SectionOf(const AnySetting& s) {
    // Every alternative has a section field, so one generic lambda serves all three.
    return std::visit([](const auto& v) { return v.section; }, s);
}

}  // namespace

void WriteMissingSections(IniFile& ini) {
    ini.Update([](IniFile::Batch& batch) {
        // Decided before writing: the first key written would make its section exist.
        std::vector<std::string_view> missing;
        for (const auto& s : kFirstStart) {
            std::string_view section = SectionOf(s);
            // Only consecutive duplicates are caught, which is enough because kFirstStart is
            // grouped by section: the three lang entries add "lang" once.
            if (!batch.SectionExists(section) && (missing.empty() || missing.back() != section))
                missing.push_back(section);
        }
        for (const auto& s : kFirstStart) {
            // Keys of a section that already exists are skipped, even ones missing from it.
            if (std::find(missing.begin(), missing.end(), SectionOf(s)) == missing.end()) continue;
            std::visit([&](const auto& v) { WriteSetting(batch, v, v.fallback); }, s);
        }
    });
}

}  // namespace talvero
