/*
 * Diagnoses the run's power source, ignition and engine signals, tank sensors and GPS fix, and
 * fills the diagnostics sub-pages from the result. RunStage copies the counts, clears the tank
 * positions, then runs the four diagnoses in order; each shows or hides its own tab and, when it
 * has events, fills a list and a one-point map of the first event. The status charts share one
 * lazily built vector of instants, cached in slotTimes_ only while RunStage runs. The click
 * handlers reuse the power_ and tanks_ copies to map the selected line.
 */
#include "app/diagnostics_page_model.h"

#include "maps/map_pages.h"
#include "pages/diagnostics_page.h"

namespace talvero {

namespace {

// Indexed by tank number minus one, parallel to kTankSeries.
constexpr ElementId kTankLabels[] = {ui::kDiagTank1CutLabel, ui::kDiagTank2CutLabel,
                                     ui::kDiagTank3CutLabel};
constexpr ElementId kTankSeries[] = {ui::kDiagTank1CutSeries, ui::kDiagTank2CutSeries,
                                     ui::kDiagTank3CutSeries};

// The map of event `index` of a list: its position's page, or no map for an event without
// a fix (a map of 0, 0, or of an earlier file, would not be the user's).
void ShowEventMap(Board& board, ElementId browser, const std::vector<GeoPoint>& positions,
                  size_t index, std::filesystem::path (*write)(const MapPageSite&, std::string_view),
                  const MapPageSite& site) {
    // An index past the list hides the browser instead of leaving a page of another event.
    if (index >= positions.size() || positions[index].AtOrigin()) {
        HideBrowser(board, browser);
        return;
    }
    ShowPage(board, browser, write(site, positions[index].Text()));
}

void ShowChart(WindowContext& ctx, ElementId chart, bool visible) {
    ctx.board.SetVisible(chart, visible);
    ctx.charts.Edit(chart).visible = visible;
}

}  // namespace

void DiagnosticsPage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    counts_ = r.diagnostics;
    for (Lang l : ctx_.Languages()) ShowDiagnosticSummary(ctx_.board, l, counts_);
    // Cleared here because DiagnoseTankSensors may return before replacing tanks_, and the tank
    // map must not show an earlier run's positions.
    tanks_.listcoor.clear();
    DiagnosePowerSource();
    DiagnoseSensors();
    DiagnoseTankSensors();
    DiagnoseGps();
    // The cached instants belong to this run's records; dropping them makes the next run rebuild
    // them for its own record count.
    slotTimes_.reset();
}

void DiagnosticsPage::DiagnosePowerSource() {
    Board& b = ctx_.board;
    // Cleared first so a whole-trip message from an earlier run does not remain when this run has
    // no such cut.
    b.SetText(ui::kDiagPowerOffWholeTripLabel, "");
    const int cut = counts_.powerCut;
    if (cut == 0) {
        // With no cut, the tab is shown only when pdate is set; the connected texts are written
        // either way.
        const bool reset = ctx_.data.file.pdate;
        for (Lang l : ctx_.Languages()) ShowPowerSourceConnected(b, l, reset);
        b.SetVisible(ui::kDiagPowerSourceTab, reset);
        if (!reset) return;
        // Only the clock-reset label is left to show.
        b.SetText(ui::kDiagPowerCutListCaptionLabel, "");
        ShowChart(ctx_, ui::kDiagPowerCutChart, false);
        b.SetVisible(ui::kDiagPowerCutList, false);
        b.SetVisible(ui::kDiagPowerCutMap, false);
        return;
    }
    b.SetVisible(ui::kDiagPowerSourceTab, true);
    ShowChart(ctx_, ui::kDiagPowerCutChart, true);
    b.SetVisible(ui::kDiagPowerCutList, true);
    b.SetVisible(ui::kDiagPowerCutMap, true);
    power_ = ctx_.data.result.powerCuts;
    b.SetItems(ui::kDiagPowerCutList, {});
    for (Lang l : ctx_.Languages()) {
        ShowPowerSourceCut(b, ctx_.charts, l, cut);
        // Each variant replaces the lines, so they stay parallel to gps_pow.
        b.SetItems(ui::kDiagPowerCutList, PowerEventItems(l, power_, ctx_.data.result.first));
    }
    // When the cut list covers the whole trip, the whole-trip text is written into the label
    // cleared above.
    if (power_.CutWholeList())
        for (Lang l : ctx_.Languages()) ShowPowerOffWholeTrip(b, l);
    FillPowerChart();

    ShowEventMap(b, ui::kDiagPowerCutMap, power_.positions, 0, WritePowerCutPage, ctx_.MapSite());
}

