#include "pages/period_page.h"

#include <span>
#include <string>

#include "text/number_text.h"

namespace talvero {

namespace {

constexpr const char* kNotAvailable = "ND";

struct Caption {
    ElementId name;
    Tri text;
};

constexpr Caption kPageCaptions[] = {
    {ui::kPeriodSelectionGroup,
     {" Seleccionar un periodo en la linea de tiempo arriba ",
      " Select a period from the here above time line ",
      " Sélectionner une période sur la ligne de temps ci-avant"}},
    {ui::kPeriodStartCaptionLabel,
     {"El periodo inicia el:", "Period start on the:", "La période débute le:"}},
    {ui::kPeriodEndCaptionLabel, {"Y acaba el:", "Period ends on the:", "Et termine le:"}},
    {ui::kPeriodDurationCaptionLabel,
     {"Duracion del periodo:", "Period duration:", "Durée de la période:"}},
    {ui::kPeriodAnalyseButton,
     {"Analizar el periodo", "Analyze the period", "Analyser la période"}},
    // The original has Spanish words only for these; the English and French ones are ours, so
    // that no button shows its component name.
    {ui::kPeriodCreateGeofenceButton,
     {"Crear una Geocerca", "Create a Geofence", "Créer une Géozone"}},
    {ui::kPeriodCreateMarkerButton, {"Crear un Marcador", "Create a Marker", "Créer un Marqueur"}},
    {ui::kPeriodScreenCaptureButton, {"Capturar Pantalla", "Screen Capture", "Capture d'écran"}},
};

constexpr Caption kChartCaptions[] = {
    {ui::kPeriodEngineOffLegendLabel,
     {"Total tanque = Motor Apagado", "Total tank = Engine Off",
      "Total réservoir = Moteur Eteint"}},
    {ui::kPeriodEngineOnLegendLabel,
     {"Total tanque = Motor Encendido", "Total tank = Engine On",
      "Total réservoir = Moteur Allumé"}},
    {ui::kPeriodChartLitresAxis, {"litros", "liters", "litres"}},
    {ui::kPeriodChartTimeAxis, {"tiempo", "time", "temps"}},
    {ui::kPeriodTank1Series, {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {ui::kPeriodTank2Series, {"Tanque 2", "tank 2", "Réservoir 2"}},  // lower case in English
    {ui::kPeriodTank3Series, {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {ui::kPeriodTotalTankSeries, {"Tanque Total", "Total Tank", "Total Réservoirs"}},
    {ui::kPeriodSpeedSeries, {"Velocidad", "Speed", "Vitesse"}},
};

void WriteCaptions(Board& board, Lang lang, std::span<const Caption> captions) {
    for (const Caption& c : captions)
        if (const char* text = c.text.Get(lang)) board.SetText(c.name, text);
}

// "<litres> litros" or "ND"; the unit is Spanish in every language.
std::string LevelText(const std::optional<int>& level) {
    return level ? std::to_string(*level) + " litros" : kNotAvailable;
}

void ShowSpanishFigures(Board& board, const PeriodFigures& f) {
    if (f.refills.count == 0) {
        board.SetText(ui::kPeriodRefillCountLabel, "");
        board.SetText(ui::kPeriodRefillLitresLabel, "");
    } else {
        board.SetText(ui::kPeriodRefillCountLabel,
                      "Nb de Cargas: " + std::to_string(f.refills.count));
        board.SetText(ui::kPeriodRefillLitresLabel,
                      "Combustible Cargado: " + std::to_string(f.refills.litres) + " lts");
    }
    board.SetText(ui::kPeriodDistanceLabel,
                  "Distancia Recorida: " + std::to_string(f.distance) + " km");
    board.SetText(ui::kPeriodAverageSpeedLabel,
                  "Velocidad promedio: " + SpeedText(f.averageSpeed) + " km/h");
    board.SetText(ui::kPeriodMaxSpeedLabel, "Velocidad Max: " + MaxSpeedText(f.maxSpeed));
    board.SetText(ui::kPeriodStartLevelLabel, "Al Inico: " + LevelText(f.firstLevel));
    board.SetText(ui::kPeriodEndLevelLabel, "Al Final: " + LevelText(f.lastLevel));
    if (!f.consumed) {
        board.SetText(ui::kPeriodConsumptionLabel, std::string("Consumo: ") + kNotAvailable);
        board.SetText(ui::kPeriodYieldLabel, std::string("Rendimiento: ") + kNotAvailable);
    } else if (*f.consumed == 0 || !f.yield) {
        board.SetText(ui::kPeriodConsumptionLabel, "Consumo: 0");
        board.SetText(ui::kPeriodYieldLabel, "Rendimiento: 0");
    } else {
        board.SetText(ui::kPeriodConsumptionLabel,
                      "Consumo: " + std::to_string(*f.consumed) + "litros");
        board.SetText(ui::kPeriodYieldLabel, "Rendimiento: " + FormatNumber(*f.yield) + " Km/l");
    }
}

struct OtherWords {
    const char *distance, *average, *max, *start, *end, *consumption, *yield;
};
constexpr OtherWords kEnglish = {
    "Distance travelled: ", "Average Speed: ", "Max Speed: ", "At Start: ", "At end: ",
    "Consumption: ",        "Route's yield:  "};
constexpr OtherWords kFrench = {"Distance Parcourue: ", "Vitesse Moyenne: ", "Vitesse Max ",
                                "Au debut: ",           "A la fin: ",        "Consommation: ",
                                "Rendement:  "};

// English and French: the refill labels are not written, and the consumption is the
// difference of the level means at both ends, without the refills.
void ShowOtherFigures(Board& board, const OtherWords& w, const PeriodFigures& f) {
    const std::string start = w.start, yield = w.yield, consumption = w.consumption;
    board.SetText(ui::kPeriodDistanceLabel, w.distance + std::to_string(f.distance) + " km");
    board.SetText(ui::kPeriodAverageSpeedLabel, w.average + SpeedText(f.averageSpeed) + " km/h");
    board.SetText(ui::kPeriodMaxSpeedLabel, w.max + MaxSpeedText(f.maxSpeed));
    board.SetText(ui::kPeriodStartLevelLabel, start + LevelText(f.firstLevel));
    board.SetText(ui::kPeriodEndLevelLabel, w.end + LevelText(f.lastLevel));
    if (!f.levelConsumption || !f.levelYield) {
        board.SetText(ui::kPeriodConsumptionLabel, consumption + kNotAvailable);
        board.SetText(ui::kPeriodYieldLabel, yield + kNotAvailable);
    } else {
        board.SetText(ui::kPeriodConsumptionLabel,
                      consumption + std::to_string(*f.levelConsumption) + " litros");
        board.SetText(ui::kPeriodYieldLabel, yield + FormatNumber(*f.levelYield) + " km/lts");
    }
}

}  // namespace

void ApplyPeriodTexts(Board& board, Lang lang) {
    WriteCaptions(board, lang, kPageCaptions);
}

void ApplyTimeLineTexts(Board& board, Lang lang, DateTime dateli, DateTime datelf) {
    // "yyy" writes the four-digit year.
    board.SetText(kTimeLineIndicatorStart,
                  Tri{"Inica a las: ", "Starts at: ", "Débute le: "}.Get(lang) +
                      FormatDateTime("dd/mm/yyy hh:mm", dateli));
    board.SetText(kTimeLineIndicatorEnd,
                  Tri{"Acaba a las: ", "Ends at: ", "Termine le: "}.Get(lang) +
                      FormatDateTime("dd/mm/yyy hh:mm", datelf));
}

void ApplyPeriodChartTexts(Board& board, Chart& chart6, Lang lang) {
    WriteCaptions(board, lang, kChartCaptions);
    chart6.leftAxisTitle = board.Text(ui::kPeriodChartLitresAxis);
    chart6.bottomAxisTitle = board.Text(ui::kPeriodChartTimeAxis);
    for (ElementId s : {ui::kPeriodTank1Series, ui::kPeriodTank2Series, ui::kPeriodTank3Series,
                        ui::kPeriodTotalTankSeries, ui::kPeriodSpeedSeries})
        chart6.Get(s).title = board.Text(s);
}

void ShowPeriodFigures(Board& board, Lang lang, const PeriodFigures& figures) {
    switch (lang) {
        case Lang::es:
            ShowSpanishFigures(board, figures);
            break;
        case Lang::en:
            ShowOtherFigures(board, kEnglish, figures);
            break;
        case Lang::fr:
            ShowOtherFigures(board, kFrench, figures);
            break;
    }
}

}  // namespace talvero
