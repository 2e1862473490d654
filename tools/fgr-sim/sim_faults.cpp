/*
 * Decides, before any line is written, where each fault falls among the samples. Power cuts, tank
 * sensor cuts, GPS outages and voltage-sensor stretches become per-sample bit flags, alongside
 * clock reset stretches and per-sample counter and clock glitches. Each kind draws from its own
 * Rng stream and appends the faults it places to the caller's events. UnitClock replays the plan
 * through Advance. Advance must be called with increasing sample indices because it walks the
 * sorted steps, shifts and resets with its own cursors.
 */
#include "sim_faults.h"

#include <algorithm>
#include <set>

#include "sim_plan.h"
#include "sim_random.h"

namespace fgrsim {
namespace {

constexpr int64_t kResetEpoch = 946684800;  // 01/01/2000 00:00:00, where a lost clock restarts

// A stretch never touches another one of its kind, so each one is a separate event.
bool MarkStretch(std::vector<uint8_t>& flags, int start, int length, uint8_t flag) {
    const int n = static_cast<int>(flags.size());
    if (start + length > n) return false;
    // Checks from two samples before start to two after the end. So stretches of one kind keep at
    // least two clean samples between them, while different kinds may overlap.
    for (int i = std::max(0, start - 2); i < std::min(n, start + length + 2); ++i) {
        if (flags[static_cast<size_t>(i)] & flag) return false;
    }
    for (int i = start; i < start + length; ++i) flags[static_cast<size_t>(i)] |= flag;
    return true;
}

void PlaceStretches(std::vector<uint8_t>& flags, Rng& rng, int count, int minLength, int maxLength,
                    EventKind kind, int tanks, std::vector<Event>& events) {
    const int n = static_cast<int>(flags.size());
    for (int k = 0; k < count; ++k) {
        // A tank is drawn only for sensor cuts; other kinds pass 0 tanks and record tank 0.
        const int tank = tanks > 0 ? rng.Range(1, tanks) : 0;
        const int length = rng.Range(minLength, maxLength);
        const uint8_t flag = kind == EventKind::PowerCut ? kPowerCut
                             : kind == EventKind::GpsOutage
                                 ? kNoFix
                                 : static_cast<uint8_t>(kTankCut << (tank - 1));
        // After 20 colliding starts the stretch is dropped, so a kind can end up with fewer events
        // than requested.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int start = rng.Range(0, n - 1);
            if (MarkStretch(flags, start, length, flag)) {
                events.push_back({kind, start, length, 0, tank});
                break;
            }
        }
    }
}

bool OnResetClock(const Faults& faults, int sample) {
    // The sample that follows a stretch carries the first real date again; keep it clean too.
    for (const ClockStretch& s : faults.resets) {
        // The end is inclusive, covering the first sample with the real date again.
        if (sample >= s.start && sample <= s.end) return true;
    }
    return false;
}

void PlaceGlitches(const Options& o, int n, Faults& faults, std::vector<Event>& events) {
    Rng rng(o.seed, Stream::Glitch);
    auto place = [&](int count, EventKind kind, std::vector<Step>& steps) {
        // taken is kept per kind, so a counter glitch and a clock glitch may share a sample.
        std::set<int> taken;
        for (int k = 0; k < count; ++k) {
            // Drawn before the attempts, so a glitch uses these values even when it finds no
            // place.
            const bool repeat = rng.Percent(50);
            const int skip = rng.Range(2, 40);
            for (int attempt = 0; attempt < 20; ++attempt) {
                // Starting at 1 keeps the first sample free of glitches.
                const int sample = rng.Range(1, n - 1);
                if (OnResetClock(faults, sample) || !taken.insert(sample).second) continue;
                if (kind == EventKind::CounterGlitch) {
                    // A step of 0 repeats the previous counter; a larger step skips ahead.
                    steps.push_back({sample, repeat ? 0 : skip});
                } else {
                    // Shifts add up in Advance, so every later stamp stays moved by one sample.
                    steps.push_back({sample, repeat ? -kSampleSeconds : kSampleSeconds});
                }
                events.push_back({kind, sample, 1, 0, 0});
                break;
            }
        }
        // Advance's cursor expects steps in increasing sample order.
        std::sort(steps.begin(), steps.end(),
                  [](const Step& a, const Step& b) { return a.sample < b.sample; });
    };
    place(o.counterGlitches, EventKind::CounterGlitch, faults.counterSteps);
    place(o.clockGlitches, EventKind::ClockGlitch, faults.clockShifts);
}

}  // namespace

