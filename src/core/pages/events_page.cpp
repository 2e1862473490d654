#include "pages/events_page.h"

#include "text/number_text.h"

namespace talvero {

namespace {

struct FixedText {
    ElementId element;
    Tri text;
};

constexpr FixedText kEventsTexts[] = {
    {ui::kEventsPromptLabel,
     {"Seleccionar un periodo:", "Select a period:", "Sélectionner une période:"}},
    {ui::kEventsFilterGroup, {" filtros ", " Filters ", " filtres "}},
    {ui::kEventsInfoGroup,
     {" Ningun periodo fue seleccionado  ", " No period was selected  ",
      " Aucune période n'été sélectionnée  "}},
    {ui::kEventsFilterAboveLabel,
     {"Periodos con un consumo superior a", "Periods with a consumption above ",
      "Périodes avec une consommation >"}},
    {ui::kEventsLitresPerHourEdit, {"20", "20", "20"}},
    {ui::kEventsFilterUnitLabel, {"litros en una hora", "liters in 1 hour", "litres par heure"}},
    {ui::kEventsShortDistanceCheck,
     {"Periodos con distancia recorrida inferiores de 2 km",
      "Periods with a distance travelled less than 2 km",
      "Périodes avec une distance parcourue inférieure à 2 km"}},
    {ui::kEventsApplyFilterButton, {"Aplicar", "Apply", "Appliquer"}},
    {ui::kEventsEngineOffLegendLabel,
     {"Total tanque = Motor Apagado", "Total tank = Engine Off",
      "Total réservoir = Moteur Eteint"}},
    {ui::kEventsEngineOnLegendLabel,
     {"Total tanque = Motor Encendido", "Total tank = Engine On",
      "Total réservoir = Motor Allumé"}},
};

constexpr Tri kLeftAxis{"litros", "liters", "litres"};
constexpr Tri kBottomAxis{"tiempo", "time", "temps"};

// Chart7's series in the order the period fills them.
constexpr ElementId kTank1 = ui::kEventsTank1Series;
constexpr ElementId kTank2 = ui::kEventsTank2Series;
constexpr ElementId kTank3 = ui::kEventsTank3Series;
constexpr ElementId kTotal = ui::kEventsTotalSeries;
constexpr ElementId kSpeed = ui::kEventsSpeedSeries;

constexpr FixedText kSeriesTitles[] = {
    {kTank1, {"Tanque 1", "Tank 1", "Réservoir 1"}},
    {kTank2, {"Tanque 2", "Tank 2", "Réservoir 2"}},
    {kTank3, {"Tanque 3", "Tank 3", "Réservoir 3"}},
    {kTotal, {"Tanque Total", "Total Tank", "Total Réservoirs"}},
    {kSpeed, {"Velocidad", "Speed", "Vitesse"}},
};

// The head of a period line up to its start time.
std::string LineHead(std::string_view word, int n, std::string_view from, const HourEntry& h) {
    std::string line;
    line.reserve(130);
    line += word;
    line += std::to_string(n);
    line += "        ";
    line += from;
    line += DateTimeToText(h.start);
    return line;
}

// The blanks push the record index out of sight in the list box.
std::string LineTail(std::string line, size_t blanks, std::string_view label, const HourEntry& h) {
    line.append(blanks, ' ');
    line += label;
    line += std::to_string(h.first);
    return line;
}

template <class LineOf>
void ShowPeriodList(Board& board, const std::vector<HourEntry>& hours,
                    const std::vector<size_t>& listed, LineOf lineOf) {
    std::vector<std::string> lines;
    lines.reserve(listed.size());
    int n = 1;
    for (size_t i : listed) lines.push_back(lineOf(n++, hours[i]));
    board.SetItems(ui::kExcessPeriodList, std::move(lines));
}

std::string Join3(std::string_view a, std::string_view b, std::string_view c) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s += a;
    s += b;
    s += c;
    return s;
}

}  // namespace

