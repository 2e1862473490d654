// The three tank curves of a chart fed from one record line: used by the graph page and the
// period page, which draw the same curves over different records.
#pragma once

#include <string_view>

#include "pages/chart_model.h"
#include "records/record_fields.h"
#include "text/date_time.h"

namespace talvero {

// Adds the record's tank readings at `x` to t1, t2 and t3 and returns them. A reading that
// does not convert throws ConversionError after the tanks before it got their point, as
// reading them one by one would leave them.
inline TankReadings AddTankPoints(Series& t1, Series& t2, Series& t3, DateTime x,
                                  std::string_view line) {
    TankReadings tanks;
    try {
        tanks = RecordTanks(line);
    } catch (const ConversionError&) {
        t1.Add(x, RecordTank1(line));
        t2.Add(x, RecordTank2(line));
        t3.Add(x, RecordTank3(line));
        throw;
    }
    t1.Add(x, tanks.tank1);
    t2.Add(x, tanks.tank2);
    t3.Add(x, tanks.tank3);
    return tanks;
}

}  // namespace talvero
