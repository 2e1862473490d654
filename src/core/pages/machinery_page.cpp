/*
 * Fills the machinery page with fixed Spanish captions, copies of labels already written by the
 * usage and consumption steps, and the engine-time lines in hours. It then rebuilds the pie of
 * engine use. The copies read the Board as it stands, so they take whatever the source labels hold
 * when the call runs.
 */
#include "pages/machinery_page.h"

#include <string>

#include "pages/usage_page.h"

namespace talvero {

namespace {

// The target label receives the source label's current text unchanged, whatever the language in
// which it was written.
struct Copy {
    ElementId to;
    ElementId from;
};

struct Caption {
    ElementId to;
    const char* text;
};

// Labels that show what the usage and consumption steps of the same run wrote, in the
// active language.
constexpr Copy kCopies[] = {
    {ui::kMachinerySpanLabel, ui::kUsageSpanLabel},
    {ui::kMachineryDurationLabel, ui::kUsageDurationLabel},
    {ui::kMachineryRefillCountLabel, ui::kConsumptionRefillCountLabel},
    {ui::kMachineryInitialLitresLabel, ui::kInitialLitresLabel},
    {ui::kMachineryFinalLitresLabel, ui::kFinalLitresLabel},
    {ui::kMachineryRefilledLitresLabel, ui::kRefilledLitresLabel},
    {ui::kMachineryConsumedLitresLabel, ui::kConsumedLitresLabel},
    {ui::kMachineryCo2Label, ui::kConsumptionCo2Label},
    {ui::kMachineryIgnitionOnToOffLabel, ui::kIgnitionOnToOffLabel},
    {ui::kMachineryIgnitionOffToOnLabel, ui::kIgnitionOffToOnLabel},
    {ui::kMachineryEngineOnToOffLabel, ui::kEngineOnToOffLabel},
    {ui::kMachineryEngineOffToOnLabel, ui::kEngineOffToOnLabel},
};

constexpr Caption kCaptions[] = {
    {ui::kMachineryEngineUseGroup, " Uso del Motor "},
    {ui::kMachineryPeriodGroup, " Periodo Seleccionado "},
    {ui::kMachineryRefillsGroup, " Carga(s) Detectada(s) "},
    {ui::kMachineryConsumptionGroup, " Consumo del Periodo "},
    {ui::kMachineryStatusChangesGroup, " Cambios de Status "},
    {ui::kMachinerySeeRefillsButton, "Ver"},
    {ui::kMachineryGraphButton, "Grafica"},
    {ui::kMachineryItineraryButton, "Movimientos"},
    {ui::kMachineryEngineOffHeaderLabel, "Motor apagado"},
    {ui::kMachineryEngineOnHeaderLabel, "Motor encendido"},
    {ui::kMachineryOnStillHeaderLabel, "- Parado"},
    {ui::kMachineryOnMovingHeaderLabel, "- Andando"},
    {ui::kMachineryIgnitionHeaderLabel, "Ignicion"},
    {ui::kMachineryEngineHeaderLabel, "Motor"},
};

// Builds prefix + UsageHours(records) + " horas", with the prefix carrying its own trailing space.
std::string Hours(const char* prefix, long long records) {
    return prefix + UsageHours(records) + " horas";
}

}  // namespace

void ShowMachinery(Board& board, ChartSet& charts, const MachineryInputs& in) {
    const UsageCounts& c = in.counts;
    // The copies are written before the captions and hour lines, but none of the targets overlap,
    // so the order between these loops does not change the result.
    for (const Copy& k : kCopies) board.SetText(k.to, board.Text(k.from));
    for (const Caption& k : kCaptions) board.SetText(k.to, k.text);
    board.SetText(ui::kMachineryEngineOffLabel, Hours("Total tiempo motor apagado: ", c.engineOff));
    board.SetText(ui::kMachineryEngineOnLabel,
                  Hours("Total tiempo motor encendido: ", c.engineRunning));
    board.SetText(ui::kMachineryEngineOnStillLabel,
                  Hours("Total tiempo motor encendido parado: ", c.engineOnStill));
    board.SetText(ui::kMachineryEngineOnMovingLabel,
                  Hours("Total tiempo motor encendido andando: ", c.engineOnMoving));
    // routeLength is appended as given, with its unit already inside it.
    board.SetText(ui::kMachineryDistanceLabel,
                  "Distancia recorida: " + std::string(in.routeLength));

    Chart& chart = charts.Edit(ui::kMachineryUsageChart);
    Series& pie = chart.Get(ui::kMachineryUsageSeries);
    // The kind is reset and the old points are cleared on every call, so a second run replaces the
    // slices instead of adding to them.
    pie.kind = SeriesKind::Pie;
    pie.Clear();
    const struct {
        const char* label;
        long long records;
    } slices[] = {{"Motor encendido - Andando", c.engineOnMoving},
                  {"Motor apagado", c.engineOff},
                  {"Motor encendido - Parado", c.engineOnStill}};
    // Each slice's x is its position (0, 1, 2), taken from points.size() before it is added. Its y
    // is PieShare of the slice's records out of all records. It has no colour of its own, and its
    // label is the slice text. The slices are moving, engine off, then standing still.
    for (const auto& s : slices)
        pie.Add(static_cast<double>(pie.points.size()),
                static_cast<double>(PieShare(s.records, c.records)), std::nullopt, s.label);
    // DeclareMainWindowCharts declares this chart's legend hidden; it is shown only once the
    // slices exist.
    chart.legendVisible = true;
}

}  // namespace talvero
