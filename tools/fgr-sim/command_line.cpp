/*
 * Turns the fgr-sim arguments into a CommandLine. Each argument is checked first against --no-gps,
 * then against a table of switches that set a bool, then against a table of flags that consume the
 * next argument through a setter. Setters parse with from_chars and throw std::invalid_argument
 * naming the flag, so one bad argument aborts the whole parse. When help was not asked for, the
 * finished options go through Validate. Usage holds the help text, and EventsText renders events
 * as CSV.
 */
#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

#include "fgr_sim.h"
#include "sim_text.h"

namespace fgrsim {
namespace {

// Every parse error leaves through this one exception type, with the flag in its message.
[[noreturn]] void Fail(const std::string& message) {
    throw std::invalid_argument(message);
}

template <typename T>
T ParseNumber(const std::string& flag, std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed. "12x" stops at 'x' and fails, "" fails explicitly, "+3"
    // fails because from_chars takes no plus sign, and "-3" fails for uint64_t. Overflow also
    // fails, as result_out_of_range.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        Fail(flag + ": not a number: " + std::string(text));
    }
    return value;
}

std::vector<int> ParseList(const std::string& flag, std::string_view text) {
    std::vector<int> values;
    while (true) {
        const size_t comma = text.find(',');
        // substr(0, npos) takes the rest of the text. So "1,5,9" gives {1,5,9}, while "1,,2", a
        // trailing comma or an empty value fail on an empty piece.
        values.push_back(ParseNumber<int>(flag, text.substr(0, comma)));
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

// "dd/mm/yyyy" or "hh:mm:ss": three numbers with a fixed separator.
std::array<int, 3> ParseTriple(const std::string& flag, std::string_view text, char separator) {
    std::array<int, 3> parts{};
    for (size_t k = 0; k < 3; ++k) {
        // The first two parts end at the separator and the third runs to the end. So "04/03/2013"
        // gives {4,3,2013}, "04/03" fails at the second part, and "1/2/3/4" fails because "3/4" is
        // not a number.
        const size_t end = k < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos)
            Fail(flag + ": expected three parts: " + std::string(text));
        parts[k] = ParseNumber<int>(flag, text.substr(0, end));
        if (k < 2) text.remove_prefix(end + 1);
    }
    return parts;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cmd;
    Options& o = cmd.options;
    using Setter = std::function<void(const std::string& flag, const std::string& value)>;
    // Builds a setter bound to one Options field by reference. It is only valid while cmd lives,
    // which is for this call.
    auto integer = [](int& target) {
        return Setter([&target](const std::string& f, const std::string& v) {
            target = ParseNumber<int>(f, v);
        });
    };
    // Each setter gets the flag, for error messages, and the raw value.
    const std::map<std::string, Setter> withValue = {
        {"--seed", [&o](const std::string& f,
                        const std::string& v) { o.seed = ParseNumber<uint64_t>(f, v); }},
        {"--days", integer(o.days)},
        {"--tanks", integer(o.tanks)},
        {"--refills", integer(o.refillsPerDay)},
        {"--drops", integer(o.dropsPerDay)},
        {"--drops-total", integer(o.dropsTotal)},
        {"--reset-length", integer(o.clockResetLength)},
        {"--starts-reset-length", integer(o.startsResetLength)},
        {"--power-cuts", integer(o.powerCuts)},
        {"--sensor-cuts", integer(o.sensorCuts)},
        {"--gps-outages", integer(o.gpsOutages)},
        {"--counter-glitches", integer(o.counterGlitches)},
        {"--clock-glitches", integer(o.clockGlitches)},
        {"--empty-header", [&o](const std::string& f,
                                const std::string& v) { o.missingHeaderValues = ParseList(f, v); }},
        {"--capacity",
         [&o](const std::string& f, const std::string& v) {
             const std::vector<int> list = ParseList(f, v);
             if (list.size() > 3) Fail(f + ": at most three capacities");
             // Clearing first makes "--capacity 500" give {500,0,0}, leaving 0 for the simulator
             // to choose. A later --capacity replaces an earlier one entirely.
             o.capacities = {};
             for (size_t k = 0; k < list.size(); ++k) o.capacities[k] = list[k];
         }},
        {"--start",
         [&o](const std::string& f, const std::string& v) {
             // Only the three-part shape is checked here; Validate checks that the date is real.
             const auto [d, m, y] = ParseTriple(f, v, '/');
             o.startDate = {d, m, y};
         }},
        {"--start-time",
         [&o](const std::string& f, const std::string& v) {
             const auto [h, m, s] = ParseTriple(f, v, ':');
             if (h > 23 || m > 59 || s > 59) Fail(f + ": not a time of day: " + v);
             // For example, "06:30:15" gives 6*3600 + 30*60 + 15 = 23415.
             o.startSecond = h * 3600 + m * 60 + s;
         }},
        {"--line-ending",
         [&o](const std::string& f, const std::string& v) {
             // Only these exact lowercase names are accepted.
             if (v == "crlf")
                 o.lineEnding = LineEnding::CrLf;
             else if (v == "lf")
                 o.lineEnding = LineEnding::Lf;
             else if (v == "cr")
                 o.lineEnding = LineEnding::Cr;
             else
                 Fail(f + ": expected crlf, lf or cr: " + v);
         }},
        {"-o", [&cmd](const std::string&, const std::string& v) { cmd.outputPath = v; }},
        {"--events", [&cmd](const std::string&, const std::string& v) { cmd.eventsPath = v; }},
    };
    // A switch can only turn a setting on; --no-gps is handled apart because it sets false.
    const std::map<std::string, bool*> switches = {
        {"--machinery", &o.machinery},
        {"--clock-reset", &o.clockReset},
        {"--starts-reset", &o.startsReset},
        {"--double-spaced", &o.doubleSpaced},
        {"--volt", &o.voltSensor},
        {"--help", &cmd.help},
        {"-h", &cmd.help},
    };

    // A flag given twice keeps its last value.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--no-gps") {
            o.gps = false;
        } else if (const auto s = switches.find(flag); s != switches.end()) {
            *s->second = true;
        } else if (const auto w = withValue.find(flag); w != withValue.end()) {
            // The check comes before ++i, so a flag with no value fails. The next argument is
            // taken even if it looks like a flag: "-o --days" writes to a file named "--days".
            if (i + 1 >= args.size()) Fail(flag + ": missing value");
            w->second(flag, args[++i]);
        } else {
            Fail("unknown argument: " + flag);
        }
    }
    // Skipping Validate lets --help work whatever else is on the line.
    if (!cmd.help) Validate(o);
    return cmd;
}

