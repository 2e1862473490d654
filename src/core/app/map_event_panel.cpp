/*
 * Shows one voltage-sensor period on the map page. A click on the event list turns the line into
 * an index into the voltage stage's on-records, off-records and places. It then fills the info
 * labels and draws a truck at the period's start. When the place is a stored geofence, it also
 * draws that geofence's centre and circle. The "Solo NA" tick switches the list between every box
 * line and the filtered copy kept in listvoltboxna_, so a click on a filtered list must read the
 * event number back from the line.
 */
#include "app/map_event_panel.h"

#include "analysis/voltage.h"
#include "maps/geofence_events.h"
#include "maps/geofences.h"
#include "text/conversion.h"

namespace talvero {

void GeofenceEventPanel::sListBoxME1Click(int index) {
    Board& b = ctx_.board();
    const Element& box = b.Get(ui::kVoltageEventList);
    // An index outside the list's current items, such as -1, changes nothing, not even the
    // selection.
    if (index < 0 || static_cast<size_t>(index) >= box.items.size()) return;
    b.SetItemIndex(ui::kVoltageEventList, index);
    // With "Solo NA" the line's own event number names the period, not its place in the list.
    std::optional<size_t> k = static_cast<size_t>(index);
    // Unfiltered, line i is event i. Filtered, the list is shorter and a line's position no longer
    // matches its event, so the number comes from the line's text.
    if (b.Get(ui::kVoltageEventNaOnlyCheck).checked)
        k = EventIndexFromLine(box.items[static_cast<size_t>(index)]);
    const RecordTable& on = voltage_.OnRecords();
    const RecordTable& off = voltage_.OffRecords();
    const std::vector<std::string> places = voltage_.Places();
    // The same event number indexes all three tables, so k must be inside every one of them; an
    // empty k also stops here.
    if (!k || *k >= on.size() || *k >= off.size() || *k >= places.size()) return;

    MapScript& script = ctx_.script;
    // The previous event's overlays go before anything is drawn, so only one event is on the map
    // at a time, even when a conversion below fails.
    script.RemoveMarkers();
    script.RemoveCircles();
    b.SetVisible(ui::kVoltageEventInfoGroup, true);
    const std::string& place = places[*k];
    try {
        const EventTexts t = DescribeEvent(on.time[*k], off.time[*k], place);
        b.SetText(ui::kVoltageEventStartLabel, t.start);
        b.SetText(ui::kVoltageEventEndLabel, t.end);
        b.SetText(ui::kVoltageEventDurationLabel, t.duration);
        b.SetText(ui::kVoltageEventPlaceLabel, t.place);

        const LatLng start{on.latitude[*k], on.longitude[*k]};
        MarkerOptions truck;
        truck.position = start;
        truck.iconUrl = ctx_.window.env.webBaseUrl + "icons/truck.png";
        truck.clickable = true;
        truck.draggable = false;
        truck.title = place;
        script.AddMarker(truck);

        // kNoGeofence marks a period with no stored geofence, so only the truck is drawn.
        if (place != kNoGeofence) {
            const GeofenceEntry g = ReadGeofence(ctx_.geo, place);
            MarkerOptions centre;
            centre.position = {g.la, g.lo};
            centre.title = g.name;
            script.AddMarker(centre);
            // Green whatever the geofence's authorisation: the event is what is shown.
            script.AddCircle(
                GeofenceCircleOptions({g.la, g.lo}, WholeRadius(g.rad), false, std::nullopt));
        }
        // The view is set last and centres on the start position, not on the geofence's centre.
        script.SetZoom(kEventZoom);
        script.SetCentre(start);
        script.SetMapTypeId(map_type::kSatellite);
    } catch (const ConversionError& e) {
        ctx_.Report(e);
    }
}

// The filtered lines are rebuilt from the current results at every tick, so they follow the latest
// run; unticking shows every line again.
void GeofenceEventPanel::sCheckBoxME1Click() {
    Board& b = ctx_.board();
    if (b.Get(ui::kVoltageEventNaOnlyCheck).checked) {
        listvoltboxna_ = OnlyNaLines(voltage_.BoxLines(), voltage_.Places());
        b.SetItems(ui::kVoltageEventList, listvoltboxna_);
    } else {
        b.SetItems(ui::kVoltageEventList, voltage_.BoxLines());
    }
}

}  // namespace talvero
