#include "pages/usage_page.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/number_text.h"

namespace talvero {

std::string FormatDaysHours(double hours, Lang lang) {
    if (!std::isfinite(hours)) return {};
    constexpr long long kHour = 1'000'000, kDay = 24 * kHour;
    const long long u = std::llround(hours * static_cast<double>(kHour));
    if (u <= kDay) return {};
    const long long days = u / kDay;
    const long long rest = u % kDay;
    const long long h = rest / kHour;
    const std::string d = std::to_string(days);
    if (h == 0) {
        switch (lang) {
            case Lang::es:
                return "(" + d + " dias)";
            case Lang::en:
                return ", or " + d + " days";
            case Lang::fr:
                return ", ou " + d + " jours";
        }
    }
    const long long m = DivideHalfEven(rest % kHour * 60, kHour);
    const std::string hs = std::to_string(h);
    if (m == 0) {
        switch (lang) {
            case Lang::es:
                return "(" + d + " dias " + hs + " horas)";
            case Lang::en:
                return ", or " + d + " days " + hs + " hours";
            case Lang::fr:
                return ", ou " + d + " jours " + hs + " heures";
        }
    }
    const std::string ms = std::to_string(m);
    switch (lang) {
        case Lang::es:
            return "(" + d + " dias " + hs + " horas y " + ms + " minutos)";
        case Lang::en:
            return ", or " + d + " days " + hs + " hours and " + ms + " minutes";
        case Lang::fr:
            return ", ou " + d + " jours " + hs + " heures et " + ms + " minutes";
    }
    return {};
}


namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
    size_t n = 0;
    for (std::string_view p : parts) n += p.size();
    std::string s;
    s.reserve(n);
    for (std::string_view p : parts) s.append(p);
    return s;
}

struct Span {
    std::string F, f, L, l;  // first day and clock, last day and clock
};

std::string SpanLabel(Lang lang, const Span& s) {
    switch (lang) {
        case Lang::es:
            return Join({"El periodo seleccionado inicia el ", s.F, " a las ", s.f, " y", "\r\n",
                         "termina el ", s.L, " a las ", s.l});
        case Lang::en:
            return Join({"The data file starts on the ", s.F, " at ", s.f, " and", "\r\n",
                         "ends on the ", s.L, " at ", s.l});
        case Lang::fr:
            break;
    }
    return Join({"Le fichier débute le ", s.F, " à ", s.f, " et", "\r\n", "se termine le ", s.L,
                 " à ", s.l});
}

std::string SizeLabel(Lang lang, std::string_view N, std::string_view H, std::string_view T) {
    switch (lang) {
        case Lang::es:
            return Join({"El periodo seleccionado cuenta con ", N, " registros", "\r\n",
                         "Total duración del periodo seleccionado: ", H, " horas", "\r\n", T});
        case Lang::en:
            return Join(
                {"the data file duration is ", H, " hours", T, ",", "\r\n", "with ", N, " logs"});
        case Lang::fr:
            break;
    }
    return Join({"Le fichier dure ", H, " heures", T, ",", "\r\n", "avec ", N, " registres"});
}

std::string ReportSpanLabel(Lang lang, const Span& s) {
    switch (lang) {
        case Lang::es:
            return Join({"El archivo inicia el ", s.F, " a las ", s.f, " y termina el ", s.L,
                         " a las ", s.l});
        case Lang::en:
            return Join({"The data file starts on the ", s.F, " at ", s.f, " and ends on the ", s.L,
                         " at ", s.l});
        case Lang::fr:
            break;
    }
    return Join({"Le fichier débute le ", s.F, " à ", s.f, " et se termine le ", s.L, " à ", s.l});
}

std::string ReportSizeLabel(Lang lang, std::string_view N, std::string_view H, std::string_view T) {
    switch (lang) {
        case Lang::es:
            return Join({"El archivo dura ", H, " horas ", T, ", con ", N, " registros"});
        case Lang::en:
            return Join({"the data file duration is ", H, " hours", T, ", with ", N, " logs"});
        case Lang::fr:
            break;
    }
    return Join({"Le fichier dure ", H, " heures", T, ", avec ", N, " registres"});
}

// Prefix, value, suffix of one result label.
struct ValueLabel {
    ElementId element;
    Tri prefix;
    Tri suffix;
};

constexpr Tri kHours = {" horas", " hours", " heures"};

constexpr Tri kPieSlices[] = {
    {"Motor encendido - Andando", "Moving", "En marche"},
    {"Motor apagado", "Stopped - Engine Off", "Arrêté - moteur éteint"},
    {"Motor encendido - Parado", "Stopped - Engine On", "Arrêté - moteur allumé"},
};

}  // namespace

long long PieShare(long long part, long long records) {
    if (records == 0) return 0;
    return RoundToInt(100.0 * static_cast<double>(part) / static_cast<double>(records));
}

