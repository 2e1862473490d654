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
}

}  // namespace talvero
