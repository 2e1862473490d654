#include "lang/frame_texts.h"

#include "settings/ini_file.h"

namespace talvero {

namespace {

// {component, design caption, {Spanish, English, French}}; nullptr: that variant leaves it.
constexpr FrameText kMenuTexts[] = {
    {"menu_t", "Tool", {"Herramientas", "Tools", "Outils"}},
    {"menu_l", "lang", {"Idiomas", "Languages", "Languages"}},
    {"menu_o", "Option", {"Opciones", "Options", "Options"}},
    {"menu_en", "menu_en", {"Ingles", "English", "Anglais"}},
    {"menu_es", "menu_es", {"Español", "Spanish", "Espagnol"}},
    {"menu_fr", "menu_fr", {"Frances", "French", "Français"}},
    {"sButtonFgr", "sButtonFgr",
     {"Seleccionar un Archivo ...", "Select a file ...", "Seleccionner un fichier ..."}},
};

constexpr FrameText kPageCaptionTexts[] = {
    {"sTabSheet1", "Inicio", {"Inicio", "Start", "Début"}},
    {"sTabSheet2", "Uso", {"Uso", "Usage", "Usage"}},
    {"sTabSheet3", "Consumo", {"Consumo", "Consumption", "Consom"}},
    {"sTabSheet4", "Cargas", {"Cargas", "Refills", "Pleins"}},
    {"sTabSheet5", "Velocidad", {"Velocidad", "Speed", "Vitesse"}},
    {"sTabSheet6", "Mapas", {"Mapas", "Maps", "Trajets"}},
    {"sTabSheet7", "Graficas", {"Graficas", "Graphs", "Graphes"}},
    {"sTabSheet8", "Diagnostico", {"Diagnostico", "Diagnostic", "Diagno"}},
    {"sTabSheet9", "Eventos", {"Eventos", "Events", "Evénéments"}},
    {"sTabSheet10", "Ana det", {"Ana det", "Det Ana", "Ana det"}},
    {"sTabSheet11", "Maquinaria", {"Maquinaria", "Caterpilar", "Véhicule de chantier"}},
    {"sTabSheet17", "sTabSheet17", {"Resumen", "Sumary", "Resumé"}},
    {"sTabSheet18", "sTabSheet18", {"Fuente de Poder", "Power Source", "Alimentation"}},
    {"sTabSheet19", "sTabSheet19", {"Ignicion", "Ignition", "Ignition"}},
    {"sTabSheet20", "sTabSheet20", {"Motor", "Motor", "Moteur"}},
    {"sTabSheet21", "sTabSheet21", {"Tanque", "Tank", "Réservoirs"}},
    {"sTabSheet22", "sTabSheet22", {"GPS", "GPS", "GPS"}},
    {"sButtonCZ", "sButtonCZ", {"Detalles", nullptr, nullptr}},
    // Ours: the original gives the tank events' label no caption, so it showed its name.
    {"sLabelDT5", "sLabelDT5",
     {"Cortes y reconexiones de los sensores:", "Sensor cuts and reconnections:",
      "Coupures et reconnexions des capteurs :"}},
};

constexpr FrameText kGraphTexts[] = {
    {"LabelT1", "LabelT1",
     {"Total tanque = Motor Apagado", "Total tank = Engine Off", "Total réservoir = Moteur Eteint"}},
    {"sLabelT2", "sLabelT2",
     {"Total tanque = Motor Encendido", "Total tank = Engine On",
      "Total réservoir = Moteur Allumé"}},
    {"Chart1.LeftAxis", "", {"litros", "liters", "litres"}},
    {"Chart1.BottomAxis", "", {"tiempo", "time", "temps"}},
    {"Series1", "", {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {"Series2", "", {"Tanque 2", "Tank 2", "Réservoir 2"}},
    {"Series7", "", {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {"Series4", "", {"Tanque Total", "Total Tank", "Total Réservoirs"}},
    {"Series5", "", {"Velocidad", "Speed", "Vitesse"}},
};

// The original program has Spanish words only for the map page: in English and French its
// controls kept their design captions, mostly their own component names ("sCheckBoxM6"). The
// English and French captions here are ours, and so are the rows of the coordinate boxes
// sGroupBoxM2 and sGroupBoxM3 (no step wrote them in any language) and of sLabelM19, sLabelM22,
// sLabelM23 and sLabelM29 (Spanish: their design captions). Labels that handlers write at run
// time (sLabelM2, sLabelM3, sLabelM10, sLabelME5 ...) are not written here.
constexpr FrameText kMapPageTexts[] = {
    {"sTabSheet12", "Opciones", {"Opciones", "Options", "Options"}},
    {"sTabSheet13", "Talvero", {"Talvero", "Talvero", "Talvero"}},
    {"sTabSheet14", "Geolock", {"GeoCerca", "Geofences", "Géozones"}},
    {"sTabSheet15", "Marcador", {"Marcadores", "Markers", "Marqueurs"}},
    {"sTabSheet16", "Event Geo", {"Evento V", "Voltage Events", "Evénements tension"}},
    {"sGroupBoxM2", "sGroupBoxM2",
     {" Posicion del Raton ", " Mouse Position ", " Position de la souris "}},
    {"sLabelM1", "sLabelM1", {"Coordenadas:", "Coordinates:", "Coordonnées :"}},
    {"sGroupBoxM3", "sGroupBoxM3",
     {" Modo Geocerca/Marcador ", " Geofence/Marker Mode ", " Mode Géozone/Marqueur "}},
    {"GaugeM", "", {"Velocidad\r\n   km/h", "Speed\r\n   km/h", "Vitesse\r\n   km/h"}},
    // Options sub-page
    {"sGroupBoxM4", "sGroupBoxM4",
     {" Control del Mapa", " Map Controls ", " Contrôles de la carte "}},
    {"sComboBoxM1", " tipo...", {"tipo...", "type...", "type..."}},
    {"sCheckBoxM1", "sCheckBoxM1",
     {"Control del typo de Mapa", "Map type control", "Contrôle du type de carte"}},
    {"sCheckBoxM2", "sCheckBoxM2",
     {"Control de la navegacion", "Navigation control", "Contrôle de navigation"}},
    {"sCheckBoxM3", "sCheckBoxM3",
     {"Control de la escala", "Scale control", "Contrôle de l'échelle"}},
    {"sCheckBoxM4", "sCheckBoxM4",
     {"Control Calle", "Street View control", "Contrôle Street View"}},
    {"sButtonM1", "sButtonM1", {"Monstrar Todo", "Show All", "Tout afficher"}},
    {"sButtonM2", "sButtonM2", {"Quitar Todo", "Remove All", "Tout retirer"}},
    {"sButtonM4", "sButtonM4", {"Guardar Imagen", "Save Image", "Enregistrer l'image"}},
    {"sButtonM5", "sButtonM5",
     {"Capturar Imagen del Mapa", "Capture Map Image", "Capturer l'image de la carte"}},
    // Trajectory sub-page
    {"sGroupBoxM6", "sGroupBoxM6",
     {" Veloiodad de la Animacion ", " Animation Speed ", " Vitesse de l'animation "}},
    {"sButtonM6", "Cargas", {"Cargas", "Refills", "Pleins"}},
    {"sButtonM7", "Trayectoria", {"Trayectoria", "Trajectory", "Trajectoire"}},
    {"sButtonM8", "Esconder", {"Esconder", "Hide", "Masquer"}},
    {"sButtonM9", "Mostrar", {"Monstrar", "Show", "Afficher"}},
    {"sButtonM10", "Clear", {"Clear", "Clear", "Effacer"}},
    {"sButtonM11", "Stop", {"Stop", "Stop", "Arrêter"}},
    {"sButtonM12", "Animar", {"Animar", "Animate", "Animer"}},
    {"sLabelM6", "sLabelM6",
     {"1 hora real = 0.04 secundos", "1 real hour = 0.04 seconds",
      "1 heure réelle = 0.04 secondes"}},
    {"sLabelM7", "sLabelM7", {"Zoom Animacion:", "Animation zoom:", "Zoom de l'animation :"}},
    {"sCheckBoxM5", "sCheckBoxM5",
     {"Animacion con trajectoria", "Animation with trajectory", "Animation avec trajectoire"}},
    {"sLabelM8", "sLabelM8", {"Ignicion", "Ignition", "Ignition"}},
    {"sLabelM9", "sLabelM9", {"Motor", "Engine", "Moteur"}},
    // Geofence sub-page
    {"sCheckBoxM6", "sCheckBoxM6",
     {"Crear una geocerca", "Create a geofence", "Créer une géozone"}},
    {"sGroupBoxM7", "sGroupBoxM7",
     {" Doble Clic en el Mapa ", " Double Click on the Map ", " Double clic sur la carte "}},
    {"sLabelM12", "sLabelM12", {"Nombre", "Name", "Nom"}},
    {"sLabelM13", "sLabelM13", {"Coor GPS", "GPS Coord", "Coord GPS"}},
    {"sLabelM15", "sLabelM15",
     {"rayo de la geocerca (en m)", "geofence radius (in m)", "rayon de la géozone (en m)"}},
    {"sCheckBoxM7", "sCheckBoxM7", {"No Autorizado", "Not Authorized", "Non autorisée"}},
    {"sButtonM13", "Guardar Geocerca",
     {"Guardar Geocerca", "Save Geofence", "Enregistrer la géozone"}},
    {"sGroupBoxM8", "sGroupBoxM8",
     {" Administracion de Geocercas ", " Geofence Management ", " Gestion des géozones "}},
    {"sLabelM16", "sLabelM16",
     {"Lista de las Geocercas:", "Geofence list:", "Liste des géozones :"}},
    {"sLabelM17", "sLabelM17", {"Nombre", "Name", "Nom"}},
    {"sLabelM19", "Gps", {"Gps", "GPS", "GPS"}},
    {"sLabelM21", "sLabelM21",
     {"Cambiar el radio (m):", "Change the radius (m):", "Changer le rayon (m) :"}},
    {"sCheckBoxM8", "sCheckBoxM8", {"No Autorisado", "Not Authorized", "Non autorisée"}},
    {"sButtonM14", "Cambiar", {"Guardar", "Save", "Enregistrer"}},
    {"sButtonM15", "Borrar", {"Borrar", "Delete", "Supprimer"}},
    // Marker sub-page
    {"sCheckBoxM9", "sCheckBoxM9", {"Crear un marcador", "Create a marker", "Créer un marqueur"}},
    {"sGroupBoxM10", "sGroupBoxM10",
     {" Doble Clic en el Mapa ", " Double Click on the Map ", " Double clic sur la carte "}},
    {"sLabelM22", "Nombre", {"Nombre", "Name", "Nom"}},
    {"sLabelM23", "Coor GPS:", {"Coor GPS:", "GPS Coord:", "Coord GPS :"}},
    {"sLabelM25", "Icono", {"Icono", "Icon", "Icône"}},
    {"sGroupBoxM11", " Administracion de Marcadores ",
     {" Administracion de Marcadores", " Marker Management ", " Gestion des marqueurs "}},
    {"sLabelM26", "sLabelM26", {"Lista de Marcadores:", "Marker list:", "Liste des marqueurs :"}},
    {"sLabelM27", "Nombre:", {"Nombre", "Name", "Nom"}},
    {"sLabelM29", "Gps", {"Gps", "GPS", "GPS"}},
    {"sLabelM31", "Icono", {"Icono", "Icon", "Icône"}},
    {"sButtonM16", "Guardar Marcador",
     {"Guardar Marcador", "Save Marker", "Enregistrer le marqueur"}},
    {"sButtonM17", "Cambiar", {"Cambiar", "Change", "Modifier"}},
    {"sButtonM18", "Borrar", {"Borrar", "Delete", "Supprimer"}},
    // Voltage-sensor event sub-page
    {"sLabelME1", "sLabelME1", {"Lista de Evento:", "Event list:", "Liste des événements :"}},
    {"sGroupBoxME1", "sGroupBoxME1", {" Informacion ", " Information ", " Information "}},
    {"sLabelME2", "sLabelME2", {"Cuando:", "When:", "Quand :"}},
    {"sLabelME3", "sLabelME3", {"Position:", "Position:", "Position :"}},
    {"sLabelME4", "sLabelME4", {"Ubicacion", "Location", "Emplacement"}},
    {"sCheckBoxME1", "sCheckBoxME1", {"Solo NA", "NA only", "NA seulement"}},
};

// The map group has Spanish captions only in the original catalogue; English and French ones
// are ours, so that a window in either language shows no component names.
constexpr FrameText kOptionsTexts[] = {
    {"FormOp", "FormOp", {"Opciones", "Options", "Options"}},
    {"sGroupBox1", "sGroupBox1",
     {" Cambiar la sensibilidad ", " Change the sensibility ", " Changer la sensibilité "}},
    {"sLabel1", "sLabel1",
     {"Litros minimos par detectar una carga", "Minimum litrers to detect a fuel refill",
      "Litres minimum pour détecter un plein de carburant"}},
    {"sLabel2", "sLabel2",
     {"Litros minimos par detectar una descarga", "Minimum litrers to detect a fuel milking",
      "Litres minimum pour détecter un retrait de carburant"}},
    {"sButton1", "sButton1", {"Validar", "Validate", "Valider"}},
    {"sGroupBox2", "sGroupBox2", {" Tipo de vehiculo ", " Vehicule type ", " Type de véhicules "}},
    {"sComboBox1", "sComboBox1", {" Elejir...", " Choose...", " Choisir..."}},
    {"sButton2", "sButton2", {"Validar", "Validate", "Valider"}},
    {"sGroupBox3", "sGroupBox3", {" Mapa ", " Map ", " Carte "}},
    {"sLabel3", "sLabel3", {"Centro del Mapa:", "Map centre:", "Centre de la carte :"}},
    {"sLabel4", "sLabel4", {"latitud", "Latitude", "Latitude"}},
    {"sLabel5", "sLabel5", {"Longitud", "Longitude", "Longitude"}},
    {"sLabel6", "sLabel6", {"Nivel del Zoom", "Zoom level", "Niveau de zoom"}},
    {"sButton3", "sButton3", {"Validar", "Validate", "Valider"}},
    {"sCheckBox1", "sCheckBox1", {"Sensor de Voltaje", "Voltage sensor", "Capteur de tension"}},
};

constexpr FrameText kDropWindowTexts[] = {
    {"FormDis", "FormDis",
     {"Analisis del conumo excesivo de combustible", "Fuel excess consumption Analysis",
      "Analyse de la surconsommation de carburant"}},
    {"sGroupBox1", "sGroupBox1",
     {" Consumo excesivo ", " Excess consumption ", " Surconsommation"}},
    {"sLabel1", "sLabel1",
     {"Seleccionar el evento", "Select the event", "Sélectionner l'événement"}},
    {"ChartD.LeftAxis", "Litros", {"litros", "liters", "litres"}},
    {"ChartD.BottomAxis", "Tiempo: 1 hora", {"tiempo", "time", "temps"}},
    {"SeriesDt1", "Tanque 1", {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {"SeriesDt2", "Tanque 2", {"Tanque 2", "Tank 2", "Réservoir 2"}},
    {"SeriesDt3", "Tanque 3", {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {"SeriesDtt", "Tanque Total", {"Tanque Total", "Total Tanks", "Total Réservoirs"}},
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
    static constexpr Tri kItem{"menu_es", "menu_en", "menu_fr"};
    return {chosen,
            {{{"es", chosen == Lang::es}, {"en", chosen == Lang::en}, {"fr", chosen == Lang::fr}}},
            {kItem.es, kItem.en, kItem.fr},
            kItem.Get(chosen),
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