void ShowUsage(Board& board, ChartSet& charts, Lang lang, const UsageInputs& in) {
    const UsageCounts& c = in.counts;
    const Span span{FormatDateTime("dd/mm/yyyy", in.dateli), FormatDateTime("hh:mm", in.dateli),
                    FormatDateTime("dd/mm/yyyy", in.datelf), FormatDateTime("hh:mm", in.datelf)};
    const std::string N = std::to_string(c.records);
    const std::string H = UsageHours(c.records);
    const std::string T = FormatDaysHours(static_cast<double>(c.records) / 40.0, lang);
    // Engine on while not moving: the third pie slice, negative when more records move than
    // have the engine on.
    const long long onStill = static_cast<long long>(c.engineOn) - c.moving;

    board.SetText(ui::kUsageSpanLabel, SpanLabel(lang, span));
    board.SetText(ui::kUsageDurationLabel, SizeLabel(lang, N, H, T));
    board.SetText(ui::kReportSpanLabel, ReportSpanLabel(lang, span));
    board.SetText(ui::kReportDurationLabel, ReportSizeLabel(lang, N, H, T));
    board.SetText(ui::kUsageStatusGroup, "");
    board.SetText(ui::kUsageStatusTitleLabel,
                  Tri{"Status del vehiculo", "Vehicule Status", "Statuts du vehicule"}.Get(lang));

    const ValueLabel labels[] = {
        {ui::kUsageAverageSpeedLabel,
         {"Velocidad promedio: ", "Average speed: ", "Vitesse moyenne: "},
         {" km/h", " km/h", " km/h"}},
        {ui::kUsageMovingLabel,
         {"Vehículo andando: ", "Vehicle moving: ", "Véhicule en marche: "},
         kHours},
        {ui::kUsageEngineOnLabel, {"Motor encendido: ", "Engine On: ", "Moteur allumé: "}, kHours},
        {ui::kUsageEngineOffLabel, {"Motor apagado: ", "Engine Off: ", "Moteur éteint: "}, kHours},
        {ui::kUsageStoppedLabel, {"Parado:", "Stopped: ", "Arrêté: "}, kHours},
        {ui::kUsageRouteDurationLabel,
         {"Duracion de la ruta: ", "Route's duration: ", "Durée de la route: "},
         kHours},
        {ui::kUsageDistanceLabel,
         {"Distancia recorrida: ", "Distance travelled: ", "Distance parcourue: "},
         {" km", " km", " km"}},
    };
    const std::string values[] = {SpeedText(c.averageSpeed),
                                  UsageHours(c.moving),
                                  UsageHours(onStill),
                                  UsageHours(c.engineOff),
                                  UsageHours(c.stopped),
                                  H,
                                  std::to_string(RoundToInt(c.Distance()))};
    for (size_t i = 0; i < std::size(labels); ++i)
        board.SetText(labels[i].element,
                      Join({labels[i].prefix.Get(lang), values[i], labels[i].suffix.Get(lang)}));

    board.SetText(ui::kUsageChangesTitleLabel,
                  Tri{"Cambios de status", "Status changes", "Changements de Statuts"}.Get(lang));
    board.SetText(ui::kIgnitionChangesGroup,
                  Tri{" Ignicion ", " Ignition ", " Ignition "}.Get(lang));
    board.SetText(ui::kEngineChangesGroup, Tri{" Motor ", " Engine ", " Moteur "}.Get(lang));
    board.SetText(ui::kMotionChangesGroup, Tri{" Vehiculo ", " Vehicle ", " Véhicule "}.Get(lang));
    board.SetText(ui::kIgnitionOnToOffLabel, "On => Off: " + std::to_string(c.ignitionOnToOff));
    board.SetText(ui::kIgnitionOffToOnLabel, "Off => On: " + std::to_string(c.ignitionOffToOn));
    board.SetText(ui::kEngineOnToOffLabel, "On => Off: " + std::to_string(c.engineOnToOff));
    board.SetText(ui::kEngineOffToOnLabel, "Off => On: " + std::to_string(c.engineOffToOn));
    board.SetText(
        ui::kStoppedToMovingLabel,
        Tri{"Parado => Andando: ", "Stopped => Mogin: ", "Arrêté => En marche: "}.Get(lang) +
            std::to_string(c.stoppedToMoving));
    board.SetText(
        ui::kMovingToStoppedLabel,
        Tri{"Andando => Parado: ", "Moving => Stopped: ", "En marche => Arrêté: "}.Get(lang) +
            std::to_string(c.movingToStopped));

    Chart& chart = charts.Edit(ui::kUsageChart);
    Series& pie = chart.Get(ui::kUsageSeries);
    pie.kind = SeriesKind::Pie;
    pie.Clear();
    const long long parts[] = {c.moving, c.engineOff, onStill};
    for (size_t i = 0; i < std::size(parts); ++i)
        pie.Add(static_cast<double>(i), static_cast<double>(PieShare(parts[i], c.records)),
                std::nullopt, kPieSlices[i].Get(lang));
    chart.legendVisible = true;
}

}  // namespace talvero
