/*
 * Converts data lines into rows of the column table, and formats and counts those rows.
 * AppendRecord reads every field of a line first and then pushes one value onto each column, so
 * all columns keep the same length. The fuel column comes from readings held in the table, so the
 * order in which lines are appended matters. AppendRow copies a row from another table and leaves
 * its held readings alone.
 */
#include "records/record_table.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "records/record_fields.h"
#include "text/number_text.h"

namespace talvero {

int StatusPosition(StatusFlag flag) {
    // Indexed by the enum's order, so these entries must stay in the order of StatusFlag's
    // members; each is the 1-based place RecordStatusAt reads.
    static constexpr int kPosition[kStatusFlagCount] = {1, 2, 4, 5, 10, 11, 12};
    return kPosition[static_cast<size_t>(flag)];
}

StatusFlag TankCutFlag(int tank) {
    switch (tank) {
        case 1: return StatusFlag::Tank1Cut;
        case 2: return StatusFlag::Tank2Cut;
        case 3: return StatusFlag::Tank3Cut;
    }
    // Any other number, 0 included, throws std::invalid_argument rather than ConversionError.
    throw std::invalid_argument("tank must be 1, 2 or 3");
}

void RecordTable::reserve(size_t n) {
    fileLine.reserve(n);
    counter.reserve(n);
    time.reserve(n);
    ownTime.reserve(n);
    for (auto* c : {&tank1, &tank2, &tank3, &level, &fuel}) c->reserve(n);
    for (auto& c : status) c.reserve(n);
    for (auto* c : {&speed, &latitude, &longitude}) c->reserve(n);
}

// Fuel is copied as computed in the source table and held is not updated, so nothing here
// recomputes held readings.
void RecordTable::AppendRow(const RecordTable& from, size_t i, DateTime t) {
    fileLine.push_back(from.fileLine[i]);
    counter.push_back(from.counter[i]);
    time.push_back(t);
    ownTime.push_back(from.ownTime[i]);
    tank1.push_back(from.tank1[i]);
    tank2.push_back(from.tank2[i]);
    tank3.push_back(from.tank3[i]);
    level.push_back(from.level[i]);
    fuel.push_back(from.fuel[i]);
    for (size_t k = 0; k < kStatusFlagCount; ++k) status[k].push_back(from.status[k][i]);
    speed.push_back(from.speed[i]);
    latitude.push_back(from.latitude[i]);
    longitude.push_back(from.longitude[i]);
}

void RecordTable::ShrinkToFit() {
    fileLine.shrink_to_fit();
    counter.shrink_to_fit();
    time.shrink_to_fit();
    ownTime.shrink_to_fit();
    for (auto* c : {&tank1, &tank2, &tank3, &level, &fuel}) c->shrink_to_fit();
    for (auto& c : status) c.shrink_to_fit();
    for (auto* c : {&speed, &latitude, &longitude}) c->shrink_to_fit();
}

std::string RecordRows::SpeedText(size_t i) const { return FormatNumber(Speed(i)); }
std::string RecordRows::LatitudeText(size_t i) const { return FormatNumber(Latitude(i)); }
std::string RecordRows::LongitudeText(size_t i) const { return FormatNumber(Longitude(i)); }

std::string GeoPoint::Text() const {
    std::string out = FormatNumber(latitude);
    out += ',';
    out += FormatNumber(longitude);
    return out;
}

std::string RecordRows::LatLngText(size_t i) const { return Position(i).Text(); }

std::string RecordRows::MinuteText(size_t i) const {
    return FormatDateTime("dd/mm/yyyy hh:nn", Time(i));
}

int CountGpsFix(RecordRows rows) {
    int n = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows.HasFix(i)) ++n;
    return n;
}

// An empty stretch returns 0 before the division by size; for example, 3 fixes in 4 rows give 75.
int GpsCoveragePercent(RecordRows rows) {
    if (rows.empty()) return 0;
    return static_cast<int>(RoundToInt(static_cast<double>(CountGpsFix(rows)) * 100.0 /
                                       static_cast<double>(rows.size())));
}

namespace {

// Saturates a wide sum to the int32 column range instead of letting it wrap.
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The fuel total of the record being appended, with the readings held for the next one.
// Held readings of different records can add up beyond the int range where no record does.
int HoldReadings(RecordTable& table, const TankReadings& tanks,
                 const std::array<uint8_t, kStatusFlagCount>& flags) {
    auto& held = table.held;
    const bool powerCut = flags[static_cast<size_t>(StatusFlag::PowerCut)] == 1;
    const std::array<int, 3> now = {tanks.tank1, tanks.tank2, tanks.tank3};
    long long total = 0;
    for (size_t k = 0; k < 3; ++k) {
        const bool cut = flags[static_cast<size_t>(TankCutFlag(static_cast<int>(k) + 1))] == 1;
        // A reading is good unless its tank's cut flag is 1, or it is 0 while the power-cut flag
        // is 1; a bad reading keeps the held one, which is 0 until a good one is seen. For
        // example, if tank 1 is cut on the first two records and then reads 500, those two fuel
        // values each gain 500 and the third totals 500 plus the other tanks' held readings.
        if (!cut && !(powerCut && now[k] == 0)) {
            // The records before a tank's first good reading take it.
            if (!held.seen[k])
                for (int32_t& f : table.fuel) f = ClampToInt(static_cast<long long>(f) + now[k]);
            held.seen[k] = true;
            held.reading[k] = now[k];
        }
        // Summed in long long, so three held int readings cannot overflow before the clamp.
        total += held.reading[k];
    }
    return ClampToInt(total);
}

}  // namespace

void AppendRecord(RecordTable& table, std::string_view raw, std::string_view line,
                  uint32_t fileLine) {
    // Everything is read before anything is appended, so that a damaged line leaves no part
    // of itself behind.
    int counter = kNoCounter;
    try {
        // An unreadable counter is tolerated and left as kNoCounter; every later field throws
        // instead.
        counter = RecordSeq(raw);
    } catch (const ConversionError&) {
    }
    const DateTime own = RecordDateTime(raw);
    const TankReadings tanks = RecordTanks(line);
    // Total can throw on int overflow here, which is still before any column is touched.
    const int total = tanks.Total();
    // The status window is found once, and each of the seven flags is read from it by its
    // position.
    const std::string_view window = RecordStatusWindow(line);
    std::array<uint8_t, kStatusFlagCount> flags{};
    for (size_t k = 0; k < kStatusFlagCount; ++k)
        flags[k] = static_cast<uint8_t>(
            RecordStatusAt(window, StatusPosition(static_cast<StatusFlag>(k))));
    const double speed = RecordSpeed(line);
    // The longitude is read first, as the position text always read it: a line with both
    // damaged names the same field as before.
    const double lon = RecordLongitudeValue(line);
    const double lat = RecordLatitudeValue(line);

    table.fileLine.push_back(fileLine);
    table.counter.push_back(counter);
    table.time.push_back(own);
    table.ownTime.push_back(own);
    table.tank1.push_back(tanks.tank1);
    table.tank2.push_back(tanks.tank2);
    table.tank3.push_back(tanks.tank3);
    table.level.push_back(total);
    // HoldReadings runs before this push_back, so its back-fill loop reaches only rows already
    // appended and the current row gets the held total.
    table.fuel.push_back(HoldReadings(table, tanks, flags));
    for (size_t k = 0; k < kStatusFlagCount; ++k) table.status[k].push_back(flags[k]);
    table.speed.push_back(speed);
    table.latitude.push_back(lat);
    table.longitude.push_back(lon);
}

}  // namespace talvero
