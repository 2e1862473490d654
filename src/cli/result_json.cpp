/*
 * Converts the analysis results, speed hits, period figures and the board's elements into Json
 * trees for the analyse command's machine output, and dumps them as indented text. All times go
 * through IsoTime, and optional figures without a value become null. Record indices counted from 0
 * are written counted from 1 wherever one is added below.
 */
#include "result_json.h"

#include <cstdio>

namespace talvero::cli {

namespace {

// A missing value becomes null rather than being left out, so these keys always appear.
Json Optional(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }
Json Optional(const std::optional<int>& v) { return v ? Json(*v) : Json(nullptr); }

Json Position(double latitude, double longitude) {
    return Json{{"latitude", latitude}, {"longitude", longitude}};
}

// The event's record field is written as stored, with no offset added.
Json EventsJson(const std::vector<FuelEvent>& events) {
    Json out = Json::array();
    for (const FuelEvent& e : events)
        out.push_back({{"record", e.record},
                       {"time", IsoTime(e.time)},
                       {"litres", e.litres},
                       {"speed", e.speed},
                       {"latitude", e.latitude},
                       {"longitude", e.longitude}});
    return out;
}

Json SwitchesJson(const FlagSwitches& s) {
    Json positions = Json::array();
    for (const GeoPoint& p : s.positions) positions.push_back(Position(p.latitude, p.longitude));
    // Positions are written as latitude/longitude objects, one per stored point.
    return {{"cuts", s.cuts},
            {"reconnections", s.reconnections},
            {"positions", positions},
            {"onAtFirst", s.onAtFirst}};
}

// Only list boxes and combo boxes carry items in the board JSON.
bool HasItems(ElementKind k) { return k == ElementKind::ListBox || k == ElementKind::ComboBox; }

}  // namespace

// Gives times such as 2024-03-05T14:07:09, with no time zone.
std::string IsoTime(DateTime t) { return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", t); }

Json ResultJson(const LoadedFile& file, const AnalysisResult& r) {
    Json j;
    j["file"] = file.fileName;
    j["records"] = r.records;
    j["first"] = IsoTime(r.first);
    j["last"] = IsoTime(r.last);
    Json damaged = Json::array();
    for (const DamagedLine& d : file.damaged)
        damaged.push_back({{"line", d.line}, {"field", d.field}, {"text", d.text}});
    j["damagedLines"] = damaged;

    const UsageCounts& u = r.usage;
    // The distance comes from UsageCounts::Distance() rather than from a stored field.
    j["usage"] = {{"engineOff", u.engineOff},
                  {"engineOn", u.engineOn},
                  {"engineRunning", u.engineRunning},
                  {"engineOnStill", u.engineOnStill},
                  {"engineOnMoving", u.engineOnMoving},
                  {"stopped", u.stopped},
                  {"moving", u.moving},
                  {"ignitionOnToOff", u.ignitionOnToOff},
                  {"ignitionOffToOn", u.ignitionOffToOn},
                  {"engineOnToOff", u.engineOnToOff},
                  {"engineOffToOn", u.engineOffToOn},
                  {"stoppedToMoving", u.stoppedToMoving},
                  {"movingToStopped", u.movingToStopped},
                  {"averageSpeed", u.averageSpeed},
                  {"maxSpeed", u.maxSpeed},
                  {"distance", u.Distance()}};
    const ConsumptionFigures& c = r.consumption;
    j["consumption"] = {{"departure", c.departure},
                        {"arrival", c.arrival},
                        {"refilled", c.refilled},
                        {"consumed", c.consumed},
                        {"distance", c.distance},
                        {"kmPerLitre", Optional(c.yield)},
                        {"co2Kg", c.co2},
                        {"litresPerEngineHour", Optional(c.engineYield)}};
    j["refills"] = EventsJson(r.refills);
    j["drops"] = EventsJson(r.drops);
    Json hours = Json::array();
    for (const HourEntry& h : r.hours)
        hours.push_back({{"hour", h.hour},
                         {"first", h.first},
                         {"start", IsoTime(h.start)},
                         {"litres", h.litres},
                         {"km", h.km}});
    j["hours"] = hours;
    j["excessHours"] = r.excessHours;
    j["speedBands"] = r.speedBands.counts;
    j["gpsFixes"] = r.gpsFixes;
    // Voltage is null when the result has none. Otherwise on and off hold record numbers, and
    // places holds one entry per stored place, with null where a place has no value.
    if (r.voltage) {
        // Record numbers, as the refills give them.
        auto numbers = [](const std::vector<size_t>& indices) {
            Json out = Json::array();
            // Indices from 0 become record numbers from 1, so index 0 becomes record 1.
            for (size_t i : indices) out.push_back(i + 1);
            return out;
        };
        Json places = Json::array();
        for (const auto& p : r.voltage->places) places.push_back(p ? Json(*p) : Json(nullptr));
        j["voltage"] = {{"on", numbers(r.voltage->periods.on)},
                        {"off", numbers(r.voltage->periods.off)},
                        {"places", places}};
    } else {
        j["voltage"] = nullptr;
    }
    j["trackLengthKm"] = Optional(r.trackLength);
    const DiagnosticCounts& d = r.diagnostics;
    // The GPS percentage comes from DiagnosticCounts::GpsPercent() rather than a stored field.
    j["diagnostics"] = {{"powerCut", d.powerCut},
                        {"ignition", d.ignition},
                        {"engine", d.engine},
                        {"tankCut", d.tankCut},
                        {"gpsFix", d.gpsFix},
                        {"gpsPercent", d.GpsPercent()}};
    j["powerCuts"] = SwitchesJson(r.powerCuts);
    Json tanks = Json::array();
    for (const TankSensor& t : r.tankCuts.tanks)
        tanks.push_back({{"installed", t.installed},
                         {"cutSum", t.cutSum},
                         {"switches", SwitchesJson(t.switches)}});
    j["tankCuts"] = tanks;
    Json noFix = Json::array();
    for (DateTime t : r.noFixTimes) noFix.push_back(IsoTime(t));
    j["noFixTimes"] = noFix;
    return j;
}

Json SpeedHitsJson(const std::vector<SpeedHit>& hits) {
    Json out = Json::array();
    // h.index counts from 0, so one is added: index 4 is written as record 5.
    for (const SpeedHit& h : hits)
        out.push_back({{"record", h.index + 1},
                       {"time", IsoTime(h.time)},
                       {"speed", h.speed},
                       {"latitude", h.position.latitude},
                       {"longitude", h.position.longitude}});
    return out;
}

Json PeriodJson(DateTime start, DateTime end, const PeriodFigures& f) {
    // The start and end are the ones the caller passes, not values taken from the figures.
    return {{"start", IsoTime(start)},
            {"end", IsoTime(end)},
            {"records", f.records},
            {"refills", f.refills.count},
            {"litresRefilled", f.refills.litres},
            {"distance", f.distance},
            {"averageSpeed", f.averageSpeed},
            {"maxSpeed", f.maxSpeed},
            {"firstLevel", Optional(f.firstLevel)},
            {"lastLevel", Optional(f.lastLevel)},
            {"consumed", Optional(f.consumed)},
            {"kmPerLitre", Optional(f.yield)}};
}

Json BoardJson(const Board& board) {
    Json out = Json::object();
    // Keys are element names, so a repeated name would overwrite the earlier entry.
    for (const auto& [id, name, e] : board.elements()) {
        Json el = {{"text", e.text}, {"visible", e.visible}, {"enabled", e.enabled}};
        if (HasItems(e.kind)) el["items"] = e.items;
        out[std::string(name)] = el;
    }
    return out;
}

std::string JsonText(const Json& j) {
    // The output is indented by two spaces and ends with a newline. ensure_ascii false keeps UTF-8
    // as it is, and the replace handler substitutes invalid UTF-8 instead of letting dump throw.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace talvero::cli
