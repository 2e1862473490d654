// Faults of the installation and quirks of the unit's clock and counter, placed before any
// sample is written, and the clock that turns them into the unit's own stamps.
#pragma once

#include <cstdint>
#include <vector>

#include "fgr_sim.h"

namespace fgrsim {

// Per-sample fault flags.
constexpr uint8_t kPowerCut = 1;
constexpr uint8_t kVolt = 2;
constexpr uint8_t kNoFix = 4;
constexpr uint8_t kTankCut = 8;  // shifted left by the tank index

struct ClockStretch {
    int start;
    int end;  // first sample back on the real date
};

struct Step {
    int sample;
    int value;
};

struct Faults {
    std::vector<uint8_t> flags;        // per sample
    std::vector<ClockStretch> resets;  // in order
    std::vector<Step> counterSteps;    // replaces the usual +1 at that sample
    std::vector<Step> clockShifts;     // seconds added to the clock from that sample on
    int64_t firstCounter = 0;
};

Faults PlaceFaults(const Options& options, int samples, int firstSlot, std::vector<Event>& events);

// The counter and the date and time the unit writes, one sample after the other.
class UnitClock {
  public:
    UnitClock(const Faults& faults, int64_t startUnix)
        : faults_(faults), start_(startUnix), counter_(faults.firstCounter) {}

    // Moves to the given sample; call it for 0, 1, 2 ... in turn.
    void Advance(int sample);
    int64_t Counter() const { return counter_; }
    int64_t Time() const { return time_; }  // seconds since 1970

  private:
    const Faults& faults_;
    int64_t start_;
    int64_t counter_;
    int64_t time_ = 0;
    int64_t shift_ = 0;
    size_t nextStep_ = 0;
    size_t nextShift_ = 0;
    size_t nextReset_ = 0;
};

}  // namespace fgrsim
