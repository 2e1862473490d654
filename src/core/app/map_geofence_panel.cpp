/*
 * Manages the stored geofences on the map page. LoadGeofenceList reads the sections of the
 * geofence file into listgeo_ in list-box order, so an item index names its section. A click shows
 * one geofence and keeps its section in shown_, and the shown-geofence save writes back to that
 * section. Placing a new geofence draws a draggable marker and a circle from the typed radius;
 * dragging redraws the circle and reports a radius that does not convert once per text. Saving a
 * new or shown geofence, or deleting one, reloads the list, and the reload clears every marker and
 * circle from the map.
 */
#include "app/map_geofence_panel.h"

#include <stdexcept>

#include "maps/geofences.h"
#include "text/conversion.h"

namespace talvero {

namespace {
constexpr const char* kNoGeofenceText = "No se encontro ninguna Geocerca";
constexpr const char* kListHeading = "Lista de las geocercas:";
// The z-index given to circles that are being placed or dragged; the circles of stored geofences
// pass none.
constexpr int kPlacingZIndex = 0;
}  // namespace

void GeofencePanel::FillSectionList() {
    listgeo_ = ctx_.geo.ReadSections();
}

void GeofencePanel::LoadGeofenceList() {
    Board& b = ctx_.board();
    // The box, the kept sections and the map's overlays are emptied first, so an empty file leaves
    // nothing from the previous list behind.
    b.SetItems(ui::kMapGeofenceList, {});
    listgeo_.clear();
    ctx_.script.RemoveMarkers();
    ctx_.script.RemoveCircles();
    // One read of the file for the whole list: it may hold thousands.
    const auto geo = ctx_.geo.Snapshot();
    listgeo_ = geo->SectionNames();
    // With no sections, the box is hidden and the heading carries the not-found text instead of
    // the list title.
    if (listgeo_.empty()) {
        b.SetVisible(ui::kMapGeofenceList, false);
        b.SetText(ui::kMapGeofenceListHeadingLabel, kNoGeofenceText);
        return;
    }
    std::vector<std::string> names;
    names.reserve(listgeo_.size());
    for (const std::string& section : listgeo_)
        names.push_back(geo->ReadString(section, "name", ""));
    b.SetItems(ui::kMapGeofenceList, std::move(names));
    b.SetText(ui::kMapGeofenceListHeadingLabel, kListHeading);
    b.SetVisible(ui::kMapGeofenceList, true);
}

void GeofencePanel::DrawGeofence(const std::string& section) {
    const GeofenceEntry g = ReadGeofence(ctx_.geo, section);
    const LatLng centre{g.la, g.lo};
    // A stored radius goes through RoundedRadius, while typed radii go through WholeRadius.
    // Dragging this marker updates the shown geofence's position label and circle, not those of a
    // new one.
    ctx_.script.AddCircle(
        GeofenceCircleOptions(centre, RoundedRadius(g.rad), g.auth, std::nullopt));
    ctx_.script.AddMarker(GeofenceMarkerOptions(centre, g.name),
                          [this](LatLng p) { MarkerDrag_Up(p); });
}

void GeofencePanel::PlaceGeofence(LatLng position, std::optional<std::string> positionText) {
    Board& b = ctx_.board();
    // The marker goes on before the circle. A radius that does not convert therefore still leaves
    // the marker on the map, but the position label is left unchanged.
    ctx_.script.AddMarker(GeofenceMarkerOptions(position, b.Text(ui::kMapNewGeofenceNameEdit)),
                          [this](LatLng p) { PlacingDrag(p); });
    try {
        ctx_.script.AddCircle(GeofenceCircleOptions(
            position, WholeRadius(b.Text(ui::kMapNewGeofenceRadiusEdit)),
            b.Get(ui::kMapNewGeofenceNotAuthorisedCheck).checked, kPlacingZIndex));
    } catch (const ConversionError& e) {
        ReportRadius(e, b.Text(ui::kMapNewGeofenceRadiusEdit));
        return;
    }
    b.SetText(ui::kMapNewGeofencePositionLabel,
              positionText ? *positionText : ctx_.script.UrlValue(position, 4));
}

void GeofencePanel::ReportRadius(const ConversionError& e, const std::string& text) {
    // A number too large to draw is told with the bound, as a save would tell it.
    const auto number = TryParseInt(text);
    // A number above kMaxRadiusMetres gets the invalid-radius message. Text that is not a number,
    // or a failure with a number within the bound, goes out as the conversion error itself.
    if (number && *number > kMaxRadiusMetres)
        ctx_.Message(InvalidRadiusMessage(ctx_.window.MessageLang(), text));
    else
        ctx_.Report(e);
}

void GeofencePanel::RedrawDraggedCircle(LatLng centre, ElementId radiusEdit,
                                        ElementId notAuthorised) {
    const Board& b = ctx_.board();
    // Every circle goes, so only the dragged marker's circle remains; a radius that fails leaves
    // no circle at all.
    ctx_.script.RemoveCircles();
    const std::string& text = b.Text(radiusEdit);
    try {
        ctx_.script.AddCircle(GeofenceCircleOptions(centre, WholeRadius(text),
                                                    b.Get(notAuthorised).checked, kPlacingZIndex));
        // A good draw forgets the last reported text. The same bad text typed again after a good
        // one is reported again, while repeated drag events with an unchanged bad text stay
        // silent.
        reportedDragRadius_.reset();
    } catch (const ConversionError& e) {
        if (reportedDragRadius_ == text) return;
        reportedDragRadius_ = text;
        ReportRadius(e, text);
    }
}

void GeofencePanel::PlacingDrag(LatLng position) {
    // The label moves first, so the position follows the drag even while the radius cannot be
    // drawn.
    ctx_.board().SetText(ui::kMapNewGeofencePositionLabel, ctx_.script.UrlValue(position, 4));
    RedrawDraggedCircle(position, ui::kMapNewGeofenceRadiusEdit,
                        ui::kMapNewGeofenceNotAuthorisedCheck);
}

void GeofencePanel::MarkerDrag_Up(LatLng position) {
    ctx_.board().SetText(ui::kMapShownGeofencePositionLabel, ctx_.script.UrlValue(position, 4));
    RedrawDraggedCircle(position, ui::kMapShownGeofenceRadiusEdit,
                        ui::kMapShownGeofenceNotAuthorisedCheck);
}

void GeofencePanel::sButtonM13Click() {
    Board& b = ctx_.board();
    const std::string& typed = b.Text(ui::kMapNewGeofenceNameEdit);
    const std::string& position = b.Text(ui::kMapNewGeofencePositionLabel);
    // An empty name, or no position yet because nothing has been placed, stops with the
    // fill-all-fields message.
    if (typed.empty() || position.empty()) {
        ctx_.Message(kFillAllFieldsMessage);
        return;
    }
    const Lang lang = ctx_.window.MessageLang();
    // The trimmed name serves as both the section and the name key, while messages quote the text
    // as it was typed.
    const std::string name = TrimName(typed);
    if (!IsStorableName(name)) {
        ctx_.Message(InvalidNameMessage(lang, typed));
        return;
    }
    const std::string& rad = b.Text(ui::kMapNewGeofenceRadiusEdit);
    // The radius is stored as the typed text, so it is checked for storability here rather than
    // converted.
    if (!StorableRadius(rad)) {
        ctx_.Message(InvalidRadiusMessage(lang, rad));
        return;
    }
    try {
        // The centre is parsed back from the label, so the stored coordinates are whatever the
        // label shows, such as the four-decimal url value after a double click.
        const LatLng centre = PairPosition(position);
        WriteGeofence(ctx_.geo, name,
                      {name, centre.lat, centre.lng, rad,
                       b.Get(ui::kMapNewGeofenceNotAuthorisedCheck).checked});
    } catch (const std::exception& e) {  // ConversionError, IniWriteError
        ctx_.Report(e);
        return;
    }
    // The reload empties the map, so the placed marker and circle disappear after a save.
    LoadGeofenceList();
    b.SetVisible(ui::kMapShownGeofenceGroup, false);
}

void GeofencePanel::sListBoxM1Click(int index) {
    // listgeo_ bounds the index, not the box's items, because the section is what is needed.
    if (index < 0 || static_cast<size_t>(index) >= listgeo_.size()) return;
    Board& b = ctx_.board();
    b.SetItemIndex(ui::kMapGeofenceList, index);
    const std::string section = listgeo_[static_cast<size_t>(index)];
    const GeofenceEntry g = ReadGeofence(ctx_.geo, section);
    shown_ = section;

    b.SetVisible(ui::kMapShownGeofenceGroup, true);
    b.SetEnabled(ui::kMapDeleteGeofenceButton, true);
    b.SetEnabled(ui::kMapSaveGeofenceButton, true);
    b.SetText(ui::kMapShownGeofenceNameLabel, g.name);
    b.SetText(ui::kMapShownGeofencePositionLabel, PositionText({g.la, g.lo}));
    b.SetText(ui::kMapShownGeofenceRadiusEdit, g.rad);
    b.SetChecked(ui::kMapShownGeofenceNotAuthorisedCheck, g.auth);

    ctx_.script.RemoveCircles();
    ctx_.script.RemoveMarkers();
    const LatLng centre{g.la, g.lo};
    // A stored radius that does not convert stops here. The overlays drawn so far stay, and the
    // centre and map type are not applied.
    try {
        ctx_.script.AddCircle(
            GeofenceCircleOptions(centre, RoundedRadius(g.rad), g.auth, std::nullopt));
        ctx_.script.AddMarker(GeofenceMarkerOptions(centre, g.name),
                              [this](LatLng p) { MarkerDrag_Up(p); });
        ctx_.script.SetZoom(RadiusZoom(b.Text(ui::kMapShownGeofenceRadiusEdit)));
    } catch (const ConversionError& e) {
        ctx_.Report(e);
        return;
    }
    ctx_.script.SetCentre(centre);
    ctx_.script.SetMapTypeId(map_type::kSatellite);
}

void GeofencePanel::sButtonM14Click() {
    Board& b = ctx_.board();
    const std::string& rad = b.Text(ui::kMapShownGeofenceRadiusEdit);
    if (rad.empty()) {
        ctx_.Message(kFillRadiusMessage);
        return;
    }
    if (!StorableRadius(rad)) {
        ctx_.Message(InvalidRadiusMessage(ctx_.window.MessageLang(), rad));
        return;
    }
    // The radius checks come first, so a bad radius is reported even when no geofence has been
    // shown.
    if (!shown_) return;  // nothing selected since start-up
    // The geofence shown is the one saved, whatever its `name` key says.
    const std::string section = *shown_;
    try {
        const LatLng centre = PairPosition(b.Text(ui::kMapShownGeofencePositionLabel));
        WriteGeofence(ctx_.geo, section,
                      {b.Text(ui::kMapShownGeofenceNameLabel), centre.lat, centre.lng, rad,
                       b.Get(ui::kMapShownGeofenceNotAuthorisedCheck).checked});
    } catch (const std::exception& e) {
        ctx_.Report(e);
        return;
    }
    // The reload clears the map, so the saved geofence is drawn again on its own; shown_ and the
    // shown group stay, unlike after saving a new one.
    LoadGeofenceList();
    try {
        // The circle is drawn from the radius just stored, so the redraw shows the saved geofence
        // rather than the one read at selection.
        DrawGeofence(section);
    } catch (const ConversionError& e) {
        ctx_.Report(e);
    }
}

void GeofencePanel::sButtonM15Click() {
    Board& b = ctx_.board();
    const int index = b.Get(ui::kMapGeofenceList).itemIndex;
    // The section of the entry the user sees selected: the file may have changed since the
    // list was read, so an index into a fresh read could name another geofence.
    if (index >= 0 && static_cast<size_t>(index) < listgeo_.size()) {
        try {
            ctx_.geo.EraseSection(listgeo_[static_cast<size_t>(index)]);
        } catch (const std::exception& e) {
            ctx_.Report(e);
            return;
        }
    }
    // With no valid selection nothing is erased, but the shown state, list and map are still
    // reset.
    shown_.reset();
    LoadGeofenceList();
    b.SetVisible(ui::kMapShownGeofenceGroup, false);
}

}  // namespace talvero
