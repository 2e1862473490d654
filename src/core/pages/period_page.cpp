#include "pages/period_page.h"

#include <span>
#include <string>

#include "text/number_text.h"

namespace talvero {

namespace {

constexpr const char* kNotAvailable = "ND";

struct Caption {
    const char* name;
    Tri text;
};

constexpr Caption kPageCaptions[] = {
    {"sGroupBoxL1",
     {" Seleccionar un periodo en la linea de tiempo arriba ",
      " Select a period from the here above time line ",
      " Sélectionner une période sur la ligne de temps ci-avant"}},
    {"sLabelL1", {"El periodo inicia el:", "Period start on the:", "La période débute le:"}},
    {"sLabelL2", {"Y acaba el:", "Period ends on the:", "Et termine le:"}},
    {"sLabelL3", {"Duracion del periodo:", "Period duration:", "Durée de la période:"}},
    {"sButtonL1", {"Analizar el periodo", "Analyze the period", "Analyser la période"}},
    // The original has Spanish words only for these; the English and French ones are ours, so
    // that no button shows its component name.
    {"sButtonL2", {"Crear una Geocerca", "Create a Geofence", "Créer une Géozone"}},
    {"sButtonL3", {"Crear un Marcador", "Create a Marker", "Créer un Marqueur"}},
    {"sButtonL4", {"Capturar Pantalla", "Screen Capture", "Capture d'écran"}},
};

constexpr Caption kChartCaptions[] = {
    {"LabelL7",
     {"Total tanque = Motor Apagado", "Total tank = Engine Off",
      "Total réservoir = Moteur Eteint"}},
    {"sLabelL8",
     {"Total tanque = Motor Encendido", "Total tank = Engine On",
      "Total réservoir = Moteur Allumé"}},
    {"Chart6.LeftAxis", {"litros", "liters", "litres"}},
    {"Chart6.BottomAxis", {"tiempo", "time", "temps"}},
    {"LineSeries1", {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {"LineSeries2", {"Tanque 2", "tank 2", "Réservoir 2"}},  // lower case in English
    {"LineSeries3", {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {"LineSeries4", {"Tanque Total", "Total Tank", "Total Réservoirs"}},
    {"AreaSeries1", {"Velocidad", "Speed", "Vitesse"}},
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
        board.SetText("sLabelL15", "");
        board.SetText("sLabelL16", "");
    } else {
        board.SetText("sLabelL15", "Nb de Cargas: " + std::to_string(f.refills.count));
        board.SetText("sLabelL16",
                      "Combustible Cargado: " + std::to_string(f.refills.litres) + " lts");
    }
    board.SetText("sLabelL7", "Distancia Recorida: " + std::to_string(f.distance) + " km");
    board.SetText("sLabelL9", "Velocidad promedio: " + SpeedText(f.averageSpeed) + " km/h");
    board.SetText("sLabelL10", "Velocidad Max: " + MaxSpeedText(f.maxSpeed));
    board.SetText("sLabelL11", "Al Inico: " + LevelText(f.firstLevel));
    board.SetText("sLabelL12", "Al Final: " + LevelText(f.lastLevel));
    if (!f.consumed) {
        board.SetText("sLabelL13", std::string("Consumo: ") + kNotAvailable);
        board.SetText("sLabelL14", std::string("Rendimiento: ") + kNotAvailable);
    } else if (*f.consumed == 0 || !f.yield) {
        board.SetText("sLabelL13", "Consumo: 0");
        board.SetText("sLabelL14", "Rendimiento: 0");
    } else {
        board.SetText("sLabelL13", "Consumo: " + std::to_string(*f.consumed) + "litros");
        board.SetText("sLabelL14", "Rendimiento: " + FormatNumber(*f.yield) + " Km/l");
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
    board.SetText("sLabelL7", w.distance + std::to_string(f.distance) + " km");
    board.SetText("sLabelL9", w.average + SpeedText(f.averageSpeed) + " km/h");
    board.SetText("sLabelL10", w.max + MaxSpeedText(f.maxSpeed));
    board.SetText("sLabelL11", start + LevelText(f.firstLevel));
    board.SetText("sLabelL12", w.end + LevelText(f.lastLevel));
    if (!f.levelConsumption || !f.levelYield) {
        board.SetText("sLabelL13", consumption + kNotAvailable);
        board.SetText("sLabelL14", yield + kNotAvailable);
    } else {
        board.SetText("sLabelL13", consumption + std::to_string(*f.levelConsumption) + " litros");
        board.SetText("sLabelL14", yield + FormatNumber(*f.levelYield) + " km/lts");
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
    chart6.leftAxisTitle = board.Text("Chart6.LeftAxis");
    chart6.bottomAxisTitle = board.Text("Chart6.BottomAxis");
    for (const char* s :
         {"LineSeries1", "LineSeries2", "LineSeries3", "LineSeries4", "AreaSeries1"})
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
