/*
 * Tests MapScript against a FakeMapSurface that records each call and what it shows, so the
 * script's own lists of markers, circles and polylines can be checked apart from what is on the
 * map. The Clear calls only empty the script's lists, while ClearMapOverlays and RemoveMarkers
 * take overlays off the surface before forgetting them. Hide and show are checked by counting
 * SetMarkerVisible calls in the surface's log, which proves that only visible markers are touched.
 * The fixture creates the map in its constructor, so every test starts with a map already there.
 */
#include "maps/map_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "../app/fake_map_surface.h"
#include "settings/ini_file.h"

namespace talvero {
namespace {

using test::FakeMapSurface;

class MapScriptTest : public ::testing::Test {
  protected:
    MapScriptTest() { script_.CreateMap({}); }
    // Only the latitude varies and the longitude stays at -99, so a loop can add many distinct
    // markers from one number.
    MarkerOptions At(double lat) {
        MarkerOptions m;
        m.position = {lat, -99};
        return m;
    }
    // surface_ is declared before script_, and members are built in declaration order, so the
    // surface exists before the script is built on it.
    FakeMapSurface surface_;
    MapScript script_{surface_};
};

// Each Clear call empties the script's list, but the surface keeps one of each overlay.
TEST_F(MapScriptTest, ClearOnlyForgets) {
    script_.AddMarker(At(19));
    script_.AddCircle({});
    script_.AddPolyline({{{19, -99}, {20, -99}}, true});
    script_.ClearMarkers();
    script_.ClearCircles();
    script_.ClearPolylines();
    EXPECT_TRUE(script_.Markers().empty());
    EXPECT_TRUE(script_.Circles().empty());
    EXPECT_TRUE(script_.Polylines().empty());
    // Still on the map: forgetting is not taking off.
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);
    EXPECT_EQ(surface_.CirclesOnMap().size(), 1u);
    EXPECT_EQ(surface_.PolylinesOnMap().size(), 1u);
}

TEST_F(MapScriptTest, RemoveTakesOffThenForgets) {
    script_.AddMarker(At(19));
    script_.AddMarker(At(20));
    script_.AddCircle({});
    script_.AddPolyline({});
    // ClearMapOverlays takes markers and circles off the surface but keeps polylines, as the
    // checks below show.
    script_.ClearMapOverlays();
    EXPECT_TRUE(script_.Markers().empty());
    EXPECT_TRUE(script_.Circles().empty());
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
    // Every marker the surface has recorded must be released, not merely hidden.
    for (const auto& [h, m] : surface_.markers) EXPECT_TRUE(m.released);
    // Polylines stay.
    EXPECT_EQ(script_.Polylines().size(), 1u);
    EXPECT_EQ(surface_.PolylinesOnMap().size(), 1u);
    // Nothing to remove: no call beyond the empty collections.
    surface_.ClearLog();
    script_.ClearMapOverlays();
    EXPECT_TRUE(surface_.calls.empty());
}

TEST_F(MapScriptTest, HidingCostsOnlyTheVisibleMarkers) {
    // All 1000 markers start visible, so the first HideMarkers makes 1000 SetMarkerVisible calls.
    for (int i = 0; i < 1000; ++i) script_.AddMarker(At(i * 0.01));
    script_.HideMarkers();
    EXPECT_EQ(surface_.Count("SetMarkerVisible"), 1000u);
    // Only this new marker is visible now, so the next HideMarkers makes a single call while the
    // script still keeps all 1001.
    script_.AddMarker(At(30));
    surface_.ClearLog();
    script_.HideMarkers();
    EXPECT_EQ(surface_.Count("SetMarkerVisible"), 1u);
    EXPECT_EQ(script_.Markers().size(), 1001u);
    EXPECT_TRUE(surface_.VisibleMarkers().empty());

    script_.ShowMarkers();
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1001u);
    // Marker 3 is hidden on its own first, and the following HideMarkers must still leave nothing
    // visible.
    script_.SetMarkerVisible(3, false);
    script_.HideMarkers();
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
}

TEST_F(MapScriptTest, PolylinesOnAndOffTheMap) {
    script_.AddPolyline({{{19, -99}}, true});
    // Turning polylines off takes the one polyline off the surface, and turning them on puts it
    // back.
    script_.SetPolylinesOnMap(false);
    EXPECT_TRUE(surface_.PolylinesOnMap().empty());
    script_.SetPolylinesOnMap(true);
    EXPECT_EQ(surface_.PolylinesOnMap().size(), 1u);
    const std::vector<LatLng> more{{20, -99}, {21, -99}};
    // One starting point plus two appended points gives a path of 3 on the surface.
    script_.ExtendPolyline(0, more);
    EXPECT_EQ(surface_.PolylinesOnMap()[0].path.size(), 3u);
}

TEST_F(MapScriptTest, DragRunsTheHandlerOfAKnownMarker) {
    std::vector<LatLng> seen;
    MapHandle h = script_.AddMarker(At(19), [&](LatLng p) { seen.push_back(p); });
    MapHandle plain = script_.AddMarker(At(20));
    // Only a marker added with a handler reports the drag as handled and runs the handler.
    EXPECT_TRUE(script_.MarkerDragged(h, {1, 2}));
    EXPECT_FALSE(script_.MarkerDragged(plain, {1, 2}));
    EXPECT_EQ(seen, (std::vector<LatLng>{{1, 2}}));
    // After removal the handle is unknown, so a drag returns false and does not run the handler
    // again.
    script_.RemoveMarkers();
    EXPECT_FALSE(script_.MarkerDragged(h, {3, 4}));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(MapScriptTest, ResetMapViewReadsTheMapSection) {
    // A random folder name keeps concurrent runs from sharing one config.ini.
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("talvero-script-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    {
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before IniFile reads the file.
        std::ofstream(dir / "config.ini") << "[map]\nla=19.5\nlo=-99.25\nzoom=9\n";
        IniFile config(dir / "config.ini");
        // The hybrid type is set first so the check below shows that ResetMapView puts it back to
        // roadmap.
        script_.SetMapTypeId(map_type::kHybrid);
        script_.ResetMapView(config);
        EXPECT_EQ(surface_.zoom, 9);
        EXPECT_EQ(surface_.centre, (LatLng{19.5, -99.25}));
        EXPECT_EQ(surface_.type, "roadmap");

        // Keys missing from the section read as their first-start values.
        std::ofstream(dir / "config.ini") << "[map]\nvolt=1\n";
        // The same IniFile is reused, and the defaults 5 and 23,-102 are expected, so the view
        // comes from the rewritten file and not from the first contents.
        script_.ResetMapView(config);
        EXPECT_EQ(surface_.zoom, 5);
        EXPECT_EQ(surface_.centre, (LatLng{23, -102}));
    }
    // This runs after the block closes, so the IniFile and its file are released before the folder
    // is removed.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace talvero
