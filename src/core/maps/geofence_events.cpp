/*
 * Serves the geofence event list: it parses the period index back out of a list line, filters the
 * lines whose place is the no-geofence marker, and builds the four label texts for a selected
 * period. The list lines and the places array are parallel, indexed by period.
 */
#include "maps/geofence_events.h"

#include "analysis/voltage.h"
#include "records/record_fields.h"
#include "text/conversion.h"
#include "text/number_text.h"

namespace talvero {

std::optional<size_t> EventIndexFromLine(std::string_view line) {
    constexpr std::string_view kPrefix = "Evento: ";
    if (!line.starts_with(kPrefix)) return std::nullopt;
    std::string_view rest = line.substr(kPrefix.size());
    size_t l = rest.find('L');
    // Takes the first "L" after the prefix: "Evento: 12 Localisacion: X" gives rest "12
    // Localisacion: X", the L at 3 with a blank at 2, so "12" parses to index 11.
    if (l == std::string_view::npos || l == 0 || rest[l - 1] != ' ') return std::nullopt;
    auto n = TryParseInt(rest.substr(0, l - 1));
    // Numbers below 1 are rejected, because the list counts from 1.
    if (!n || *n < 1) return std::nullopt;
    return static_cast<size_t>(*n - 1);
}

std::vector<std::string> OnlyNaLines(std::span<const std::string> box,
                                     std::span<const std::string> places) {
    std::vector<std::string> lines;
    // Stops at the shorter of the two lists, so unmatched trailing lines are dropped.
    for (size_t n = 0; n < box.size() && n < places.size(); ++n)
        if (places[n] == kNoGeofence) lines.push_back(box[n]);
    return lines;
}

std::string EventDurationText(DateTime start, DateTime end) {
    // Whole seconds first: a difference of day counts is never exactly 1/24.
    long long s = RoundToInt((end - start) * 86400);
    if (s < 0) s = 0;
    // Days drop out: 26 hours gives 93,600 s, so hours = 26 % 24 = 2 and the text is "02:00"; a
    // negative span shows as "00:00".
    const long long hours = s / 3600 % 24, minutes = s / 60 % 60;
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(hours) + ":" + two(minutes);
}

EventTexts DescribeEvent(DateTime start, DateTime end, std::string_view place) {
    return {"Impieza el " + DateTimeToText(start), "Acaba el " + DateTimeToText(end),
            "Duracion: " + EventDurationText(start, end), "Ubicacion: " + std::string(place)};
}

}  // namespace talvero
