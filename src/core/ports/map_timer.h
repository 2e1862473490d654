// The animation clock of the interactive map (Timer1): the shell runs it and calls the map
// tab's Timer1Timer on every tick; batch tools and tests use the idle one and tick by hand.
#pragma once

namespace talvero {

class MapTimer {
  public:
    virtual ~MapTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
};

// Keeps the state and never fires.
class IdleMapTimer : public MapTimer {
  public:
    // The form gives the timer 25 ms; the first tick sets 400 ms.
    static constexpr int kFormInterval = 25;

    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }
    int Interval() const override { return interval_; }

  private:
    bool enabled_ = false;
    int interval_ = kFormInterval;
};

}  // namespace talvero
