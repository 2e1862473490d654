// The animation clock of the interactive map (Timer1) in the desktop program: a QTimer whose
// ticks call the given handler (the shell runs the map tab's Timer1Timer through its handler
// runner, so the Boards are mirrored after each frame).
#pragma once

#include <QTimer>

#include <functional>

#include "ports/map_timer.h"

namespace talvero::gui {

class QtMapTimer : public MapTimer {
  public:
    QtMapTimer();

    void SetTick(std::function<void()> tick) { tick_ = std::move(tick); }

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetInterval(int milliseconds) override;
    int Interval() const override { return timer_.interval(); }

  private:
    QTimer timer_;
    std::function<void()> tick_;
};

}  // namespace talvero::gui
