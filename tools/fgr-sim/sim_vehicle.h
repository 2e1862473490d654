// The simulated vehicle: where it is, how fast it goes and what its tanks hold. Integer units
// throughout: speed in tenths of km/h, distance in decimetres, fuel in millilitres.
#pragma once

#include <array>
#include <cstdint>

#include "fgr_sim.h"
#include "sim_motion.h"
#include "sim_plan.h"
#include "sim_random.h"

namespace fgrsim {

class Vehicle {
  public:
    // Draws the vehicle's fixed traits (tanks, consumption, home town) from the motion stream.
    Vehicle(const Options& options, Rng& motion);

    const std::array<int, 3>& Capacities() const { return capacity_; }

    // One sample in the mode the plan gives for slot: moves and burns fuel.
    void Step(const Plan& plan, size_t slot, Rng& motion);

    bool ChangingFuel() const { return change_.done < change_.samples; }
    // Starts a planned refill or drop and returns its millilitres; 0 when the tanks have too
    // little room for a refill or too little fuel for a drop, and nothing happens.
    int64_t StartFuelChange(const FuelPlan& planned, int64_t spareMl, int64_t theftMl);
    // Applies this sample's share of the refill or drop under way, if any.
    void ContinueFuelChange();

    int Speed() const { return speed_; }
    int PreviousSpeed() const { return previousSpeed_; }
    const Position& Where() const { return position_; }
    int64_t OdometerKm() const { return odometerDm_ / 10000; }
    int64_t LevelMl(size_t tank) const { return level_[tank]; }

  private:
    struct FuelChange {
        int samples = 0;
        int done = 0;
        std::array<int64_t, 3> total{};  // per tank, negative for a drop
    };

    void Drive(bool legStart, bool legEnd, Rng& motion);
    void Burn(int64_t ml);

    bool machinery_;
    std::array<int, 3> capacity_;
    int yieldCentiKmPerLitre_;
    int machineTenthsLitresPerHour_;
    int64_t odometerDm_;
    Position position_;
    Box box_;
    int heading_;
    std::array<int64_t, 3> level_{};
    int speed_ = 0;
    int previousSpeed_ = 0;
    bool urban_ = false;
    int cruise_ = 0;
    int roadLeft_ = 0;
    FuelChange change_;
};

}  // namespace fgrsim
