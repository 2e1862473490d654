// What the vehicle does in every 90-second slot of the simulated days, and when fuel is added or
// taken. Built before any line is written; fgr_sim.cpp turns it into readings.
#pragma once

#include <cstdint>
#include <vector>

#include "fgr_sim.h"
#include "sim_random.h"

namespace fgrsim {

constexpr int kSlotsPerDay = 960;
constexpr int kSampleSeconds = 90;

enum class Mode : uint8_t {
    Park,   // ignition off
    Halt,   // ignition on, engine off
    Idle,   // engine running, standing
    Drive,  // truck on the road
    Work,   // machinery working on its site
};

inline bool IgnitionOn(Mode mode) {
    return mode != Mode::Park;
}
inline bool EngineOn(Mode mode) {
    return mode != Mode::Park && mode != Mode::Halt;
}

struct FuelPlan {
    int slot;
    bool refill;  // false: drop
    int samples;  // the change spreads over this many samples
};

struct Plan {
    // Slot 0 is midnight of the start date; the file covers the slots from the start time on.
    std::vector<Mode> modes;
    std::vector<uint8_t> load;   // percent of the usual consumption of the leg or the work chunk
    std::vector<FuelPlan> fuel;  // sorted by slot
};

// firstSlot and samples give the part of the plan that reaches the file; fuel events outside
// it are not planned.
Plan BuildPlan(const Options& options, int firstSlot, int samples);

}  // namespace fgrsim
