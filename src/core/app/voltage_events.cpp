#include "app/voltage_events.h"

#include "analysis/voltage.h"
#include "lang/catalogue.h"
#include "settings/data_root.h"
#include "settings/ini_file.h"

namespace talvero {

std::string SkippedGeofencesMessage(Lang lang, const std::vector<std::string>& sections) {
    std::string names;
    for (const std::string& s : sections) names += (names.empty() ? "" : ", ") + s;
    return Format(lang, Msg::voltage_skipped_geofences, names);
}

std::vector<std::string> VoltageEvents::Places() const {
    std::vector<std::string> texts;
    texts.reserve(places_.size());
    for (const auto& p : places_) texts.push_back(PlaceText(p));
    return texts;
}

void VoltageEvents::Clear() {
    Board& b = ctx_.board;
    onRecords_ = {};
    offRecords_ = {};
    on_.clear();
    off_.clear();
    places_.clear();
    // Emptied with the list box: the "Solo NA" filter must never bring back lines of an
    // earlier run whose events are gone.
    box_.clear();
    b.SetItems(ui::kVoltageEventList, {});
    b.SetVisible(ui::kMapVoltageEventsTab, false);
    b.SetVisible(ui::kVoltageEventInfoGroup, false);
}

void VoltageEvents::RunStage() {
    Clear();
    // Analysed when the setting map/volt was on.
    const std::optional<VoltageResult>& voltage = ctx_.data.result.voltage;
    if (!voltage) return;
    Board& b = ctx_.board;
    const RecordTable& list = ctx_.data.Records();

    const VoltPeriods& periods = voltage->periods;
    for (size_t i : periods.on) {
        onRecords_.AppendRow(list, i, list.time[i]);
        on_.push_back(static_cast<int>(i) + 1);
    }
    for (size_t i : periods.off) {
        offRecords_.AppendRow(list, i, list.time[i]);
        off_.push_back(static_cast<int>(i) + 1);
    }
    if (periods.on.empty()) return;

    if (!voltage->skippedGeofences.empty())
        ctx_.desktop.ShowMessage(
            SkippedGeofencesMessage(ctx_.MessageLang(), voltage->skippedGeofences));
    places_ = voltage->places;
    b.SetVisible(ui::kMapVoltageEventsTab, true);
    if (places_.empty()) {  // geo.ini holds no geofence
        b.SetVisible(ui::kMapVoltageEventsTab, false);
        return;
    }

    // A period still running at the last record is not listed.
    const size_t listed = periods.off.size();
    bool anyOutside = false;
    for (size_t k = 0; k < listed; ++k) {
        anyOutside = anyOutside || !places_[k];
        box_.push_back("Evento: " + std::to_string(k + 1) +
                       " Localisacion: " + PlaceText(places_[k]));
    }
    // "Solo NA" is worth offering when some listed period started outside every geofence.
    b.SetEnabled(ui::kVoltageEventNaOnlyCheck, anyOutside);
    b.SetItems(ui::kVoltageEventList, box_);
}

}  // namespace talvero
