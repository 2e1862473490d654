// The interactive map of the main window's "Mapas" tab: builds the map, owns the map script,
// geo.ini, mar.ini and the icon state, runs "Opciones", the placing modes and the map's events,
// and holds the sub-tabs' controllers. Owned by the main window model.
#pragma once

#include <optional>

#include "app/map_event_panel.h"
#include "app/map_geofence_panel.h"
#include "app/map_marker_panel.h"
#include "app/map_tab_context.h"
#include "ports/map_timer.h"
#include "app/map_trajectory_panel.h"
#include "app/period_page_model.h"
#include "app/voltage_events.h"

namespace talvero {

class MapTabModel : public MapEventSink {
  private:
    // First, so that the controllers below are built over them.
    WindowContext& ctx_;
    IniFile geo_, mar_;
    MarkerIconChoice icons_;
    MapScript script_;
    MapTabContext mapCtx_;

  public:
    // The surface and the timer outlive the model.
    MapTabModel(WindowContext& ctx, const VoltageEvents& voltage, MapSurface& surface,
                MapTimer& timer);
    ~MapTabModel() override;
    MapTabModel(const MapTabModel&) = delete;
    MapTabModel& operator=(const MapTabModel&) = delete;

    // FormCreate step 9: listgeo and listmar from geo.ini and mar.ini.
    void FormCreateLists();
    // FormCreate step 11: ImageMar shows icon 1 of ico1, icoMTemp "1x".
    void FormCreateMarkerDefaults();
    // The map part of FormShow: the map built on the "Mapas" tab with the options of
    // config.ini, its events attached, geofences listed, markers drawn; "Inicio" on top.
    void FormShow();
    // Run step 12, for records with enough fixes: the tab and the animation's track bars set
    // up, then "Clear" and "Trayectoria".
    void RunStage();
    // Run step 12 for records with too few fixes: nothing of an earlier file stays on the
    // map (route, refill markers, the animation and its track bar).
    void ClearRun();

    // "Opciones".
    void sComboBoxM1Change(int index);  // map type: roadmap, satellite, hybrid, terrain
    void sCheckBoxM1Click();            // map-type control
    void sCheckBoxM2Click();            // navigation control
    void sCheckBoxM3Click();            // scale control
    void sCheckBoxM4Click();            // Street View control
    void sButtonM1Click();              // "Monstrar Todo"
    void sButtonM2Click();              // "Quitar Todo"

    // Placing modes, which exclude each other: geofence (sCheckBoxM6), marker (sCheckBoxM9).
    void sCheckBoxM6Click();
    void sCheckBoxM9Click();

    // The period page's stretch as a new geofence or marker (nothing without a stretch).
    void sButtonL2Click(const std::optional<AnaPosition>& stretch);
    void sButtonL3Click(const std::optional<AnaPosition>& stretch);

    // Events of the map.
    void MapMouseMove(LatLng position) override;    // sLabelM3
    void MapDoubleClick(LatLng position) override;  // places a geofence or a marker
    void MarkerDrag(MapHandle marker, LatLng position) override;

    MapScript& script() { return script_; }
    const MapScript& script() const { return script_; }
    IniFile& geo() { return geo_; }  // ini_geo
    IniFile& mar() { return mar_; }  // ini_mar
    MarkerIconChoice& icons() { return icons_; }
    const MarkerIconChoice& icons() const { return icons_; }

    GeofencePanel geofences;     // "Geolock"
    MarkerPanel markers;         // "Marcador"
    TrajectoryPanel trajectory;  // "Talvero"
    GeofenceEventPanel events;   // "Event Geo"

  private:
    void SetControl(ElementId checkBox, MapControl control);
    // Ticks a placing-mode check box as the user would: its handler runs when it changes.
    void Tick(ElementId checkBox, bool ticked);

    MapSurface& surface_;
    bool listening_ = false;
};

}  // namespace talvero