void DiagnosticsPage::FillPowerChart() {
    FillFlagSeries(ctx_.charts.Edit(ui::kDiagPowerCutChart).Get(ui::kDiagPowerCutSeries), 1,
                   StatusFlag::PowerCut);
}

std::shared_ptr<std::vector<double>> DiagnosticsPage::SlotTimes() {
    // Built once per run on first use: record i sits 90·i seconds after the result's first time,
    // so record 3 plots 270 seconds after it.
    if (!slotTimes_) {
        const size_t n = ctx_.data.Records().size();
        slotTimes_ = std::make_shared<std::vector<double>>();
        slotTimes_->reserve(n);
        for (size_t i = 0; i < n; ++i)
            slotTimes_->push_back(AddSeconds(ctx_.data.result.first, 90LL * static_cast<long long>(i)));
    }
    return slotTimes_;
}

void DiagnosticsPage::FillFlagSeries(Series& s, double y, StatusFlag flag) {
    const std::vector<uint8_t>& flags = ctx_.data.Records().status[static_cast<size_t>(flag)];
    s.Clear();
    std::vector<uint32_t> colours(flags.size());
    // One colour per record, taken from that record's byte of the chosen status flag.
    for (size_t i = 0; i < flags.size(); ++i) colours[i] = flags[i] == 0 ? kGreen : kRed;
    // Every point gets the same height y, so each flag draws as a horizontal band.
    s.points.Assign(SlotTimes(), std::vector<double>(flags.size(), y), std::move(colours));
    // The graph page holds the same instants already when the records are 90 seconds apart.
    if (const Chart* graph = ctx_.charts.Find(ui::kGraphChart))
        if (const Series* times = graph->Find(ui::kGraphTank1Series))
            s.points.ShareKeysWith(times->points);
}

void DiagnosticsPage::DiagnoseSensors() {
    struct Help {
        bool neverChanged;
        const char* page;
        ElementId browser;
        ElementId sheet;
    };
    // Each signal's tab appears only when the signal never changed; its browser then loads the
    // help page under the web base.
    for (const Help& h : {Help{counts_.IgnitionNeverChanged(), "talv_IGN_ES.html",
                               ui::kDiagIgnitionHelpBrowser, ui::kDiagIgnitionTab},
                          Help{counts_.EngineNeverChanged(), "talv_MOT_ES.html",
                               ui::kDiagEngineHelpBrowser, ui::kDiagEngineTab}}) {
        if (h.neverChanged) {
            ctx_.board.SetText(h.browser, ctx_.env.webBaseUrl + h.page);
            ctx_.board.SetVisible(h.browser, true);
        }
        ctx_.board.SetVisible(h.sheet, h.neverChanged);
    }
}

void DiagnosticsPage::DiagnoseTankSensors() {
    Board& b = ctx_.board;
    // When TanksWithoutCuts holds, the tab is hidden and tanks_ is not replaced.
    if (counts_.TanksWithoutCuts()) {
        b.SetVisible(ui::kDiagTankTab, false);
        return;
    }
    b.SetVisible(ui::kDiagTankTab, true);
    b.SetItems(ui::kDiagTankCutList, {});
    tanks_ = ctx_.data.result.tankCuts;

    // The tank texts are Spanish whatever the language.
    std::vector<std::string> items;
    for (int k = 0; k < 3; ++k) {
        const TankSensor& t = tanks_.tanks[static_cast<size_t>(k)];
        const ElementId label = kTankLabels[k];
        if (!t.installed) {
            b.SetText(label, "");
            continue;
        }
        // An installed tank with no cut time shows the green no-cut text and adds no list lines.
        if (t.cutSum == 0) {
            Element& e = b.Edit(label);
            e.text = TankNoCutText(k + 1);
            e.fontColor = kGreen;
            continue;
        }
        b.SetText(label, TankCutDurationText(k + 1, t.cutSum));
        // The lines of all tanks go into one list, in tank order, tank 1's first.
        std::vector<std::string> tankItems = TankEventItems(k + 1, t.switches, ctx_.data.result.first);
        items.insert(items.end(), std::make_move_iterator(tankItems.begin()),
                     std::make_move_iterator(tankItems.end()));
        // A cut covering the whole list replaces the duration text with the red whole-trip text.
        if (t.switches.CutWholeList()) {
            Element& e = b.Edit(label);
            e.text = TankWholeTripText(k + 1);
            e.fontColor = kRed;
        }
    }
    const bool anyItem = !items.empty();
    b.SetItems(ui::kDiagTankCutList, std::move(items));
    // The first event is the one the map shows.
    if (anyItem) b.SetItemIndex(ui::kDiagTankCutList, 0);
    FillTankChart();

    // The map shows listcoor's first position; ShowEventMap hides it when listcoor is empty or
    // that point is at the origin.
    ShowEventMap(b, ui::kDiagTankCutMap, tanks_.listcoor, 0, WriteTankCutPage, ctx_.MapSite());
    b.SetVisible(ui::kDiagTankCutList, tanks_.AnyEvent());
    b.SetVisible(ui::kDiagTankCutListCaptionLabel, tanks_.AnyEvent());
}

