/*
 * Writes the diagnostics page's summary lines and item lists: ignition, engine, tank and GPS
 * verdicts from the counts, power-source texts with the power-cut chart's axis titles, and list
 * items that carry each event record's time. The tank texts and items are always built in fixed
 * Spanish, since those functions take no language. Event lists put every cut first and every
 * reconnection after, each group in the order its records are given, not merged by time.
 */
#include "pages/diagnostics_page.h"

#include "analysis/period.h"
#include "lang/catalogue.h"
#include "text/number_text.h"

namespace talvero {

namespace {

std::string Tank(int tank) {
    return std::to_string(tank);
}

// One item per record, made of the record's time.
template <class ItemOf>
void AddEventItems(std::vector<std::string>& items, const std::vector<int>& records, ItemOf itemOf,
                   DateTime dateli) {
    // Each record number is turned into a time through EventTime from dateli, then into text, and
    // itemOf wraps that text into the item.
    for (int record : records) items.push_back(itemOf(DateTimeToText(EventTime(dateli, record))));
}

}  // namespace

void ShowDiagnosticSummary(Board& board, Lang lang, const DiagnosticCounts& c) {
    board.SetText(ui::kDiagIgnitionSummaryLabel, Text(lang, c.IgnitionNeverChanged() ? Msg::diag_ignition_disconnected
                                                                   : Msg::diag_ignition_ok));
    board.SetText(ui::kDiagEngineSummaryLabel, Text(lang, c.EngineNeverChanged() ? Msg::diag_engine_disconnected
                                                                 : Msg::diag_engine_ok));
    board.SetText(ui::kDiagTankSummaryLabel,
                  Text(lang, c.TanksWithoutCuts() ? Msg::diag_tanks_ok : Msg::diag_tanks_problems));
    // The verdict has three outcomes. No fix gives none, including when records is 0. A fix on
    // every record gives ok, for example 100 of 100. Anything in between, such as 60 of 100, gives
    // problems.
    const Msg gps = c.gpsFix == 0           ? Msg::diag_gps_none
                    : c.gpsFix == c.records ? Msg::diag_gps_ok
                                            : Msg::diag_gps_problems;
    board.SetText(ui::kDiagGpsSummaryLabel, Text(lang, gps));
}

void ShowPowerSourceConnected(Board& board, Lang lang, bool clockReset) {
    // Only the Spanish wording of the reset case came with the program; the English and
    // French ones follow the pattern of the case without reset.
    board.SetText(ui::kDiagPowerSummaryLabel,
                  Text(lang, clockReset ? Msg::diag_power_ok_with_reset : Msg::diag_power_ok));
}

void ShowPowerSourceCut(Board& board, ChartSet& charts, Lang lang, int cutRecords) {
    // Both numbers come from cutRecords; for example, 80 records give "7200" and
    // FormatNumber(2.0). The product is taken in long long, so a large count does not overflow
    // int.
    board.SetText(ui::kDiagPowerSummaryLabel, Format(lang, Msg::diag_power_cut, std::to_string(90LL * cutRecords),
                                      FormatNumber(cutRecords / 40.0)));
    board.SetText(ui::kDiagPowerCutListCaptionLabel, Text(lang, Msg::diag_select_cut));
    std::string left = Text(lang, Msg::diag_axis_power_source);
    std::string bottom = Text(lang, Msg::axis_time);
    // The same axis titles go both to the board's labels and to the power-cut chart's model, so
    // the two always match.
    board.SetText(ui::kDiagPowerCutChartPowerAxis, left);
    board.SetText(ui::kDiagPowerCutChartTimeAxis, bottom);
    Chart& chart = charts.Edit(ui::kDiagPowerCutChart);
    chart.leftAxisTitle = left;
    chart.bottomAxisTitle = bottom;
}

std::vector<std::string> PowerEventItems(Lang lang, const FlagSwitches& power, DateTime dateli) {
    std::vector<std::string> items;
    items.reserve(power.cuts.size() + power.reconnections.size());
    AddEventItems(
        items, power.cuts,
        [lang](const std::string& t) { return Format(lang, Msg::diag_power_cut_item, t); }, dateli);
    AddEventItems(
        items, power.reconnections,
        [lang](const std::string& t) { return Format(lang, Msg::diag_power_reconnected_item, t); },
        dateli);
    return items;
}

void ShowPowerOffWholeTrip(Board& board, Lang lang) {
    Element& e = board.Edit(ui::kDiagPowerOffWholeTripLabel);
    e.text = Text(lang, Msg::diag_power_off_whole_trip);
    // This edits the element directly, because besides the text it also sets a red font.
    e.fontColor = kRed;
}

void ShowGpsDiagnosis(Board& board, Lang lang, int percent) {
    board.SetText(ui::kDiagGpsConnectedPercentLabel, Format(lang, Msg::diag_gps_connected, std::to_string(percent)));
    board.SetText(ui::kDiagGpsSelectedLogGroup, Text(lang, Msg::diag_selected_log_box));
    // This resets the selected-log label, so no log from an earlier run appears selected.
    board.SetText(ui::kDiagGpsSelectedLogLabel, Text(lang, Msg::diag_no_log_selected));
}

std::string TankNoCutText(int tank) {
    return "EL tanque " + Tank(tank) + " fue conectado al 100%, sin ningun corte.";
}

std::string TankCutDurationText(int tank, int cutRecords) {
    return "El Equipo no fue conectado al tanque " + Tank(tank) + " por " +
           FormatRecordDuration(cutRecords);
}

std::string TankWholeTripText(int tank) {
    return "EL tanque " + Tank(tank) + " fue desconectado durante toda la ruta.";
}

std::vector<std::string> TankEventItems(int tank, const FlagSwitches& sensor, DateTime dateli) {
    std::vector<std::string> items;
    items.reserve(sensor.cuts.size() + sensor.reconnections.size());
    // The prefixes are built once here, and the lambdas below capture them by reference while
    // AddEventItems runs.
    const std::string cut = "Tanque " + Tank(tank) + " cortado el ";
    const std::string back = "Tanque " + Tank(tank) + " reconnectado el ";
    AddEventItems(
        items, sensor.cuts, [&](const std::string& t) { return cut + t; }, dateli);
    AddEventItems(
        items, sensor.reconnections, [&](const std::string& t) { return back + t; }, dateli);
    return items;
}

}  // namespace talvero
