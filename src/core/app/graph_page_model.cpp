#include "app/graph_page_model.h"

#include <cmath>
#include <memory>

#include "settings/data_root.h"
#include "text/number_text.h"

namespace talvero {

void GraphPage::RunStage() {
    const RecordTable& records = ctx_.data.Records();
    Chart& chart = ctx_.charts.Edit(ui::kGraphChart);
    for (ElementId s : {ui::kGraphTank1Series, ui::kGraphTank2Series, ui::kGraphTank3Series,
                        ui::kGraphTotalSeries, ui::kGraphSpeedSeries, ui::kGraphZoomTimeSeries})
        chart.Clear(s);
    Series& t1 = chart.Get(ui::kGraphTank1Series);
    Series& t2 = chart.Get(ui::kGraphTank2Series);
    Series& t3 = chart.Get(ui::kGraphTank3Series);
    Series& total = chart.Get(ui::kGraphTotalSeries);
    Series& speed = chart.Get(ui::kGraphSpeedSeries);
    Series& aux = chart.Get(ui::kGraphZoomTimeSeries);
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
    // The chart is drawn unzoomed: no window, and no times of an earlier run.
    Chart1UndoZoom();
}

namespace {
std::string ZoomLabel(long long seconds) {
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", UnixToDateTimeValue(static_cast<double>(seconds)));
}
}  // namespace

void GraphPage::Chart1Zoom(double topAxisMin, double topAxisMax) {
    // An axis without a span (no points drawn) gives no instant to show.
    if (!std::isfinite(topAxisMin) || !std::isfinite(topAxisMax)) return;
    window_ = ZoomWindow{RoundToInt(topAxisMin), RoundToInt(topAxisMax)};
    Board& b = ctx_.board;
    b.SetEnabled(ui::kGraphZoomDetailsButton, true);
    b.SetText(ui::kGraphZoomStartLabel, ZoomLabel(window_->minSeconds));
    b.SetText(ui::kGraphZoomEndLabel, ZoomLabel(window_->maxSeconds));
}

void GraphPage::Chart1UndoZoom() {
    window_.reset();
    Board& b = ctx_.board;
    b.SetEnabled(ui::kGraphZoomDetailsButton, false);
    b.SetText(ui::kGraphZoomStartLabel, "");
    b.SetText(ui::kGraphZoomEndLabel, "");
}

void GraphPage::sButtonCZClick() {
    // The run disables the button and redraws the chart unzoomed: a window from before it
    // is no longer on screen.
    if (!window_ || !ctx_.board.Enabled(ui::kGraphZoomDetailsButton)) return;
    ctx_.board.SetText(ui::kMainPages, ElementName(ui::kPeriodTab));
    datezi_ = window_->Start();
    datezf_ = window_->End();
    period_.ChoosePeriod(datezi_, datezf_);
    period_.sButtonL1Click();
    period_.MoveSection(datezi_, datezf_);
}

}  // namespace talvero