void DiagnosticsPage::FillTankChart() {
    Chart& chart = ctx_.charts.Edit(ui::kDiagTankCutChart);
    for (int k = 0; k < 3; ++k) {
        Series& s = chart.Get(kTankSeries[k]);
        s.Clear();
        const bool installed = tanks_.tanks[static_cast<size_t>(k)].installed;
        // Every installed tank shows its series, also a lone tank 2 or 3 whose series is
        // switched off in the design.
        s.active = installed;
        if (!installed) continue;
        // Tank k+1 plots at height k+1, so tanks 1 to 3 draw as bands at 1, 2 and 3.
        FillFlagSeries(s, k + 1, TankCutFlag(k + 1));
    }
    // The legend appears only when there are two or more installed tanks to tell apart.
    chart.legendVisible = tanks_.InstalledCount() >= 2;
}

void DiagnosticsPage::DiagnoseGps() {
    Board& b = ctx_.board;
    // When every record has a fix there is nothing to diagnose, so the tab is hidden.
    if (counts_.gpsFix == counts_.records) {
        b.SetVisible(ui::kDiagGpsTab, false);
        return;
    }
    b.SetVisible(ui::kDiagGpsTab, true);
    b.SetItems(ui::kDiagGpsNoFixList, {});
    for (Lang l : ctx_.Languages()) ShowGpsDiagnosis(b, l, counts_.GpsPercent());
    std::vector<std::string> items;
    // One line per record time without a fix, in the result's order.
    for (DateTime t : ctx_.data.result.noFixTimes) items.push_back(DateTimeToText(t));
    b.SetItems(ui::kDiagGpsNoFixList, std::move(items));
}

bool DiagnosticsPage::Select(ElementId listBox, int index) {
    // Rejects negative indices and indices past the box's current lines, so the handlers never
    // index out of range.
    if (index < 0 || static_cast<size_t>(index) >= ctx_.board.Get(listBox).items.size())
        return false;
    ctx_.board.SetItemIndex(listBox, index);
    return true;
}

void DiagnosticsPage::sListBoxDP1Click(int index) {
    if (!Select(ui::kDiagPowerCutList, index)) return;
    // Line i maps to position i of power_.positions, which the list lines were written parallel
    // to.
    ShowEventMap(ctx_.board, ui::kDiagPowerCutMap, power_.positions, static_cast<size_t>(index),
                 WritePowerCutPage, ctx_.MapSite());
}

void DiagnosticsPage::sListBoxDT1Click(int index) {
    if (!Select(ui::kDiagTankCutList, index)) return;
    ShowEventMap(ctx_.board, ui::kDiagTankCutMap, tanks_.listcoor, static_cast<size_t>(index),
                 WriteTankCutPage, ctx_.MapSite());
}

void DiagnosticsPage::sListBoxDGps1Click(int index) {
    if (!Select(ui::kDiagGpsNoFixList, index)) return;
    // The selected line's own text, already a formatted time, is copied into the label.
    ctx_.board.SetText(ui::kDiagGpsSelectedLogLabel,
                       ctx_.board.Get(ui::kDiagGpsNoFixList).items[static_cast<size_t>(index)]);
}

}  // namespace talvero
