// Accessors of one record line (or raw data line) and of header lines: the rules by which the
// load converts every field into the record table.
// A field that does not convert throws ConversionError naming the field and its text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/conversion.h"
#include "text/date_time.h"

namespace talvero {

using RecordList = std::vector<std::string>;

// Index of the first data line in a loaded file (27 header lines before it).
inline constexpr size_t kFirstDataLine = 27;

int RecordSeq(std::string_view line);
DateTime RecordDateTime(std::string_view line);
// Characters 7 to 10 after the first comma: the year of the date field, as written.
std::string_view RecordYear(std::string_view line);
// The line from its third comma on, that comma included.
std::string_view RecordPayload(std::string_view line);

int RecordTank1(std::string_view line);
int RecordTank2(std::string_view line);
int RecordTank3(std::string_view line);
int RecordTankTotal(std::string_view line);
// The three readings of one line at once, read (and failing) in the order of the accessors.
struct TankReadings {
    int tank1 = 0, tank2 = 0, tank3 = 0;
    // RecordTankTotal: the sum, or ConversionError when it leaves the int range.
    int Total() const;
};
TankReadings RecordTanks(std::string_view line);

// Status character k (1-based) of the 30-character window after the time.
int RecordStatus(std::string_view line, int k);
// The characters RecordStatus reads, found once for a pass that reads several flags:
// RecordStatus(line, k) == RecordStatusAt(RecordStatusWindow(line), k).
std::string_view RecordStatusWindow(std::string_view line);
int RecordStatusAt(std::string_view window, int k);
inline int RecordPowerCut(std::string_view line) { return RecordStatus(line, 1); }
inline int RecordIgnition(std::string_view line) { return RecordStatus(line, 2); }
inline int RecordEngine(std::string_view line) { return RecordStatus(line, 4); }
inline int RecordVoltSensor(std::string_view line) { return RecordStatus(line, 5); }
inline int RecordTank1Cut(std::string_view line) { return RecordStatus(line, 10); }
inline int RecordTank2Cut(std::string_view line) { return RecordStatus(line, 11); }
inline int RecordTank3Cut(std::string_view line) { return RecordStatus(line, 12); }

// km/h: knots x 1.852 rounded to one decimal.
double RecordSpeed(std::string_view line);
std::string RecordSpeedText(std::string_view line);
// Decimal degrees, 5 decimals, as numbers and as text ("-" for S / W).
double RecordLatitudeValue(std::string_view line);
double RecordLongitudeValue(std::string_view line);
std::string RecordLatitude(std::string_view line);
std::string RecordLongitude(std::string_view line);
std::string RecordLatLng(std::string_view line);
// Latitude plus longitude not zero.
bool RecordHasGpsFix(std::string_view line);

// Great-circle distance in km (haversine, radius 6371 km).
double GeoDistance(double lat1, double lat2, double lon1, double lon2);

// Everything after the last ':' of a header line (leading blanks kept); empty without ':'.
std::string_view HeaderValue(std::string_view line);
int HeaderValueInt(std::string_view line);
// Installed tanks: header lines 19, 20, 21 whose capacity is not 0, as decimal text.
std::string ActiveTankCount(std::span<const std::string> header);


}  // namespace talvero
