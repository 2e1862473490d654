#include "pages/main_window_charts.h"

namespace talvero {

namespace {
constexpr uint32_t kTank1 = RgbColour(0, 128, 192);
constexpr uint32_t kTank2 = RgbColour(0, 128, 0);
constexpr uint32_t kTank2Refill = RgbColour(0, 128, 64);
constexpr uint32_t kTank3 = RgbColour(255, 128, 64);
constexpr uint32_t kLime = RgbColour(0, 255, 0);

struct SeriesDesign {
    const char* name;
    const char* title;
    SeriesKind kind;
    std::optional<uint32_t> colour;
    bool active = true;
    AxisSide axis = AxisSide::LeftBottom;
    bool dateTime = false;
    bool inLegend = true;
};

void Declare(ChartSet& set, const char* chart, bool legend, std::initializer_list<SeriesDesign> series) {
    Chart& c = set.Edit(chart);
    c.legendVisible = legend;
    for (const SeriesDesign& d : series) {
        Series& s = c.Get(d.name);
        s.title = d.title;
        s.kind = d.kind;
        s.colour = d.colour;
        s.active = d.active;
        s.axis = d.axis;
        s.xIsDateTime = d.dateTime;
        s.inLegend = d.inLegend;
    }
}
const ZoomRectStyle kBlueDashed{RgbColour(128, 128, 192), PenDash::Dash, 3};
const ZoomRectStyle kRedDashDot{RgbColour(255, 0, 0), PenDash::DashDot, 3};
const ZoomRectStyle kPurpleDashDot{RgbColour(128, 0, 64), PenDash::DashDot, 3};

void SetStyles(ChartSet& charts) {
    ChartStyle& graph = charts.Edit("Chart1").style;
    graph.legendPlace = LegendPlace::Top;
    graph.zoomRect = kBlueDashed;
    graph.seriesLineWidths = {{"Series4", 3}};
    charts.Edit("Chart6").style.zoomRect = kBlueDashed;
    ChartStyle& refill = charts.Edit("Chart4").style;
    refill.legendPlace = LegendPlace::Top;
    refill.zoomRect = kRedDashDot;
    refill.seriesLineWidths = {{"Series8", 3}, {"Series9", 3}, {"Series3", 2}, {"Series11", 3}};
    ChartStyle& hour = charts.Edit("Chart7").style;
    hour.zoomRect = kRedDashDot;
    hour.areaOpacity = 0.25;
    // The power source is one band at height 1; the tanks stand at 1, 2 and 3. Fixed scales
    // keep the 18-pixel bands clear of the frame.
    for (const auto& [name, range] : {std::pair{"ChartDP1", std::pair{0.0, 2.0}},
                                      std::pair{"ChartDT1", std::pair{0.5, 3.5}}}) {
        ChartStyle& s = charts.Edit(name).style;
        s.zoomRect = kPurpleDashDot;
        s.lineWidth = 18;
        s.leftAxisGrouped = true;
        s.leftAxisFixed = range;
    }
    for (const char* name : {"Chart5", "ChartTP2", "Chart2", "ChartTP1"})
        charts.Edit(name).style.zoomAllowed = false;
    ChartStyle& bands = charts.Edit("Chart3").style;
    bands.valueFormat = "0.0%";
    bands.legendPercentFirst = true;
    bands.pie3D = true;
}

}  // namespace

void DeclareMainWindowCharts(ChartSet& charts) {
    using K = SeriesKind;
    Declare(charts, "Chart1", true,
            {{"Series5", "Velocidad", K::Area, kSilver, false, AxisSide::RightBottom, true},
             {"Series1", "Tanque 1", K::Line, kTank1, false, AxisSide::LeftBottom, true},
             {"Series2", "Tanque 2", K::Line, kTank2, false, AxisSide::LeftBottom, true},
             {"Series7", "Tanque 3", K::Line, kTank3, false, AxisSide::LeftBottom, true},
             {"Series4", "Tanque Total", K::Line, kBlack, true, AxisSide::LeftBottom, true},
             {"Series10", "", K::Point, kBlack, true, AxisSide::LeftTop, false, false}});
    // The pies show their legend only once a run filled them.
    Declare(charts, "Chart2", false, {{"PieSeries1", "", K::Pie, std::nullopt}});
    Declare(charts, "Chart5", false, {{"Series12", "", K::Bar, std::nullopt}});
    Declare(charts, "Chart4", true,
            {{"Series8", "Tanque 1", K::Line, kTank1},
             {"Series9", "Tanque 2", K::Line, kTank2Refill},
             {"Series3", "Tanque 3", K::Line, kTank3},
             {"Series11", "Tanque Total", K::Line, kBlack}});
    charts.Edit("Chart4").bottomAxisTitle = "Tiempo: 1 hora";
    Declare(charts, "Chart7", true,
            {{"AreaSeries2", "Velocidad", K::Area, kSilver, true, AxisSide::RightBottom, true},
             {"LineSeries5", "Tanque 1", K::Line, kTank1, true, AxisSide::LeftBottom, true},
             {"LineSeries6", "Tanque 2", K::Line, kTank2, true, AxisSide::LeftBottom, true},
             {"LineSeries7", "Tanque 3", K::Line, kTank3, true, AxisSide::LeftBottom, true},
             {"LineSeries8", "Tanque Total", K::Line, kBlack, true, AxisSide::LeftBottom, true}});
    Declare(charts, "Chart6", true,
            {{"AreaSeries1", "Velocidad", K::Area, kSilver, true, AxisSide::RightBottom, true},
             {"LineSeries1", "Tanque 1", K::Line, kTank1, true, AxisSide::LeftBottom, true},
             {"LineSeries2", "Tanque 2", K::Line, kTank2, true, AxisSide::LeftBottom, true},
             {"LineSeries3", "Tanque 3", K::Line, kTank3, true, AxisSide::LeftBottom, true},
             {"LineSeries4", "Tanque Total", K::Line, kBlack, true, AxisSide::LeftBottom, true}});
    Declare(charts, "Chart3", true, {{"Series6", "", K::Pie, std::nullopt}});
    Declare(charts, "ChartDP1", false,
            {{"SeriesDP1", "", K::Line, kLime, true, AxisSide::LeftBottom, true}});
    Declare(charts, "ChartDT1", true,
            {{"SeriesDT1", "Tanque 1", K::Line, kLime, true, AxisSide::LeftBottom, true},
             {"SeriesDT2", "Tanque 2", K::Line, kLime, false, AxisSide::LeftBottom, true},
             {"SeriesDT3", "Tanque 3", K::Line, kLime, false, AxisSide::LeftBottom, true}});
    Declare(charts, "ChartTP1", false, {{"PieSeries2", "", K::Pie, std::nullopt}});
    Declare(charts, "ChartTP2", false, {{"BarSeries1", "", K::Bar, std::nullopt}});
    SetStyles(charts);
}

}  // namespace talvero
