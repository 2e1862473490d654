/*
 * Tests the map tab's start-up state, its map type and control options, the show-all and
 * remove-all buttons, and the placing modes. It also tests the two entries from an analysed
 * stretch: sButtonL2Click for a geofence and sButtonL3Click for a marker. Map() builds the tab,
 * which creates the map on the fake surface at its first FormShow and sets itself as the surface's
 * sink. Results are then read back from the surface and the Board.
 */
#include <gtest/gtest.h>

#include "../analysis/record_builder.h"
#include "../element_print.h"
#include "map_tab_fixture.h"
#include "maps/geofences.h"

namespace talvero {
namespace {

// Uses only the shared map tab fixture.
class MapTabOptionsTest : public test::MapTabTest {};

TEST_F(MapTabOptionsTest, FreshConfigOpensOnTheDefaultCentre) {
    MapTabModel& map = Map();
    ASSERT_TRUE(surface_.map);
    const MapOptions& o = *surface_.map;
    // A fresh config gives centre 23,-102, zoom 5 and roadmap. sButtonM1Click later returns to
    // these.
    EXPECT_EQ(o.centre, (LatLng{23, -102}));
    EXPECT_EQ(o.zoom, 5);
    EXPECT_EQ(o.mapTypeId, "roadmap");
    EXPECT_TRUE(o.mapTypeControl && o.navigationControl && o.scaleControl);
    // A double click places geofences and markers, it never zooms.
    EXPECT_TRUE(o.disableDoubleClickZoom);
    EXPECT_EQ(surface_.sink, &map);
    // Building the tab leaves the main pages on the start tab.
    EXPECT_EQ(B().Text(ui::kMainPages), ElementName(ui::kStartTab));
    EXPECT_EQ(B().Text(ui::kMapGeofenceListHeadingLabel), "No se encontro ninguna Geocerca");
    EXPECT_FALSE(B().Visible(ui::kMapGeofenceList));
    EXPECT_EQ(B().Text(ui::kMapMarkerListHeadingLabel), "No se encontro ningun Marcador");
    EXPECT_FALSE(B().Visible(ui::kMapMarkerList));
    // The new-marker icon starts at the default code 1x in both the Board and icoMTemp.
    EXPECT_EQ(B().Text(ui::kMapNewMarkerIconImage), "1x");
    EXPECT_EQ(map.icons().icoMTemp, "1x");

    // Built once, at the first showing.
    map.FormShow();
    // The second FormShow reuses the map, so CreateMap is still counted once.
    EXPECT_EQ(surface_.Count("CreateMap"), 1u);
    map_.reset();
    // Destroying the tab clears the surface's sink, so the surface keeps no pointer to the
    // destroyed model.
    EXPECT_EQ(surface_.sink, nullptr);
}

TEST_F(MapTabOptionsTest, StoredMarkersAreDrawnAndGeofencesListedAtStart) {
    Geo("[Planta]\nname=Planta\nla=19.4\nlo=-99.1\nrad=1500\nauth=1\n");
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\nico=12r\n[Casa]\nname=Casa\nla=19.6\nlo=-99.3\n");
    MapTabModel& map = Map();
    EXPECT_EQ(map.geofences.listgeo(), (std::vector<std::string>{"Planta"}));
    EXPECT_EQ(B().Get(ui::kMapGeofenceList).items, (std::vector<std::string>{"Planta"}));
    EXPECT_EQ(B().Text(ui::kMapGeofenceListHeadingLabel), "Lista de las geocercas:");
    EXPECT_EQ(B().Get(ui::kMapMarkerList).items, (std::vector<std::string>{"Base", "Casa"}));
    EXPECT_EQ(B().Text(ui::kMapMarkerListHeadingLabel), "Lista de Marcadores:");
    // Geofences are listed, not drawn.
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
    const auto shown = surface_.VisibleMarkers();
    ASSERT_EQ(shown.size(), 2u);
    // Base's code 12r gives this URL. Casa has no ico key.
    EXPECT_EQ(shown[0].options.iconUrl, "http://web.test/icons/ico_number/rouge/12r.png");
    EXPECT_EQ(shown[0].options.title, "Base");
    // Stored markers are draggable but not clickable.
    EXPECT_TRUE(shown[0].options.draggable);
    EXPECT_FALSE(shown[0].options.clickable);
    EXPECT_EQ(shown[1].options.iconUrl, "");  // no icon code: the default marker
}

TEST_F(MapTabOptionsTest, MapTypeThenShowAllReturnsToTheConfiguredView) {
    MapTabModel& map = Map();
    const char* types[] = {"roadmap", "satellite", "hybrid", "terrain"};
    for (int i = 0; i < 4; ++i) {
        // Combo indices 0 to 3 select roadmap, satellite, hybrid and terrain, in that order.
        map.sComboBoxM1Change(i);
        EXPECT_EQ(surface_.type, types[i]);
    }
    map.sComboBoxM1Change(2);  // "Hybrido"
    // The zoom is changed by hand so show-all has something to reset.
    surface_.SetZoom(17);
    map.sComboBoxM1Change(-1);  // no selection changes nothing
    EXPECT_EQ(surface_.type, "hybrid");
    map.sButtonM1Click();  // "Monstrar Todo"
    // Show-all restores the configured type, zoom and centre, whatever the combo last chose.
    EXPECT_EQ(surface_.type, "roadmap");
    EXPECT_EQ(surface_.zoom, 5);
    EXPECT_EQ(surface_.centre, (LatLng{23, -102}));
}

TEST_F(MapTabOptionsTest, ControlCheckBoxes) {
    MapTabModel& map = Map();
    struct Case {
        ElementId box;
        void (MapTabModel::*click)();
        MapControl control;
    };
    // Each case pairs a check box, its handler, called through a member pointer, and the control
    // it sets on the surface.
    const Case cases[] = {
        {ui::kMapTypeControlCheck, &MapTabModel::sCheckBoxM1Click, MapControl::MapType},
        {ui::kMapNavigationControlCheck, &MapTabModel::sCheckBoxM2Click, MapControl::Navigation},
        {ui::kMapScaleControlCheck, &MapTabModel::sCheckBoxM3Click, MapControl::Scale},
        {ui::kMapStreetViewControlCheck, &MapTabModel::sCheckBoxM4Click, MapControl::StreetView}};
    for (const Case& c : cases) {
        // Both states are checked, so a handler that ignored the box and always set one value
        // would fail one of the two expectations.
        Check(c.box, false);
        (map.*c.click)();
        EXPECT_FALSE(surface_.controls.at(c.control)) << c.box;
        Check(c.box, true);
        (map.*c.click)();
        EXPECT_TRUE(surface_.controls.at(c.control)) << c.box;
    }
}

TEST_F(MapTabOptionsTest, RemoveAllLeavesTheTrajectory) {
    Geo("[Planta]\nname=Planta\nla=19.4\nlo=-99.1\nrad=1500\nauth=0\n");
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\nico=1x\n");
    SetRecords(test::LevelList(std::vector<int>(5, 100)));
    MapTabModel& map = Map();
    // Draws the trajectory polyline from the five records.
    map.trajectory.sButtonM7Click();
    map.geofences.sListBoxM1Click(0);
    ASSERT_EQ(surface_.CirclesOnMap().size(), 1u);
    // Index 1 sets satellite, so the reset back to roadmap can be seen.
    map.sComboBoxM1Change(1);
    // Markers and circles are removed but the trajectory polyline stays. Type and zoom go back to
    // roadmap and 5.
    map.sButtonM2Click();  // "Quitar Todo"
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
    EXPECT_EQ(surface_.PolylinesOnMap().size(), 1u);
    EXPECT_EQ(surface_.type, "roadmap");
    EXPECT_EQ(surface_.zoom, 5);
}

TEST_F(MapTabOptionsTest, MousePositionWithFourDecimals) {
    Map();
    surface_.MouseMove({19.432649, -99.133249});
    // The label shows four decimals: 19.432649 becomes 19.4326 and -99.133249 becomes -99.1332.
    EXPECT_EQ(B().Text(ui::kMapMouseCoordsLabel), "19.4326,-99.1332");
}

TEST_F(MapTabOptionsTest, PlacingModesExcludeEachOther) {
    MapTabModel& map = Map();
    // Without a placing mode a double click does nothing.
    surface_.DoubleClick({19, -99});
    // With no placing mode, the double click adds no marker at all.
    EXPECT_TRUE(surface_.markers.empty());

    Check(ui::kMapCreateGeofenceCheck, true);
    map.sCheckBoxM6Click();
    EXPECT_TRUE(B().Visible(ui::kMapNewGeofenceGroup));
    EXPECT_EQ(B().Text(ui::kMapPlacingHintLabel), "Doble Clic en el mapa para crear una geocerca");

    Check(ui::kMapCreateMarkerCheck, true);
    // Turning marker mode on unticks the geofence check and hides the new-geofence group.
    map.sCheckBoxM9Click();
    EXPECT_FALSE(B().Get(ui::kMapCreateGeofenceCheck).checked);
    EXPECT_FALSE(B().Visible(ui::kMapNewGeofenceGroup));
    EXPECT_TRUE(B().Visible(ui::kMapNewMarkerGroup));
    EXPECT_EQ(B().Text(ui::kMapPlacingHintLabel), "Doble Clic en el mapa para crear un Marcador");

    Check(ui::kMapCreateGeofenceCheck, true);
    map.sCheckBoxM6Click();
    EXPECT_FALSE(B().Get(ui::kMapCreateMarkerCheck).checked);
    EXPECT_FALSE(B().Visible(ui::kMapNewMarkerGroup));
    EXPECT_EQ(B().Text(ui::kMapPlacingHintLabel), "Doble Clic en el mapa para crear una geocerca");

    // Turning geofence mode off leaves no mode on, which the hint text reports.
    Check(ui::kMapCreateGeofenceCheck, false);
    map.sCheckBoxM6Click();
    EXPECT_FALSE(B().Visible(ui::kMapNewGeofenceGroup));
    EXPECT_EQ(B().Text(ui::kMapPlacingHintLabel), "Modo Geocerca/Marcadores no habilitado");
}

TEST_F(MapTabOptionsTest, GeofenceFromThePeriodStretch) {
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\nico=1x\n");
    MapTabModel& map = Map();
    // Marker mode is on first so the switch to geofence mode can be seen.
    Check(ui::kMapCreateMarkerCheck, true);
    map.sCheckBoxM9Click();
    B().SetText(ui::kMapNewGeofenceNameEdit, "Patio");
    map.sButtonL2Click(std::nullopt);  // no stretch analysed: nothing
    EXPECT_EQ(B().Text(ui::kMainPages), ElementName(ui::kStartTab));

    // A position switches to the map tab and the geofences sub-tab, and turns geofence mode on in
    // place of marker mode.
    map.sButtonL2Click(AnaPosition{19.43264817, -99.1332567});
    EXPECT_EQ(B().Text(ui::kMainPages), ElementName(ui::kMapTab));
    EXPECT_EQ(B().Text(ui::kMapPanelPages), ElementName(ui::kMapGeofencesTab));
    EXPECT_TRUE(B().Get(ui::kMapCreateGeofenceCheck).checked);
    EXPECT_FALSE(B().Get(ui::kMapCreateMarkerCheck).checked);
    EXPECT_TRUE(B().Visible(ui::kMapNewGeofenceGroup));
    // The geofence is placed at zoom 14 on the exact given position.
    EXPECT_EQ(surface_.zoom, 14);
    EXPECT_EQ(surface_.centre, (LatLng{19.43264817, -99.1332567}));
    const auto markers = surface_.VisibleMarkers();  // the stored marker is gone
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].options.title, "Patio");
    EXPECT_TRUE(markers[0].options.draggable);
    const auto circles = surface_.CirclesOnMap();
    ASSERT_EQ(circles.size(), 1u);
    // No radius was typed in this test, and the circle is drawn at 1000.
    EXPECT_EQ(circles[0].options.radius, 1000);
    EXPECT_EQ(circles[0].options.fillColour, kGeofenceGreen);
    EXPECT_EQ(circles[0].options.zIndex, 0);
    // This label keeps every decimal of the position, unlike the four-decimal mouse label.
    EXPECT_EQ(B().Text(ui::kMapNewGeofencePositionLabel), "19.43264817,-99.1332567");
}

