#include "app/graph_page_model.h"

#include <cmath>
#include <memory>

#include "settings/data_root.h"
#include "text/number_text.h"

namespace talvero {

void GraphPage::RunStage() {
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
    ctx_.board.SetEnabled("sButtonCZ", false);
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
    b.SetEnabled("sButtonCZ", true);
    b.SetText("Label1", ZoomLabel(window_->minSeconds));
    b.SetText("Label2", ZoomLabel(window_->maxSeconds));
}

void GraphPage::Chart1UndoZoom() {
    window_.reset();
    Board& b = ctx_.board;
    b.SetEnabled("sButtonCZ", false);
    b.SetText("Label1", "");
    b.SetText("Label2", "");
}

void GraphPage::sButtonCZClick() {
    // The run disables the button and redraws the chart unzoomed: a window from before it
    // is no longer on screen.
    if (!window_ || !ctx_.board.Enabled("sButtonCZ")) return;
    ctx_.board.SetText("sPageControl1", "sTabSheet10");
    datezi_ = window_->Start();
    datezf_ = window_->End();
    period_.ChoosePeriod(datezi_, datezf_);
    period_.sButtonL1Click();
    period_.MoveSection(datezi_, datezf_);
}

}  // namespace talvero