void ApplyEventsTexts(Board& board, ChartSet& charts, Lang lang) {
    for (const FixedText& t : kEventsTexts) board.SetText(t.element, t.text.Get(lang));
    Chart& chart = charts.Edit(ui::kEventsChart);
    chart.leftAxisTitle = kLeftAxis.Get(lang);
    chart.bottomAxisTitle = kBottomAxis.Get(lang);
    board.SetText(ui::kEventsChartLitresAxis, chart.leftAxisTitle);
    board.SetText(ui::kEventsChartTimeAxis, chart.bottomAxisTitle);
    for (const FixedText& t : kSeriesTitles) {
        chart.Get(t.element).title = t.text.Get(lang);
        board.SetText(t.element, t.text.Get(lang));
    }
}

std::string RunPeriodLine(Lang lang, int n, const HourEntry& hour) {
    return LineTail(LineHead(Tri{"Periodo: ", "Period: ", "Periode: "}.Get(lang), n,
                             Tri{"Del ", "from ", "Du "}.Get(lang), hour),
                    83, "Registro:", hour);
}

std::string FilterPeriodLine(Lang lang, int n, const HourEntry& hour) {
    return LineTail(LineHead(Tri{"Periodo: ", "Period: ", "Période: "}.Get(lang), n,
                             Tri{"Del ", "From ", "Du "}.Get(lang), hour),
                    lang == Lang::fr ? 72 : 71, Tri{"Registro:", "Log:", "Registre:"}.Get(lang),
                    hour);
}

void ShowRunPeriodList(Board& board, Lang lang, const std::vector<HourEntry>& hours,
                       const std::vector<size_t>& listed) {
    ShowPeriodList(board, hours, listed,
                   [lang](int n, const HourEntry& h) { return RunPeriodLine(lang, n, h); });
}

void ShowFilterPeriodList(Board& board, Lang lang, const std::vector<HourEntry>& hours,
                          const std::vector<size_t>& listed) {
    ShowPeriodList(board, hours, listed,
                   [lang](int n, const HourEntry& h) { return FilterPeriodLine(lang, n, h); });
}

void ShowHoursFilterCaption(Board& board, Lang lang, size_t count) {
    std::string text;
    if (count >= 1) {
        const std::string k = std::to_string(count);
        text = Join3(Tri{" Se encontro ", " Detected ", " Il y a "}.Get(lang), k,
                     Tri{" periodos con esos filtros", " logs with theses filters",
                         " périodes  avec ces filtres"}
                         .Get(lang));
    } else {
        text = Tri{" Ningun periodo fue encontrado con esos filtros ",
                   " No log was found with these filters ",
                   " Aucune période ne correspond à ces filtres "}
                   .Get(lang);
    }
    board.SetText(ui::kEventsInfoGroup, std::move(text));
}

