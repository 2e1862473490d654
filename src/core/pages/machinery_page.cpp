#include "pages/machinery_page.h"

#include <string>

#include "pages/usage_page.h"

namespace talvero {

namespace {

struct Copy {
    const char* to;
    const char* from;
};

// Labels that show what the usage and consumption steps of the same run wrote, in the
// active language.
constexpr Copy kCopies[] = {
    {"sLabelTP1", "sLabelU1"},   {"sLabelTP2", "sLabelU2"},   {"sLabelTP12", "sLabelC3"},
    {"sLabelTP13", "sLabelC1"},  {"sLabelTP15", "sLabelC2"},  {"sLabelTP14", "sLabelC4"},
    {"sLabelTP16", "sLabelC5"},  {"sLabelTP18", "sLabelC9"},  {"sLabelTP20", "sLabelU11"},
    {"sLabelTP21", "sLabelU12"}, {"sLabelTP23", "sLabelU13"}, {"sLabelTP24", "sLabelU14"},
};

constexpr Copy kCaptions[] = {
    {"sGroupBoxTP1", " Uso del Motor "},
    {"sGroupBoxTP2", " Periodo Seleccionado "},
    {"sGroupBoxTP3", " Carga(s) Detectada(s) "},
    {"sGroupBoxTP4", " Consumo del Periodo "},
    {"sGroupBoxTP5", " Cambios de Status "},
    {"sButtonTP1", "Ver"},
    {"sButtonTP2", "Grafica"},
    {"sButtonTP3", "Movimientos"},
    {"sLabelTP3", "Motor apagado"},
    {"sLabelTP5", "Motor encendido"},
    {"sLabelTP7", "- Parado"},
    {"sLabelTP9", "- Andando"},
    {"sLabelTP19", "Ignicion"},
    {"sLabelTP22", "Motor"},
};

std::string Hours(const char* prefix, long long records) {
    return prefix + UsageHours(records) + " horas";
}

}  // namespace

void ShowMachinery(Board& board, ChartSet& charts, const MachineryInputs& in) {
    const UsageCounts& c = in.counts;
    for (const Copy& k : kCopies) board.SetText(k.to, board.Text(k.from));
    for (const Copy& k : kCaptions) board.SetText(k.to, k.from);
    board.SetText("sLabelTP4", Hours("Total tiempo motor apagado: ", c.engineOff));
    board.SetText("sLabelTP6", Hours("Total tiempo motor encendido: ", c.engineRunning));
    board.SetText("sLabelTP8", Hours("Total tiempo motor encendido parado: ", c.engineOnStill));
    board.SetText("sLabelTP10", Hours("Total tiempo motor encendido andando: ", c.engineOnMoving));
    board.SetText("sLabelTP17", "Distancia recorida: " + std::string(in.routeLength));

    Chart& chart = charts.Edit("ChartTP1");
    Series& pie = chart.Get("PieSeries2");
    pie.kind = SeriesKind::Pie;
    pie.Clear();
    const struct {
        const char* label;
        long long records;
    } slices[] = {{"Motor encendido - Andando", c.engineOnMoving},
                  {"Motor apagado", c.engineOff},
                  {"Motor encendido - Parado", c.engineOnStill}};
    for (const auto& s : slices)
        pie.Add(static_cast<double>(pie.points.size()),
                static_cast<double>(PieShare(s.records, c.records)), std::nullopt, s.label);
    chart.legendVisible = true;
}

}  // namespace talvero
