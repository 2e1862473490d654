/*
 * Declares the main window's chart models: each series' Spanish title, kind, colour, active state,
 * axis, date-time x and legend entry, plus each chart's legend visibility. SetStyles then adds
 * zoom rectangles, line widths and fixed scales. DeclareMainWindowCharts calls Declare once per
 * chart and SetStyles last. Declare reaches each series through Get and sets only its design
 * fields, leaving existing points alone.
 */
#include "pages/main_window_charts.h"

namespace talvero {

namespace {
constexpr uint32_t kTank1 = RgbColour(0, 128, 192);
constexpr uint32_t kTank2 = RgbColour(0, 128, 0);
constexpr uint32_t kTank2Refill = RgbColour(0, 128, 64);
constexpr uint32_t kTank3 = RgbColour(255, 128, 64);
constexpr uint32_t kLime = RgbColour(0, 255, 0);

// Fields left out of a brace list take these defaults: active, left and bottom axes, numeric x,
// listed in the legend.
struct SeriesDesign {
    ElementId name;
    const char* title;
    SeriesKind kind;
    std::optional<uint32_t> colour;
    bool active = true;
    AxisSide axis = AxisSide::LeftBottom;
    bool dateTime = false;
    bool inLegend = true;
};

// The chart's legend visibility is overwritten on every call. Each listed series gets all seven
// design fields from its SeriesDesign, defaults included.
void Declare(ChartSet& set, ElementId chart, bool legend,
             std::initializer_list<SeriesDesign> series) {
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
// Zoom-rectangle styles: colour, dash pattern and a pen width of 3.
const ZoomRectStyle kBlueDashed{RgbColour(128, 128, 192), PenDash::Dash, 3};
const ZoomRectStyle kRedDashDot{RgbColour(255, 0, 0), PenDash::DashDot, 3};
const ZoomRectStyle kPurpleDashDot{RgbColour(128, 0, 64), PenDash::DashDot, 3};

void SetStyles(ChartSet& charts) {
    ChartStyle& graph = charts.Edit(ui::kGraphChart).style;
    graph.legendPlace = LegendPlace::Top;
    graph.zoomRect = kBlueDashed;
    // In the graph chart only the total series is given a width, 3; the others keep the chart's
    // default.
    graph.seriesLineWidths = {{ui::kGraphTotalSeries, 3}};
    charts.Edit(ui::kPeriodChart).style.zoomRect = kBlueDashed;
    ChartStyle& refill = charts.Edit(ui::kRefillChart).style;
    refill.legendPlace = LegendPlace::Top;
    refill.zoomRect = kRedDashDot;
    refill.seriesLineWidths = {{ui::kRefillTank1Series, 3},
                               {ui::kRefillTank2Series, 3},
                               {ui::kRefillTank3Series, 2},
                               {ui::kRefillTotalSeries, 3}};
    ChartStyle& hour = charts.Edit(ui::kEventsChart).style;
    hour.zoomRect = kRedDashDot;
    hour.areaOpacity = 0.25;
    // The power source is one band at height 1; the tanks stand at 1, 2 and 3. Fixed scales
    // keep the 18-pixel bands clear of the frame.
    for (const auto& [name, range] : {std::pair{ui::kDiagPowerCutChart, std::pair{0.0, 2.0}},
                                      std::pair{ui::kDiagTankCutChart, std::pair{0.5, 3.5}}}) {
        ChartStyle& s = charts.Edit(name).style;
        s.zoomRect = kPurpleDashDot;
        s.lineWidth = 18;
        s.leftAxisGrouped = true;
        s.leftAxisFixed = range;
    }
    // The two pies and the two bar charts cannot be zoomed.
    for (ElementId name : {ui::kConsumptionFuelEventsChart, ui::kMachineryFuelEventsChart,
                           ui::kUsageChart, ui::kMachineryUsageChart})
        charts.Edit(name).style.zoomAllowed = false;
    ChartStyle& bands = charts.Edit(ui::kSpeedBandChart).style;
    // Values are shown as percentages with one decimal, the percentage comes before the label in
    // the legend, and the pie is drawn in 3D.
    bands.valueFormat = "0.0%";
    bands.legendPercentFirst = true;
    bands.pie3D = true;
}

}  // namespace

void DeclareMainWindowCharts(ChartSet& charts) {
    using K = SeriesKind;
    Declare(
        charts, ui::kGraphChart, true,
        {{ui::kGraphSpeedSeries, "Velocidad", K::Area, kSilver, false, AxisSide::RightBottom, true},
         {ui::kGraphTank1Series, "Tanque 1", K::Line, kTank1, false, AxisSide::LeftBottom, true},
         {ui::kGraphTank2Series, "Tanque 2", K::Line, kTank2, false, AxisSide::LeftBottom, true},
         {ui::kGraphTank3Series, "Tanque 3", K::Line, kTank3, false, AxisSide::LeftBottom, true},
         {ui::kGraphTotalSeries, "Tanque Total", K::Line, kBlack, true, AxisSide::LeftBottom, true},
         {ui::kGraphZoomTimeSeries, "", K::Point, kBlack, true, AxisSide::LeftTop, false, false}});
    // The pies show their legend only once a run filled them.
    Declare(charts, ui::kUsageChart, false, {{ui::kUsageSeries, "", K::Pie, std::nullopt}});
    Declare(charts, ui::kConsumptionFuelEventsChart, false,
            {{ui::kConsumptionFuelEventsSeries, "", K::Bar, std::nullopt}});
    // These four entries leave the last four fields at their defaults. So every refill series is
    // active and listed in the legend, but its x is numeric, not a date-time.
    Declare(charts, ui::kRefillChart, true,
            {{ui::kRefillTank1Series, "Tanque 1", K::Line, kTank1},
             {ui::kRefillTank2Series, "Tanque 2", K::Line, kTank2Refill},
             {ui::kRefillTank3Series, "Tanque 3", K::Line, kTank3},
             {ui::kRefillTotalSeries, "Tanque Total", K::Line, kBlack}});
    // The refill chart's bottom-axis title is a fixed Spanish text, set on the model directly and
    // not through the Board.
    charts.Edit(ui::kRefillChart).bottomAxisTitle = "Tiempo: 1 hora";
    Declare(
        charts, ui::kEventsChart, true,
        {{ui::kEventsSpeedSeries, "Velocidad", K::Area, kSilver, true, AxisSide::RightBottom, true},
         {ui::kEventsTank1Series, "Tanque 1", K::Line, kTank1, true, AxisSide::LeftBottom, true},
         {ui::kEventsTank2Series, "Tanque 2", K::Line, kTank2, true, AxisSide::LeftBottom, true},
         {ui::kEventsTank3Series, "Tanque 3", K::Line, kTank3, true, AxisSide::LeftBottom, true},
         {ui::kEventsTotalSeries, "Tanque Total", K::Line, kBlack, true, AxisSide::LeftBottom,
          true}});
    Declare(
        charts, ui::kPeriodChart, true,
        {{ui::kPeriodSpeedSeries, "Velocidad", K::Area, kSilver, true, AxisSide::RightBottom, true},
         {ui::kPeriodTank1Series, "Tanque 1", K::Line, kTank1, true, AxisSide::LeftBottom, true},
         {ui::kPeriodTank2Series, "Tanque 2", K::Line, kTank2, true, AxisSide::LeftBottom, true},
         {ui::kPeriodTank3Series, "Tanque 3", K::Line, kTank3, true, AxisSide::LeftBottom, true},
         {ui::kPeriodTotalTankSeries, "Tanque Total", K::Line, kBlack, true, AxisSide::LeftBottom,
          true}});
    Declare(charts, ui::kSpeedBandChart, true, {{ui::kSpeedBandSeries, "", K::Pie, std::nullopt}});
    // The power-cut chart has a single lime series and no legend.
    Declare(charts, ui::kDiagPowerCutChart, false,
            {{ui::kDiagPowerCutSeries, "", K::Line, kLime, true, AxisSide::LeftBottom, true}});
    // All three tank bands are lime, and only tank 1 starts active.
    Declare(
        charts, ui::kDiagTankCutChart, true,
        {{ui::kDiagTank1CutSeries, "Tanque 1", K::Line, kLime, true, AxisSide::LeftBottom, true},
         {ui::kDiagTank2CutSeries, "Tanque 2", K::Line, kLime, false, AxisSide::LeftBottom, true},
         {ui::kDiagTank3CutSeries, "Tanque 3", K::Line, kLime, false, AxisSide::LeftBottom, true}});
    Declare(charts, ui::kMachineryUsageChart, false,
            {{ui::kMachineryUsageSeries, "", K::Pie, std::nullopt}});
    Declare(charts, ui::kMachineryFuelEventsChart, false,
            {{ui::kMachineryFuelEventsSeries, "", K::Bar, std::nullopt}});
    // Styles are applied after the declarations, to the same chart models.
    SetStyles(charts);
}

}  // namespace talvero
