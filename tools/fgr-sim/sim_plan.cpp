#include "sim_plan.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

namespace fgrsim {
namespace {

// Fuel events closer than this would blur into one another for anyone averaging the levels
// around them.
constexpr int kFuelEventGap = 30;

struct Span {
    int start;
    int length;
};

// The parts of a day that fuel events may use, in slots from the day's midnight.
struct DayShape {
    int departure = 0;               // first slot with the ignition on
    int eveningPark = 0;             // first slot of the night's parking
    std::vector<Span> stops;         // engine-off stops long enough for a refill
    bool endOfShiftRefills = false;  // machinery is filled after work, trucks on the road
};

class DayWriter {
  public:
    DayWriter(Plan& plan, int base) : plan_(plan), base_(base) {}

    int Now() const { return now_; }

    Span Add(Mode mode, int length, int load = 100) {
        length = std::clamp(length, 0, kSlotsPerDay - now_);
        const Span span{now_, length};
        for (int i = 0; i < length; ++i) {
            plan_.modes[static_cast<size_t>(base_ + now_ + i)] = mode;
            plan_.load[static_cast<size_t>(base_ + now_ + i)] = static_cast<uint8_t>(load);
        }
        now_ += length;
        return span;
    }

  private:
    Plan& plan_;
    int base_;
    int now_ = 0;
};

DayShape TruckDay(DayWriter& day, Rng& rng) {
    DayShape shape;
    shape.departure = rng.Range(200, 330);
    day.Add(Mode::Park, shape.departure);
    day.Add(Mode::Idle, rng.Range(2, 6));
    const int end = rng.Range(720, 860);
    while (day.Now() < end) {
        // Legs of 30 minutes to almost 3 hours, loaded or empty.
        day.Add(Mode::Drive, std::min(rng.Range(20, 110), 935 - day.Now()), rng.Range(85, 125));
        if (day.Now() >= end) break;
        const int kind = rng.Range(0, 99);
        if (kind < 45) {
            day.Add(Mode::Idle, rng.Range(1, 6));  // loading, traffic, a quick errand
        } else {
            const bool keyOn = kind >= 80;
            const Span stop = day.Add(keyOn ? Mode::Halt : Mode::Park,
                                      keyOn ? rng.Range(4, 15) : rng.Range(8, 35));
            if (stop.length >= 12) shape.stops.push_back(stop);
        }
    }
    day.Add(Mode::Idle, rng.Range(1, 4));
    shape.eveningPark = day.Now();
    day.Add(Mode::Park, kSlotsPerDay);
    return shape;
}

void WorkUntil(DayWriter& day, int limit, Rng& rng, DayShape& shape) {
    while (day.Now() < limit) {
        day.Add(Mode::Work, std::min(rng.Range(10, 60), limit - day.Now()), rng.Range(65, 125));
        if (day.Now() >= limit) break;
        if (rng.Percent(60)) {
            day.Add(Mode::Idle, rng.Range(1, 5));
        } else {
            const Span pause = day.Add(Mode::Park, rng.Range(4, 14));
            if (pause.length >= 12) shape.stops.push_back(pause);
        }
    }
}

DayShape MachineryDay(DayWriter& day, Rng& rng) {
    DayShape shape;
    shape.departure = rng.Range(250, 300);
    day.Add(Mode::Park, shape.departure);
    day.Add(Mode::Idle, rng.Range(2, 5));
    WorkUntil(day, rng.Range(500, 540), rng, shape);
    shape.stops.push_back(day.Add(Mode::Park, rng.Range(30, 60)));  // lunch
    day.Add(Mode::Idle, rng.Range(1, 3));
    WorkUntil(day, rng.Range(680, 760), rng, shape);
    day.Add(Mode::Idle, rng.Range(1, 3));
    shape.eveningPark = day.Now();
    day.Add(Mode::Park, kSlotsPerDay);
    shape.endOfShiftRefills = true;
    shape.stops.push_back({shape.eveningPark, 40});  // the tanker's round after work
    return shape;
}

class FuelPlanner {
  public:
    FuelPlanner(int firstSlot, int samples) : first_(firstSlot), end_(firstSlot + samples) {}

    bool TryAdd(int slot, bool refill, int samples) {
        // The whole change and a few calm samples after it must be in the file.
        if (slot < first_ || slot + samples + 3 > end_) return false;
        const auto next = used_.lower_bound(slot);
        if (next != used_.end() && *next - slot < kFuelEventGap) return false;
        if (next != used_.begin() && slot - *std::prev(next) < kFuelEventGap) return false;
        used_.insert(slot);
        events_.push_back({slot, refill, samples});
        return true;
    }

