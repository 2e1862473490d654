// Deterministic simulator of the fuel-monitoring unit's ".fgr" log files.
// Used by the fgr-sim program, the tests, the benchmarks and to make the files in samples/.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fgrsim {

enum class LineEnding { CrLf, Lf, Cr };

struct Date {
    int day = 4;
    int month = 3;
    int year = 2013;
};

// Each feature draws from its own random stream: switching one on leaves the trip and the other
// events of the same seed where they were.
struct Options {
    uint64_t seed = 1;
    int days = 2;               // 960 samples a day
    int tanks = 2;              // 1..3
    bool machinery = false;     // slow work on one site, consumption by engine hours
    bool gps = true;            // false: no fix in any sample (speed still comes from the vehicle)
    bool clockReset = false;    // the unit's clock restarts at 01/01/2000 00:00:00, counter 0
    bool doubleSpaced = false;  // an empty line after every line (CR CR LF with CrLf)
    bool voltSensor = false;    // stretches with the voltage-sensor input on
    int refillsPerDay = 1;
    int dropsPerDay = 0;

    int dropsTotal = 0;        // more drops, spread over random nights of the file
    int clockResetLength = 0;  // samples until the reset clock finds the real date again; 0 = never
    bool startsReset = false;  // the file opens with the clock already reset ...
    int startsResetLength = 60;  // ... for this many samples, then jumps to the real date
    int powerCuts = 0;           // stretches without the vehicle's power source
    int sensorCuts = 0;          // stretches with one tank sensor disconnected (reading 0.0)
    int gpsOutages = 0;          // stretches without a fix
    int counterGlitches = 0;     // the unit's counter skips ahead or repeats a value
    int clockGlitches = 0;       // the unit's clock repeats a stamp or skips one sample
    std::vector<int> missingHeaderValues;  // header indices (0..25) written with an empty value
    std::array<int, 3> capacities{};       // litres, 1..999; 0 = chosen by the simulator
    Date startDate;
    int startSecond = 0;  // time of day of the first sample, in seconds
    LineEnding lineEnding = LineEnding::CrLf;
};

enum class EventKind {
    Refill,
    Drop,
    PowerCut,
    SensorCut,
    GpsOutage,
    VoltSensor,
    ClockReset,
    CounterGlitch,
    ClockGlitch,
};

// What the simulator put into the file, for tests that need the truth behind the readings.
struct Event {
    EventKind kind;
    int sample;      // 0-based index of the data line (file line 27 + sample when single spaced)
    int samples;     // how many samples it lasts
    int litres = 0;  // refills and drops: litres added or taken
    int tank = 0;    // sensor cuts: 1..3
};

struct Simulation {
    std::string text;                 // the whole file
    std::vector<Event> events;        // in order of their first sample
    std::array<int, 3> capacities{};  // as written in the header, 0 = no tank
};

// Throws std::invalid_argument when an option is out of range.
void Validate(const Options& options);
Simulation Simulate(const Options& options);
std::string Generate(const Options& options);  // the whole file's bytes

std::string_view EventKindName(EventKind kind);

// The fgr-sim command line, shared with the tests that regenerate the committed samples.
struct CommandLine {
    Options options;
    std::string outputPath;  // empty: standard output
    std::string eventsPath;  // empty: no event list
    bool help = false;
};

// args excludes the program name. Throws std::invalid_argument naming the bad argument.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// One line per event: "kind,sample,samples,litres,tank".
std::string EventsText(const std::vector<Event>& events);

}  // namespace fgrsim
