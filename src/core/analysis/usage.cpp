#include "analysis/usage.h"

#include <algorithm>
#include <cmath>

#include "analysis/levels.h"
#include "text/number_text.h"

namespace talvero {

namespace {

// q / d rounded to a whole number, exact halves to the even neighbour (d > 0).
long long DivideHalfEven(long long q, long long d) {
    bool neg = q < 0;
    unsigned long long a = static_cast<unsigned long long>(neg ? -q : q);
    unsigned long long ud = static_cast<unsigned long long>(d);
    unsigned long long whole = a / ud, rest = a % ud;
    if (2 * rest > ud || (2 * rest == ud && whole % 2 == 1)) ++whole;
    long long r = static_cast<long long>(whole);
    return neg ? -r : r;
}

// Speeds are whole tenths of km/h (RecordSpeed rounds to one decimal): summing tenths keeps
// the mean exact however many records there are.
long long Tenths(double kmh) {
    return LRound(kmh * 10);
}

struct SpeedTally {
    long long sumTenths = 0;  // of the records above 0.2 km/h
    long long counted = 0;
    long long maxTenths = 0;  // at least 0
    void Add(double kmh) {
        long long t = Tenths(kmh);
        if (kmh > 0.2) {
            sumTenths += t;
            ++counted;
        }
        maxTenths = std::max(maxTenths, t);
    }
    std::string Average() const {
        if (counted == 0) return "0";
        return FormatNumber(static_cast<double>(DivideHalfEven(sumTenths, counted)) / 10.0);
    }
    std::string Max() const {
        return FormatNumber(static_cast<double>(maxTenths) / 10.0) + " km/h";
    }
};

// The characters the position accessors read (the last 22, or the whole of a shorter line):
// equal tails give equal positions without converting anything.
std::string_view PositionTail(std::string_view line) {
    constexpr size_t kTail = 22;
    return line.size() > kTail ? line.substr(line.size() - kTail) : line;
}

struct Position {
    double lat = 0, lon = 0;
    bool known = false;
};

// Position of record i, converted on first use.
const Position& Known(Position& p, RecordSpan list, size_t i) {
    if (!p.known) {
        try {
            p.lat = RecordLatitudeValue(list[i]);
            p.lon = RecordLongitudeValue(list[i]);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
        p.known = true;
    }
    return p;
}

SpeedTally TallySpeeds(RecordSpan list) {
    SpeedTally tally;
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            tally.Add(RecordSpeed(list[i]));
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return tally;
}

}  // namespace

double UsageCounts::AverageSpeedValue() const {
    return TryParseReal(averageSpeed).value_or(0);
}

double UsageCounts::Distance() const {
    return moving * (AverageSpeedValue() * 0.025);
}

UsageCounts CountUsage(RecordSpan list, UsageReadings* read) {
    UsageReadings readings;
    if (read) {
        readings.speeds.reserve(list.size());
        readings.engine.reserve(list.size());
    }
    UsageCounts c;
    c.records = static_cast<int>(list.size());
    SpeedTally speeds;
    int prevIgnition = 0, prevEngine = 0;
    bool prevStill = false;  // speed <= 0.2
    Position prevPos;
    std::string_view prevTail;
    int stoppedToMoving = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& line = list[i];
        int engine = 0, ignition = 0;
        double speed = 0;
        try {
            // RecordEngine and RecordIgnition over one window.
            std::string_view flags = RecordStatusWindow(line);
            engine = RecordStatusAt(flags, 4);
            ignition = RecordStatusAt(flags, 2);
            speed = RecordSpeed(line);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
        if (read) {
            readings.speeds.push_back(speed);
            readings.engine.push_back(static_cast<uint8_t>(engine));
        }
        const bool still = speed <= 0.2;
        if (engine == 0) ++c.engineOff;
        if (engine == 1) ++c.engineOn;
        if (still) ++c.stopped;
        if (speed > 3) ++c.moving;
        speeds.Add(speed);
        const std::string_view tail = PositionTail(line);
        const bool samePlace = i > 0 && tail == prevTail;
        Position pos = samePlace ? prevPos : Position{};
        if (i > 0 && engine == 1) {
            // Positions are only compared with the engine on, and converted only when their
            // texts differ. The RecordLatLng texts are equal exactly when both coordinates
            // are: they are the shortest texts of values rounded to 5 decimals.
            if (samePlace) {
                ++c.engineOnStill;
            } else {
                const Position& before = Known(prevPos, list, i - 1);
                const Position& now = Known(pos, list, i);
                if (now.lat == before.lat && now.lon == before.lon) ++c.engineOnStill;
            }
        }
        if (i > 0) {
            if (ignition == 0 && prevIgnition == 1) ++c.ignitionOnToOff;
            if (ignition == 1 && prevIgnition == 0) ++c.ignitionOffToOn;
            if (engine == 0 && prevEngine == 1) ++c.engineOnToOff;
            if (engine == 1 && prevEngine == 0) ++c.engineOffToOn;
            if (!still && prevStill) ++stoppedToMoving;
            if (still && !prevStill) ++c.movingToStopped;
        }
        prevIgnition = ignition;
        prevEngine = engine;
        prevStill = still;
        prevPos = pos;
        prevTail = tail;
    }
    c.engineRunning = c.records - c.engineOff;
    c.engineOnMoving = c.engineRunning - c.engineOnStill;
    c.stoppedToMoving = 1 + stoppedToMoving;
    c.averageSpeed = speeds.Average();
    c.maxSpeed = speeds.Max();
    if (read) *read = std::move(readings);
    return c;
}

std::string AverageSpeedText(RecordSpan list) {
    return TallySpeeds(list).Average();
}

std::string MaxSpeedText(RecordSpan list) {
    return TallySpeeds(list).Max();
}

std::string UsageHours(long long n) {
    // n x 0.025 h = n x 2.5 hundredths.
    return FormatNumber(static_cast<double>(DivideHalfEven(n * 5, 2)) / 100.0);
}

std::string FormatDaysHours(double hours, Lang lang) {
    if (!std::isfinite(hours)) return {};
    constexpr long long kHour = 1'000'000, kDay = 24 * kHour;
    const long long u = std::llround(hours * static_cast<double>(kHour));
    if (u <= kDay) return {};
    const long long days = u / kDay;
    const long long rest = u % kDay;
    const long long h = rest / kHour;
    const std::string d = std::to_string(days);
    if (h == 0) {
        switch (lang) {
            case Lang::es:
                return "(" + d + " dias)";
            case Lang::en:
                return ", or " + d + " days";
            case Lang::fr:
                return ", ou " + d + " jours";
        }
    }
    const long long m = DivideHalfEven(rest % kHour * 60, kHour);
    const std::string hs = std::to_string(h);
    if (m == 0) {
        switch (lang) {
            case Lang::es:
                return "(" + d + " dias " + hs + " horas)";
            case Lang::en:
                return ", or " + d + " days " + hs + " hours";
            case Lang::fr:
                return ", ou " + d + " jours " + hs + " heures";
        }
    }
    const std::string ms = std::to_string(m);
    switch (lang) {
        case Lang::es:
            return "(" + d + " dias " + hs + " horas y " + ms + " minutos)";
        case Lang::en:
            return ", or " + d + " days " + hs + " hours and " + ms + " minutes";
        case Lang::fr:
            return ", ou " + d + " jours " + hs + " heures et " + ms + " minutes";
    }
    return {};
}

std::string TrackLengthText(RecordSpan list) {
    double sum = 0;
    Position prev;
    std::string_view prevTail;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string_view tail = PositionTail(list[i]);
        // A record at the position of the one before adds a leg of exactly 0.
        if (i > 0 && tail == prevTail) continue;
        Position pos;
        Known(pos, list, i);
        // Records without a fix count too: their legs run to and from 0, 0.
        if (i > 0) sum += GeoDistance(prev.lat, pos.lat, prev.lon, pos.lon);
        prev = pos;
        prevTail = tail;
    }
    return FormatNumber(RoundHalfEven(sum, 2)) + " km";
}

}  // namespace talvero
