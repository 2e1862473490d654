/*
 * Draws the analysed records on the map as refill markers, a fitted trajectory line and a
 * frame-by-frame truck animation. Every drawing handler first checks that a map exists and goes
 * through the shared MapScript. The animation runs through three steps: Timer1Timer advances the
 * track bar, sTrackBarM1Change bounds the position, and DrawFrame draws it. DrawTrail keeps trail_
 * in step with the map's polylines, so a frame that moves forward can extend the line already
 * drawn instead of rebuilding it. Whenever the overlays are cleared, trail_ is reset so that no
 * frame tries to extend a line that is gone.
 */
#include "app/map_trajectory_panel.h"

#include <algorithm>

#include "maps/geofences.h"
#include "maps/trajectory.h"
#include "pages/chart_model.h"
#include "text/conversion.h"

namespace talvero {

namespace {
// A single refill has no spread of points to fit, so it gets this fixed zoom centred on it.
constexpr int kOneRefillZoom = 13;
}  // namespace

void TrajectoryPanel::RunStage() {
    if (!ctx_.script.HasMap()) return;
    // "Clear" then "Trayectoria", over one read of the positions.
    const std::vector<LatLng> positions = RecordPositions(ctx_.window.data.Records());
    ClearOverlays();
    FitTrajectory(positions);
    DrawTrajectory(positions);
}

// The timer stops even without a map, so no tick draws frames of the previous file.
void TrajectoryPanel::ClearRun() {
    timer_.SetEnabled(false);
    if (ctx_.script.HasMap()) ClearOverlays();
}

void TrajectoryPanel::sButtonM6Click() {
    const std::vector<FuelEvent>& refills = ctx_.window.data.result.refills;
    if (!ctx_.script.HasMap() || refills.empty()) return;
    // An empty refill list returns before any marker is placed or the view is fitted.
    std::vector<LatLng> positions;
    for (const FuelEvent& r : refills) positions.push_back({r.latitude, r.longitude});
    MarkerOptions pump;
    pump.iconUrl = ctx_.window.env.webBaseUrl + "gazstation.png";
    pump.clickable = true;
    pump.title = "carga";
    // One option set is reused and only its position changes, so each refill gets the same icon,
    // title and clickability.
    for (const LatLng& p : positions) {
        pump.position = p;
        ctx_.script.AddMarker(pump);
    }
    if (positions.size() == 1) {
        ctx_.script.SetZoom(kOneRefillZoom);
        ctx_.script.SetCentre(positions.front());
    } else {
        ctx_.script.SetZoom(PairListZoom(positions));
        ctx_.script.SetCentre(PairListCentre(positions));
    }
}

void TrajectoryPanel::FitTrajectory(std::span<const LatLng> positions) {
    ctx_.script.SetZoom(TrackZoom(positions));
    ctx_.script.SetCentre(TrackCentre(positions));
}

void TrajectoryPanel::DrawTrajectory(std::span<const LatLng> positions) {
    FitTrajectory(positions);
    ctx_.script.AddPolyline({TrajectoryPath(positions), true});
}

void TrajectoryPanel::sButtonM7Click() {
    if (!ctx_.script.HasMap()) return;
    DrawTrajectory(RecordPositions(ctx_.window.data.Records()));
}

void TrajectoryPanel::sButtonM8Click() {
    if (!ctx_.script.HasMap()) return;
    ctx_.script.SetPolylinesOnMap(false);
    ctx_.script.HideMarkers();
}

void TrajectoryPanel::sButtonM9Click() {
    if (!ctx_.script.HasMap()) return;
    ctx_.script.SetPolylinesOnMap(true);
    ctx_.script.ShowMarkers();
}

// sButtonM8Click does nothing without a map, so callers check HasMap themselves before clearing.
void TrajectoryPanel::ClearOverlays() {
    sButtonM8Click();
    ctx_.script.ClearPolylines();
    ctx_.script.ClearMarkers();  // hidden markers are forgotten
    // The trail's polyline has just been cleared, so a frame that extended it would send points to
    // a handle that no longer exists.
    trail_.reset();
}

// Removes the overlays and refits the view to the records without drawing the line again.
void TrajectoryPanel::sButtonM10Click() {
    if (!ctx_.script.HasMap()) return;
    ClearOverlays();
    FitTrajectory(RecordPositions(ctx_.window.data.Records()));
}

void TrajectoryPanel::Timer1Timer() {
    timer_.SetInterval(kTickInterval);
    const Board& b = ctx_.board();
    const Element& bar = b.Get(ui::kMapAnimationSlider);
    // The speed slider counts extra records per tick: at 0 each tick moves one record, at 4 it
    // moves five.
    const double step = b.Get(ui::kMapAnimationSpeedSlider).value + 1;
    // Example: the bar stands at 98 with a maximum of 100 and a step of 5, so it moves to 100. The
    // next tick computes 100 again and draws nothing.
    const double next = std::clamp(bar.value + step, bar.min, bar.max);
    // At the last record the position no longer changes, so no frame is drawn.
    if (next != bar.value) sTrackBarM1Change(static_cast<int>(next));
}

void TrajectoryPanel::sTrackBarM1Change(int position) {
    Element& bar = ctx_.board().Edit(ui::kMapAnimationSlider);
    bar.value = std::clamp(static_cast<double>(position), bar.min, bar.max);
    const double at = bar.value;
    // A bar left from a longer run may reach beyond the records under analysis.
    if (at < 0 || at >= static_cast<double>(ctx_.window.data.Records().size())) return;
    try {
        DrawFrame(static_cast<size_t>(at));
    } catch (const ConversionError& e) {
        // Reported once: a running clock would otherwise raise the same message every tick.
        timer_.SetEnabled(false);
        // ConversionError here comes from the zoom edit, which DrawFrame parses on every frame.
        ctx_.Report(e);
    }
}

void TrajectoryPanel::DrawTrail(size_t position) {
    const RecordTable& list = ctx_.window.data.Records();
    MapScript& script = ctx_.script;
    const bool ticked = ctx_.board().Get(ui::kMapAnimationTrailCheck).checked;
    const auto lines = script.Polylines();
    // The line is extended only when the trail box is ticked, it is the map's sole polyline with
    // the trail's handle, it is shown, and the frame has not moved back. Any other case rebuilds
    // the line from the first record.
    const bool extend = ticked && trail_ && lines.size() == 1 &&
                        lines[0].handle == trail_->handle && lines[0].shown &&
                        position >= trail_->records;
    if (extend) {
        std::vector<LatLng> more;
        // Example: the trail covers the first 50 records and the frame moves to 55, so only the
        // fixes between 50 and 55 are sent.
        AppendFixPositions(list, trail_->records, position, more);
        script.ExtendPolyline(0, more);
        trail_->records = position;
        return;
    }
    // A backward move, an unticked box or a foreign line removes every polyline before the trail
    // is redrawn, if it is redrawn at all.
    script.SetPolylinesOnMap(false);
    script.ClearPolylines();
    trail_.reset();
    if (!ticked) return;
    // Every record before the animated one that has a fix.
    PolylineOptions line;
    AppendFixPositions(list, 0, position, line.path);
    trail_ = Trail{script.AddPolyline(line), position};
}

void TrajectoryPanel::DrawFrame(size_t position) {
    Board& b = ctx_.board();
    // Hiding every marker already placed, including the last frame's truck, leaves only this
    // frame's truck visible.
    ctx_.script.HideMarkers();
    DrawTrail(position);
    // The zoom text is parsed after the trail is drawn. A parse failure throws out of the frame,
    // leaving the trail drawn and the gauges unchanged.
    const int zoom = ParseInt32(b.Text(ui::kMapAnimationZoomEdit), "animation zoom");
    const RecordRows list = ctx_.window.data.Records();
    const AnimationFrame f = ReadAnimationFrame(list, position);
    ctx_.script.SetZoom(zoom);
    // In a GPS outage the truck stays where it was last seen; before the first fix it has
    // no place on the map at all (never 0, 0).
    if (const std::optional<size_t> seen = LastFixAtOrBefore(list, position)) {
        const LatLng at{list.Latitude(*seen), list.Longitude(*seen)};
        ctx_.script.SetCentre(at);
        MarkerOptions truck;
        truck.position = at;
        truck.iconUrl = ctx_.window.env.webBaseUrl + "icons/truck.png";
        ctx_.script.AddMarker(truck);
    }
    b.SetValue(ui::kMapAnimationSpeedGauge, f.speed);
    b.Edit(ui::kMapIgnitionLampShape).fontColor = f.ignitionOn ? kRed : kGreen;
    b.Edit(ui::kMapEngineLampShape).fontColor = f.engineRunning ? kGreen : kRed;
    b.SetText(ui::kMapAnimationTimeLabel, f.timeText);
    b.SetText(ui::kMapAnimationLitresLabel, f.litresText);
}

void TrajectoryPanel::sTrackBarM2Change(int position) {
    ctx_.board().SetValue(ui::kMapAnimationSpeedSlider, position);
    // The slider keeps the raw position, while the text is given at least 1.
    ctx_.board().SetText(ui::kMapAnimationSpeedLabel, AnimationSpeedText(std::max(position, 1)));
}

}  // namespace talvero
