#include "lang/frame_texts.h"

#include "settings/ini_file.h"

namespace talvero {

namespace {

// {component, design caption, message}; a language without the message leaves the element.
constexpr FrameText kMenuTexts[] = {
    {"menu_t", "Tool", Msg::menu_tools},
    {"menu_l", "lang", Msg::menu_languages},
    {"menu_o", "Option", Msg::menu_options},
    {"menu_en", "menu_en", Msg::menu_english},
    {"menu_es", "menu_es", Msg::menu_spanish},
    {"menu_fr", "menu_fr", Msg::menu_french},
    {"sButtonFgr", "sButtonFgr", Msg::select_file_button},
};

constexpr FrameText kPageCaptionTexts[] = {
    {"sTabSheet1", "Inicio", Msg::tab_start},
    {"sTabSheet2", "Uso", Msg::tab_usage},
    {"sTabSheet3", "Consumo", Msg::tab_consumption},
    {"sTabSheet4", "Cargas", Msg::tab_refills},
    {"sTabSheet5", "Velocidad", Msg::tab_speed},
    {"sTabSheet6", "Mapas", Msg::tab_maps},
    {"sTabSheet7", "Graficas", Msg::tab_graphs},
    {"sTabSheet8", "Diagnostico", Msg::tab_diagnostics},
    {"sTabSheet9", "Eventos", Msg::tab_events},
    {"sTabSheet10", "Ana det", Msg::tab_detailed_analysis},
    {"sTabSheet11", "Maquinaria", Msg::tab_machinery},
    {"sTabSheet17", "sTabSheet17", Msg::tab_summary},
    {"sTabSheet18", "sTabSheet18", Msg::tab_power_source},
    {"sTabSheet19", "sTabSheet19", Msg::tab_ignition},
    {"sTabSheet20", "sTabSheet20", Msg::tab_engine},
    {"sTabSheet21", "sTabSheet21", Msg::tab_tank},
    {"sTabSheet22", "sTabSheet22", Msg::tab_gps},
    {"sButtonCZ", "sButtonCZ", Msg::details_button},
    // Ours: the original gives the tank events' label no caption, so it showed its name.
    {"sLabelDT5", "sLabelDT5", Msg::sensor_cuts_label},
};

constexpr FrameText kGraphTexts[] = {
    {"LabelT1", "LabelT1", Msg::legend_engine_off},
    {"sLabelT2", "sLabelT2", Msg::legend_engine_on},
    {"Chart1.LeftAxis", "", Msg::axis_litres},
    {"Chart1.BottomAxis", "", Msg::axis_time},
    {"Series1", "", Msg::series_tank1},
    {"Series2", "", Msg::series_tank2},
    {"Series7", "", Msg::series_tank3},
    {"Series4", "", Msg::series_total_tank},
    {"Series5", "", Msg::series_speed},
};

// The original program has Spanish words only for the map page: in English and French its
// controls kept their design captions, mostly their own component names ("sCheckBoxM6"). The
// English and French captions here are ours, and so are the rows of the coordinate boxes
// sGroupBoxM2 and sGroupBoxM3 (no step wrote them in any language) and of sLabelM19, sLabelM22,
// sLabelM23 and sLabelM29 (Spanish: their design captions). Labels that handlers write at run
// time (sLabelM2, sLabelM3, sLabelM10, sLabelME5 ...) are not written here.
constexpr FrameText kMapPageTexts[] = {
    {"sTabSheet12", "Opciones", Msg::map_tab_options},
    {"sTabSheet13", "Talvero", Msg::map_tab_talvero},
    {"sTabSheet14", "Geolock", Msg::map_tab_geofences},
    {"sTabSheet15", "Marcador", Msg::map_tab_markers},
    {"sTabSheet16", "Event Geo", Msg::map_tab_voltage_events},
    {"sGroupBoxM2", "sGroupBoxM2", Msg::map_mouse_position_box},
    {"sLabelM1", "sLabelM1", Msg::map_coordinates},
    {"sGroupBoxM3", "sGroupBoxM3", Msg::map_mode_box},
    {"GaugeM", "", Msg::speed_gauge},
    // Options sub-page
    {"sGroupBoxM4", "sGroupBoxM4", Msg::map_controls_box},
    {"sComboBoxM1", " tipo...", Msg::map_type_prompt},
    {"sCheckBoxM1", "sCheckBoxM1", Msg::map_type_control},
    {"sCheckBoxM2", "sCheckBoxM2", Msg::map_navigation_control},
    {"sCheckBoxM3", "sCheckBoxM3", Msg::map_scale_control},
    {"sCheckBoxM4", "sCheckBoxM4", Msg::map_street_view_control},
    {"sButtonM1", "sButtonM1", Msg::map_show_all},
    {"sButtonM2", "sButtonM2", Msg::map_remove_all},
    {"sButtonM4", "sButtonM4", Msg::map_save_image},
    {"sButtonM5", "sButtonM5", Msg::map_capture_image},
    // Trajectory sub-page
    {"sGroupBoxM6", "sGroupBoxM6", Msg::map_animation_speed_box},
    {"sButtonM6", "Cargas", Msg::map_refills_button},
    {"sButtonM7", "Trayectoria", Msg::map_trajectory},
    {"sButtonM8", "Esconder", Msg::map_hide},
    {"sButtonM9", "Mostrar", Msg::map_show},
    {"sButtonM10", "Clear", Msg::map_clear},
    {"sButtonM11", "Stop", Msg::map_stop},
    {"sButtonM12", "Animar", Msg::map_animate},
    {"sLabelM6", "sLabelM6", Msg::map_animation_scale},
    {"sLabelM7", "sLabelM7", Msg::map_animation_zoom},
    {"sCheckBoxM5", "sCheckBoxM5", Msg::map_animation_with_trajectory},
    {"sLabelM8", "sLabelM8", Msg::map_ignition},
    {"sLabelM9", "sLabelM9", Msg::map_engine},
    // Geofence sub-page
    {"sCheckBoxM6", "sCheckBoxM6", Msg::geofence_create},
    {"sGroupBoxM7", "sGroupBoxM7", Msg::map_double_click_box},
    {"sLabelM12", "sLabelM12", Msg::map_name},
    {"sLabelM13", "sLabelM13", Msg::geofence_gps_coordinates},
    {"sLabelM15", "sLabelM15", Msg::geofence_radius},
    {"sCheckBoxM7", "sCheckBoxM7", Msg::geofence_not_authorized},
    {"sButtonM13", "Guardar Geocerca", Msg::geofence_save},
    {"sGroupBoxM8", "sGroupBoxM8", Msg::geofence_management_box},
    {"sLabelM16", "sLabelM16", Msg::geofence_list},
    {"sLabelM17", "sLabelM17", Msg::map_name},
    {"sLabelM19", "Gps", Msg::map_gps},
    {"sLabelM21", "sLabelM21", Msg::geofence_change_radius},
    {"sCheckBoxM8", "sCheckBoxM8", Msg::geofence_edit_not_authorized},
    {"sButtonM14", "Cambiar", Msg::geofence_save_changes},
    {"sButtonM15", "Borrar", Msg::map_delete},
    // Marker sub-page
    {"sCheckBoxM9", "sCheckBoxM9", Msg::marker_create},
    {"sGroupBoxM10", "sGroupBoxM10", Msg::map_double_click_box},
    {"sLabelM22", "Nombre", Msg::map_name},
    {"sLabelM23", "Coor GPS:", Msg::marker_gps_coordinates},
    {"sLabelM25", "Icono", Msg::map_icon},
    {"sGroupBoxM11", " Administracion de Marcadores ", Msg::marker_management_box},
    {"sLabelM26", "sLabelM26", Msg::marker_list},
    {"sLabelM27", "Nombre:", Msg::map_name},
    {"sLabelM29", "Gps", Msg::map_gps},
    {"sLabelM31", "Icono", Msg::map_icon},
    {"sButtonM16", "Guardar Marcador", Msg::marker_save},
    {"sButtonM17", "Cambiar", Msg::marker_change},
    {"sButtonM18", "Borrar", Msg::map_delete},
    // Voltage-sensor event sub-page
    {"sLabelME1", "sLabelME1", Msg::voltage_list},
    {"sGroupBoxME1", "sGroupBoxME1", Msg::voltage_information_box},
    {"sLabelME2", "sLabelME2", Msg::voltage_when},
    {"sLabelME3", "sLabelME3", Msg::voltage_position},
    {"sLabelME4", "sLabelME4", Msg::voltage_location},
    {"sCheckBoxME1", "sCheckBoxME1", Msg::voltage_na_only},
};

// The map group has Spanish captions only in the original catalogue; English and French ones
// are ours, so that a window in either language shows no component names.
constexpr FrameText kOptionsTexts[] = {
    {"FormOp", "FormOp", Msg::options_title},
    {"sGroupBox1", "sGroupBox1", Msg::options_sensitivity_box},
    {"sLabel1", "sLabel1", Msg::options_refill_litres},
    {"sLabel2", "sLabel2", Msg::options_drop_litres},
    {"sButton1", "sButton1", Msg::options_validate},
    {"sGroupBox2", "sGroupBox2", Msg::options_vehicle_type_box},
    {"sComboBox1", "sComboBox1", Msg::options_choose},
    {"sButton2", "sButton2", Msg::options_validate},
    {"sGroupBox3", "sGroupBox3", Msg::options_map_box},
    {"sLabel3", "sLabel3", Msg::options_map_centre},
    {"sLabel4", "sLabel4", Msg::options_latitude},
    {"sLabel5", "sLabel5", Msg::options_longitude},
    {"sLabel6", "sLabel6", Msg::options_zoom_level},
    {"sButton3", "sButton3", Msg::options_validate},
    {"sCheckBox1", "sCheckBox1", Msg::options_voltage_sensor},
};

constexpr FrameText kDropWindowTexts[] = {
    {"FormDis", "FormDis", Msg::drop_window_title},
    {"sGroupBox1", "sGroupBox1", Msg::drop_excess_box},
    {"sLabel1", "sLabel1", Msg::drop_select_event},
    {"ChartD.LeftAxis", "Litros", Msg::axis_litres},
    {"ChartD.BottomAxis", "Tiempo: 1 hora", Msg::axis_time},
    {"SeriesDt1", "Tanque 1", Msg::series_tank1},
    {"SeriesDt2", "Tanque 2", Msg::series_tank2},
    {"SeriesDt3", "Tanque 3", Msg::series_tank3},
    {"SeriesDtt", "Tanque Total", Msg::drop_series_total},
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
std::span<const Msg> VehicleTypeItems() {
    return kVehicleTypeItems;
}
std::span<const Msg> MapTypeItems() {
    return kMapTypeItems;
}

LanguageChoice LanguageMenuChoice(Lang chosen) {
    static constexpr std::array<const char*, 3> kItem{"menu_es", "menu_en", "menu_fr"};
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
