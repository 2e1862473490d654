#include "pages/diagnostics_page.h"

#include "analysis/period.h"
#include "text/number_text.h"

namespace talvero {

namespace {

std::string Tank(int tank) {
    return std::to_string(tank);
}

void AddEventItems(std::vector<std::string>& items, const std::vector<int>& records,
                   const std::string& prefix, DateTime dateli) {
    for (int record : records) items.push_back(prefix + DateTimeToText(EventTime(dateli, record)));
}

}  // namespace

void ShowDiagnosticSummary(Board& board, Lang lang, const DiagnosticCounts& c) {
    board.SetText(
        ui::kDiagIgnitionSummaryLabel,
        (c.IgnitionNeverChanged()
             ? Tri{"El sensor de ignicion es desconectado", "The ignition sensor is disconnected",
                   "Le senseur d'ignition est déconnecté"}
             : Tri{"El sensor de ignicion funciono", "The ignition sensor is working OK",
                   "Le senseur d'ignition fonctionne à 100%"})
            .Get(lang));
    board.SetText(
        ui::kDiagEngineSummaryLabel,
        (c.EngineNeverChanged()
             ? Tri{"El sensor del motor es desconectado", "The engine sensor is disconnected",
                   "Le senseur moteur est déconnecté."}
             : Tri{"El sensor del motor funciono", "The engine sensor is working OK",
                   "Le senseur moteur a fonctionné à 100%"})
            .Get(lang));
    board.SetText(ui::kDiagTankSummaryLabel,
                  (c.TanksWithoutCuts() ? Tri{"No hubo problemas con los tanques",
                                              "There were no problems with the fuel tanks",
                                              "Il n'y a eu aucun problème au niveau des réservoirs"}
                                        : Tri{"Hubo problemas con los tanques",
                                              "There were problems with the fuel tanks",
                                              "Il y a eu des problèmes au niveau des réservoirs"})
                      .Get(lang));
    Tri gps = c.gpsFix == 0 ? Tri{"No hay Gps conectado al equipo", "There are no GPOS connected",
                                  "Le GPS n'est pas connecté au système"}
              : c.gpsFix == c.records
                  ? Tri{"El Gps function corectamente", "The GPS is working OK.",
                        "Le GPS a fonctionné comme prévu"}
                  : Tri{"Hubo problemas con el gps", "There were problems with the GPS",
                        "Il y a eu des problèmes avec le GPS"};
    board.SetText(ui::kDiagGpsSummaryLabel, gps.Get(lang));
}

void ShowPowerSourceConnected(Board& board, Lang lang, bool clockReset) {
    // Only the Spanish wording of the reset case came with the program; the English and
    // French ones follow the pattern of the case without reset.
    Tri text =
        clockReset
            ? Tri{"La fuente de poder fue conectada al 100%, pero hubo reseteo de fecha hora",
                  "The power source stayed connected 100% of the time, but there was a "
                  "date time reset",
                  "L'alimentation est restée connectée 100% du temps, mais il y a eu un "
                  "reset de la date heure"}
            : Tri{"La fuente de poder fue conectada al 100%, sin reseteo de fecha hora",
                  "The power source stayed connected 100% of the time, without any date "
                  "time reset",
                  "L'alimentation est restée connectée 100% du temps, sans aucun reset de "
                  "la date heure"};
    board.SetText(ui::kDiagPowerSummaryLabel, text.Get(lang));
}

void ShowPowerSourceCut(Board& board, ChartSet& charts, Lang lang, int cutRecords) {
    std::string seconds = std::to_string(90LL * cutRecords);
    std::string hours = FormatNumber(cutRecords / 40.0);
    Tri before = {"El Equipo no fue conectado con la fuente de poder por ",
                  "The system wasn t connected to the power source for ",
                  "Le boitier n a pas été conencté a l alimentation pendant "};
    Tri middle = {" segundos o ", " seconds or ", " secondes ou "};
    Tri after = {" horas.", " hours.", " heures."};
    board.SetText(ui::kDiagPowerSummaryLabel,
                  before.Get(lang) + seconds + middle.Get(lang) + hours + after.Get(lang));
    board.SetText(
        ui::kDiagPowerCutListCaptionLabel,
        Tri{"Seleccionar un evento de corte:", "Select a cut event:", "Sélectionner une coupure:"}
            .Get(lang));
    std::string left = Tri{"fuente de poder", "power source", "alimentation"}.Get(lang);
    std::string bottom = Tri{"tiempo", "time", "temps"}.Get(lang);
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
        Tri{"Fuente de poder cortada el ", "Power source Off on the  ", "Alimentation coupée le "}
            .Get(lang),
        dateli);
    AddEventItems(items, power.reconnections,
                  Tri{"Fuente de poder reconnectada el ", "Power source On again on the ",
                      "Alimentation reconnectée le "}
                      .Get(lang),
                  dateli);
    return items;
}

void ShowPowerOffWholeTrip(Board& board, Lang lang) {
    Element& e = board.Edit(ui::kDiagPowerOffWholeTripLabel);
    e.text = Tri{"La fuente de poder fue desconectada durante toda la ruta.",
                 "The power source was Off during the whole trip.",
                 "L'alimentation a été déconnectée pendant toute la route."}
                 .Get(lang);
    e.fontColor = kRed;
}

void ShowGpsDiagnosis(Board& board, Lang lang, int percent) {
    std::string p = std::to_string(percent);
    board.SetText(ui::kDiagGpsConnectedPercentLabel,
                  Tri{"El gps fue conectado al ", "The GPS was connected at ",
                      "Le GPS est resté connecté pour "}
                          .Get(lang) +
                      p + Tri{" porciento", " percent", " % du temps"}.Get(lang));
    board.SetText(
        ui::kDiagGpsSelectedLogGroup,
        Tri{" Registro Seleccionado ", " Selected log ", " Registre Sélectionné "}.Get(lang));
    board.SetText(ui::kDiagGpsSelectedLogLabel,
                  Tri{"No hay registros seleccionados !", "No log has been selected !",
                      "Aucun registre n'a été sélectionné !"}
                      .Get(lang));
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
    AddEventItems(items, sensor.cuts, "Tanque " + Tank(tank) + " cortado el ", dateli);
    AddEventItems(items, sensor.reconnections, "Tanque " + Tank(tank) + " reconnectado el ",
                  dateli);
    return items;
}

}  // namespace talvero
