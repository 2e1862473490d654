#include "app/map_geofence_panel.h"

#include <stdexcept>

#include "maps/geofences.h"
#include "text/conversion.h"

namespace talvero {

namespace {
constexpr const char* kNoGeofenceText = "No se encontro ninguna Geocerca";
constexpr const char* kListHeading = "Lista de las geocercas:";
constexpr int kPlacingZIndex = 0;
}  // namespace

void GeofencePanel::FillSectionList() {
    listgeo_ = ctx_.geo.ReadSections();
}

void GeofencePanel::LoadGeofenceList() {
    Board& b = ctx_.board();
    b.SetItems("sListBoxM1", {});
    listgeo_.clear();
    ctx_.script.RemoveMarkers();
    ctx_.script.RemoveCircles();
    listgeo_ = ctx_.geo.ReadSections();
    if (listgeo_.empty()) {
        b.SetVisible("sListBoxM1", false);
        b.SetText("sLabelM16", kNoGeofenceText);
        return;
    }
    std::vector<std::string> names;
    names.reserve(listgeo_.size());
    for (const std::string& section : listgeo_)
        names.push_back(ctx_.geo.ReadString(section, "name", ""));
    b.SetItems("sListBoxM1", std::move(names));
    b.SetText("sLabelM16", kListHeading);
    b.SetVisible("sListBoxM1", true);
}

void GeofencePanel::DrawGeofence(const std::string& section) {
    const GeofenceEntry g = ReadGeofence(ctx_.geo, section);
    const LatLng centre{g.la, g.lo};
    ctx_.script.AddCircle(
        GeofenceCircleOptions(centre, RoundedRadius(g.rad), g.auth, std::nullopt));
    ctx_.script.AddMarker(GeofenceMarkerOptions(centre, g.name),
                          [this](LatLng p) { MarkerDrag_Up(p); });
}

void GeofencePanel::PlaceGeofence(LatLng position, std::optional<std::string> positionText) {
    Board& b = ctx_.board();
    ctx_.script.AddMarker(GeofenceMarkerOptions(position, b.Text("sEditM2")),
                          [this](LatLng p) { PlacingDrag(p); });
    try {
        ctx_.script.AddCircle(GeofenceCircleOptions(position, WholeRadius(b.Text("sEditM3")),
                                                    b.Get("sCheckBoxM7").checked, kPlacingZIndex));
    } catch (const ConversionError& e) {
        ctx_.Report(e);
        return;
    }
    b.SetText("sLabelM14", positionText ? *positionText : ctx_.script.UrlValue(position, 4));
}

void GeofencePanel::RedrawDraggedCircle(LatLng centre, const char* radiusEdit,
                                        const char* notAuthorised) {
    const Board& b = ctx_.board();
    ctx_.script.RemoveCircles();
    const std::string& text = b.Text(radiusEdit);
    try {
        ctx_.script.AddCircle(GeofenceCircleOptions(centre, WholeRadius(text),
                                                    b.Get(notAuthorised).checked, kPlacingZIndex));
        reportedDragRadius_.reset();
    } catch (const ConversionError& e) {
        if (reportedDragRadius_ == text) return;
        reportedDragRadius_ = text;
        ctx_.Report(e);
    }
}

void GeofencePanel::PlacingDrag(LatLng position) {
    ctx_.board().SetText("sLabelM14", ctx_.script.UrlValue(position, 4));
    RedrawDraggedCircle(position, "sEditM3", "sCheckBoxM7");
}

void GeofencePanel::MarkerDrag_Up(LatLng position) {
    ctx_.board().SetText("sLabelM20", ctx_.script.UrlValue(position, 4));
    RedrawDraggedCircle(position, "sEditM4", "sCheckBoxM8");
}

void GeofencePanel::sButtonM13Click() {
    Board& b = ctx_.board();
    const std::string& typed = b.Text("sEditM2");
    const std::string& position = b.Text("sLabelM14");
    if (typed.empty() || position.empty()) {
        ctx_.Message(kFillAllFieldsMessage);
        return;
    }
    const Lang lang = ctx_.window.MessageLang();
    const std::string name = TrimName(typed);
    if (!IsStorableName(name)) {
        ctx_.Message(InvalidNameMessage(lang, typed));
        return;
    }
    const std::string& rad = b.Text("sEditM3");
    if (!StorableRadius(rad)) {
        ctx_.Message(InvalidRadiusMessage(lang, rad));
        return;
    }
    try {
        const LatLng centre = PairPosition(position);
        WriteGeofence(ctx_.geo, name,
                      {name, centre.lat, centre.lng, rad, b.Get("sCheckBoxM7").checked});
    } catch (const std::exception& e) {  // ConversionError, IniWriteError
        ctx_.Report(e);
        return;
    }
    LoadGeofenceList();
    b.SetVisible("sGroupBoxM9", false);
}

void GeofencePanel::sListBoxM1Click(int index) {
    if (index < 0 || static_cast<size_t>(index) >= listgeo_.size()) return;
    Board& b = ctx_.board();
    b.SetItemIndex("sListBoxM1", index);
    const std::string section = listgeo_[static_cast<size_t>(index)];
    const GeofenceEntry g = ReadGeofence(ctx_.geo, section);
    shown_ = section;

    b.SetVisible("sGroupBoxM9", true);
    b.SetEnabled("sButtonM15", true);
    b.SetEnabled("sButtonM14", true);
    b.SetText("sLabelM18", g.name);
    b.SetText("sLabelM20", PositionText({g.la, g.lo}));
    b.SetText("sEditM4", g.rad);
    b.SetChecked("sCheckBoxM8", g.auth);

    ctx_.script.RemoveCircles();
    ctx_.script.RemoveMarkers();
    const LatLng centre{g.la, g.lo};
    try {
        ctx_.script.AddCircle(
            GeofenceCircleOptions(centre, RoundedRadius(g.rad), g.auth, std::nullopt));
        ctx_.script.AddMarker(GeofenceMarkerOptions(centre, g.name),
                              [this](LatLng p) { MarkerDrag_Up(p); });
        ctx_.script.SetZoom(RadiusZoom(b.Text("sEditM4")));
    } catch (const ConversionError& e) {
        ctx_.Report(e);
        return;
    }
    ctx_.script.SetCentre(centre);
    ctx_.script.SetMapTypeId(map_type::kSatellite);
}

void GeofencePanel::sButtonM14Click() {
    Board& b = ctx_.board();
    const std::string& rad = b.Text("sEditM4");
    if (rad.empty()) {
        ctx_.Message(kFillRadiusMessage);
        return;
    }
    if (!StorableRadius(rad)) {
        ctx_.Message(InvalidRadiusMessage(ctx_.window.MessageLang(), rad));
        return;
    }
    if (!shown_) return;  // nothing selected since start-up
    // The geofence shown is the one saved, whatever its `name` key says.
    const std::string section = *shown_;
    try {
        const LatLng centre = PairPosition(b.Text("sLabelM20"));
        WriteGeofence(
            ctx_.geo, section,
            {b.Text("sLabelM18"), centre.lat, centre.lng, rad, b.Get("sCheckBoxM8").checked});
    } catch (const std::exception& e) {
        ctx_.Report(e);
        return;
    }
    LoadGeofenceList();
    try {
        DrawGeofence(section);
    } catch (const ConversionError& e) {
        ctx_.Report(e);
    }
}

void GeofencePanel::sButtonM15Click() {
    Board& b = ctx_.board();
    const int index = b.Get("sListBoxM1").itemIndex;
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
    shown_.reset();
    LoadGeofenceList();
    b.SetVisible("sGroupBoxM9", false);
}

}  // namespace talvero
