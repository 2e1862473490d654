#include "app/analysis_run.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/levels.h"
#include "app/window_steps.h"
#include "pages/consumption_page.h"
#include "pages/refill_page.h"
#include "pages/start_page.h"
#include "pages/usage_page.h"
#include "records/time_base.h"
#include "settings/data_root.h"

namespace talvero {

namespace {

// The graph page's series as whole columns: the five over one array of times, the unix
// seconds of Series10 beside them.
class GraphColumns {
public:
    explicit GraphColumns(size_t n) : times_(std::make_shared<std::vector<double>>()),
                                      unix_(std::make_shared<std::vector<double>>()) {
        for (auto* v : {times_.get(), unix_.get(), &t1_, &t2_, &t3_, &total_}) v->reserve(n);
        colours_.reserve(n);
    }
    void Add(DateTime x, const TankReadings& tanks, bool engineOn) {
        times_->push_back(x);
        unix_->push_back(static_cast<double>(DateTimeToUnixValue(x)));
        t1_.push_back(tanks.tank1);
        t2_.push_back(tanks.tank2);
        t3_.push_back(tanks.tank3);
        total_.push_back(tanks.Total());
        // The line is red where the engine ran: the legend labels explain it.
        colours_.push_back(engineOn ? kRed : kBlack);
    }
    // The points added so far; `speeds` holds one per record from the first.
    void MoveTo(Series& t1, Series& t2, Series& t3, Series& total, Series& speed, Series& aux,
                const std::vector<double>& speeds) {
        const auto n = static_cast<std::ptrdiff_t>(times_->size());
        t1.points.Assign(times_, std::move(t1_));
        t2.points.Assign(times_, std::move(t2_));
        t3.points.Assign(times_, std::move(t3_));
        total.points.Assign(times_, std::move(total_), std::move(colours_));
        speed.points.Assign(times_, std::vector<double>(speeds.begin(), speeds.begin() + n));
        aux.points.Assign(unix_, std::vector<double>(static_cast<size_t>(n), 0.0));
    }

private:
    std::shared_ptr<std::vector<double>> times_, unix_;
    std::vector<double> t1_, t2_, t3_, total_;
    std::vector<uint32_t> colours_;
};

}  // namespace

void AnalysisRun::Run() {
    WindowData& d = ctx_.data;
    d.columns = {};
    d.kept = {};
    ctx_.Progress(5);
    ShowAllResultTabs();
    d.dateli = RecordDateTime(d.list.front());
    d.datelf = RecordDateTime(d.list.back());
    ctx_.board.SetValue("cal1", d.datelf);

    ctx_.Progress(25);
    UsageStage();
    ctx_.Progress(45);
    ConsumptionStage();
    RefillStage();
    ctx_.Progress(52);
    DropStage();
    ctx_.Progress(55);
    pages_.events.RunStage();  // moves the gauge to 58 between its two passes
    ctx_.Progress(65);
    pages_.period.RunStage();
    ctx_.Progress(70);
    pages_.speed.RunStage();
    ctx_.Progress(85);
    MapTabStage();
    ctx_.Progress(90);
    FillGraphChart();
    d.kept.states = std::move(d.columns.usage.states);
    // Their last reader: the memory goes back before the diagnostics charts take theirs.
    d.columns.usage = {};
    d.columns.tanks = {};
    ctx_.Progress(95);
    ApplyVehicleLayout();
    ctx_.Progress(97);
    pages_.diagnostics.RunStage();
    d.columns = {};
    FinishAnalysis();
}

void AnalysisRun::UsageStage() {
    WindowData& d = ctx_.data;
    d.usage = CountUsage(d.list, &d.columns.usage);
    for (Lang l : ctx_.Languages()) ShowUsage(ctx_.board, ctx_.charts, l, {d.dateli, d.datelf, d.usage});
    ctx_.charts.Edit("Chart2").legendVisible = true;
    ctx_.desktop.SaveChartImage("Chart2", PdfDir(ctx_.env.dataRoot) / "use_pie.bmp", false);
}

void AnalysisRun::ConsumptionStage() {
    WindowData& d = ctx_.data;
    d.levels = TotalLevels(d.list, &d.columns.tanks);
    // Detection reads nothing on screen, so the figures can be complete from the start;
    // the texts still appear stage by stage.
    // A key missing from an existing section falls back to the window's own field: 0.
    d.refills = DetectRefills(d.list, d.levels, ctx_.ini.ReadInteger("tank", "cons", 0));
    d.consumption = ComputeConsumption(d.levels, d.refills, d.usage);
    for (Lang l : ctx_.Languages()) ShowConsumptionCaptions(ctx_.board, l, d.consumption);
    for (const char* name : {"Chart5", "ChartTP2"}) {
        ctx_.board.SetVisible(name, true);
        ctx_.charts.Edit(name).visible = true;
    }
    ctx_.charts.Edit("Chart5").Clear("Series12");
    ctx_.charts.Edit("ChartTP2").Clear("BarSeries1");
}

void AnalysisRun::RefillStage() {
    WindowData& d = ctx_.data;
    Board& b = ctx_.board;
    bool any = !d.refills.empty();
    b.SetVisible("sTabSheet4", any);
    b.SetVisible("sButtonC1", any);
    b.SetVisible("sButtonTP1", any);
    if (!any) {
        b.SetEnabled("sButtonM6", false);
        for (Lang l : ctx_.Languages())
            ShowNoRefillConsumption(b, l, {d.consumption, d.usage.engineRunning});
        return;
    }
    for (Lang l : ctx_.Languages())
        ShowRefillConsumption(b, ctx_.charts, l, {d.consumption, d.refills, d.usage.engineRunning});
    ctx_.Progress(50);
    FillRefillList(b, d.refills);
    b.SetText("sLabelP3", "");
    ShowRefillChartAfterRun(ctx_.charts, d.list, d.refills);
    b.SetVisible("Chart4", true);
    b.SetEnabled("sButtonM6", true);
}

void AnalysisRun::DropStage() {
    WindowData& d = ctx_.data;
    d.drops = DetectDrops(d.list, d.levels, ctx_.ini.ReadInteger("tank", "dis", 0));
    ctx_.board.SetVisible("sButtonC5", !d.drops.empty());
    for (Lang l : ctx_.Languages()) ShowDropMessage(ctx_.board, ctx_.charts, l, {d.drops});
    bool any = !d.refills.empty() || !d.drops.empty();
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
    const RecordList& list = ctx_.data.list;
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
    // The usage and consumption stages, earlier in the same run, have read the speeds, the
    // engine and the tanks of every record (or stopped it): only the times are left to
    // convert, and the series are filled whole over one array of times.
    const WindowData::RunColumns& known = ctx_.data.columns;
    if (known.usage.speeds.size() != list.size() || known.usage.states.size() != list.size() ||
        known.tanks.size() != list.size())
        throw std::logic_error("the graph chart needs the usage and consumption stages first");
    GraphColumns columns(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        DateTime x = 0;
        try {
            x = RecordDateTime(list[i]);
        } catch (const ConversionError& e) {
            // The records before stay drawn, as they would point by point.
            columns.MoveTo(t1, t2, t3, total, speed, aux, known.usage.speeds);
            throw e.WithLine("record", static_cast<long>(i) + 1);
        }
        columns.Add(x, known.tanks[i], known.usage.states[i].engine == 1);
    }
    columns.MoveTo(t1, t2, t3, total, speed, aux, known.usage.speeds);
    // Shared, not copied: a year is 350 000 points a series.
    WindowData::KeptRecords& kept = ctx_.data.kept;
    kept.tank1 = t1.points;
    kept.tank2 = t2.points;
    kept.tank3 = t3.points;
    kept.total = total.points;
    kept.speed = speed.points;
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
    m1.max = static_cast<double>(ctx_.data.list.size()) - 1;
    Element& m2 = b.Edit("sTrackBarM2");
    m2.min = 1;
    m2.max = 10;
    m2.value = 1;
}

void AnalysisRun::MapTabStage() {
    // CountGpsFix, with the fixes kept for the diagnostics stage.
    std::vector<uint8_t> fixes = GpsFixes(ctx_.data.list);
    const auto count = std::count(fixes.begin(), fixes.end(), uint8_t{1});
    ctx_.data.columns.gpsFix = std::move(fixes);
    if (count < 88) {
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