// The defaults in parentheses are typed by hand and must be kept in step with the Options
// initialisers.
std::string Usage() {
    return R"(Usage: fgr-sim [options]
Writes a simulated .fgr log of the fuel-monitoring unit; the same options give the same bytes.

  --seed N               random seed (1)
  --days N               days of samples, 960 a day (2)
  --tanks N              installed tanks, 1..3 (2)
  --capacity A[,B[,C]]   tank capacities in litres (chosen from the seed)
  --machinery            machinery working on a site instead of a truck on the road
  --start DD/MM/YYYY     date of the first sample (04/03/2013)
  --start-time HH:MM:SS  time of the first sample (00:00:00)
  --refills N            refills a day (1)
  --drops N              fuel drops a day (0)
  --drops-total N        further drops on random nights of the file (0)
  --power-cuts N         stretches without the vehicle's power source (0)
  --sensor-cuts N        stretches with a tank sensor disconnected (0)
  --gps-outages N        stretches without a GPS fix (0)
  --no-gps               no GPS fix at all
  --volt                 stretches with the voltage-sensor input on
  --clock-reset          the unit's clock restarts at 01/01/2000 partway through
  --reset-length N       samples until that clock finds the date again (0 = never)
  --starts-reset         the file opens with the clock already reset ...
  --starts-reset-length N  ... for N samples (60)
  --counter-glitches N   the unit's counter skips or repeats (0)
  --clock-glitches N     the unit's clock skips or repeats a stamp (0)
  --empty-header I[,I..] header lines (0..25) written with an empty value
  --double-spaced        an empty line after every line
  --line-ending E        crlf, lf or cr (crlf)
  -o FILE                write the file there instead of standard output
  --events FILE          write what was simulated: kind,sample,samples,litres,tank
)";
}

std::string EventsText(const std::vector<Event>& events) {
    std::string text = "kind,sample,samples,litres,tank\n";
    for (const Event& e : events) {
        text.append(EventKindName(e.kind));
        // For example, a refill at sample 120 lasting 8 samples with 250 litres gives
        // "refill,120,8,250,0".
        for (int value : {e.sample, e.samples, e.litres, e.tank}) {
            text.push_back(',');
            AppendInt(text, value);
        }
        text.push_back('\n');
    }
    return text;
}

}  // namespace fgrsim
