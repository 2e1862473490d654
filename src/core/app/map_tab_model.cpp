/*
 * Runs the map page. It opens the geofence and marker files under the data root and builds one
 * MapTabContext that the geofence, marker, trajectory and event panels share, so they all draw
 * through the same MapScript and icon state. The map is built once, at the first showing, and from
 * then on this object listens to the surface until it is destroyed. The two placing check boxes
 * are kept exclusive through Tick, and a double click places a geofence or a marker depending on
 * which one is ticked. RunStage and ClearRun set up and tear down the trajectory sub-tab around an
 * analysis run.
 */
#include "app/map_tab_model.h"

#include "maps/geofences.h"
#include "settings/data_root.h"
#include "settings/settings.h"

namespace talvero {

namespace {
constexpr const char* kGeofencePlacingText = "Doble Clic en el mapa para crear una geocerca";
constexpr const char* kMarkerPlacingText = "Doble Clic en el mapa para crear un Marcador";
constexpr int kStretchGeofenceZoom = 14;
constexpr int kStretchMarkerZoom = 15;
constexpr std::string_view kMapTypes[] = {map_type::kRoadmap, map_type::kSatellite,
                                          map_type::kHybrid, map_type::kTerrain};
}  // namespace

MapTabModel::MapTabModel(WindowContext& ctx, const VoltageEvents& voltage, MapSurface& surface,
                         MapTimer& timer)
    : ctx_(ctx),
      geo_(GeoPath(ctx.env.dataRoot)),
      mar_(MarPath(ctx.env.dataRoot)),
      script_(surface),
      mapCtx_{ctx, script_, geo_, mar_, icons_},
      geofences(mapCtx_),
      markers(mapCtx_),
      trajectory(mapCtx_, timer),
      events(mapCtx_, voltage),
      surface_(surface) {}

MapTabModel::~MapTabModel() {
    // The surface is only unregistered if FormShow registered it, so a model whose map was never
    // built leaves it alone.
    if (listening_) surface_.Listen(nullptr);
}

void MapTabModel::FormCreateLists() {
    geofences.FillSectionList();
    markers.FillSectionList();
}

void MapTabModel::FormCreateMarkerDefaults() {
    ctx_.board.SetText(ui::kMapNewMarkerIconImage, IconImage(kDefaultIconCode));
    icons_.icoMTemp = kDefaultIconCode;
}

void MapTabModel::FormShow() {
    // Later showings neither rebuild the map nor reload the lists.
    if (script_.HasMap()) return;  // built at the first showing only
    Board& b = ctx_.board;
    // The map is built while its tab shows.
    b.SetText(ui::kMainPages, ElementName(ui::kMapTab));
    MapOptions options;
    options.centre = {ReadSetting(ctx_.ini, setting::kMapLatitude),
                      ReadSetting(ctx_.ini, setting::kMapLongitude)};
    options.zoom = ReadSetting(ctx_.ini, setting::kMapZoom);
    options.mapTypeId = map_type::kRoadmap;
    options.mapTypeControl = options.navigationControl = options.scaleControl = true;
    options.disableDoubleClickZoom = true;
    // The open engine's tile sources have one layer each: there is no map type to choose.
    const bool oneLayer = ReadMapBackground(ctx_.ini) != MapBackground::MapsService;
    b.SetEnabled(ui::kMapTypeCombo, !oneLayer);
    b.SetEnabled(ui::kMapTypeControlCheck, !oneLayer);
    script_.CreateMap(options);
    // Listening starts after the map exists, and the lists then draw onto the new map.
    surface_.Listen(this);
    listening_ = true;
    geofences.LoadGeofenceList();
    markers.LoadMarkers();
    b.SetText(ui::kMainPages, ElementName(ui::kStartTab));
}

void MapTabModel::sComboBoxM1Change(int index) {
    ctx_.board.SetItemIndex(ui::kMapTypeCombo, index);
    // The combo's selection is recorded even for an index outside kMapTypes, such as -1. Only 0 to
    // 3 change the type, in roadmap, satellite, hybrid, terrain order.
    if (index < 0 || index >= static_cast<int>(std::size(kMapTypes))) return;
    script_.SetMapTypeId(kMapTypes[index]);
}

void MapTabModel::SetControl(ElementId checkBox, MapControl control) {
    script_.SetControlVisible(control, ctx_.board.Get(checkBox).checked);
}

void MapTabModel::sCheckBoxM1Click() {
    SetControl(ui::kMapTypeControlCheck, MapControl::MapType);
}
void MapTabModel::sCheckBoxM2Click() {
    SetControl(ui::kMapNavigationControlCheck, MapControl::Navigation);
}
void MapTabModel::sCheckBoxM3Click() {
    SetControl(ui::kMapScaleControlCheck, MapControl::Scale);
}
void MapTabModel::sCheckBoxM4Click() {
    SetControl(ui::kMapStreetViewControlCheck, MapControl::StreetView);
}

void MapTabModel::sButtonM1Click() {
    // The geofence reload clears the map and the marker reload adds to it, so the result is every
    // geofence and every marker, followed by the view read from the settings.
    geofences.LoadGeofenceList();
    markers.LoadMarkers();
    script_.ResetMapView(ctx_.ini);
}

void MapTabModel::sButtonM2Click() {
    script_.ClearMapOverlays();
    script_.ResetMapView(ctx_.ini);
}

void MapTabModel::Tick(ElementId checkBox, bool ticked) {
    // Returning when the box is already in the wanted state stops the two handlers from calling
    // each other without end. Any box other than the geofence check runs the marker handler.
    if (ctx_.board.Get(checkBox).checked == ticked) return;
    ctx_.board.SetChecked(checkBox, ticked);
    if (checkBox == ui::kMapCreateGeofenceCheck)
        sCheckBoxM6Click();
    else
        sCheckBoxM9Click();
}

void MapTabModel::sCheckBoxM6Click() {
    Board& b = ctx_.board;
    if (b.Get(ui::kMapCreateGeofenceCheck).checked) {
        // Tick comes first: unticking the marker box sets the hint to the off text, and the next
        // lines overwrite it. For example, ticking geofence while marker is ticked hides the
        // marker group and ends on the geofence hint.
        Tick(ui::kMapCreateMarkerCheck, false);
        b.SetVisible(ui::kMapNewGeofenceGroup, true);
        b.SetText(ui::kMapPlacingHintLabel, kGeofencePlacingText);
    } else {
        b.SetVisible(ui::kMapNewGeofenceGroup, false);
        b.SetText(ui::kMapPlacingHintLabel, kPlacingOffText);
    }
}

void MapTabModel::sCheckBoxM9Click() {
    Board& b = ctx_.board;
    if (b.Get(ui::kMapCreateMarkerCheck).checked) {
        Tick(ui::kMapCreateGeofenceCheck, false);
        b.SetVisible(ui::kMapNewMarkerGroup, true);
        b.SetText(ui::kMapPlacingHintLabel, kMarkerPlacingText);
    } else {
        b.SetVisible(ui::kMapNewMarkerGroup, false);
        b.SetText(ui::kMapPlacingHintLabel, kPlacingOffText);
    }
}

void MapTabModel::sButtonL2Click(const std::optional<AnaPosition>& stretch) {
    // Without an analysis position nothing changes.
    if (!stretch) return;
    Board& b = ctx_.board;
    b.SetText(ui::kMainPages, ElementName(ui::kMapTab));
    b.SetText(ui::kMapPanelPages, ElementName(ui::kMapGeofencesTab));
    Tick(ui::kMapCreateGeofenceCheck, true);
    b.SetVisible(ui::kMapNewGeofenceGroup, true);
    // Without a built map, the page and placing mode still switch, but nothing is drawn.
    if (!script_.HasMap()) return;
    const LatLng at{stretch->anaLa, stretch->anaLo};
    script_.ClearMapOverlays();
    script_.SetZoom(kStretchGeofenceZoom);
    script_.SetCentre(at);
    // The stretch's own position in full, not the map's four decimals.
    geofences.PlaceGeofence(at, PositionText(at));
}

void MapTabModel::sButtonL3Click(const std::optional<AnaPosition>& stretch) {
    if (!stretch) return;
    Board& b = ctx_.board;
    b.SetText(ui::kMainPages, ElementName(ui::kMapTab));
    b.SetText(ui::kMapPanelPages, ElementName(ui::kMapMarkersTab));
    Tick(ui::kMapCreateMarkerCheck, true);
    b.SetVisible(ui::kMapNewMarkerGroup, true);
    // The overlays are cleared and the icon reset to the default even without a map, so the next
    // placing starts from the default icon.
    if (script_.HasMap()) script_.ClearMapOverlays();
    b.SetText(ui::kMapNewMarkerIconImage, IconImage(kDefaultIconCode));
    icons_.icoMTemp = kDefaultIconCode;
    if (!script_.HasMap()) return;
    const LatLng at{stretch->anaLa, stretch->anaLo};
    script_.SetZoom(kStretchMarkerZoom);
    script_.SetCentre(at);
    markers.PlaceMarker(at, PositionText(at));
}

void MapTabModel::MapMouseMove(LatLng position) {
    ctx_.board.SetText(ui::kMapMouseCoordsLabel, script_.UrlValue(position, 4));
}

void MapTabModel::MapDoubleClick(LatLng position) {
    // Double clicks are ignored until the map exists.
    if (!script_.HasMap()) return;
    const Board& b = ctx_.board;
    if (b.Get(ui::kMapCreateGeofenceCheck).checked) geofences.PlaceGeofence(position);
    if (b.Get(ui::kMapCreateMarkerCheck).checked) markers.PlaceMarker(position);
}

void MapTabModel::MarkerDrag(MapHandle marker, LatLng position) {
    script_.MarkerDragged(marker, position);
}

void MapTabModel::RunStage() {
    Board& b = ctx_.board;
    b.SetVisible(ui::kMapTrajectoryTab, true);
    Element& m1 = b.Edit(ui::kMapAnimationSlider);
    m1.visible = true;
    m1.min = 0;
    // The slider spans record indexes: 500 records give 0 to 499, and no records give a max of -1
    // because the cast comes before the subtraction.
    m1.max = static_cast<double>(ctx_.data.Records().size()) - 1;
    Element& m2 = b.Edit(ui::kMapAnimationSpeedSlider);
    m2.min = 1;
    m2.max = 10;
    // The animation speed runs from 1 to 10 and starts at 1 on every run.
    m2.value = 1;
    trajectory.RunStage();
}

void MapTabModel::ClearRun() {
    Board& b = ctx_.board;
    b.SetVisible(ui::kMapTrajectoryTab, false);
    Element& m1 = b.Edit(ui::kMapAnimationSlider);
    m1.visible = false;
    // Min, max and value all go back to 0, so a later run starts the slider from scratch.
    m1.min = m1.max = m1.value = 0;
    trajectory.ClearRun();
}

}  // namespace talvero
