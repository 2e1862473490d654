// The "Geolock" sub-tab of the map page (sTabSheet14): the list of the geofences of geo.ini,
// placing a new one on the map, showing, editing and deleting a stored one. Owned by
// MapTabModel, which also runs the placing mode and the map's double click.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/map_tab_context.h"
#include "text/conversion.h"

namespace talvero {

class GeofencePanel {
  public:
    explicit GeofencePanel(MapTabContext& ctx) : ctx_(ctx) {}

    // listgeo from the section names of geo.ini (start-up, before the map exists).
    void FillSectionList();
    // Empties the map of markers and circles, refills listgeo and sListBoxM1.
    void LoadGeofenceList();
    // Draws a stored geofence: its circle and its draggable marker. Throws ConversionError
    // for a radius that is not a number.
    void DrawGeofence(const std::string& section);

    // A new geofence at `position` (double click in placing mode, or the period page):
    // draggable marker, circle from sEditM3 and sCheckBoxM7, sLabelM14 := `positionText`, or
    // the url value of the position when none is given.
    void PlaceGeofence(LatLng position, std::optional<std::string> positionText = {});

    void sButtonM13Click();               // save the new geofence
    void sListBoxM1Click(int index);      // show and draw a stored geofence
    void MarkerDrag_Up(LatLng position);  // drag of the shown geofence's marker
    void sButtonM14Click();               // save the shown geofence
    void sButtonM15Click();               // delete the selected geofence

    // Section names in list order (index i of sListBoxM1 is section listgeo()[i]).
    const std::vector<std::string>& listgeo() const { return listgeo_; }
    // The section shown in sGroupBoxM9, since the last selection.
    const std::optional<std::string>& shownSection() const { return shown_; }

  private:
    void PlacingDrag(LatLng position);
    // The circle redrawn while a marker is dragged, radius a whole number from `radiusEdit`.
    void RedrawDraggedCircle(LatLng centre, ElementId radiusEdit, ElementId notAuthorised);
    // A radius that could not be drawn, typed as `text`.
    void ReportRadius(const ConversionError& e, const std::string& text);

    MapTabContext& ctx_;
    std::vector<std::string> listgeo_;
    std::optional<std::string> shown_;
    // A radius that does not convert is reported once per text while a marker is dragged,
    // not on every drag event.
    std::optional<std::string> reportedDragRadius_;
};

}  // namespace talvero
