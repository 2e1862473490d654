// The "Marcador" sub-tab of the map page (sTabSheet15): the markers of mar.ini drawn and
// listed, placing a new one, showing, moving, re-iconising and deleting a stored one. Owned
// by MapTabModel, which also runs the placing mode and the map's double click.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/map_tab_context.h"

namespace talvero {

class MarkerPanel {
  public:
    explicit MarkerPanel(MapTabContext& ctx) : ctx_(ctx) {}

    // listmar from the section names of mar.ini (start-up, before the map exists).
    void FillSectionList();
    // Refills listmar and sListBoxM2 and draws every stored marker; markers already on the
    // map stay. A stored icon code that does not convert stops it with a message.
    void LoadMarkers();

    // A new marker at `position` with the icon of icoMTemp (double click in placing mode, or
    // the period page); sLabelM24 := `positionText`, or the url value when none is given.
    void PlaceMarker(LatLng position, std::optional<std::string> positionText = {});

    // The icon picker is opened next by the shell, for the new (1) or the shown (2) marker.
    void ImageMarClick() { ctx_.icons.icoType = 1; }
    void ImageMar2Click() { ctx_.icons.icoType = 2; }

    void sButtonM16Click();                // save the new marker
    void sListBoxM2Click(int index);       // show a stored marker alone
    void MarkerDrag_Up2(LatLng position);  // drag of a stored marker
    void sButtonM17Click();                // save position and icon of the shown marker
    void sButtonM18Click();                // delete the selected marker

    const std::vector<std::string>& listmar() const { return listmar_; }
    const std::optional<std::string>& shownSection() const { return shown_; }

  private:
    MapTabContext& ctx_;
    std::vector<std::string> listmar_;
    std::optional<std::string> shown_;
};

}  // namespace talvero