Faults PlaceFaults(const Options& o, int n, int firstSlot, std::vector<Event>& events) {
    Faults faults;
    faults.flags.assign(static_cast<size_t>(n), 0);

    Rng power(o.seed, Stream::Power);
    PlaceStretches(faults.flags, power, o.powerCuts, 2, 30, EventKind::PowerCut, 0, events);
    Rng sensor(o.seed, Stream::Sensor);
    PlaceStretches(faults.flags, sensor, o.sensorCuts, 3, 60, EventKind::SensorCut, o.tanks,
                   events);
    if (o.gps) {
        Rng gps(o.seed, Stream::Gps);
        PlaceStretches(faults.flags, gps, o.gpsOutages, 3, 40, EventKind::GpsOutage, 0, events);
    }
    if (o.voltSensor) {
        // A few daytime stretches a day: a tipper, a pump, a door switch.
        Rng volt(o.seed, Stream::Volt);
        // Ceiling division gives the days touched by slots firstSlot..firstSlot+n-1.
        const int days = (firstSlot + n + kSlotsPerDay - 1) / kSlotsPerDay;
        for (int d = 0; d < days; ++d) {
            const int count = volt.Range(2, 4);
            for (int k = 0; k < count; ++k) {
                // A slot of the day between 330 and 780, turned into a sample index. Starts before
                // the file's first sample are skipped.
                const int start = d * kSlotsPerDay + volt.Range(330, 780) - firstSlot;
                const int length = volt.Range(2, 12);
                if (start >= 0 && MarkStretch(faults.flags, start, length, kVolt)) {
                    events.push_back({EventKind::VoltSensor, start, length, 0, 0});
                }
            }
        }
    }

    Rng clock(o.seed, Stream::Clock);
    faults.firstCounter = clock.Range(1, 30000);
    const int afterOpening = o.startsReset ? o.startsResetLength + 10 : 0;
    // Drawn even when clockReset is off. The range runs from 35% to 65% of the samples, but no
    // earlier than ten samples after the opening reset. For 1920 samples that is 672..1248, and
    // Validate keeps the range from being empty.
    const int midReset = clock.Range(std::max(n * 35 / 100, afterOpening), n * 65 / 100);
    if (o.startsReset) {
        // Samples 0..len-1 show the reset clock, and sample len shows the real date.
        faults.resets.push_back({0, o.startsResetLength});
        events.push_back({EventKind::ClockReset, 0, o.startsResetLength, 0, 0});
    }
    if (o.clockReset) {
        // A length of 0 keeps the clock reset to the end of the file.
        const int end = o.clockResetLength > 0 ? std::min(n, midReset + o.clockResetLength) : n;
        faults.resets.push_back({midReset, end});
        events.push_back({EventKind::ClockReset, midReset, end - midReset, 0, 0});
    }
    PlaceGlitches(o, n, faults, events);
    return faults;
}

void UnitClock::Advance(int sample) {
    // The first sample keeps the initial counter; after that the counter rises by one per sample
    // unless a step is set.
    if (sample > 0) {
        int step = 1;
        const auto& steps = faults_.counterSteps;
        if (nextStep_ < steps.size() && steps[nextStep_].sample == sample) {
            step = steps[nextStep_++].value;
        }
        counter_ += step;
    }
    const auto& shifts = faults_.clockShifts;
    if (nextShift_ < shifts.size() && shifts[nextShift_].sample == sample) {
        shift_ += shifts[nextShift_++].value;
    }
    const auto& resets = faults_.resets;
    while (nextReset_ < resets.size() && sample >= resets[nextReset_].end) ++nextReset_;
    time_ = start_ + int64_t{kSampleSeconds} * sample + shift_;
    if (nextReset_ < resets.size() && sample >= resets[nextReset_].start) {
        const int since = sample - resets[nextReset_].start;
        // The counter restarts at 0 on the first reset sample. During a reset, time counts from
        // the epoch and ignores shifts: start+3 gives the epoch plus three sample periods.
        if (since == 0) counter_ = 0;
        time_ = kResetEpoch + int64_t{kSampleSeconds} * since;
    }
}

}  // namespace fgrsim