TEST_F(MapTabOptionsTest, MarkerFromThePeriodStretch) {
    MapTabModel& map = Map();
    // The icon is set to 12r first. sButtonL3Click resets it to the default 1x in both icoMTemp
    // and the Board.
    map.icons().icoMTemp = "12r";
    B().SetText(ui::kMapNewMarkerIconImage, "12r");
    B().SetText(ui::kMapNewMarkerNameEdit, "Parada");
    map.sButtonL3Click(AnaPosition{19.43264817, -99.1332567});
    EXPECT_EQ(B().Text(ui::kMainPages), ElementName(ui::kMapTab));
    EXPECT_EQ(B().Text(ui::kMapPanelPages), ElementName(ui::kMapMarkersTab));
    EXPECT_TRUE(B().Get(ui::kMapCreateMarkerCheck).checked);
    EXPECT_TRUE(B().Visible(ui::kMapNewMarkerGroup));
    EXPECT_EQ(B().Text(ui::kMapNewMarkerIconImage), "1x");
    EXPECT_EQ(map.icons().icoMTemp, "1x");
    // A marker from a stretch is placed at zoom 15, where a geofence uses 14.
    EXPECT_EQ(surface_.zoom, 15);
    const auto markers = surface_.VisibleMarkers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].options.iconUrl, "http://web.test/icons/ico_number/divers/1x.png");
    EXPECT_EQ(markers[0].options.title, "Parada");
    EXPECT_EQ(B().Text(ui::kMapNewMarkerPositionLabel), "19.43264817,-99.1332567");
}

}  // namespace
}  // namespace talvero
