#include "pages/speed_page.h"

#include "analysis/usage.h"

namespace talvero {

namespace {

constexpr Tri kBandLabels[kSpeedBandCount] = {
    {"Entre 50 y 60 km/h", "Between 50 and 60 km/h", "Entre 50 et 60 km/h"},
    {"Entre 60 y 70 km/h", "Between 60 and 70 km/h", "Entre 60 et 70 km/h"},
    {"Entre 70 y 80 km/h", "Between 70 and 80 km/h", "Entre 70 et 80 km/h"},
    {"Entre 80 y 90 km/h", "Between 80 and 90 km/h", "Entre 80 et 90 km/h"},
    {"Entre 90 y 100 km/h", "Between 90 and 100 km/h", "Entre 90 et 100 km/h"},
    {"Entre 100 y 110 km/h", "Between 100 and 110 km/h", "Entre 100 et 110 km/h"},
    {"Entre 110 y 120 km/h", "Between 110 and 120 km/h", "Entre 110 et 120 km/h"},
    {"Mas de 120 km/h", "More than 120 km/h", "Plus de 120 km/h"},
};

// The blanks push the position out of sight in the list box.
constexpr std::string_view kPositionGap = "                         GPS:";
static_assert(kPositionGap.size() == 25 + 4);

}  // namespace

void ShowSpeedSummary(Board& board, ChartSet& charts, Lang lang, const SpeedSummaryInputs& in) {
    board.SetText(ui::kSpeedFilterGroup, Tri{" Filtros ", " Filters ", " Filtres "}.Get(lang));
    board.SetText(
        ui::kSpeedMaxLabel,
        Tri{"Velocidad mas alta detectada: ", "Highest speed detected: ", "Vitesse maxi détectée: "}
                .Get(lang) +
            MaxSpeedText(in.maxSpeed));
    board.SetText(ui::kSpeedLimitCaptionLabel,
                  Tri{"Con velocidades mas de (en km/h): ", "With speeds higher than (in km/h): ",
                      "Avec une vitesse supérieure à (en km/h): "}
                      .Get(lang));
    board.SetText(ui::kSpeedApplyFilterButton, Tri{"Aplicar", "Apply", "Appliquer"}.Get(lang));
    board.SetText(
        ui::kSpeedFilterStatusLabel,
        Tri{"Ningun filtro fue aplicado:", "No filter was applied:", "Aucun filtre n'été appliqué:"}
            .Get(lang));
    board.SetText(ui::kSpeedHitGauge,
                  Tri{"Velocidad\r\n   km/h", "Speed\r\n   km/h", "Vitesse\r\n   km/h"}.Get(lang));
    const std::string title = Tri{"Velocidades de mas de 50 km/h", "Speeds above 50 Km/h",
                                  "Vitesses de plus de 50 km/h"}
                                  .Get(lang);
    board.SetText(ui::kSpeedBandChartTitle, title);
    charts.Edit(ui::kSpeedBandChart).title = title;
}

std::string SpeedBandLabel(Lang lang, int band) {
    return kBandLabels[band].Get(lang);
}

void ShowSpeedBandPie(ChartSet& charts, Lang lang, const SpeedBands& bands) {
    Series& pie = charts.Edit(ui::kSpeedBandChart).Get(ui::kSpeedBandSeries);
    pie.kind = SeriesKind::Pie;
    pie.Clear();
    for (int b = 0; b < kSpeedBandCount; ++b) {
        const int n = bands.counts[static_cast<size_t>(b)];
        if (n == 0) continue;
        pie.Add(static_cast<double>(pie.points.size()), n, std::nullopt, SpeedBandLabel(lang, b));
    }
}

std::string SpeedFilterLine(Lang lang, const SpeedHit& hit) {
    const std::string_view word = Tri{"  Velocidad: ", "  Speed: ", "  Vitesse: "}.Get(lang);
    std::string line = FormatDateTime("dd/mm/yyyy hh:nn", hit.time);
    line += word;
    line += SpeedText(hit.speed);
    line += " km/h";
    line += kPositionGap;
    line += hit.position.Text();
    return line;
}

void ShowSpeedFilterList(Board& board, Lang lang, const std::vector<SpeedHit>& hits) {
    std::vector<std::string> lines;
    lines.reserve(hits.size());
    for (const SpeedHit& h : hits) lines.push_back(SpeedFilterLine(lang, h));
    board.SetItems(ui::kSpeedHitsList, std::move(lines));
}

void ShowSpeedFilterStatus(Board& board, Lang lang, size_t count, std::string_view editText) {
    const std::string t(editText);
    const std::string n = std::to_string(count);
    std::string text;
    if (count > 0) {
        switch (lang) {
            case Lang::es:
                text = "Se encontro " + n + " registros con velocidades superior a " + t + " km/h";
                break;
            case Lang::en:
                text = "Detected " + n + " logs with speeds above " + t + " km/h";
                break;
            case Lang::fr:
                text = "Il y a  " + n + " registres avec des vitesses supérieures à " + t + " km/h";
                break;
        }
    } else {
        switch (lang) {
            case Lang::es:
                text = "No se encontro registros con velocidades superior a " + t + " km/h";
                break;
            case Lang::en:
                text = "There is no log with speeds above " + t + " km/h";
                break;
            case Lang::fr:
                text = "Il n'y a aucun registre avec des vitesses supéieures à " + t + " km/h";
                break;
        }
    }
    board.SetText(ui::kSpeedFilterStatusLabel, std::move(text));
}

std::string SpeedThresholdMessage(Lang lang, std::string_view editText) {
    const std::string t(editText);
    switch (lang) {
        case Lang::en:
            return "Speed filter: \"" + t + "\" is not a speed in km/h. Type a number such as 80 or 80.5.";
        case Lang::fr:
            return "Filtre de vitesse : \"" + t +
                   "\" n'est pas une vitesse en km/h. Tapez un nombre comme 80 ou 80.5.";
        case Lang::es:
            break;
    }
    return "Filtro de velocidad: \"" + t +
           "\" no es una velocidad en km/h. Escriba un número como 80 o 80.5.";
}

}  // namespace talvero
