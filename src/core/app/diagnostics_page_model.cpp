#include "app/diagnostics_page_model.h"

#include "maps/map_pages.h"
#include "pages/diagnostics_page.h"

namespace talvero {

namespace {

constexpr const char* kTankLabels[] = {"sLabelDT1", "sLabelDT2", "sLabelDT3"};
constexpr const char* kTankSeries[] = {"SeriesDT1", "SeriesDT2", "SeriesDT3"};

// A position text that stands for "no GPS": the first event decides for the whole list.
bool HasPosition(const std::vector<GeoPoint>& positions) {
    return !positions.empty() && !positions.front().AtOrigin();
}

void ShowChart(WindowContext& ctx, const char* chart, bool visible) {
    ctx.board.SetVisible(chart, visible);
    ctx.charts.Edit(chart).visible = visible;
}

}  // namespace

void DiagnosticsPage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    counts_ = r.diagnostics;
    for (Lang l : ctx_.Languages()) ShowDiagnosticSummary(ctx_.board, l, counts_);
    tanks_.listcoor.clear();
    DiagnosePowerSource();
    DiagnoseSensors();
    DiagnoseTankSensors();
    DiagnoseGps();
    slotTimes_.reset();
}

void DiagnosticsPage::DiagnosePowerSource() {
    Board& b = ctx_.board;
    b.SetText("sLabelDP2", "");
    const int cut = counts_.powerCut;
    if (cut == 0) {
        const bool reset = ctx_.data.file.pdate;
        for (Lang l : ctx_.Languages()) ShowPowerSourceConnected(b, l, reset);
        b.SetVisible("sTabSheet18", reset);
        if (!reset) return;
        // Only the clock-reset label is left to show.
        b.SetText("sLabelDP1", "");
        ShowChart(ctx_, "ChartDP1", false);
        b.SetVisible("sListBoxDP1", false);
        b.SetVisible("WebBrowserDP1", false);
        return;
    }
    b.SetVisible("sTabSheet18", true);
    ShowChart(ctx_, "ChartDP1", true);
    b.SetVisible("sListBoxDP1", true);
    b.SetVisible("WebBrowserDP1", true);
    power_ = ctx_.data.result.powerCuts;
    b.SetItems("sListBoxDP1", {});
    for (Lang l : ctx_.Languages()) {
        ShowPowerSourceCut(b, ctx_.charts, l, cut);
        // Each variant replaces the lines, so they stay parallel to gps_pow.
        b.SetItems("sListBoxDP1", PowerEventItems(l, power_, ctx_.data.result.first));
    }
    if (power_.CutWholeList())
        for (Lang l : ctx_.Languages()) ShowPowerOffWholeTrip(b, l);
    FillPowerChart();

    const MapPageSite site = ctx_.MapSite();
    std::filesystem::path page = site.mapsDir / "fp.html";
    if (HasPosition(power_.positions))
        page = WritePowerCutPage(site, power_.positions.front().Text());
    ShowPage(b, "WebBrowserDP1", page);
}

void DiagnosticsPage::FillPowerChart() {
    FillFlagSeries(ctx_.charts.Edit("ChartDP1").Get("SeriesDP1"), 1, StatusFlag::PowerCut);
}

std::shared_ptr<std::vector<double>> DiagnosticsPage::SlotTimes() {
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
    for (size_t i = 0; i < flags.size(); ++i) colours[i] = flags[i] == 0 ? kGreen : kRed;
    s.points.Assign(SlotTimes(), std::vector<double>(flags.size(), y), std::move(colours));
    // The graph page holds the same instants already when the records are 90 seconds apart.
    if (const Chart* graph = ctx_.charts.Find("Chart1"))
        if (const Series* times = graph->Find("Series1")) s.points.ShareKeysWith(times->points);
}

void DiagnosticsPage::DiagnoseSensors() {
    struct Help {
        bool neverChanged;
        const char* page;
        const char* browser;
        const char* sheet;
    };
    for (const Help& h :
         {Help{counts_.IgnitionNeverChanged(), "talv_IGN_ES.html", "WebBrowserDI1", "sTabSheet19"},
          Help{counts_.EngineNeverChanged(), "talv_MOT_ES.html", "WebBrowserDM1", "sTabSheet20"}}) {
        if (h.neverChanged) {
            ctx_.board.SetText(h.browser, ctx_.env.webBaseUrl + h.page);
            ctx_.board.SetVisible(h.browser, true);
        }
        ctx_.board.SetVisible(h.sheet, h.neverChanged);
    }
}

