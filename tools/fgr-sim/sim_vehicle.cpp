/*
 * Simulates one vehicle: its tank levels in millilitres, its position, heading and speed, and its
 * odometer in decimetres. The constructor draws capacities, consumption rates, starting levels and
 * a start point from the motion stream. Step is called once per slot. It sets speed from the
 * plan's mode, steers back into the box, moves by the average of the previous and current speed,
 * and burns fuel while the engine runs. A fuel event starts with StartFuelChange, and
 * ContinueFuelChange then applies one share of it per call. The draws come in a fixed order on the
 * same Rng, so any extra draw changes the rest of the run.
 */
#include "sim_vehicle.h"

#include <algorithm>

namespace fgrsim {
namespace {

constexpr int64_t kMaxRefillMl = 400'000;
constexpr int64_t kMinRefillMl = 100'000;
constexpr int64_t kMinDropMl = 70'000;

struct City {
    int latMilliDegrees;
    int lonMilliDegrees;
};

// Towns of the central plateau, well inside the box the trucks keep to.
constexpr std::array<City, 10> kCities = {{
    {20588, -100389},
    {22151, -100976},
    {21882, -102291},
    {22771, -102583},
    {20659, -103349},
    {24027, -104653},
    {21122, -101686},
    {19706, -101195},
    {20523, -100815},
    {20677, -101356},
}};

constexpr Box kRegion = {
    19'300 * kMicroMinutesPerDegree / 1000, 24'700 * kMicroMinutesPerDegree / 1000,
    -105'700 * kMicroMinutesPerDegree / 1000, -99'300 * kMicroMinutesPerDegree / 1000};

std::array<int, 3> ChooseCapacities(const Options& o, Rng& rng) {
    static constexpr std::array<int, 5> kTruck = {350, 400, 450, 500, 600};
    static constexpr std::array<int, 3> kExtra = {200, 250, 300};
    static constexpr std::array<int, 4> kMachine = {300, 350, 400, 450};
    const int truck = kTruck[static_cast<size_t>(rng.Range(0, 4))];
    const int extra = kExtra[static_cast<size_t>(rng.Range(0, 2))];
    const int machine = kMachine[static_cast<size_t>(rng.Range(0, 3))];
    std::array<int, 3> capacities{};
    for (int k = 0; k < o.tanks; ++k) {
        const auto index = static_cast<size_t>(k);
        const int chosen = o.machinery ? machine : (k < 2 ? truck : extra);
        capacities[index] = o.capacities[index] != 0 ? o.capacities[index] : chosen;
    }
    return capacities;
}

}  // namespace

// Members are initialised in the order they are declared in the class, and that fixes the order of
// these draws.
Vehicle::Vehicle(const Options& o, Rng& motion)
    : machinery_(o.machinery),
      capacity_(ChooseCapacities(o, motion)),
      yieldCentiKmPerLitre_(motion.Range(300, 420)),
      machineTenthsLitresPerHour_(motion.Range(150, 190)) {
    const int startPercent = motion.Range(45, 75);
    odometerDm_ =
        int64_t{o.machinery ? motion.Range(500, 9000) : motion.Range(80000, 900000)} * 10000;
    const City& city =
        kCities[static_cast<size_t>(motion.Range(0, static_cast<int>(kCities.size()) - 1))];
    position_ = {int64_t{city.latMilliDegrees} * kMicroMinutesPerDegree / 1000,
                 int64_t{city.lonMilliDegrees} * kMicroMinutesPerDegree / 1000};
    // 3,000,000 micro-minutes is 3 minutes of arc either way.
    position_.lat += motion.Range(-3'000'000, 3'000'000);  // a few km off the town centre
    position_.lon += motion.Range(-3'000'000, 3'000'000);
    heading_ = motion.Range(0, 359);
    // Machinery stays on its site: about 300 m either way.
    const Box site = {position_.lat - 160'000, position_.lat + 160'000, position_.lon - 175'000,
                      position_.lon + 175'000};
    box_ = o.machinery ? site : kRegion;
    for (size_t k = 0; k < 3; ++k) {
        // Each tank gets the shared start percentage plus or minus 5. For example, 400 l at 60 + 2
        // % gives 248,000 ml. A tank with capacity 0 gets 0.
        level_[k] = int64_t{capacity_[k]} * 1000 * (startPercent + motion.Range(-5, 5)) / 100;
    }
}

void Vehicle::Drive(bool legStart, bool legEnd, Rng& motion) {
    // A new stretch of road starts at each leg start or when roadLeft_ runs out. Thanks to ||, the
    // countdown is not decremented on a leg start.
    if (legStart || --roadLeft_ <= 0) {
        urban_ = motion.Percent(40);
        cruise_ = urban_ ? motion.Range(250, 600) : motion.Range(700, 1050);
        roadLeft_ = motion.Range(8, 30);
    }
    if (motion.Percent(3)) {
        speed_ = 0;  // lights, a toll booth, a jam
    } else {
        // Speed moves toward cruise_ by at most 350 up or 400 down per sample, plus noise of ±60,
        // and is then limited to 0..1180.
        speed_ += std::clamp(cruise_ - speed_, -400, 350) + motion.Range(-60, 60);
        speed_ = std::clamp(speed_, 0, 1180);
    }
    if (legStart) speed_ = std::min(speed_, motion.Range(100, 350));
    if (legEnd) speed_ = std::min(speed_, motion.Range(0, 200));
    // heading_ may leave 0..359 here, in Work as well. The TurnToward call in Step normalises it
    // again.
    heading_ += urban_ ? motion.Range(-30, 30) : motion.Range(-8, 8);
}

void Vehicle::Step(const Plan& plan, size_t slot, Rng& motion) {
    const Mode mode = plan.modes[slot];
    // Saved before the mode changes speed_, so the distance below can average the last two
    // samples.
    previousSpeed_ = speed_;
    if (mode == Mode::Drive) {
        const bool legStart = slot == 0 || plan.modes[slot - 1] != Mode::Drive;
        const bool legEnd = slot + 1 >= plan.modes.size() || plan.modes[slot + 1] != Mode::Drive;
        Drive(legStart, legEnd, motion);
    } else if (mode == Mode::Work) {
        const int r = motion.Range(0, 99);
        speed_ = r < 70 ? 0 : r < 95 ? motion.Range(10, 50) : motion.Range(50, 120);
        heading_ += motion.Range(-90, 90);
    } else {
        speed_ = 0;
    }
    const int into = HeadingInto(position_, box_);
    // A truck bends its route back over some kilometres; a machine just turns round.
    heading_ = TurnToward(heading_, into >= 0 ? into : heading_, machinery_ ? 180 : 30);
    // Trapezoid distance: each unit of speed adds 25 dm over a 90 s sample, which treats speed as
    // tenths of km/h. The sample after a drive leg still moves half its last speed.
    const int64_t decimetres = int64_t{previousSpeed_ + speed_} * 25 / 2;
    Move(position_, decimetres, heading_);
    odometerDm_ += decimetres;

    if (!EngineOn(mode)) return;
    const int load = plan.load[slot];
    if (machinery_) {
        const int tenthsLitresPerHour =
            mode == Mode::Work ? std::clamp(machineTenthsLitresPerHour_ * load / 100, 80, 200) : 40;
        // Tenths of a litre per hour times 2.5 gives millilitres per sample: 170 (17 l/h) burns
        // 425 ml.
        Burn(int64_t{tenthsLitresPerHour} * 5 / 2);  // a sample is 0.025 h
    } else {
        // decimetres·load/(yield·10) gives millilitres. For example, 25,000 dm at load 100 with
        // yield 350 burns 714 ml, which is 2.5 km at 3.5 km/l.
        const int64_t road =
            mode == Mode::Drive ? decimetres * load / (yieldCentiKmPerLitre_ * 10) : 0;
        Burn(60 + road);  // idling alone takes 2.4 l/h
    }
}

// Takes from the tanks in proportion to what each holds, as a crossover line does.
void Vehicle::Burn(int64_t ml) {
    const int64_t total = level_[0] + level_[1] + level_[2];
    // ml is capped at the total, so no tank goes below zero.
    if (ml <= 0 || total <= 0) return;
    ml = std::min(ml, total);
    // Proportional shares are rounded down. The second pass takes the remainder tank by tank from
    // the first one: 100 ml from levels 1, 1, 1 takes 33 each, then 1 more from tank 0.
    int64_t taken = 0;
    for (int64_t& l : level_) {
        const int64_t part = ml * l / total;
        l -= part;
        taken += part;
    }
    for (int64_t& l : level_) {
        const int64_t part = std::min(l, ml - taken);
        l -= part;
        taken += part;
    }
}

int64_t Vehicle::StartFuelChange(const FuelPlan& planned, int64_t spareMl, int64_t theftMl) {
    // On a skipped event the function returns 0 and leaves change_ as it was.
    FuelChange change{planned.samples, 0, {}};
    int64_t ml = 0;
    if (planned.refill) {
        // Filled up to a little below the brim, shared out by each tank's room.
        std::array<int64_t, 3> room{};
        for (size_t k = 0; k < 3; ++k) room[k] = int64_t{capacity_[k]} * 1000 - level_[k];
        const int64_t allRoom = room[0] + room[1] + room[2];
        // spareMl is left unfilled. A single refill never exceeds 400 l, and less than 100 l of
        // usable room skips the event.
        const int64_t amount = std::min(allRoom - spareMl, kMaxRefillMl);
        if (amount < kMinRefillMl) return 0;  // still full: the driver goes on
        for (size_t k = 0; k < 3; ++k) {
            // Each tank gets its share of room, rounded down, so the returned ml can be slightly
            // below amount.
            change.total[k] = amount * room[k] / allRoom;
            ml += change.total[k];
        }
    } else {
        // Siphoned from the fullest tank.
        const auto k =
            static_cast<size_t>(std::max_element(level_.begin(), level_.end()) - level_.begin());
        // max_element picks the first of equally full tanks. At least 10 l is left behind, and a
        // drop under 70 l is skipped. The returned ml is positive, while the stored total is
        // negative.
        const int64_t amount = std::min(theftMl, level_[k] - 10'000);
        if (amount < kMinDropMl) return 0;
        change.total[k] = -amount;
        ml = amount;
    }
    change_ = change;
    return ml;
}

void Vehicle::ContinueFuelChange() {
    if (!ChangingFuel()) return;
    const int64_t n = change_.samples;
    const int64_t done = change_.done;
    for (size_t k = 0; k < 3; ++k) {
        const int64_t t = change_.total[k];
        // Applies the difference between cumulative shares, so the steps add up exactly to the
        // total. For example, 1000 over 3 samples gives 333, 333 and 334, and -1000 gives -333,
        // -333 and -334. The clamp can cut a step short at an empty or full tank.
        level_[k] += t * (done + 1) / n - t * done / n;
        level_[k] = std::clamp<int64_t>(level_[k], 0, int64_t{capacity_[k]} * 1000);
    }
    ++change_.done;
}

}  // namespace fgrsim
