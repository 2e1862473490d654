// The records of a file as typed columns, converted once when the file is loaded. Every
// stage of the analysis reads these columns; no record text is parsed after the load.
// A table holds the whole file (record times on the 90-second grid) or a day or period of
// it (the unit's own times); RecordRows is a stretch of consecutive rows of one table.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/date_time.h"

namespace talvero {

// The status digits the analysis reads, by their place in the status field.
enum class StatusFlag : uint8_t {
    PowerCut,    // 1
    Ignition,    // 2
    Engine,      // 4
    VoltSensor,  // 5
    Tank1Cut,    // 10
    Tank2Cut,    // 11
    Tank3Cut,    // 12
};
inline constexpr size_t kStatusFlagCount = 7;
// The 1-based position of a flag in the status field.
int StatusPosition(StatusFlag flag);
// Tank 1, 2 or 3.
StatusFlag TankCutFlag(int tank);

// A position in decimal degrees; 0, 0 stands for a record without a fix.
struct GeoPoint {
    double latitude = 0, longitude = 0;
    // "lat,lng" in the shortest form of each: "0,0" at 0, 0.
    std::string Text() const;
    bool AtOrigin() const { return latitude == 0 && longitude == 0; }
    bool operator==(const GeoPoint&) const = default;
};

// The counter of a line whose counter field does not convert. The analysis never reads the
// counter (records are numbered by their place); only a file that starts with reset dates needs
// it, and takes the first line that has one.
inline constexpr int32_t kNoCounter = INT32_MIN;

struct RecordTable {
    std::vector<uint32_t> fileLine;  // the line of the file the record came from
    std::vector<int32_t> counter;    // the unit's own sample counter, kNoCounter if unreadable
    std::vector<DateTime> time;      // the record's time in this table
    std::vector<DateTime> ownTime;   // the date and time the unit wrote
    std::vector<int32_t> tank1, tank2, tank3;
    std::vector<int32_t> level;      // tank1 + tank2 + tank3
    // The total the fuel figures read. A reading the unit marks as no reading (its tank's cut
    // flag on, or 0.0 while the power is cut) would be a sudden fall and a rise back: each
    // tank keeps its last good reading instead, and before its first good one takes that.
    std::vector<int32_t> fuel;
    std::array<std::vector<uint8_t>, kStatusFlagCount> status;  // digits 0 to 9
    std::vector<double> speed;       // km/h, one decimal
    std::vector<double> latitude, longitude;  // degrees, 5 decimals, negative S / W

    size_t size() const { return time.size(); }
    bool empty() const { return time.empty(); }
    void reserve(size_t n);
    // Row `i` of `from` appended, with `t` as its time.
    void AppendRow(const RecordTable& from, size_t i, DateTime t);
    void ShrinkToFit();

    // The readings AppendRecord holds for `fuel`; a table made of another's rows copies its
    // `fuel` instead.
    struct HeldReadings {
        std::array<int32_t, 3> reading{};
        std::array<bool, 3> seen{};
    } held;
};

// Consecutive rows of a table, read without copying; valid while the table is unchanged.
class RecordRows {
public:
    RecordRows() = default;
    RecordRows(const RecordTable& table)  // NOLINT: every table is its own rows
        : t_(&table), first_(0), size_(table.size()) {}
    RecordRows(const RecordTable& table, size_t first, size_t count)
        : t_(&table), first_(first), size_(count) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Index in the table of row 0.
    size_t first() const { return first_; }
    const RecordTable* table() const { return t_; }
    RecordRows Sub(size_t first, size_t count) const { return {*t_, first_ + first, count}; }

    uint32_t FileLine(size_t i) const { return t_->fileLine[first_ + i]; }
    DateTime Time(size_t i) const { return t_->time[first_ + i]; }
    DateTime OwnTime(size_t i) const { return t_->ownTime[first_ + i]; }
    int Tank1(size_t i) const { return t_->tank1[first_ + i]; }
    int Tank2(size_t i) const { return t_->tank2[first_ + i]; }
    int Tank3(size_t i) const { return t_->tank3[first_ + i]; }
    int Level(size_t i) const { return t_->level[first_ + i]; }
    int FuelLevel(size_t i) const { return t_->fuel[first_ + i]; }
    int Status(size_t i, StatusFlag f) const {
        return t_->status[static_cast<size_t>(f)][first_ + i];
    }
    double Speed(size_t i) const { return t_->speed[first_ + i]; }
    double Latitude(size_t i) const { return t_->latitude[first_ + i]; }
    double Longitude(size_t i) const { return t_->longitude[first_ + i]; }
    // Latitude plus longitude not zero.
    bool HasFix(size_t i) const { return Latitude(i) + Longitude(i) != 0; }
    GeoPoint Position(size_t i) const { return {Latitude(i), Longitude(i)}; }
    bool SamePlace(size_t i, size_t j) const {
        return Latitude(i) == Latitude(j) && Longitude(i) == Longitude(j);
    }

    // The texts lists and pages show of a record.
    std::string SpeedText(size_t i) const;
    std::string LatitudeText(size_t i) const;
    std::string LongitudeText(size_t i) const;
    std::string LatLngText(size_t i) const;   // "lat,lng"; "0,0" for a record at 0, 0
    std::string MinuteText(size_t i) const;   // "dd/mm/yyyy hh:nn" of Time(i)

    // Column stretches, for passes over many rows.
    const int32_t* Levels() const { return t_ ? t_->level.data() + first_ : nullptr; }
    const int32_t* FuelLevels() const { return t_ ? t_->fuel.data() + first_ : nullptr; }
    const double* Speeds() const { return t_ ? t_->speed.data() + first_ : nullptr; }

private:
    const RecordTable* t_ = nullptr;
    size_t first_ = 0, size_ = 0;
};

// Number of rows with a fix, and the same as a whole percentage (half-even; 0 for none).
int CountGpsFix(RecordRows rows);
int GpsCoveragePercent(RecordRows rows);

// A line that did not convert, as the user is told about it.
struct DamagedLine {
    long line = 0;       // in the file, 1-based
    std::string field;   // the field that did not convert
    std::string text;    // its whole text
};

// Converts one data line into a row of `table`: the fields are read by the record accessors
// from `line`, the record as the analysis sees it, and the counter and the unit's own time
// from `raw`, the line as the file holds it. Throws ConversionError (nothing appended) when
// a field other than the counter does not convert.
void AppendRecord(RecordTable& table, std::string_view raw, std::string_view line,
                  uint32_t fileLine);

}  // namespace talvero
