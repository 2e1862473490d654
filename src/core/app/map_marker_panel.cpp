/*
 * Manages the stored markers on the map page. LoadMarkers reads the sections of the marker file
 * into listmar_ and lists their names, drawing each marker with its icon. A click shows one marker
 * alone and keeps its section in shown_; the save acts on that section and the delete acts on the
 * selected index. icoMTemp in the shared icon state is the icon that placing and both saves use,
 * and showing a stored marker sets it to that marker's icon. Unlike the geofence reload,
 * LoadMarkers does not clear the map.
 */
#include "app/map_marker_panel.h"

#include <stdexcept>

#include "lang/messages.h"
#include "maps/geofences.h"
#include "maps/markers.h"
#include "text/conversion.h"

namespace talvero {

namespace {
constexpr const char* kNoMarkerText = "No se encontro ningun Marcador";
constexpr const char* kListHeading = "Lista de Marcadores:";
constexpr int kMarkerZoom = 11;
}  // namespace

void MarkerPanel::FillSectionList() {
    listmar_ = ctx_.mar.ReadSections();
}

void MarkerPanel::LoadMarkers() {
    Board& b = ctx_.board();
    // Only the list is emptied here; callers that want no stale markers remove them from the map
    // before calling.
    b.SetItems(ui::kMapMarkerList, {});
    // One read of the file for the whole list: it may hold thousands.
    const auto mar = ctx_.mar.Snapshot();
    listmar_ = mar->SectionNames();
    if (listmar_.empty()) {
        b.SetVisible(ui::kMapMarkerList, false);
        b.SetText(ui::kMapMarkerListHeadingLabel, kNoMarkerText);
        return;
    }
    b.SetText(ui::kMapMarkerListHeadingLabel, kListHeading);
    b.SetVisible(ui::kMapMarkerList, true);
    std::vector<std::string> names;
    names.reserve(listmar_.size());
    const std::string& web = ctx_.window.env.webBaseUrl;
    for (const std::string& section : listmar_) {
        // Each section is read from the one snapshot, not from the file again.
        const MarkerEntry m = ReadMarker(*mar, section);
        names.push_back(m.name);
        try {
            ctx_.script.AddMarker(IconMarker(web, {m.la, m.lo}, m.ico, m.name),
                                  [this](LatLng p) { MarkerDrag_Up2(p); });
        } catch (const ConversionError& e) {
            // A bad icon code stops the loop. The names so far, including the failing one, are
            // listed, and the message names that section. listmar_ still holds every section, so
            // later sections have no line.
            b.SetItems(ui::kMapMarkerList, std::move(names));
            ctx_.Message("mar.ini [" + section + "]: " + ConversionMessage(ctx_.window.MessageLang(), e));
            return;
        }
    }
    b.SetItems(ui::kMapMarkerList, std::move(names));
}

void MarkerPanel::PlaceMarker(LatLng position, std::optional<std::string> positionText) {
    Board& b = ctx_.board();
    try {
        // This marker's drag only moves the new-position label; nothing is redrawn.
        ctx_.script.AddMarker(IconMarker(ctx_.window.env.webBaseUrl, position, ctx_.icons.icoMTemp,
                                         b.Text(ui::kMapNewMarkerNameEdit)),
                              [this](LatLng p) {
                                  ctx_.board().SetText(ui::kMapNewMarkerPositionLabel,
                                                       ctx_.script.UrlValue(p, 4));
                              });
    } catch (const ConversionError& e) {
        ctx_.Report(e);
        return;
    }
    // The label is set only after the marker was added, so an icon that does not convert leaves it
    // unchanged.
    b.SetText(ui::kMapNewMarkerPositionLabel,
              positionText ? *positionText : ctx_.script.UrlValue(position, 4));
}

void MarkerPanel::sButtonM16Click() {
    Board& b = ctx_.board();
    const std::string& typed = b.Text(ui::kMapNewMarkerNameEdit);
    const std::string& position = b.Text(ui::kMapNewMarkerPositionLabel);
    // An empty name, or no position yet because nothing has been placed, stops with the
    // fill-all-fields message.
    if (typed.empty() || position.empty()) {
        ctx_.Message(kFillAllFieldsMessage);
        return;
    }
    const std::string name = TrimName(typed);
    if (!IsStorableName(name)) {
        ctx_.Message(InvalidNameMessage(ctx_.window.MessageLang(), typed));
        return;
    }
    try {
        // The position is parsed back from the label text, so it is stored exactly as the label
        // shows it.
        const LatLng p = PairPosition(position);
        // The icon the marker was placed and previewed with, chosen or not.
        WriteMarker(ctx_.mar, name, {name, p.lat, p.lng, ctx_.icons.icoMTemp});
    } catch (const std::exception& e) {  // ConversionError, IniWriteError
        ctx_.Report(e);
        return;
    }
    // LoadMarkers does not clear the map, so the placed preview marker stays beside the reloaded
    // markers.
    LoadMarkers();
    b.SetVisible(ui::kMapShownMarkerGroup, false);
}

void MarkerPanel::sListBoxM2Click(int index) {
    if (index < 0 || static_cast<size_t>(index) >= listmar_.size()) return;
    Board& b = ctx_.board();
    b.SetItemIndex(ui::kMapMarkerList, index);
    const std::string section = listmar_[static_cast<size_t>(index)];
    const MarkerEntry m = ReadMarker(ctx_.mar, section);
    shown_ = section;

    b.SetVisible(ui::kMapShownMarkerGroup, true);
    b.SetEnabled(ui::kMapSaveMarkerButton, true);
    b.SetEnabled(ui::kMapDeleteMarkerButton, true);
    b.SetText(ui::kMapShownMarkerNameLabel, m.name);
    b.SetText(ui::kMapShownMarkerPositionLabel, PositionText({m.la, m.lo}));
    // Showing a marker makes its icon the current one. A later save, of this marker or a new one,
    // uses that icon unless the picker changes it.
    ctx_.icons.icoMTemp = m.ico;
    b.SetText(ui::kMapShownMarkerIconImage, IconImage(m.ico));

    // Other markers go and the view is centred before drawing, so even an icon that does not
    // convert leaves the map centred on the marker's place.
    ctx_.script.RemoveMarkers();
    ctx_.script.SetZoom(kMarkerZoom);
    ctx_.script.SetCentre({m.la, m.lo});
    try {
        ctx_.script.AddMarker(IconMarker(ctx_.window.env.webBaseUrl, {m.la, m.lo}, m.ico, m.name),
                              [this](LatLng p) { MarkerDrag_Up2(p); });
    } catch (const ConversionError& e) {
        ctx_.Report(e);
    }
}

void MarkerPanel::MarkerDrag_Up2(LatLng position) {
    ctx_.board().SetText(ui::kMapShownMarkerPositionLabel, ctx_.script.UrlValue(position, 4));
}

void MarkerPanel::sButtonM17Click() {
    if (!shown_) return;  // nothing selected since start-up
    Board& b = ctx_.board();
    // The marker shown is the one saved, whatever its `name` key says.
    try {
        const LatLng p = PairPosition(b.Text(ui::kMapShownMarkerPositionLabel));
        WriteMarker(ctx_.mar, *shown_,
                    {b.Text(ui::kMapShownMarkerNameLabel), p.lat, p.lng, ctx_.icons.icoMTemp});
    } catch (const std::exception& e) {
        ctx_.Report(e);
        return;
    }
    // Unlike the geofence save, the selection is forgotten and the map cleared before the reload,
    // so the saved marker then shows among all the others.
    shown_.reset();
    ctx_.script.RemoveMarkers();
    LoadMarkers();
    b.SetVisible(ui::kMapShownMarkerGroup, false);
}

void MarkerPanel::sButtonM18Click() {
    Board& b = ctx_.board();
    const int index = b.Get(ui::kMapMarkerList).itemIndex;
    // The section of the entry the user sees selected, not of a fresh read of the file.
    if (index >= 0 && static_cast<size_t>(index) < listmar_.size()) {
        try {
            ctx_.mar.EraseSection(listmar_[static_cast<size_t>(index)]);
        } catch (const std::exception& e) {
            ctx_.Report(e);
            return;
        }
    }
    // The map is cleared before the reload, so a deleted marker does not linger among the redrawn
    // ones.
    shown_.reset();
    ctx_.script.RemoveMarkers();
    LoadMarkers();
    b.SetVisible(ui::kMapShownMarkerGroup, false);
}

}  // namespace talvero
