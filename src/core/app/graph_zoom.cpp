#include "app/graph_zoom.h"

#include <cmath>

#include "text/number_text.h"

namespace talvero {

namespace {
std::string ZoomLabel(long long seconds) {
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", UnixToDateTimeValue(static_cast<double>(seconds)));
}
}  // namespace

void GraphZoom::Chart1Zoom(double topAxisMin, double topAxisMax) {
    // An axis without a span (no points drawn) gives no instant to show.
    if (!std::isfinite(topAxisMin) || !std::isfinite(topAxisMax)) return;
    window_ = ZoomWindow{RoundToInt(topAxisMin), RoundToInt(topAxisMax)};
    Board& b = ctx_.board;
    b.SetEnabled("sButtonCZ", true);
    b.SetText("Label1", ZoomLabel(window_->minSeconds));
    b.SetText("Label2", ZoomLabel(window_->maxSeconds));
}

void GraphZoom::Chart1UndoZoom() {
    window_.reset();
    Board& b = ctx_.board;
    b.SetEnabled("sButtonCZ", false);
    b.SetText("Label1", "");
    b.SetText("Label2", "");
}

void GraphZoom::sButtonCZClick() {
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
