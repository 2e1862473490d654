#include "analysis/usage.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "records/record_fields.h"
#include "text/number_text.h"

namespace talvero {

namespace {

// What the counters read of a record besides its speed.
struct UsageState {
    uint8_t engine = 0, ignition = 0;  // the status digits
    // The engine is on and the record stands where the one before it stood; false for the
    // first record and wherever the engine is not on (positions are compared only there).
    bool samePlace = false;
};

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
    double Average() const {
        if (counted == 0) return 0;
        return static_cast<double>(DivideHalfEven(sumTenths, counted)) / 10.0;
    }
    double Max() const { return static_cast<double>(maxTenths) / 10.0; }
};

SpeedTally TallySpeeds(RecordRows rows) {
    SpeedTally tally;
    for (size_t i = 0; i < rows.size(); ++i) tally.Add(rows.Speed(i));
    return tally;
}

}  // namespace

double UsageCounts::Distance() const {
    return moving * (averageSpeed * 0.025);
}

std::string SpeedText(double kmh) { return FormatNumber(kmh); }
std::string MaxSpeedText(double kmh) { return FormatNumber(kmh) + " km/h"; }

namespace {

// The counters, record by record.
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

UsageCounts CountUsage(RecordRows rows) {
    UsageTally tally(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        UsageState state;
        state.engine = static_cast<uint8_t>(rows.Status(i, StatusFlag::Engine));
        state.ignition = static_cast<uint8_t>(rows.Status(i, StatusFlag::Ignition));
        // Positions are only compared with the engine on.
        state.samePlace = i > 0 && state.engine == 1 && rows.SamePlace(i, i - 1);
        tally.Add(rows.Speed(i), state);
    }
    return tally.Finish();
}

double AverageSpeed(RecordRows rows) { return TallySpeeds(rows).Average(); }

double MaxSpeed(RecordRows rows) { return TallySpeeds(rows).Max(); }

std::string UsageHours(long long n) {
    // n x 0.025 h = n x 2.5 hundredths.
    return FormatNumber(static_cast<double>(DivideHalfEven(n * 5, 2)) / 100.0);
}

double TrackLength(RecordRows rows) {
    double sum = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        // A record at the position of the one before adds a leg of exactly 0.
        if (rows.SamePlace(i, i - 1)) continue;
        // A record without a fix has no place: its legs would run to 0, 0, half a world away.
        if (!rows.HasFix(i - 1) || !rows.HasFix(i)) continue;
        sum += GeoDistance(rows.Latitude(i - 1), rows.Latitude(i), rows.Longitude(i - 1),
                           rows.Longitude(i));
    }
    return RoundHalfEven(sum, 2);
}

std::string TrackLengthText(double km) { return FormatNumber(km) + " km"; }

}  // namespace talvero
