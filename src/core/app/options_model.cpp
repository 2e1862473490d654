/*
 * Backs the options dialog. FormShow fills the Board from config.ini, and the save handlers
 * validate the edits and write one batch each through SaveAndRestart, which restarts the program
 * once the file is written. A failed check shows a message through the Desktop and writes nothing.
 * The map background works differently: it keeps one source text per choice in sources_, indexed
 * by MapBackground. When the user switches choice, MapEngineChosen stores the edit's text under
 * the old choice and ShowMapSource shows the new one's. SaveMapBackground accepts the source only
 * after MapSourceRefusal finds no reason to refuse it.
 */
#include "app/options_model.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

#include "lang/frame_texts.h"
#include "lang/messages.h"
#include "maps/offline_tiles.h"
#include "pages/frame_steps.h"
#include "settings/settings.h"
#include "text/conversion.h"
#include "text/number_text.h"
#include "text/path_text.h"

namespace talvero {

namespace {

// The check is strict: 40 is refused and 41 accepted, for each threshold.
constexpr int kThresholdFloor = 40;  // both thresholds must be above it
// The zoom track bar's range: FormShow clamps the stored zoom into it, so a stored 20 shows as 15
// with the label "Zoom: 15".
constexpr int kZoomMin = 1, kZoomMax = 15;

// The edits a save reads, named in the message when their text is not a number.
struct Field {
    ElementId edit;
    Msg name;
};
const Field kRefillField{ui::options::kRefillMinimumEdit, Msg::field_refill_threshold};
const Field kDropField{ui::options::kDropMinimumEdit, Msg::field_drop_threshold};
const Field kLatitudeField{ui::options::kMapLatitudeEdit, Msg::field_latitude};
const Field kLongitudeField{ui::options::kMapLongitudeEdit, Msg::field_longitude};

std::string NotANumberMessage(Lang lang, const Field& field, const std::string& text) {
    return Format(lang, Msg::options_not_a_number, Text(lang, field.name), text);
}

// The setting each background keeps in the edit, and its caption.
constexpr const char* kSourceKeys[] = {nullptr, "tiles", "mbtiles", "key"};
constexpr Msg kSourceCaptions[] = {Msg::options_map_source_none, Msg::options_map_source_tiles,
                                   Msg::options_map_source_offline, Msg::options_map_source_key};

// Why `source` (a tile address, a file, a key) cannot serve as `background`; nothing when it can.
std::optional<std::string> MapSourceRefusal(Lang lang, MapBackground background, const std::string& source) {
    // Only the chosen kind of source is checked: a tile address must be a template with the {z},
    // {x} and {y} fields, and a key must not be empty.
    switch (background) {
        case MapBackground::OpenStreetMap: break;
        case MapBackground::OwnTiles:
            if (!IsTileTemplate(source)) return Format(lang, Msg::options_tile_address_invalid, source, "{z} {x} {y}");
            break;
        case MapBackground::Offline:
            if (source.empty()) return Text(lang, Msg::options_offline_map_missing);
            // The offline file is opened only as a check. Any OfflineMapError becomes the refusal
            // text, so a file that cannot be opened is never saved.
            try {
                OfflineTiles::Open(Utf8ToPath(source));
            } catch (const OfflineMapError& e) {
                return OfflineMapMessage(lang, e);
            }
            break;
        case MapBackground::MapsService:
            if (source.empty()) return Text(lang, Msg::options_key_missing);
            break;
    }
    return std::nullopt;
}

std::string ZoomText(int position) {
    return "Zoom: " + std::to_string(position);
}

}  // namespace

OptionsModel::OptionsModel(IniFile& ini, Desktop& desktop) : ini_(ini), desktop_(desktop) {
    board_.DeclareAll();
}

void OptionsModel::FormShow() {
    RunFrameStep(ini_, board_, ApplyOptionsTexts);
    // The stored type is preselected, so "Validar" keeps it unless the user picks the other:
    // 0 is a truck, any other value runs the program as machinery.
    board_.SetItemIndex(ui::options::kVehicleTypeCombo,
                        ReadSetting(ini_, setting::kVehicleType) == 0 ? 0 : 1);

    Element& zoom = board_.Edit(ui::options::kMapZoomSlider);
    zoom.min = kZoomMin;
    zoom.max = kZoomMax;
    // A track bar cannot stand outside its range; the label shows where it stands.
    int position = std::clamp(ReadSetting(ini_, setting::kMapZoom), kZoomMin, kZoomMax);
    zoom.value = position;
    board_.SetText(ui::options::kMapZoomLabel, ZoomText(position));

    board_.SetText(ui::options::kRefillMinimumEdit,
                   std::to_string(ReadSetting(ini_, setting::kRefillMinimum)));
    board_.SetText(ui::options::kDropMinimumEdit,
                   std::to_string(ReadSetting(ini_, setting::kDropMinimum)));
    board_.SetText(ui::options::kMapLatitudeEdit,
                   FormatNumber(ReadSetting(ini_, setting::kMapLatitude)));
    board_.SetText(ui::options::kMapLongitudeEdit,
                   FormatNumber(ReadSetting(ini_, setting::kMapLongitude)));
    board_.SetChecked(ui::options::kVoltageSensorCheck, ReadSetting(ini_, setting::kVoltSensor));

    background_ = ReadMapBackground(ini_);
    // Every background's own setting is loaded, not just the chosen one's, so switching choice
    // before saving shows what the file holds for each.
    for (size_t i = 0; i < sources_.size(); ++i)
        sources_[i] = kSourceKeys[i] ? ini_.ReadString("map", kSourceKeys[i], "") : "";
    board_.SetItemIndex(ui::options::kMapEngineCombo, static_cast<int>(background_));
    ShowMapSource();
}

void OptionsModel::ShowMapSource() {
    const auto index = static_cast<size_t>(background_);
    board_.SetText(ui::options::kMapSourceCaptionLabel,
                   Text(MessageLanguage(ini_), kSourceCaptions[index]));
    board_.SetText(ui::options::kMapSourceEdit, sources_[index]);
    board_.SetEnabled(ui::options::kMapSourceEdit, background_ != MapBackground::OpenStreetMap);
    board_.SetEnabled(ui::options::kChooseOfflineMapButton, background_ == MapBackground::Offline);
}

void OptionsModel::MapEngineChosen(int index) {
    // An index outside the four choices, such as -1 for no selection, changes nothing.
    if (index < 0 || index >= static_cast<int>(sources_.size())) return;
    // The edit's current text is stored under the outgoing choice before switching, so text typed
    // for one source survives a visit to another.
    sources_[static_cast<size_t>(background_)] = board_.Text(ui::options::kMapSourceEdit);
    background_ = static_cast<MapBackground>(index);
    board_.SetItemIndex(ui::options::kMapEngineCombo, index);
    ShowMapSource();
}

void OptionsModel::OfflineMapChosen(const std::string& path) {
    // An empty path, or a file chosen while another background is selected, leaves the edit and
    // sources_ untouched.
    if (path.empty() || background_ != MapBackground::Offline) return;
    sources_[static_cast<size_t>(background_)] = path;
    board_.SetText(ui::options::kMapSourceEdit, path);
}

bool OptionsModel::SaveMapBackground() {
    const Lang lang = MessageLanguage(ini_);
    const auto index = static_cast<size_t>(background_);
    // Blanks around the text are trimmed before the check, so a key typed with a trailing space is
    // saved without it.
    const std::string source(TrimBlanks(board_.Text(ui::options::kMapSourceEdit)));
    if (const auto refusal = MapSourceRefusal(lang, background_, source)) {
        desktop_.ShowMessage(*refusal);
        return false;
    }
    // The other choices' settings stay, for the day the user goes back to them.
    return SaveAndRestart([&](IniFile::Batch& batch) {
        batch.WriteString("map", "engine", MapEngineSetting(background_));
        // Only the chosen background's key is written. A background without a key writes just
        // map/engine.
        if (kSourceKeys[index]) batch.WriteString("map", kSourceKeys[index], source);
    });
}

void OptionsModel::sTrackBar1Change(int position) {
    board_.SetValue(ui::options::kMapZoomSlider, position);
    board_.SetText(ui::options::kMapZoomLabel, ZoomText(position));
}

// The batch is written in one Update, so a failure leaves none of its keys in the file. The
// restart message is shown before RestartProgram is called.
template <class Write>
bool OptionsModel::SaveAndRestart(Write&& write) {
    try {
        ini_.Update(write);
    } catch (const std::exception& e) {
        // Nothing reached the file, so a restart would change nothing.
        desktop_.ShowMessage(ErrorText(MessageLanguage(ini_), e));
        return false;
    }
    desktop_.ShowMessage(Text(MessageLanguage(ini_), Msg::options_restart));
    desktop_.RestartProgram();
    return true;
}

bool OptionsModel::sButton1Click() {
    // Every field is converted before anything is written.
    int values[2] = {0, 0};
    const Field* fields[2] = {&kRefillField, &kDropField};
    for (int i = 0; i < 2; ++i) {
        const std::string& text = board_.Text(fields[i]->edit);
        auto v = TryParseInt(text);
        // A value outside int's range is refused with the same not-a-number message, so it is
        // never narrowed into a wrong threshold.
        if (!v || *v < INT_MIN || *v > INT_MAX) {
            desktop_.ShowMessage(NotANumberMessage(MessageLanguage(ini_), *fields[i], text));
            return false;
        }
        values[i] = static_cast<int>(*v);
    }
    int cons = values[0], dis = values[1];
    // Both thresholds are checked together after both parse, so a save never writes one threshold
    // without the other.
    if (cons <= kThresholdFloor || dis <= kThresholdFloor) {
        desktop_.ShowMessage(Text(MessageLanguage(ini_), Msg::options_thresholds_too_low));
        return false;
    }
    return SaveAndRestart([&](IniFile::Batch& batch) {
        WriteSetting(batch, setting::kRefillMinimum, cons);
        WriteSetting(batch, setting::kDropMinimum, dis);
    });
}

bool OptionsModel::sButton2Click() {
    // The combo's index is written as the type: 0 for a truck, 1 for machinery, and -1 when
    // nothing is selected.
    int type = board_.Get(ui::options::kVehicleTypeCombo).itemIndex;
    // No choice is no type: writing -1 would restart the program as machinery.
    if (type != 0 && type != 1) {
        desktop_.ShowMessage(Text(MessageLanguage(ini_), Msg::options_choose_vehicle_type));
        return false;
    }
    return SaveAndRestart(
        [&](IniFile::Batch& batch) { WriteSetting(batch, setting::kVehicleType, type); });
}

bool OptionsModel::sButton3Click() {
    double values[2] = {0, 0};
    const Field* fields[2] = {&kLatitudeField, &kLongitudeField};
    // Both coordinates must parse before anything is written. No range is checked here, only that
    // the text is a number.
    for (int i = 0; i < 2; ++i) {
        const std::string& text = board_.Text(fields[i]->edit);
        auto v = TryParseReal(text);
        if (!v) {
            desktop_.ShowMessage(NotANumberMessage(MessageLanguage(ini_), *fields[i], text));
            return false;
        }
        values[i] = *v;
    }
    // The zoom is taken from the track bar rather than an edit, so it is always within the range
    // FormShow gave it.
    int zoom = static_cast<int>(board_.Get(ui::options::kMapZoomSlider).value);
    bool volt = board_.Get(ui::options::kVoltageSensorCheck).checked;
    return SaveAndRestart([&](IniFile::Batch& batch) {
        WriteSetting(batch, setting::kMapLatitude, values[0]);
        WriteSetting(batch, setting::kMapLongitude, values[1]);
        WriteSetting(batch, setting::kMapZoom, zoom);
        WriteSetting(batch, setting::kVoltSensor, volt);
    });
}

}  // namespace talvero