    std::vector<FuelPlan> Take() {
        std::sort(events_.begin(), events_.end(),
                  [](const FuelPlan& a, const FuelPlan& b) { return a.slot < b.slot; });
        return std::move(events_);
    }

  private:
    int first_;
    int end_;
    std::set<int> used_;
    std::vector<FuelPlan> events_;
};

// Refills go to the engine-off stop nearest to evenly spread times of the working day, so that
// about the same work lies between any two of them and each finds room in the tanks. A day
// without a fitting stop fills up at the depot before the night's parking or the departure.
void PlanRefills(const DayShape& shape, int base, int count, Rng& rng, FuelPlanner& planner) {
    std::vector<Span> stops = shape.stops;
    const int workday = shape.eveningPark - shape.departure;
    for (int k = 0; k < count; ++k) {
        const int samples = rng.Range(2, 4);
        const int target = shape.endOfShiftRefills
                               ? shape.departure + workday * (k + 1) / count
                               : shape.departure + workday * (2 * k + 1) / (2 * count);
        bool placed = false;
        while (!placed && !stops.empty()) {
            const auto distance = [target](const Span& s) {
                return std::abs(s.start + s.length / 2 - target);
            };
            const auto nearest = std::min_element(
                stops.begin(), stops.end(),
                [&](const Span& a, const Span& b) { return distance(a) < distance(b); });
            if (distance(*nearest) > 150) break;
            const Span stop = *nearest;
            stops.erase(nearest);
            // The pump is free some minutes after arriving, once the level has settled.
            const int offset = rng.Range(6, std::max(6, stop.length - samples - 2));
            placed = planner.TryAdd(base + stop.start + offset, true, samples);
        }
        for (int attempt = 0; !placed && attempt < 4; ++attempt) {
            const int slot = attempt % 2 == 0
                                 ? shape.eveningPark + rng.Range(6, 10) + 35 * (attempt / 2)
                                 : shape.departure - rng.Range(20, 30) - 35 * (attempt / 2);
            placed = planner.TryAdd(base + slot, true, samples);
        }
    }
}

// Fuel is taken at night, with the vehicle parked and nobody around.
void PlanDrop(const DayShape& shape, int base, Rng& rng, FuelPlanner& planner) {
    const int samples = rng.Range(1, 3);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const bool evening = rng.Percent(50);
        const int lo = evening ? shape.eveningPark + 15 : 15;
        const int hi = evening ? kSlotsPerDay - 15 : shape.departure - 15;
        if (hi <= lo) continue;
        if (planner.TryAdd(base + rng.Range(lo, hi), false, samples)) return;
    }
}

}  // namespace

Plan BuildPlan(const Options& options, int firstSlot, int samples) {
    const int days = (firstSlot + samples + kSlotsPerDay - 1) / kSlotsPerDay;
    Plan plan;
    plan.modes.assign(static_cast<size_t>(days) * kSlotsPerDay, Mode::Park);
    plan.load.assign(plan.modes.size(), 100);

    Rng rng(options.seed, Stream::Plan);
    std::vector<DayShape> shapes;
    for (int d = 0; d < days; ++d) {
        DayWriter day(plan, d * kSlotsPerDay);
        shapes.push_back(options.machinery ? MachineryDay(day, rng) : TruckDay(day, rng));
    }

    FuelPlanner planner(firstSlot, samples);
    Rng refills(options.seed, Stream::Refill);
    for (int d = 0; d < days; ++d) {
        PlanRefills(shapes[static_cast<size_t>(d)], d * kSlotsPerDay, options.refillsPerDay,
                    refills, planner);
    }
    Rng drops(options.seed, Stream::Drop);
    for (int d = 0; d < days; ++d) {
        for (int k = 0; k < options.dropsPerDay; ++k) {
            PlanDrop(shapes[static_cast<size_t>(d)], d * kSlotsPerDay, drops, planner);
        }
    }
    for (int k = 0; k < options.dropsTotal; ++k) {
        const int d = drops.Range(firstSlot / kSlotsPerDay, days - 1);
        PlanDrop(shapes[static_cast<size_t>(d)], d * kSlotsPerDay, drops, planner);
    }
    plan.fuel = planner.Take();
    return plan;
}

}  // namespace fgrsim
