#include "pages/start_page.h"

#include "records/fgr_load.h"
#include "text/date_time.h"

namespace talvero {

namespace {

std::string_view HeaderAt(const RecordList& header, size_t i) {
    return i < header.size() ? HeaderValue(header[i]) : std::string_view{};
}

int Capacity(const RecordList& header, size_t i) {
    try {
        return HeaderValueInt(i < header.size() ? std::string_view(header[i]) : "");
    } catch (const ConversionError& e) {
        throw e.WithLine("header", static_cast<long>(i) + 1);
    }
}

std::string Cat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

struct Caption {
    ElementId element;
    Tri text;
};

constexpr Caption kHeadingCaptions[] = {
    {ui::kDateRangeFirstDayLabel,
     {"Doble clic en el calendario", "Doble click on the calendar",
      "Double clic sur le calendrier"}},
    {ui::kDateRangeLastDayLabel, {"", "", ""}},
    {ui::kDayAnalysisGroup, {" Analisis por Dia ", " Analysis per Day ", " Analyse par Jour "}},
    {ui::kDateRangeGroup,
     {" Analisis por Periodo ", " Analysis per Period ", " Analyse par Période "}},
    {ui::kSelectedDayLabel, {"Dia seleccionado:", "Selected day:", "Jour sélectionné:"}},
    {ui::kDateRangeFromLabel, {"Del:", "From:", "Du"}},
    {ui::kDateRangeUntilLabel, {"Hasta:", "Until:", "Au:"}},
    {ui::kAnalyzeDayButton, {"Analizar Dia", "Analyze Day", "Analyser Jour"}},
    {ui::kAnalyzePeriodButton, {"Analizar Periodo", "Analyze Period", "Analyser Période"}},
    {ui::kClearDateRangeButton, {"Borrar", "Erase", "Effacer"}},
    {ui::kPdfReportButton, {"Reporte PDF", "PDF Report", "Rapport PDF"}},
};

// Labels of rule 3: the value's own text follows the prefix when present.
struct ValueLabel {
    ElementId element;
    size_t header;
    Tri present;  // prefix
    Tri absent;   // whole text
};

constexpr ValueLabel kValueLabels[] = {
    {ui::kEcoNumberLabel,
     13,
     {"Nº económico:", "Eco number:", "Numéro Eco: "},
     {"Nº económico: No disponible", "Eco number: No aviable", "Numéro Eco: Non disponible"}},
    {ui::kMakeModelLabel,
     11,
     {"Modelo: ", "Make/Model: ", "Marque/Modèle: "},
     {"Modelo: No Disponible", "Make/Model: No Disponible", "Marque/Modèle: Non disponible"}},
    {ui::kModelYearLabel,
     12,
     {"Año:", "Year:", "An:"},
     {"Año: No disponible", "Year: No aviable", "An: No aviable"}},
    {ui::kLicencePlateLabel,
     14,
     {"Placas: ", "Licence Plates: ", "Immatriculation: "},
     {"Placas: No disponible", "Licence Plates: No aviable", "Immatriculation: Non disponible"}},
};

constexpr Tri kInstalledOn = {"Instalado el ", "Installed on the ", "Installé le "};
constexpr Tri kInstalledBy = {"por ", "by ", "par "};
constexpr Tri kNoInstaller = {"El nombre del instalador no fue capturado",
                              "The installer' name has not been captured",
                              "Le nom de l'installateur n'a pas été capturé"};
constexpr Tri kNoDate = {"La fecha de instalacion no", "The installation' date is not ",
                         "La date d'installation n'est pas"};
constexpr Tri kNoDateBut = {" es disponible, pero fue instalado por ",
                            "available, but it was installed by ",
                            "connue, mais l'installation a été réalizée par "};
constexpr Tri kNoDateNoInstaller = {
    "Le fecha y el nombre del instalador no fueron capturados",
    "The date and installer' name have not been captured",
    "La date d'installation et le nom de l'installateur n'ont pas été capturés"};

constexpr Tri kWithGps = {"Sistema con GPS", "System with GPS", "Système avec GPS"};
constexpr Tri kWithoutGps = {"Sistema sin GPS", "System without GPS", "Système sans GPS"};
constexpr Tri kGpsNotice = {
    "El sistema Talvero instalado en la unidad no tiene un GPS connectado.\r\nMuchas funciones "
    "del programa de analisis van a quedar sin uso.\r\nGracias revisar el documento  Ventajas "
    "del GPS oprimando el botón GPS ? ",
    "The system installed in the vehicle is not connected to a GPS.\r\nMany functions of the "
    "analysis software will not be used.\r\nPlease read the document \"GPS Advantages\" by "
    "clicking on the GPS button",
    "Le système installé dans le véhicule n'pas de GPS connecté.\r\nBeaucoup des fonctions du "
    "programme d'analyse ne seront pas utilisées.\r\nMerci de réviser le document Avantages du "
    "GPS en opprimant le bouton GPS "};

struct TankLabel {
    ElementId element;
    size_t header;
    Tri prefix;
};

constexpr TankLabel kTankLabels[] = {
    {ui::kTank1CapacityLabel,
     19,
     {"Tanque 1 (lado pasajero): ", "Tank 1 (passenger side): ", "Réservoir 1 (lado pasajero): "}},
    {ui::kTank2CapacityLabel,
     20,
     {"Tanque 2 (lado operador): ", "Tank 2 (driver side): ", "Réservoir 2 (lado operador): "}},
    {ui::kTank3CapacityLabel,
     21,
     {"Tanque 3 (adicional): ", "Tank 3 (additional): ", "Réservoir 3 (additionnel): "}},
};
constexpr Tri kLitres = {" litros", " liters", " litres"};
constexpr Tri kTotalCapacity = {
    "Capacidad total de almacenamiento de combustible: ", "Total fuel capacity: ",
    "Capacité totale de chargement de carburant: "};
constexpr Tri kActiveTanks = {
    "Nº de tanques activos: ", "# of tanks activated: ", "Nº de réservoirs actifs: "};

constexpr Tri kMissingInfoWarning = {
    "Advertencia: algunas informaciones relativas al vehiculo que no fueron capturadas al "
    "momento de la instalación\r\n y se indican con \"no disponible\".\r\n Es preferible "
    "completar la captura de estos datos a la brevedad.",
    "Warning: some of the vehicle' informations were not captured when the system was "
    "installed\r\n and are shown as \"not available\".\r\n It is advisable to capture the "
    "missing informations as soon as possible.",
    "Avertissement: quelques unes des informations du véhicule n'ont pas été capturées lors de "
    "l'installation\r\n et s'indiquent comme \"non disponible\".\r\n Il est souhaitable de "
    "compléter la capture de ces informations au plus tôt."};
// Header values whose absence raises the warning.
constexpr size_t kWarnedHeaders[] = {10, 11, 12, 13, 14, 16, 17, 19, 20, 21};

void ShowInstallation(Board& board, Lang lang, std::string_view date, std::string_view who) {
    if (!date.empty() && !who.empty()) {
        board.SetText(ui::kInstallDateLabel, Cat(kInstalledOn.Get(lang), date));
        board.SetText(ui::kInstallerLabel, Cat(kInstalledBy.Get(lang), who));
    } else if (!date.empty()) {
        board.SetText(ui::kInstallDateLabel, Cat(kInstalledOn.Get(lang), date));
        board.SetText(ui::kInstallerLabel, kNoInstaller.Get(lang));
    } else if (!who.empty()) {
        board.SetText(ui::kInstallDateLabel, kNoDate.Get(lang));
        board.SetText(ui::kInstallerLabel, Cat(kNoDateBut.Get(lang), who));
    } else {
        board.SetText(ui::kInstallDateLabel, kNoDateNoInstaller.Get(lang));
        board.SetText(ui::kInstallerLabel, "");
    }
}

void ShowTanks(Board& board, Lang lang, const RecordList& header) {
    for (ElementId e : {ui::kActiveTanksLabel, ui::kTotalCapacityLabel, ui::kTank1CapacityLabel,
                        ui::kTank2CapacityLabel, ui::kTank3CapacityLabel})
        board.SetText(e, "");
    long long total = 0;
    for (const TankLabel& t : kTankLabels) {
        int c = Capacity(header, t.header);
        total += c;
        if (c != 0)
            board.SetText(t.element,
                          Cat(t.prefix.Get(lang), HeaderAt(header, t.header), kLitres.Get(lang)));
    }
    board.SetText(ui::kTotalCapacityLabel,
                  Cat(kTotalCapacity.Get(lang), std::to_string(total), kLitres.Get(lang)));
    board.SetText(ui::kActiveTanksLabel, Cat(kActiveTanks.Get(lang), ActiveTankCount(header)));
}

}  // namespace

void ShowAnalysisHeading(Board& board, Lang lang, const HeadingInputs& in) {
    static constexpr Tri kFrom = {"   Analisis Datos del ", "   Data Analysis from ",
                                  "   Analyse des Données Eco 1 du "};
    static constexpr Tri kUntil = {" hasta el ", " until ", " au "};
    board.SetText(
        kMainWindowCaption,
        Cat(kFrom.Get(lang), FormatDateTime("dd/mm/yyyy hh:mm", in.datei), kUntil.Get(lang)) +
            FormatDateTime("dd/mm/yyyy hh:mm", in.datef));
    for (const Caption& c : kHeadingCaptions) board.SetText(c.element, c.text.Get(lang));
}

void ShowVehicleInfo(Board& board, Lang lang, const VehicleInfoInputs& in, std::string& ecoSave) {
    const RecordList& header = in.header;

    static constexpr Tri kNoCompany = {"No Disponible", "No Aviable", "Non Disponible"};
    std::string_view company = HeaderAt(header, 10);
    board.SetText(ui::kCompanyLabel,
                  company.empty() ? std::string(kNoCompany.Get(lang)) : Cat(" ", company));

    static constexpr Tri kSerial = {
        "Nº de serie Talvero: ", "Talvero serial number: ", "Nº de serie Talvero: "};
    board.SetText(ui::kSerialNumberLabel, Cat(kSerial.Get(lang), HeaderAt(header, 3)));

    for (const ValueLabel& v : kValueLabels) {
        std::string_view value = HeaderAt(header, v.header);
        board.SetText(v.element, value.empty() ? std::string(v.absent.Get(lang))
                                               : Cat(v.present.Get(lang), value));
    }
    if (std::string_view eco = HeaderAt(header, 13); !eco.empty()) ecoSave = std::string(eco);

    ShowInstallation(board, lang, HeaderAt(header, 16), HeaderAt(header, 17));

    board.SetText(ui::kGpsSystemLabel, "");
    board.SetText(ui::kNoGpsNoticeLabel, "");
    // One position anywhere in the file means the unit has a GPS; a coverage percentage
    // would round a few fixes in a long file down to 0.
    bool withGps = false;
    const RecordRows records(in.records);
    for (size_t i = 0; i < records.size() && !withGps; ++i) withGps = records.HasFix(i);
    if (withGps) {
        board.SetText(ui::kGpsSystemLabel, kWithGps.Get(lang));
    } else {
        board.SetText(ui::kGpsSystemLabel, kWithoutGps.Get(lang));
        board.SetText(ui::kNoGpsNoticeLabel, kGpsNotice.Get(lang));
    }

    ShowTanks(board, lang, header);

    board.SetText(ui::kMissingInfoLabel, "");
    for (size_t h : kWarnedHeaders) {
        if (HeaderAt(header, h).empty()) {
            board.SetText(ui::kMissingInfoLabel, kMissingInfoWarning.Get(lang));
            break;
        }
    }
}

void ShowDamagedLines(Board& board, Lang lang, const std::vector<DamagedLine>& damaged) {
    if (damaged.empty()) {
        board.SetText(ui::kDamagedLinesLabel, "");
        return;
    }
    const std::string n = std::to_string(damaged.size());
    static constexpr Tri kLine = {"línea ", "line ", "ligne "};
    static constexpr Tri kField = {", campo ", ", field ", ", champ "};
    std::string text;
    switch (lang) {
        case Lang::es: text = "Se omitieron " + n + " líneas dañadas del archivo:"; break;
        case Lang::en: text = n + " damaged lines of the file were left out:"; break;
        case Lang::fr: text = n + " lignes endommagées du fichier ont été écartées :"; break;
    }
    const size_t shown = std::min(damaged.size(), kDamagedLinesShown);
    for (size_t i = 0; i < shown; ++i) {
        const DamagedLine& d = damaged[i];
        // A damaged field can hold anything: the label shows the start of it.
        const std::string value = d.text.size() > 40 ? d.text.substr(0, 40) + "..." : d.text;
        text += "\r\n";
        text += kLine.Get(lang);
        text += std::to_string(d.line);
        text += kField.Get(lang);
        text += d.field + ": '" + value + "'";
    }
    if (damaged.size() > shown) {
        const std::string more = std::to_string(damaged.size() - shown);
        static constexpr Tri kMore = {" más", " more", " de plus"};
        text += "\r\n... " + more;
        text += kMore.Get(lang);
    }
    board.SetText(ui::kDamagedLinesLabel, std::move(text));
}

std::string LoadedMessage(std::string_view name, Lang lang) {
    static constexpr Tri kBefore = {"El archivo ", "The file ", "Le fichier "};
    static constexpr Tri kAfter = {" fue cargado con exito", " was succefully loaded",
                                   " à été chargé avec succès"};
    return Cat(kBefore.Get(lang), name, kAfter.Get(lang));
}

void ShowLoadedMessage(Board& board, Lang lang, std::string_view name) {
    board.SetText(ui::kFileLoadedLabel, LoadedMessage(name, lang));
}

}  // namespace talvero
