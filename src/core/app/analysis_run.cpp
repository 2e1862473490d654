#include "app/analysis_run.h"

#include <algorithm>
#include <stdexcept>

#include "app/analysis_settings.h"
#include "app/window_steps.h"
#include "pages/consumption_page.h"
#include "pages/refill_page.h"
#include "pages/start_page.h"
#include "pages/usage_page.h"
#include "records/time_base.h"
#include "settings/data_root.h"

namespace talvero {

void AnalysisRun::Run() {
    WindowData& d = ctx_.data;
    const AnalysisSettings settings =
        ReadAnalysisSettings(ctx_.ini, ctx_.env.dataRoot, d.file.header);
    ctx_.Progress(5);
    ShowAllResultTabs();
    ctx_.board.SetValue("cal1", d.Records().time.back());
    // Each page shows its part of the result as soon as the analysis has it, before the
    // gauge moves on to the next step.
    Analyse(d.Records(), settings, d.result, [&](AnalysisStep next) {
        switch (next) {
            case AnalysisStep::Usage: break;
            case AnalysisStep::Consumption: UsageStage(); break;
            case AnalysisStep::Drops:
                ConsumptionStage();
                RefillStage();
                break;
            case AnalysisStep::Events: DropStage(); break;
            case AnalysisStep::Period: pages_.events.RunStage(); break;
            case AnalysisStep::Speed: pages_.period.RunStage(); break;
            case AnalysisStep::MapTab: pages_.speed.RunStage(); break;
            case AnalysisStep::Graph: MapTabStage(); break;
            case AnalysisStep::Vehicle: FillGraphChart(); break;
            case AnalysisStep::Diagnostics: ApplyVehicleLayout(); break;
        }
        ctx_.Progress(static_cast<int>(next));
    });
    pages_.diagnostics.RunStage();
    FinishAnalysis();
}

void AnalysisRun::UsageStage() {
    const AnalysisResult& r = ctx_.data.result;
    for (Lang l : ctx_.Languages()) ShowUsage(ctx_.board, ctx_.charts, l, {r.first, r.last, r.usage});
    ctx_.charts.Edit("Chart2").legendVisible = true;
    ctx_.desktop.SaveChartImage("Chart2", PdfDir(ctx_.env.dataRoot) / "use_pie.bmp", false);
}

void AnalysisRun::ConsumptionStage() {
    const AnalysisResult& r = ctx_.data.result;
    for (Lang l : ctx_.Languages()) ShowConsumptionCaptions(ctx_.board, l, r.consumption);
    for (const char* name : {"Chart5", "ChartTP2"}) {
        ctx_.board.SetVisible(name, true);
        ctx_.charts.Edit(name).visible = true;
    }
    ctx_.charts.Edit("Chart5").Clear("Series12");
    ctx_.charts.Edit("ChartTP2").Clear("BarSeries1");
}

void AnalysisRun::RefillStage() {
    const AnalysisResult& r = ctx_.data.result;
    Board& b = ctx_.board;
    bool any = !r.refills.empty();
    b.SetVisible("sTabSheet4", any);
    b.SetVisible("sButtonC1", any);
    b.SetVisible("sButtonTP1", any);
    if (!any) {
        b.SetEnabled("sButtonM6", false);
        for (Lang l : ctx_.Languages())
            ShowNoRefillConsumption(b, l, {r.consumption, r.usage.engineRunning});
        return;
    }
    for (Lang l : ctx_.Languages())
        ShowRefillConsumption(b, ctx_.charts, l, {r.consumption, r.refills, r.usage.engineRunning});
    ctx_.Progress(50);
    FillRefillList(b, r.refills);
    b.SetText("sLabelP3", "");
    ShowRefillChartAfterRun(ctx_.charts, ctx_.data.Records(), r.refills);
    b.SetVisible("Chart4", true);
    b.SetEnabled("sButtonM6", true);
}

void AnalysisRun::DropStage() {
    const AnalysisResult& r = ctx_.data.result;
    ctx_.board.SetVisible("sButtonC5", !r.drops.empty());
    for (Lang l : ctx_.Languages()) ShowDropMessage(ctx_.board, ctx_.charts, l, {r.drops});
    bool any = !r.refills.empty() || !r.drops.empty();
    for (const char* name : {"Chart5", "ChartTP2"}) {
        ctx_.board.SetVisible(name, any);
        ctx_.charts.Edit(name).visible = any;
    }
    for (Lang l : ctx_.Languages()) ShowFuelBarCharts(ctx_.charts, l, any);
}

void AnalysisRun::ShowAllResultTabs() {
    for (const char* tab : {"sTabSheet2", "sTabSheet3", "sTabSheet4", "sTabSheet5", "sTabSheet7",
                            "sTabSheet8", "sTabSheet9", "sTabSheet10"})
        ctx_.board.SetVisible(tab, true);
}

void AnalysisRun::FillGraphChart() {
    const RecordTable& records = ctx_.data.Records();
    Chart& chart = ctx_.charts.Edit("Chart1");
    for (const char* s : {"Series1", "Series2", "Series7", "Series4", "Series5", "Series10"})
        chart.Clear(s);
    Series& t1 = chart.Get("Series1");
    Series& t2 = chart.Get("Series2");
    Series& t3 = chart.Get("Series7");
    Series& total = chart.Get("Series4");
    Series& speed = chart.Get("Series5");
    Series& aux = chart.Get("Series10");
    for (Series* s : {&t1, &t2, &t3, &speed}) s->active = false;
    total.active = true;
    // The series are filled whole over one array of times.
    const size_t n = records.size();
    auto times = std::make_shared<std::vector<double>>(records.time.begin(), records.time.end());
    auto unix = std::make_shared<std::vector<double>>();
    unix->reserve(n);
    for (DateTime x : records.time) unix->push_back(static_cast<double>(DateTimeToUnixValue(x)));
    auto column = [](const std::vector<int32_t>& c) { return std::vector<double>(c.begin(), c.end()); };
    // The line is red where the engine ran: the legend labels explain it.
    std::vector<uint32_t> colours(n);
    const auto& engine = records.status[static_cast<size_t>(StatusFlag::Engine)];
    for (size_t i = 0; i < n; ++i) colours[i] = engine[i] == 1 ? kRed : kBlack;
    t1.points.Assign(times, column(records.tank1));
    t2.points.Assign(times, column(records.tank2));
    t3.points.Assign(times, column(records.tank3));
    total.points.Assign(times, column(records.level), std::move(colours));
    speed.points.Assign(times, std::vector<double>(records.speed));
    aux.points.Assign(unix, std::vector<double>(n, 0.0));
    ctx_.desktop.SaveChartImage("Chart1", PdfDir(ctx_.env.dataRoot) / "tankt.bmp", true);
    ctx_.board.SetEnabled("sButtonCZ", false);
}

void AnalysisRun::ApplyVehicleLayout() {
    Board& b = ctx_.board;
    // A key missing from an existing section falls back to the window's own field: 0.
    bool truck = ctx_.ini.ReadInteger("vehi", "type", 0) == 0;
    for (const char* name : {"sTabSheet5", "sTabSheet2", "sTabSheet3", "sGroupBoxH1"})
        b.SetVisible(name, truck);
    b.SetVisible("sTabSheet11", !truck);
    if (!truck) MachineryStage(ctx_);
}

void AnalysisRun::PrepareTrackBars() {
    Board& b = ctx_.board;
    b.SetVisible("sTabSheet13", true);
    Element& m1 = b.Edit("sTrackBarM1");
    m1.visible = true;
    m1.min = 0;
    m1.max = static_cast<double>(ctx_.data.Records().size()) - 1;
    Element& m2 = b.Edit("sTrackBarM2");
    m2.min = 1;
    m2.max = 10;
    m2.value = 1;
}

void AnalysisRun::MapTabStage() {
    if (!ctx_.data.result.MapTab()) {
        ctx_.board.SetVisible("sTabSheet13", false);
        return;
    }
    PrepareTrackBars();
    // The trajectory and the refill points (sButtonM10, sButtonM7), then the voltage
    // events when asked for (map/volt).
    pages_.map.RunStage();
    pages_.voltage.RunStage();
}

void AnalysisRun::FinishAnalysis() {
    Board& b = ctx_.board;
    const WindowData& d = ctx_.data;
    for (const char* name : {"cal1", "sGroupBox1", "sGroupBox3", "sFrameBar3", "sLabelOk"})
        b.SetVisible(name, true);
    b.SetVisible("sTabSheet6", true);
    b.SetText("sPageControl1", "sTabSheet6");
    b.SetText("sPageControl1", "sTabSheet1");
    ctx_.Progress(100);
    b.SetVisible("sButtonPDF", true);
    Element& cal = b.Edit("cal1");
    cal.min = DateOf(d.file.datei);
    cal.max = d.file.datef;
    cal.value = d.file.datef;
    ctx_.data.selectedDay = DateOf(d.file.datef);
    for (Lang l : ctx_.Languages()) ShowLoadedMessage(b, l, d.file.fileName);
}

}  // namespace talvero
