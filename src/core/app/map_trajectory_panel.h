// The "Talvero" sub-tab of the map page (sTabSheet13): refill markers, the trajectory line,
// hiding, showing and clearing them, and the animation of a truck marker along the records
// with its clock Timer1. Owned by MapTabModel; the analysis run draws the trajectory.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "app/map_tab_context.h"
#include "ports/map_timer.h"

namespace talvero {

class TrajectoryPanel {
  public:
    static constexpr int kTickInterval = 400;  // ms, from the first tick on

    TrajectoryPanel(MapTabContext& ctx, MapTimer& timer) : ctx_(ctx), timer_(timer) {}

    // Run step 12, after the map tab's track bars: "Clear", then "Trayectoria".
    void RunStage();
    // A run without a trajectory: the animation stops and the last file's route and refill
    // markers go.
    void ClearRun();

    void sButtonM6Click();   // "Cargas": a pump marker per refill
    void sButtonM7Click();   // "Trayectoria": the line through the records with a fix
    void sButtonM8Click();   // "Esconder"
    void sButtonM9Click();   // "Mostrar"
    void sButtonM10Click();  // "Clear"
    void sButtonM12Click() { timer_.SetEnabled(true); }   // "Animar"
    void sButtonM11Click() { timer_.SetEnabled(false); }  // "Stop"
    void Timer1Timer();
    // The animated record; every change of the position draws its frame.
    void sTrackBarM1Change(int position);
    // Records skipped per step: the speed text.
    void sTrackBarM2Change(int position);

  private:
    void ClearOverlays();
    void DrawTrajectory(std::span<const LatLng> positions);
    void FitTrajectory(std::span<const LatLng> positions);
    void DrawFrame(size_t position);
    void DrawTrail(size_t position);

    MapTabContext& ctx_;
    MapTimer& timer_;
    // The line travelled so far, drawn by the last frame: the next frame appends to it
    // instead of sending the whole path again.
    struct Trail {
        MapHandle handle = 0;
        size_t records = 0;
    };
    std::optional<Trail> trail_;
};

}  // namespace talvero
