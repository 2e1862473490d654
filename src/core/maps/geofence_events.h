// The voltage-sensor periods on the "Event Geo" sub-tab: the period a line of the event list
// names, the lines of the periods located outside every geofence ("Solo NA") and the texts a
// selected period shows. Used by the geofence-event controller of the "Mapas" tab.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/date_time.h"

namespace talvero {

// The period index k of a list line "Evento: " + (k + 1) + " Localisacion: " + place: the
// number before the blank that precedes the first "L" after "Evento: ". None for a line of
// another shape.
std::optional<size_t> EventIndexFromLine(std::string_view line);

// listvoltboxna: the lines of `box` whose period (same index in `places`) is located "NA",
// in order.
std::vector<std::string> OnlyNaLines(std::span<const std::string> box,
                                     std::span<const std::string> places);

// Hours and minutes of end - start as "hh:mm"; whole days are not shown.
std::string EventDurationText(DateTime start, DateTime end);

// sLabelME2 to sLabelME5 for a period.
struct EventTexts {
    std::string start, end, duration, place;
};
// Throws ConversionError for a record whose time does not convert.
EventTexts DescribeEvent(DateTime start, DateTime end, std::string_view place);

}  // namespace talvero
