#include "lang/frame_texts.h"

#include "settings/ini_file.h"

namespace talvero {

namespace {

// {component, {Spanish, English, French}}; nullptr: that variant leaves it.
constexpr FrameText kMenuTexts[] = {
    {ui::kToolsMenu, {"Herramientas", "Tools", "Outils"}},
    {ui::kLanguagesMenu, {"Idiomas", "Languages", "Languages"}},
    {ui::kOptionsMenu, {"Opciones", "Options", "Options"}},
    {ui::kEnglishMenu, {"Ingles", "English", "Anglais"}},
    {ui::kSpanishMenu, {"Español", "Spanish", "Espagnol"}},
    {ui::kFrenchMenu, {"Frances", "French", "Français"}},
    {ui::kOpenFileButton,
     {"Seleccionar un Archivo ...", "Select a file ...", "Seleccionner un fichier ..."}},
};

constexpr FrameText kPageCaptionTexts[] = {
    {ui::kStartTab, {"Inicio", "Start", "Début"}},
    {ui::kUsageTab, {"Uso", "Usage", "Usage"}},
    {ui::kConsumptionTab, {"Consumo", "Consumption", "Consom"}},
    {ui::kRefillsTab, {"Cargas", "Refills", "Pleins"}},
    {ui::kSpeedTab, {"Velocidad", "Speed", "Vitesse"}},
    {ui::kMapTab, {"Mapas", "Maps", "Trajets"}},
    {ui::kGraphTab, {"Graficas", "Graphs", "Graphes"}},
    {ui::kDiagnosticsTab, {"Diagnostico", "Diagnostic", "Diagno"}},
    {ui::kEventsTab, {"Eventos", "Events", "Evénéments"}},
    {ui::kPeriodTab, {"Ana det", "Det Ana", "Ana det"}},
    {ui::kMachineryTab, {"Maquinaria", "Caterpilar", "Véhicule de chantier"}},
    {ui::kDiagSummaryTab, {"Resumen", "Sumary", "Resumé"}},
    {ui::kDiagPowerSourceTab, {"Fuente de Poder", "Power Source", "Alimentation"}},
    {ui::kDiagIgnitionTab, {"Ignicion", "Ignition", "Ignition"}},
    {ui::kDiagEngineTab, {"Motor", "Motor", "Moteur"}},
    {ui::kDiagTankTab, {"Tanque", "Tank", "Réservoirs"}},
    {ui::kDiagGpsTab, {"GPS", "GPS", "GPS"}},
    {ui::kGraphZoomDetailsButton, {"Detalles", nullptr, nullptr}},
    // Ours: the original gives the tank events' label no caption, so it showed its name.
    {ui::kDiagTankCutListCaptionLabel,
     {"Cortes y reconexiones de los sensores:", "Sensor cuts and reconnections:",
      "Coupures et reconnexions des capteurs :"}},
};

constexpr FrameText kGraphTexts[] = {
    {ui::kGraphEngineOffLegendLabel,
     {"Total tanque = Motor Apagado", "Total tank = Engine Off",
      "Total réservoir = Moteur Eteint"}},
    {ui::kGraphEngineOnLegendLabel,
     {"Total tanque = Motor Encendido", "Total tank = Engine On",
      "Total réservoir = Moteur Allumé"}},
    {ui::kGraphChartLitresAxis, {"litros", "liters", "litres"}},
    {ui::kGraphChartTimeAxis, {"tiempo", "time", "temps"}},
    {ui::kGraphTank1Series, {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {ui::kGraphTank2Series, {"Tanque 2", "Tank 2", "Réservoir 2"}},
    {ui::kGraphTank3Series, {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {ui::kGraphTotalSeries, {"Tanque Total", "Total Tank", "Total Réservoirs"}},
    {ui::kGraphSpeedSeries, {"Velocidad", "Speed", "Vitesse"}},
};

// The original program has Spanish words only for the map page: in English and French its
// controls kept their design captions, mostly their own component names (sCheckBoxM6). The
// English and French captions here are ours, and so are the rows of the coordinate boxes
// sGroupBoxM2 and sGroupBoxM3 (no step wrote them in any language) and of sLabelM19, sLabelM22,
// sLabelM23 and sLabelM29 (Spanish: their design captions). Labels that handlers write at run
// time (sLabelM2, sLabelM3, sLabelM10, sLabelME5 ...) are not written here.
constexpr FrameText kMapPageTexts[] = {
    {ui::kMapOptionsTab, {"Opciones", "Options", "Options"}},
    {ui::kMapTrajectoryTab, {"Talvero", "Talvero", "Talvero"}},
    {ui::kMapGeofencesTab, {"GeoCerca", "Geofences", "Géozones"}},
    {ui::kMapMarkersTab, {"Marcadores", "Markers", "Marqueurs"}},
    {ui::kMapVoltageEventsTab, {"Evento V", "Voltage Events", "Evénements tension"}},
    {ui::kMapMousePositionGroup,
     {" Posicion del Raton ", " Mouse Position ", " Position de la souris "}},
    {ui::kMapMouseCoordsCaptionLabel, {"Coordenadas:", "Coordinates:", "Coordonnées :"}},
    {ui::kMapPlacingModeGroup,
     {" Modo Geocerca/Marcador ", " Geofence/Marker Mode ", " Mode Géozone/Marqueur "}},
    {ui::kMapAnimationSpeedGauge,
     {"Velocidad\r\n   km/h", "Speed\r\n   km/h", "Vitesse\r\n   km/h"}},
    // Options sub-page
    {ui::kMapControlsGroup, {" Control del Mapa", " Map Controls ", " Contrôles de la carte "}},
    {ui::kMapTypeCombo, {"tipo...", "type...", "type..."}},
    {ui::kMapTypeControlCheck,
     {"Control del typo de Mapa", "Map type control", "Contrôle du type de carte"}},
    {ui::kMapNavigationControlCheck,
     {"Control de la navegacion", "Navigation control", "Contrôle de navigation"}},
    {ui::kMapScaleControlCheck, {"Control de la escala", "Scale control", "Contrôle de l'échelle"}},
    {ui::kMapStreetViewControlCheck,
     {"Control Calle", "Street View control", "Contrôle Street View"}},
    {ui::kMapShowAllButton, {"Monstrar Todo", "Show All", "Tout afficher"}},
    {ui::kMapRemoveAllButton, {"Quitar Todo", "Remove All", "Tout retirer"}},
    {ui::kMapSaveImageButton, {"Guardar Imagen", "Save Image", "Enregistrer l'image"}},
    {ui::kMapCaptureImageButton,
     {"Capturar Imagen del Mapa", "Capture Map Image", "Capturer l'image de la carte"}},
    // Trajectory sub-page
    {ui::kMapAnimationSpeedGroup,
     {" Veloiodad de la Animacion ", " Animation Speed ", " Vitesse de l'animation "}},
    {ui::kMapShowRefillsButton, {"Cargas", "Refills", "Pleins"}},
    {ui::kMapDrawTrajectoryButton, {"Trayectoria", "Trajectory", "Trajectoire"}},
    {ui::kMapHideOverlaysButton, {"Esconder", "Hide", "Masquer"}},
    {ui::kMapShowOverlaysButton, {"Monstrar", "Show", "Afficher"}},
    {ui::kMapClearOverlaysButton, {"Clear", "Clear", "Effacer"}},
    {ui::kMapStopAnimationButton, {"Stop", "Stop", "Arrêter"}},
    {ui::kMapAnimateButton, {"Animar", "Animate", "Animer"}},
    {ui::kMapAnimationSpeedLabel,
     {"1 hora real = 0.04 secundos", "1 real hour = 0.04 seconds",
      "1 heure réelle = 0.04 secondes"}},
    {ui::kMapAnimationZoomCaptionLabel,
     {"Zoom Animacion:", "Animation zoom:", "Zoom de l'animation :"}},
    {ui::kMapAnimationTrailCheck,
     {"Animacion con trajectoria", "Animation with trajectory", "Animation avec trajectoire"}},
    {ui::kMapIgnitionLampLabel, {"Ignicion", "Ignition", "Ignition"}},
    {ui::kMapEngineLampLabel, {"Motor", "Engine", "Moteur"}},
    // Geofence sub-page
    {ui::kMapCreateGeofenceCheck, {"Crear una geocerca", "Create a geofence", "Créer une géozone"}},
    {ui::kMapNewGeofenceGroup,
     {" Doble Clic en el Mapa ", " Double Click on the Map ", " Double clic sur la carte "}},
    {ui::kMapNewGeofenceNameCaptionLabel, {"Nombre", "Name", "Nom"}},
    {ui::kMapNewGeofenceGpsCaptionLabel, {"Coor GPS", "GPS Coord", "Coord GPS"}},
    {ui::kMapNewGeofenceRadiusCaptionLabel,
     {"rayo de la geocerca (en m)", "geofence radius (in m)", "rayon de la géozone (en m)"}},
    {ui::kMapNewGeofenceNotAuthorisedCheck, {"No Autorizado", "Not Authorized", "Non autorisée"}},
    {ui::kMapSaveNewGeofenceButton,
     {"Guardar Geocerca", "Save Geofence", "Enregistrer la géozone"}},
    {ui::kMapGeofenceManagementGroup,
     {" Administracion de Geocercas ", " Geofence Management ", " Gestion des géozones "}},
    {ui::kMapGeofenceListHeadingLabel,
     {"Lista de las Geocercas:", "Geofence list:", "Liste des géozones :"}},
    {ui::kMapShownGeofenceNameCaptionLabel, {"Nombre", "Name", "Nom"}},
    {ui::kMapShownGeofenceGpsCaptionLabel, {"Gps", "GPS", "GPS"}},
    {ui::kMapShownGeofenceRadiusCaptionLabel,
     {"Cambiar el radio (m):", "Change the radius (m):", "Changer le rayon (m) :"}},
    {ui::kMapShownGeofenceNotAuthorisedCheck, {"No Autorisado", "Not Authorized", "Non autorisée"}},
    {ui::kMapSaveGeofenceButton, {"Guardar", "Save", "Enregistrer"}},
    {ui::kMapDeleteGeofenceButton, {"Borrar", "Delete", "Supprimer"}},
    // Marker sub-page
    {ui::kMapCreateMarkerCheck, {"Crear un marcador", "Create a marker", "Créer un marqueur"}},
    {ui::kMapNewMarkerGroup,
     {" Doble Clic en el Mapa ", " Double Click on the Map ", " Double clic sur la carte "}},
    {ui::kMapNewMarkerNameCaptionLabel, {"Nombre", "Name", "Nom"}},
    {ui::kMapNewMarkerGpsCaptionLabel, {"Coor GPS:", "GPS Coord:", "Coord GPS :"}},
    {ui::kMapNewMarkerIconCaptionLabel, {"Icono", "Icon", "Icône"}},
    {ui::kMapMarkerManagementGroup,
     {" Administracion de Marcadores", " Marker Management ", " Gestion des marqueurs "}},
    {ui::kMapMarkerListHeadingLabel,
     {"Lista de Marcadores:", "Marker list:", "Liste des marqueurs :"}},
    {ui::kMapShownMarkerNameCaptionLabel, {"Nombre", "Name", "Nom"}},
    {ui::kMapShownMarkerGpsCaptionLabel, {"Gps", "GPS", "GPS"}},
    {ui::kMapShownMarkerIconCaptionLabel, {"Icono", "Icon", "Icône"}},
    {ui::kMapSaveNewMarkerButton, {"Guardar Marcador", "Save Marker", "Enregistrer le marqueur"}},
    {ui::kMapSaveMarkerButton, {"Cambiar", "Change", "Modifier"}},
    {ui::kMapDeleteMarkerButton, {"Borrar", "Delete", "Supprimer"}},
    // Voltage-sensor event sub-page
    {ui::kVoltageEventListHeadingLabel,
     {"Lista de Evento:", "Event list:", "Liste des événements :"}},
    {ui::kVoltageEventInfoGroup, {" Informacion ", " Information ", " Information "}},
    {ui::kVoltageEventStartLabel, {"Cuando:", "When:", "Quand :"}},
    {ui::kVoltageEventEndLabel, {"Position:", "Position:", "Position :"}},
    {ui::kVoltageEventDurationLabel, {"Ubicacion", "Location", "Emplacement"}},
    {ui::kVoltageEventNaOnlyCheck, {"Solo NA", "NA only", "NA seulement"}},
};

// The map group has Spanish captions only in the original catalogue; English and French ones
// are ours, so that a window in either language shows no component names.
constexpr FrameText kOptionsTexts[] = {
    {ui::options::kOptionsWindow, {"Opciones", "Options", "Options"}},
    {ui::options::kSensitivityGroup,
     {" Cambiar la sensibilidad ", " Change the sensibility ", " Changer la sensibilité "}},
    {ui::options::kRefillMinimumCaptionLabel,
     {"Litros minimos par detectar una carga", "Minimum litrers to detect a fuel refill",
      "Litres minimum pour détecter un plein de carburant"}},
    {ui::options::kDropMinimumCaptionLabel,
     {"Litros minimos par detectar una descarga", "Minimum litrers to detect a fuel milking",
      "Litres minimum pour détecter un retrait de carburant"}},
    {ui::options::kSaveThresholdsButton, {"Validar", "Validate", "Valider"}},
    {ui::options::kVehicleTypeGroup,
     {" Tipo de vehiculo ", " Vehicule type ", " Type de véhicules "}},
    {ui::options::kVehicleTypeCombo, {" Elejir...", " Choose...", " Choisir..."}},
    {ui::options::kSaveVehicleTypeButton, {"Validar", "Validate", "Valider"}},
    {ui::options::kMapSettingsGroup, {" Mapa ", " Map ", " Carte "}},
    {ui::options::kMapCentreCaptionLabel,
     {"Centro del Mapa:", "Map centre:", "Centre de la carte :"}},
    {ui::options::kMapLatitudeCaptionLabel, {"latitud", "Latitude", "Latitude"}},
    {ui::options::kMapLongitudeCaptionLabel, {"Longitud", "Longitude", "Longitude"}},
    {ui::options::kMapZoomCaptionLabel, {"Nivel del Zoom", "Zoom level", "Niveau de zoom"}},
    {ui::options::kSaveMapSettingsButton, {"Validar", "Validate", "Valider"}},
    {ui::options::kVoltageSensorCheck,
     {"Sensor de Voltaje", "Voltage sensor", "Capteur de tension"}},
};

constexpr FrameText kDropWindowTexts[] = {
    {ui::drop::kDropWindow,
     {"Analisis del conumo excesivo de combustible", "Fuel excess consumption Analysis",
      "Analyse de la surconsommation de carburant"}},
    {ui::drop::kDropGroup, {" Consumo excesivo ", " Excess consumption ", " Surconsommation"}},
    {ui::drop::kDropListCaptionLabel,
     {"Seleccionar el evento", "Select the event", "Sélectionner l'événement"}},
    {ui::drop::kDropChartLitresAxis, {"litros", "liters", "litres"}},
    {ui::drop::kDropChartTimeAxis, {"tiempo", "time", "temps"}},
    {ui::drop::kDropTank1Series, {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {ui::drop::kDropTank2Series, {"Tanque 2", "Tank 2", "Réservoir 2"}},
    {ui::drop::kDropTank3Series, {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {ui::drop::kDropTotalTankSeries, {"Tanque Total", "Total Tanks", "Total Réservoirs"}},
};

constexpr Tri kVehicleTypeItems[] = {
    {"Tractos", "Truck", "Camion"},
    {"Maquinaria", "Caterpilar", "Véhicule de chantier"},
};

// Read by position (0 roadmap, 1 satellite, 2 hybrid, 3 terrain), so the words may differ.
// English and French are ours: without them the list stayed empty in those languages.
constexpr Tri kMapTypeItems[] = {
    {"Normal", "Normal", "Plan"},
    {"Satelite", "Satellite", "Satellite"},
    {"Hybrido", "Hybrid", "Hybride"},
    {"Terreno", "Terrain", "Relief"},
};

}  // namespace

std::span<const FrameText> MenuTexts() { return kMenuTexts; }
std::span<const FrameText> PageCaptionTexts() { return kPageCaptionTexts; }
std::span<const FrameText> GraphTexts() { return kGraphTexts; }
std::span<const FrameText> MapPageTexts() { return kMapPageTexts; }
std::span<const FrameText> OptionsTexts() { return kOptionsTexts; }
std::span<const FrameText> DropWindowTexts() { return kDropWindowTexts; }
std::span<const Tri> VehicleTypeItems() { return kVehicleTypeItems; }
std::span<const Tri> MapTypeItems() { return kMapTypeItems; }

namespace frame {
const Tri kVersionTruck{"Version para tractos", "Truck Version", "Version pour les Camions"};
const Tri kVersionMachinery{"Version para Maquinaria", "Caterpilar Version",
                            "Version pour les machines de chantier"};
const Tri kUpdateAvailable{"¡Nueva Actualizacion Disponible!", "¡A New Update Aviable!",
                           "¡Nouvelle Version Disponible!"};
const Tri kUpToDate{"¡El programa esta Actualizado!", "¡The Software is Up to Date!",
                    "¡Le Programme est actualisé!"};
const Tri kRestartMessage{"Para validar los cambios, el programa se reiniciara",
                          "To validate the change the application will restart",
                          "Pour valider les changements, l'application va redémarrer"};
const Tri kThresholdsTooLowMessage{"Litros demaciados bajos, deben ser superior a 40 litros",
                                   "Liters level too low! Must be above 40 liters",
                                   "Niveau trop bas! Il doit être supérieur à 40 litres"};
}  // namespace frame

LanguageChoice LanguageMenuChoice(Lang chosen) {
    static constexpr Tri kMessage{
        "Para validar los cambios de idiomas, el programa se reiniciara",
        "To validate the language change the application will restart",
        "Pour valider les changements de langues, l'application va redémarrer"};
    static constexpr std::array<ElementId, 3> kItems{ui::kSpanishMenu, ui::kEnglishMenu,
                                                     ui::kFrenchMenu};
    return {chosen,
            {{{"es", chosen == Lang::es}, {"en", chosen == Lang::en}, {"fr", chosen == Lang::fr}}},
            kItems,
            kItems[static_cast<size_t>(chosen)],
            kMessage.Get(chosen)};
}

void WriteLanguageChoice(IniFile& ini, const LanguageChoice& choice) {
    // One save for the three keys, so a crash never leaves two languages (or none) chosen.
    // Update skips the save when nothing changed; the file then already holds the choice.
    ini.Update([&](IniFile::Batch& batch) {
        for (const auto& [key, on] : choice.keys) batch.WriteBool("lang", key, on);
    });
}

}  // namespace talvero