void ShowEventPeriod(Board& board, Lang lang, const EventPeriodInputs& in) {
    const UsageCounts& c = in.hour;
    // The 40th record of the period.
    const std::string A = DateTimeToText(in.start);
    const std::string B = DateTimeToText(RecordTimeAfter(in.start, kRecordsPerHour - 1));
    const std::string d = std::to_string(RoundToInt(c.Distance()));
    const std::string hours = Tri{" horas", " hours", " heures"}.Get(lang);

    board.SetText(ui::kEventsInfoGroup,
                  Tri{" Informacion sobre el periodo ", " Information about the period ",
                      " Information sur la période "}
                          .Get(lang) +
                      std::to_string(in.position));
    board.SetText(ui::kEventsStartLabel,
                  Tri{"Inicia el ", "Start on the ", "Débute le "}.Get(lang) + A);
    board.SetText(ui::kEventsEndLabel,
                  Tri{"Termina el ", "Ends on the ", "Termine le "}.Get(lang) + B);
    board.SetText(
        ui::kEventsLitresLabel,
        Join3(Tri{"Litros consumidos: ", "Liters consummed: ", "Litres consommés: "}.Get(lang),
              std::to_string(in.litres), Tri{" litros", " liters", " litres"}.Get(lang)));
    board.SetText(
        ui::kEventsDistanceLabel,
        Join3(
            Tri{"Distancia recorrida: ", "Distance travelled: ", "Distance parcourue: "}.Get(lang),
            d, " km"));
    board.SetText(ui::kEventsMovingTimeLabel,
                  Join3(Tri{"Tiempo andando: ", "Time moving: ", "Temps en marche: "}.Get(lang),
                        UsageHours(c.moving), hours));
    board.SetText(ui::kEventsStoppedTimeLabel,
                  Join3(Tri{"Tiempo Parado: ", "Time not moving: ", "Temps arrêté: "}.Get(lang),
                        UsageHours(c.stopped), hours));
    board.SetText(
        ui::kEventsStoppedEngineOffLabel,
        Join3(
            Tri{"Parado/Motor Apagado: ", "Not moving/Engine Off: ", "Arrêté/Moteur Eteint: "}.Get(
                lang),
            UsageHours(c.engineOff), hours));
    // Engine on minus moving, negative when more records move than have the engine on.
    board.SetText(
        ui::kEventsStoppedEngineOnLabel,
        Join3(
            Tri{"Parado/Motor Encendido: ", "Not moving/Engine On: ", "Arrêté/Moteur Allumé: "}.Get(
                lang),
            UsageHours(static_cast<long long>(c.engineOn) - c.moving), hours));
    board.SetText(
        ui::kEventsAverageSpeedLabel,
        Join3(Tri{"Velocidad promedia: ", "Average speed: ", "Vitesse moyenne: "}.Get(lang),
              SpeedText(c.averageSpeed), " km/h"));
    board.SetText(
        ui::kEventsTopSpeedLabel,
        Tri{"Velocidad mas alta: ", "Highest speed: ", "Vitesse la plus élevée: "}.Get(lang) +
            MaxSpeedText(c.maxSpeed));
}

void FillEventChart(ChartSet& charts, RecordRows listsec) {
    Chart& chart = charts.Edit(ui::kEventsChart);
    const ElementId names[] = {kTank1, kTank2, kTank3, kSpeed, kTotal};
    for (ElementId name : names) chart.Get(name);  // all exist before taking pointers
    Series* s[5];
    for (size_t i = 0; i < 5; ++i) {
        s[i] = &chart.Get(names[i]);
        s[i]->Clear();
        s[i]->points.reserve(listsec.size());
    }
    for (size_t k = 0; k < listsec.size(); ++k) {
        const DateTime x = listsec.Time(k);
        s[0]->Add(x, listsec.Tank1(k));
        s[1]->Add(x, listsec.Tank2(k));
        s[2]->Add(x, listsec.Tank3(k));
        s[3]->Add(x, listsec.Speed(k));
        // The legend labels LabelH14 / sLabelH15 explain the colours.
        s[4]->Add(x, listsec.Level(k),
                  listsec.Status(k, StatusFlag::Engine) == 1 ? kRed : kBlack);
    }
    for (size_t i = 0; i < 5; ++i) s[i]->active = i == 4;
    chart.visible = true;
}

std::string HoursThresholdMessage(Lang lang, std::string_view editText) {
    const std::string t(editText);
    switch (lang) {
        case Lang::en:
            return "Period filter: \"" + t +
                   "\" is not a whole number of liters in 1 hour. Type a number such as 20.";
        case Lang::fr:
            return "Filtre des périodes : \"" + t +
                   "\" n'est pas un nombre entier de litres par heure. Tapez un nombre comme 20.";
        case Lang::es:
            break;
    }
    return "Filtro de periodos: \"" + t +
           "\" no es un número entero de litros en una hora. Escriba un número como 20.";
}

}  // namespace talvero
