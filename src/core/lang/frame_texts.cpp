#include "lang/frame_texts.h"

#include "settings/ini_file.h"

namespace talvero {

namespace {

// {component, message}; a language without the message leaves the element.
constexpr FrameText kMenuTexts[] = {
    {ui::kToolsMenu, Msg::menu_tools},
    {ui::kLanguagesMenu, Msg::menu_languages},
    {ui::kOptionsMenu, Msg::menu_options},
    {ui::kEnglishMenu, Msg::menu_english},
    {ui::kSpanishMenu, Msg::menu_spanish},
    {ui::kFrenchMenu, Msg::menu_french},
    {ui::kOpenFileButton, Msg::select_file_button},
};

constexpr FrameText kPageCaptionTexts[] = {
    {ui::kStartTab, Msg::tab_start},
    {ui::kUsageTab, Msg::tab_usage},
    {ui::kConsumptionTab, Msg::tab_consumption},
    {ui::kRefillsTab, Msg::tab_refills},
    {ui::kSpeedTab, Msg::tab_speed},
    {ui::kMapTab, Msg::tab_maps},
    {ui::kGraphTab, Msg::tab_graphs},
    {ui::kDiagnosticsTab, Msg::tab_diagnostics},
    {ui::kEventsTab, Msg::tab_events},
    {ui::kPeriodTab, Msg::tab_detailed_analysis},
    {ui::kMachineryTab, Msg::tab_machinery},
    {ui::kDiagSummaryTab, Msg::tab_summary},
    {ui::kDiagPowerSourceTab, Msg::tab_power_source},
    {ui::kDiagIgnitionTab, Msg::tab_ignition},
    {ui::kDiagEngineTab, Msg::tab_engine},
    {ui::kDiagTankTab, Msg::tab_tank},
    {ui::kDiagGpsTab, Msg::tab_gps},
    {ui::kGraphZoomDetailsButton, Msg::details_button},
    // Ours: the original gives the tank events' label no caption, so it showed its name.
    {ui::kDiagTankCutListCaptionLabel, Msg::sensor_cuts_label},
};

constexpr FrameText kGraphTexts[] = {
    {ui::kGraphEngineOffLegendLabel, Msg::legend_engine_off},
    {ui::kGraphEngineOnLegendLabel, Msg::legend_engine_on},
    {ui::kGraphChartLitresAxis, Msg::axis_litres},
    {ui::kGraphChartTimeAxis, Msg::axis_time},
    {ui::kGraphTank1Series, Msg::series_tank1},
    {ui::kGraphTank2Series, Msg::series_tank2},
    {ui::kGraphTank3Series, Msg::series_tank3},
    {ui::kGraphTotalSeries, Msg::series_total_tank},
    {ui::kGraphSpeedSeries, Msg::series_speed},
};

// The original program has Spanish words only for the map page: in English and French its
// controls kept their design captions, mostly their own component names (sCheckBoxM6). The
// English and French captions here are ours, and so are the rows of the coordinate boxes
// sGroupBoxM2 and sGroupBoxM3 (no step wrote them in any language) and of sLabelM19, sLabelM22,
// sLabelM23 and sLabelM29 (Spanish: their design captions). Labels that handlers write at run
// time (sLabelM2, sLabelM3, sLabelM10, sLabelME5 ...) are not written here.
constexpr FrameText kMapPageTexts[] = {
    {ui::kMapOptionsTab, Msg::map_tab_options},
    {ui::kMapTrajectoryTab, Msg::map_tab_talvero},
    {ui::kMapGeofencesTab, Msg::map_tab_geofences},
    {ui::kMapMarkersTab, Msg::map_tab_markers},
    {ui::kMapVoltageEventsTab, Msg::map_tab_voltage_events},
    {ui::kMapMousePositionGroup, Msg::map_mouse_position_box},
    {ui::kMapMouseCoordsCaptionLabel, Msg::map_coordinates},
    {ui::kMapPlacingModeGroup, Msg::map_mode_box},
    {ui::kMapAnimationSpeedGauge, Msg::speed_gauge},
    // Options sub-page
    {ui::kMapControlsGroup, Msg::map_controls_box},
    {ui::kMapTypeCombo, Msg::map_type_prompt},
    {ui::kMapTypeControlCheck, Msg::map_type_control},
    {ui::kMapNavigationControlCheck, Msg::map_navigation_control},
    {ui::kMapScaleControlCheck, Msg::map_scale_control},
    {ui::kMapStreetViewControlCheck, Msg::map_street_view_control},
    {ui::kMapShowAllButton, Msg::map_show_all},
    {ui::kMapRemoveAllButton, Msg::map_remove_all},
    {ui::kMapSaveImageButton, Msg::map_save_image},
    {ui::kMapCaptureImageButton, Msg::map_capture_image},
    // Trajectory sub-page
    {ui::kMapAnimationSpeedGroup, Msg::map_animation_speed_box},
    {ui::kMapShowRefillsButton, Msg::map_refills_button},
    {ui::kMapDrawTrajectoryButton, Msg::map_trajectory},
    {ui::kMapHideOverlaysButton, Msg::map_hide},
    {ui::kMapShowOverlaysButton, Msg::map_show},
    {ui::kMapClearOverlaysButton, Msg::map_clear},
    {ui::kMapStopAnimationButton, Msg::map_stop},
    {ui::kMapAnimateButton, Msg::map_animate},
    {ui::kMapAnimationSpeedLabel, Msg::map_animation_scale},
    {ui::kMapAnimationZoomCaptionLabel, Msg::map_animation_zoom},
    {ui::kMapAnimationTrailCheck, Msg::map_animation_with_trajectory},
    {ui::kMapIgnitionLampLabel, Msg::map_ignition},
    {ui::kMapEngineLampLabel, Msg::map_engine},
    // Geofence sub-page
    {ui::kMapCreateGeofenceCheck, Msg::geofence_create},
    {ui::kMapNewGeofenceGroup, Msg::map_double_click_box},
    {ui::kMapNewGeofenceNameCaptionLabel, Msg::map_name},
    {ui::kMapNewGeofenceGpsCaptionLabel, Msg::geofence_gps_coordinates},
    {ui::kMapNewGeofenceRadiusCaptionLabel, Msg::geofence_radius},
    {ui::kMapNewGeofenceNotAuthorisedCheck, Msg::geofence_not_authorized},
    {ui::kMapSaveNewGeofenceButton, Msg::geofence_save},
    {ui::kMapGeofenceManagementGroup, Msg::geofence_management_box},
    {ui::kMapGeofenceListHeadingLabel, Msg::geofence_list},
    {ui::kMapShownGeofenceNameCaptionLabel, Msg::map_name},
    {ui::kMapShownGeofenceGpsCaptionLabel, Msg::map_gps},
    {ui::kMapShownGeofenceRadiusCaptionLabel, Msg::geofence_change_radius},
    {ui::kMapShownGeofenceNotAuthorisedCheck, Msg::geofence_edit_not_authorized},
    {ui::kMapSaveGeofenceButton, Msg::geofence_save_changes},
    {ui::kMapDeleteGeofenceButton, Msg::map_delete},
    // Marker sub-page
    {ui::kMapCreateMarkerCheck, Msg::marker_create},
    {ui::kMapNewMarkerGroup, Msg::map_double_click_box},
    {ui::kMapNewMarkerNameCaptionLabel, Msg::map_name},
    {ui::kMapNewMarkerGpsCaptionLabel, Msg::marker_gps_coordinates},
    {ui::kMapNewMarkerIconCaptionLabel, Msg::map_icon},
    {ui::kMapMarkerManagementGroup, Msg::marker_management_box},
    {ui::kMapMarkerListHeadingLabel, Msg::marker_list},
    {ui::kMapShownMarkerNameCaptionLabel, Msg::map_name},
    {ui::kMapShownMarkerGpsCaptionLabel, Msg::map_gps},
    {ui::kMapShownMarkerIconCaptionLabel, Msg::map_icon},
    {ui::kMapSaveNewMarkerButton, Msg::marker_save},
    {ui::kMapSaveMarkerButton, Msg::marker_change},
    {ui::kMapDeleteMarkerButton, Msg::map_delete},
    // Voltage-sensor event sub-page
    {ui::kVoltageEventListHeadingLabel, Msg::voltage_list},
    {ui::kVoltageEventInfoGroup, Msg::voltage_information_box},
    {ui::kVoltageEventStartLabel, Msg::voltage_when},
    {ui::kVoltageEventEndLabel, Msg::voltage_position},
    {ui::kVoltageEventDurationLabel, Msg::voltage_location},
    {ui::kVoltageEventNaOnlyCheck, Msg::voltage_na_only},
};

// The map group has Spanish captions only in the original catalogue; English and French ones
// are ours, so that a window in either language shows no component names.
constexpr FrameText kOptionsTexts[] = {
    {ui::options::kOptionsWindow, Msg::options_title},
    {ui::options::kSensitivityGroup, Msg::options_sensitivity_box},
    {ui::options::kRefillMinimumCaptionLabel, Msg::options_refill_litres},
    {ui::options::kDropMinimumCaptionLabel, Msg::options_drop_litres},
    {ui::options::kSaveThresholdsButton, Msg::options_validate},
    {ui::options::kVehicleTypeGroup, Msg::options_vehicle_type_box},
    {ui::options::kVehicleTypeCombo, Msg::options_choose},
    {ui::options::kSaveVehicleTypeButton, Msg::options_validate},
    {ui::options::kMapSettingsGroup, Msg::options_map_box},
    {ui::options::kMapCentreCaptionLabel, Msg::options_map_centre},
    {ui::options::kMapLatitudeCaptionLabel, Msg::options_latitude},
    {ui::options::kMapLongitudeCaptionLabel, Msg::options_longitude},
    {ui::options::kMapZoomCaptionLabel, Msg::options_zoom_level},
    {ui::options::kSaveMapSettingsButton, Msg::options_validate},
    {ui::options::kVoltageSensorCheck, Msg::options_voltage_sensor},
    {ui::options::kMapBackgroundGroup, Msg::options_map_background_box},
    {ui::options::kChooseOfflineMapButton, Msg::options_browse},
    {ui::options::kSaveMapBackgroundButton, Msg::options_validate},
};

constexpr FrameText kDropWindowTexts[] = {
    {ui::drop::kDropWindow, Msg::drop_window_title},
    {ui::drop::kDropGroup, Msg::drop_excess_box},
    {ui::drop::kDropListCaptionLabel, Msg::drop_select_event},
    {ui::drop::kDropChartLitresAxis, Msg::axis_litres},
    {ui::drop::kDropChartTimeAxis, Msg::axis_time},
    {ui::drop::kDropTank1Series, Msg::series_tank1},
    {ui::drop::kDropTank2Series, Msg::series_tank2},
    {ui::drop::kDropTank3Series, Msg::series_tank3},
    {ui::drop::kDropTotalTankSeries, Msg::drop_series_total},
};

constexpr Msg kVehicleTypeItems[] = {Msg::vehicle_truck, Msg::vehicle_machinery};

// Read by position (0 roadmap, 1 satellite, 2 hybrid, 3 terrain), so the words may differ.
// English and French are ours: without them the list stayed empty in those languages.
constexpr Msg kMapTypeItems[] = {Msg::map_type_roadmap, Msg::map_type_satellite,
                                 Msg::map_type_hybrid, Msg::map_type_terrain};

}  // namespace

std::span<const FrameText> MenuTexts() { return kMenuTexts; }
std::span<const FrameText> PageCaptionTexts() { return kPageCaptionTexts; }
std::span<const FrameText> GraphTexts() { return kGraphTexts; }
std::span<const FrameText> MapPageTexts() { return kMapPageTexts; }
std::span<const FrameText> OptionsTexts() { return kOptionsTexts; }
std::span<const FrameText> DropWindowTexts() { return kDropWindowTexts; }
// In the order of MapBackground.
constexpr Msg kMapEngineItems[] = {Msg::map_engine_openstreetmap, Msg::map_engine_tiles,
                                   Msg::map_engine_offline, Msg::map_engine_google};

std::span<const Msg> MapEngineItems() {
    return kMapEngineItems;
}
std::span<const Msg> VehicleTypeItems() {
    return kVehicleTypeItems;
}
std::span<const Msg> MapTypeItems() {
    return kMapTypeItems;
}

LanguageChoice LanguageMenuChoice(Lang chosen) {
    static constexpr std::array<ElementId, 3> kItem{ui::kSpanishMenu, ui::kEnglishMenu, ui::kFrenchMenu};
    LanguageChoice choice{
        chosen, {}, kItem, kItem[static_cast<size_t>(chosen)], Text(chosen, Msg::language_restart)};
    for (Lang l : kAllLangs) choice.keys[static_cast<size_t>(l)] = {LangCode(l), l == chosen};
    return choice;
}

void WriteLanguageChoice(IniFile& ini, const LanguageChoice& choice) {
    // One save for the three keys, so a crash never leaves two languages (or none) chosen.
    // Update skips the save when nothing changed; the file then already holds the choice.
    ini.Update([&](IniFile::Batch& batch) {
        for (const auto& [key, on] : choice.keys) batch.WriteBool("lang", key, on);
    });
}

}  // namespace talvero