void DiagnosticsPage::DiagnoseTankSensors() {
    Board& b = ctx_.board;
    if (counts_.TanksWithoutCuts()) {
        b.SetVisible("sTabSheet21", false);
        return;
    }
    b.SetVisible("sTabSheet21", true);
    b.SetItems("sListBoxDT1", {});
    tanks_ = ctx_.data.result.tankCuts;

    // The tank texts are Spanish whatever the language.
    std::vector<std::string> items;
    for (int k = 0; k < 3; ++k) {
        const TankSensor& t = tanks_.tanks[static_cast<size_t>(k)];
        const char* label = kTankLabels[k];
        if (!t.installed) {
            b.SetText(label, "");
            continue;
        }
        if (t.cutSum == 0) {
            Element& e = b.Edit(label);
            e.text = TankNoCutText(k + 1);
            e.fontColor = kGreen;
            continue;
        }
        b.SetText(label, TankCutDurationText(k + 1, t.cutSum));
        std::vector<std::string> tankItems = TankEventItems(k + 1, t.switches, ctx_.data.result.first);
        items.insert(items.end(), std::make_move_iterator(tankItems.begin()),
                     std::make_move_iterator(tankItems.end()));
        if (t.switches.CutWholeList()) {
            Element& e = b.Edit(label);
            e.text = TankWholeTripText(k + 1);
            e.fontColor = kRed;
        }
    }
    const bool anyItem = !items.empty();
    b.SetItems("sListBoxDT1", std::move(items));
    // The first event is the one the map shows.
    if (anyItem) b.SetItemIndex("sListBoxDT1", 0);
    FillTankChart();

    if (HasPosition(tanks_.listcoor))
        ShowPage(b, "WebBrowserDT1", WriteTankCutPage(ctx_.MapSite(), tanks_.listcoor.front().Text()));
    b.SetVisible("sListBoxDT1", tanks_.AnyEvent());
    b.SetVisible("sLabelDT5", tanks_.AnyEvent());
}

void DiagnosticsPage::FillTankChart() {
    Chart& chart = ctx_.charts.Edit("ChartDT1");
    for (int k = 0; k < 3; ++k) {
        Series& s = chart.Get(kTankSeries[k]);
        s.Clear();
        const bool installed = tanks_.tanks[static_cast<size_t>(k)].installed;
        // Every installed tank shows its series, also a lone tank 2 or 3 whose series is
        // switched off in the design.
        s.active = installed;
        if (!installed) continue;
        FillFlagSeries(s, k + 1, TankCutFlag(k + 1));
    }
    chart.legendVisible = tanks_.InstalledCount() >= 2;
}

void DiagnosticsPage::DiagnoseGps() {
    Board& b = ctx_.board;
    if (counts_.gpsFix == counts_.records) {
        b.SetVisible("sTabSheet22", false);
        return;
    }
    b.SetVisible("sTabSheet22", true);
    b.SetItems("sListBoxDGps1", {});
    for (Lang l : ctx_.Languages()) ShowGpsDiagnosis(b, l, counts_.GpsPercent());
    std::vector<std::string> items;
    for (DateTime t : ctx_.data.result.noFixTimes) items.push_back(DateTimeToText(t));
    b.SetItems("sListBoxDGps1", std::move(items));
}

bool DiagnosticsPage::Select(const char* listBox, int index) {
    if (index < 0 || static_cast<size_t>(index) >= ctx_.board.Get(listBox).items.size())
        return false;
    ctx_.board.SetItemIndex(listBox, index);
    return true;
}

void DiagnosticsPage::sListBoxDP1Click(int index) {
    if (!Select("sListBoxDP1", index)) return;
    const std::vector<GeoPoint>& gps = power_.positions;
    if (!HasPosition(gps) || static_cast<size_t>(index) >= gps.size()) return;
    ShowPage(ctx_.board, "WebBrowserDP1",
             WritePowerCutPage(ctx_.MapSite(), gps[static_cast<size_t>(index)].Text()));
}

void DiagnosticsPage::sListBoxDT1Click(int index) {
    if (!Select("sListBoxDT1", index)) return;
    const std::vector<GeoPoint>& coor = tanks_.listcoor;
    if (!HasPosition(coor) || static_cast<size_t>(index) >= coor.size()) return;
    ShowPage(ctx_.board, "WebBrowserDT1",
             WriteTankCutPage(ctx_.MapSite(), coor[static_cast<size_t>(index)].Text()));
}

void DiagnosticsPage::sListBoxDGps1Click(int index) {
    if (!Select("sListBoxDGps1", index)) return;
    ctx_.board.SetText("sLabelDGps2",
                       ctx_.board.Get("sListBoxDGps1").items[static_cast<size_t>(index)]);
}

}  // namespace talvero
