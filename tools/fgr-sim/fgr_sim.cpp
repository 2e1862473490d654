/*
 * Produces a simulated log. Simulate validates the options, builds the plan and the fault flags,
 * then steps a Vehicle through every sample slot. At each slot it starts any fuel change planned
 * for it, advances the unit's clock, turns the vehicle into noisy readings with Observe, and
 * appends one line after the header. Separate Rng streams for motion, noise and fuel, all from one
 * seed, keep each kind of randomness apart from the others. The result holds the text, the
 * capacities and the events sorted by first sample.
 */
#include "fgr_sim.h"

#include <algorithm>
#include <stdexcept>

#include "sim_faults.h"
#include "sim_header.h"
#include "sim_motion.h"
#include "sim_plan.h"
#include "sim_random.h"
#include "sim_text.h"
#include "sim_vehicle.h"

namespace fgrsim {
namespace {

std::string_view LineEnd(const Options& o) {
    // Double spacing repeats the terminator's first character, so CrLf becomes "\r\r\n". The final
    // return also covers values outside the enum.
    switch (o.lineEnding) {
        case LineEnding::Lf:
            return o.doubleSpaced ? "\n\n" : "\n";
        case LineEnding::Cr:
            return o.doubleSpaced ? "\r\r" : "\r";
        case LineEnding::CrLf:
            break;
    }
    return o.doubleSpaced ? "\r\r\n" : "\r\n";
}

// What one line shows: the vehicle's state as the unit's sensors and receiver report it.
struct Sample {
    // Value-initialised, so an absent or cut tank reads 0.
    std::array<int64_t, 3> tanks{};  // tenths of a litre
    // Exactly 16 characters with no terminator; AppendSample copies sizeof bytes.
    char status[16];
    int volts;  // tenths of a volt
    int satellites;
    int64_t knots;  // tenths
    int64_t lat;    // thousandths of a minute, 0 and 0 without a fix
    int64_t lon;
};

Sample Observe(const Vehicle& vehicle, Mode mode, uint8_t flags, bool gps, Rng& noise) {
    Sample s;
    // Fuel sloshes on the road and shivers with the engine; a still tank reads steadily.
    const bool moving = vehicle.Speed() > 0 || vehicle.PreviousSpeed() > 0;
    // The wobble is in tenths of a litre: up to 1.5 L on the move, 0.5 L idling and 0.1 L at rest.
    const int slosh = moving ? 15 : EngineOn(mode) ? 5 : 1;
    for (size_t k = 0; k < 3; ++k) {
        // Every draw in this function happens on every call, whatever the tanks, flags or fix. So
        // each sample uses the same number of noise values.
        const int wobble = noise.Range(-slosh, slosh);
        const int capacity = vehicle.Capacities()[k];
        const bool cut = (flags & (kTankCut << k)) != 0;
        if (capacity != 0 && !cut) {
            // LevelMl / 100 converts to tenths. For example, 123456 ml gives 1234 plus wobble,
            // clamped so that a 500 L tank never reads above 5000.
            s.tanks[k] =
                std::clamp<int64_t>(vehicle.LevelMl(k) / 100 + wobble, 0, int64_t{capacity} * 10);
        }
    }
    const int drift = noise.Range(0, 99);  // a standing receiver now and then reports a crawl
    const int crawl = noise.Range(1, 3);
    const int wander = noise.Range(0, 99);
    const int latJitter = noise.Range(-1, 1);
    const int lonJitter = noise.Range(-1, 1);
    const int satellites = noise.Range(5, 12);
    const int volts = noise.Range(0, 8);

    const int speed = vehicle.Speed();
    // Scales by 1000/1852, the metres in a nautical mile. A Speed of 500 gives 270.
    s.knots = DivRound(int64_t{speed} * 1000, 1852);
    // Only drift values below 2 make a standing receiver report a crawl.
    if (speed == 0 && drift < 2) s.knots = crawl;
    // A fix needs GPS switched on and no outage flag on this sample.
    const bool fix = gps && (flags & kNoFix) == 0;
    s.satellites = fix ? satellites : 0;
    s.lat = 0;
    s.lon = 0;
    if (fix) {
        // Position jitter only affects standing samples with a wander below 10, and is at most one
        // step in each axis.
        const bool jitter = speed == 0 && wander < 10;
        s.lat = DivRound(vehicle.Where().lat, 1000) + (jitter ? latJitter : 0);
        s.lon = DivRound(vehicle.Where().lon, 1000) + (jitter ? lonJitter : 0);
    }
    const bool powerCut = (flags & kPowerCut) != 0;
    // A 24 V system: charging with the engine running, resting otherwise, nothing when cut off.
    s.volts = powerCut ? 0 : (EngineOn(mode) ? 274 : 246) + volts;

    const auto bit = [](bool on) { return on ? '1' : '0'; };
    std::fill(std::begin(s.status), std::end(s.status), '0');
    // Only positions 0, 1, 3, 4 and 9..11 are set; the rest stay '0'.
    s.status[0] = bit(powerCut);
    s.status[1] = bit(IgnitionOn(mode));
    s.status[3] = bit(EngineOn(mode));
    s.status[4] = bit((flags & kVolt) != 0);
    // kTankCut << k is the bit for tank k+1, the same shift PlaceStretches uses with tank - 1.
    for (size_t k = 0; k < 3; ++k) s.status[9 + k] = bit((flags & (kTankCut << k)) != 0);
    return s;
}

// counter,dd/mm/yyyy,hh:mm:ss,T1,T2,T3,status,volts,satellites,odometer,speed,lat,N,lon,W
void AppendSample(std::string& out, const UnitClock& clock, DateTimeWriter& clockText,
                  const Sample& s, int64_t odometerKm, std::string_view eol) {
    AppendInt(out, clock.Counter());
    out.push_back(',');
    clockText.Append(out, clock.Time());
    for (int64_t tenths : s.tanks) {
        out.push_back(',');
        AppendTenths(out, tenths);
    }
    out.push_back(',');
    out.append(s.status, sizeof s.status);
    out.push_back(',');
    AppendTenths(out, s.volts);
    out.push_back(',');
    AppendTwoDigits(out, s.satellites);
    out.push_back(',');
    AppendInt(out, odometerKm);
    out.push_back(',');
    AppendTenths(out, s.knots);
    out.push_back(',');
    // The sign moves into the letter. A zero latitude reads N, and a zero longitude reads W
    // because only a positive one is E.
    AppendLatitude(out, s.lat < 0 ? -s.lat : s.lat);
    out.append(s.lat < 0 ? ",S," : ",N,");
    AppendLongitude(out, s.lon < 0 ? -s.lon : s.lon);
    out.append(s.lon > 0 ? ",E" : ",W");
    out.append(eol);
}

void Require(bool condition, const char* message) {
    if (!condition) throw std::invalid_argument(message);
}

}  // namespace

void Validate(const Options& o) {
    Require(o.days >= 1 && o.days <= 3660, "days must be 1..3660");
    Require(o.tanks >= 1 && o.tanks <= 3, "tanks must be 1..3");
    Require(o.refillsPerDay >= 0 && o.refillsPerDay <= 4, "refills per day must be 0..4");
    Require(o.dropsPerDay >= 0 && o.dropsPerDay <= 4, "drops per day must be 0..4");
    // The bound grows with the file. For example, 2 days allow 8 extra drops and 40 of each fault.
    Require(o.dropsTotal >= 0 && o.dropsTotal <= 4 * o.days, "drops in total must be 0..4 a day");
    const int maxStretches = 20 * o.days;
    for (int count :
         {o.powerCuts, o.sensorCuts, o.gpsOutages, o.counterGlitches, o.clockGlitches}) {
        Require(count >= 0 && count <= maxStretches, "fault counts must be 0..20 a day");
    }
    const int n = o.days * kSlotsPerDay;
    Require(o.clockResetLength >= 0, "clock reset length must not be negative");
    // The opening reset plus the ten-sample gap PlaceFaults leaves must end before 65% of the
    // samples, where the mid-file reset range ends. For 1920 samples that is 1248, so at most 1237
    // samples.
    Require(!o.startsReset || (o.startsResetLength >= 1 && o.startsResetLength + 10 < n * 65 / 100),
            "the opening reset must end before two thirds of the file");
    for (int index : o.missingHeaderValues) {
        // The bound is kHeaderLines - 1.
        Require(index >= 0 && index < kHeaderLines - 1, "empty header values must be at 0..25");
    }
    for (int capacity : o.capacities) {
        Require(capacity >= 0 && capacity <= 999, "capacities must be 0..999 litres");
    }
    const Date& d = o.startDate;
    Require(IsValidDate(d.year, d.month, d.day), "start date is not a date");
    // Every date of 2000 reads as a reset clock.
    Require(d.year >= 2001 && d.year <= 2099, "start year must be 2001..2099");
    Require(o.startSecond >= 0 && o.startSecond < 86400, "start time must be within the day");
}

Simulation Simulate(const Options& o) {
    // Validated again because callers may reach Simulate without ParseCommandLine.
    Validate(o);
    const int n = o.days * kSlotsPerDay;
    // A start time between slots picks the earlier slot, while the timestamps still use the exact
    // second.
    const int firstSlot = o.startSecond / kSampleSeconds;
    const int64_t startDay = DaysFromCivil(o.startDate.year, o.startDate.month, o.startDate.day);
    const int64_t startUnix = startDay * 86400 + o.startSecond;
    // The day of the last sample, which the header needs for its date range.
    const int64_t lastDay = (startUnix + int64_t{kSampleSeconds} * (n - 1)) / 86400;

    Simulation sim;
    const Plan plan = BuildPlan(o, firstSlot, n);
    // Fault events are added first and fuel events later; the sort at the end puts them in order.
    const Faults faults = PlaceFaults(o, n, firstSlot, sim.events);
    Rng motion(o.seed, Stream::Motion);
    Vehicle vehicle(o, motion);
    sim.capacities = vehicle.Capacities();

    const std::string_view eol = LineEnd(o);
    std::string& out = sim.text;
    // Only a capacity hint: about 88 bytes per line plus the terminator, and 1024 for the header.
    out.reserve(static_cast<size_t>(n) * (88 + eol.size()) + 1024);
    AppendHeader(out, o, sim.capacities, startDay, lastDay, eol);

    Rng noise(o.seed, Stream::Noise);
    Rng fuel(o.seed, Stream::Fuel);
    UnitClock clock(faults, startUnix);
    DateTimeWriter clockText;
    size_t nextFuel = 0;
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<size_t>(firstSlot + i);
        vehicle.Step(plan, slot, motion);
        // Catches up on every plan entry due by this slot, assuming plan.fuel is ordered by slot.
        while (nextFuel < plan.fuel.size() && plan.fuel[nextFuel].slot <= static_cast<int>(slot)) {
            const FuelPlan& planned = plan.fuel[nextFuel++];
            // Both amounts are drawn for every entry, even skipped ones, so later amounts don't
            // depend on which entries were skipped.
            const int64_t spare = fuel.Range(3, 25) * int64_t{1000};
            const int64_t theft = fuel.Range(70, 150) * int64_t{1000};
            // Entries whose slot has already passed, or that arrive during a change in progress,
            // are dropped.
            if (planned.slot != static_cast<int>(slot) || vehicle.ChangingFuel()) continue;
            const int64_t ml = vehicle.StartFuelChange(planned, spare, theft);
            // A change that moves no fuel records no event.
            if (ml == 0) continue;
            sim.events.push_back({planned.refill ? EventKind::Refill : EventKind::Drop, i,
                                  planned.samples, static_cast<int>(DivRound(ml, 1000)), 0});
        }
        vehicle.ContinueFuelChange();
        // Must run before AppendSample, which writes this sample's counter and time.
        clock.Advance(i);
        const Sample sample =
            Observe(vehicle, plan.modes[slot], faults.flags[static_cast<size_t>(i)], o.gps, noise);
        AppendSample(out, clock, clockText, sample, vehicle.OdometerKm(), eol);
    }

    // The stable sort keeps insertion order among events on the same sample, which puts faults
    // before fuel.
    std::stable_sort(sim.events.begin(), sim.events.end(),
                     [](const Event& a, const Event& b) { return a.sample < b.sample; });
    return sim;
}

std::string Generate(const Options& options) {
    return Simulate(options).text;
}

// These names form the first column of the events CSV.
std::string_view EventKindName(EventKind kind) {
    switch (kind) {
        case EventKind::Refill:
            return "refill";
        case EventKind::Drop:
            return "drop";
        case EventKind::PowerCut:
            return "power-cut";
        case EventKind::SensorCut:
            return "sensor-cut";
        case EventKind::GpsOutage:
            return "gps-outage";
        case EventKind::VoltSensor:
            return "volt-sensor";
        case EventKind::ClockReset:
            return "clock-reset";
        case EventKind::CounterGlitch:
            return "counter-glitch";
        case EventKind::ClockGlitch:
            return "clock-glitch";
    }
    return "unknown";
}

}  // namespace fgrsim
