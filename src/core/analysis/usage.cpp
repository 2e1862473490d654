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

namespace {

// The counters, record by record: the line and the kept readings count alike.
class UsageTally {
public:
    explicit UsageTally(size_t records) { c_.records = static_cast<int>(records); }

    void Add(double speed, const UsageState& s) {
        const bool still = speed <= 0.2;
        if (s.engine == 0) ++c_.engineOff;
        if (s.engine == 1) ++c_.engineOn;
        if (still) ++c_.stopped;
        if (speed > 3) ++c_.moving;
        speeds_.Add(speed);
        if (!first_) {
            if (s.engine == 1 && s.samePlace) ++c_.engineOnStill;
            if (s.ignition == 0 && prev_.ignition == 1) ++c_.ignitionOnToOff;
            if (s.ignition == 1 && prev_.ignition == 0) ++c_.ignitionOffToOn;
            if (s.engine == 0 && prev_.engine == 1) ++c_.engineOnToOff;
            if (s.engine == 1 && prev_.engine == 0) ++c_.engineOffToOn;
            if (!still && prevStill_) ++stoppedToMoving_;
            if (still && !prevStill_) ++c_.movingToStopped;
        }
        first_ = false;
        prev_ = s;
        prevStill_ = still;
    }

    UsageCounts Finish() {
        c_.engineRunning = c_.records - c_.engineOff;
        c_.engineOnMoving = c_.engineRunning - c_.engineOnStill;
        c_.stoppedToMoving = 1 + stoppedToMoving_;
        c_.averageSpeed = speeds_.Average();
        c_.maxSpeed = speeds_.Max();
        return std::move(c_);
    }

private:
    UsageCounts c_;
    SpeedTally speeds_;
    UsageState prev_;
    bool prevStill_ = false;  // speed <= 0.2
    bool first_ = true;
    int stoppedToMoving_ = 0;
};

}  // namespace

UsageCounts CountUsage(RecordSpan list, UsageReadings* read) {
    UsageReadings readings;
    if (read) {
        readings.speeds.reserve(list.size());
        readings.states.reserve(list.size());
    }
    UsageTally tally(list.size());
    Position prevPos;
    std::string_view prevTail;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& line = list[i];
        UsageState state;
        double speed = 0;
        try {
            // RecordEngine and RecordIgnition over one window.
            std::string_view flags = RecordStatusWindow(line);
            state.engine = static_cast<uint8_t>(RecordStatusAt(flags, 4));
            state.ignition = static_cast<uint8_t>(RecordStatusAt(flags, 2));
            speed = RecordSpeed(line);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
        const std::string_view tail = RecordPositionTail(line);
        const bool sameTail = i > 0 && tail == prevTail;
        Position pos = sameTail ? prevPos : Position{};
        if (i > 0 && state.engine == 1) {
            // Positions are only compared with the engine on, and converted only when their
            // texts differ. The RecordLatLng texts are equal exactly when both coordinates
            // are: they are the shortest texts of values rounded to 5 decimals.
            if (sameTail) {
                state.samePlace = true;
            } else {
                const Position& before = Known(prevPos, list, i - 1);
                const Position& now = Known(pos, list, i);
                state.samePlace = now.lat == before.lat && now.lon == before.lon;
            }
        }
        if (read) {
            readings.speeds.push_back(speed);
            readings.states.push_back(state);
        }
        tally.Add(speed, state);
        prevPos = pos;
        prevTail = tail;
    }
    if (read) *read = std::move(readings);
    return tally.Finish();
}

UsageCounts CountUsage(std::span<const double> speeds, std::span<const UsageState> states) {
    UsageTally tally(states.size());
    for (size_t i = 0; i < states.size(); ++i) tally.Add(speeds[i], states[i]);
    return tally.Finish();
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
        const std::string_view tail = RecordPositionTail(list[i]);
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
