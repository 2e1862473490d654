/*
 * Checks how the map tab's trajectory sub-tab drives a recording map surface. A run sends the
 * whole route as one polyline. The refill and marker buttons place and frame markers, and hide,
 * show and clear act on the trajectory only. Animation frames, from the slider or the timer, move
 * a truck marker and an optional trail. The fixture builds records whose missing fixes it chooses,
 * loads them with SetRecords and sets the two animation sliders' ranges; each test then takes the
 * model from Map(), calls its handlers and reads surface_, timer_ and the board. Tests that count
 * calls clear the surface's log first, so only the handler under test is counted.
 */
#include <gtest/gtest.h>

#include "../analysis/record_builder.h"
#include "map_tab_fixture.h"
#include "pages/chart_model.h"

namespace talvero {
namespace {

using test::Rec;

// A position with latitude and longitude both zero, which these tests use for a record without a
// fix; the trajectory leaves such records off its lines.
constexpr const char* kNoFix = "0000.000,N,00000.000,E";
constexpr const char* kEquator = "0000.000,N,09907.500,W";  // latitude 0, longitude -99.125

// Adds to the map tab fixture a builder of records with chosen missing fixes and a reader of the
// loaded positions.
class MapTrajectoryTest : public test::MapTabTest {
  protected:
    // n records, 30 s of longitude apart going east-west; the ones in `zero` without a fix.
    void Records(int n, std::initializer_list<int> zero = {}) {
        // Starts from an empty list, so a second call does not append to the records of the first.
        lines_.clear();
        for (int i = 1; i <= n; ++i) {
            // A record is without a fix when its 1-based number is listed in zero.
            bool none = std::find(zero.begin(), zero.end(), i) != zero.end();
            char pos[40];
            // Odd i get a fraction of .500 and even i .000, and the whole minutes rise by one
            // every 60 records: i = 1 gives 09907.500, i = 2 gives 09907.000, i = 60 gives
            // 09908.000.
            std::snprintf(pos, sizeof pos, "1925.956,N,%05d.%03d,W", 9907 + i / 60,
                          (i % 60) * 500 % 1000);
            // The second argument rises with i, so frame 5 (record 6) shows 106 litres in the
            // animation test.
            lines_.push_back(Rec(i, 100 + i, "010100000100", "10.0", none ? kNoFix : pos));
        }
        SetRecords(lines_);
        // One slider position per record, 0 to n - 1; the animation handlers read these bounds,
        // and a timer step stops at max.
        Element& bar = B().Edit(ui::kMapAnimationSlider);
        bar.min = 0;
        bar.max = n - 1;
        // Speed starts at its lowest step, so a timer test must set it before it counts steps.
        Element& step = B().Edit(ui::kMapAnimationSpeedSlider);
        step.min = 1;
        step.max = 10;
        step.value = 1;
    }
    // Reads the loaded table rather than lines_, over the half-open range [from, to), and keeps
    // rows without a fix as the table stores them.
    std::vector<LatLng> Positions(size_t from, size_t to) const {
        std::vector<LatLng> out;
        const RecordTable& t = data_.Records();
        for (size_t i = from; i < to; ++i) out.push_back({t.latitude[i], t.longitude[i]});
        return out;
    }
    // Kept after loading so a test can change one record and load the list again.
    RecordList lines_;
};

TEST_F(MapTrajectoryTest, AYearOfRecordsIsSentAsOnePath) {
    // A year at 960 records a day is 350400 records, one in every thousand without a fix.
    const int n = 365 * 960;
    lines_.reserve(n);
    for (int i = 1; i <= n; ++i)
        lines_.push_back(Rec(i, 100, "000100000000", "0.0", i % 1000 == 0 ? kNoFix : test::kHere));
    SetRecords(lines_);
    MapTabModel& map = Map();
    // Drops the calls Map() made, so the counts below are the run's alone.
    surface_.ClearLog();
    map.RunStage();
    EXPECT_EQ(surface_.Count("CreatePolyline"), 1u);
    EXPECT_EQ(surface_.Count("ExtendPolyline"), 0u);
    const auto lines = surface_.PolylinesOnMap();
    ASSERT_EQ(lines.size(), 1u);
    // 350400 - 350: only the records without a fix are left out of the one path.
    EXPECT_EQ(lines[0].path.size(), static_cast<size_t>(n - n / 1000));
    // The whole route costs a handful of surface calls, not one per point.
    EXPECT_LT(surface_.calls.size(), 10u);
}

// A file with too few fixes for the trajectory: the last file's route, pumps and animation go.
TEST_F(MapTrajectoryTest, ARunWithoutATrajectoryLeavesNothingOfTheLastFile) {
    Records(10);
    FuelEvent pump;
    pump.latitude = 19.4326;
    pump.longitude = -99.125;
    data_.result.refills = {pump};
    MapTabModel& map = Map();
    map.RunStage();
    // Refill markers and the animation are put up so ClearRun has a pump marker, a route and a
    // running timer to remove.
    map.trajectory.sButtonM6Click();
    map.trajectory.sButtonM12Click();
    ASSERT_FALSE(surface_.PolylinesOnMap().empty());
    ASSERT_FALSE(surface_.VisibleMarkers().empty());

    map.ClearRun();
    EXPECT_TRUE(surface_.PolylinesOnMap().empty());
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_FALSE(timer_.Enabled());
    EXPECT_FALSE(B().Visible(ui::kMapTrajectoryTab));
    EXPECT_FALSE(B().Visible(ui::kMapAnimationSlider));
    // The slider range collapses to 0 along with the hidden sub-tab.
    EXPECT_EQ(B().Get(ui::kMapAnimationSlider).max, 0);
}

TEST_F(MapTrajectoryTest, RunClearsThenDrawsTheTrajectory) {
    Records(10, {4});
    // Index 6 is record 7, moved onto the equator; it has a real fix and must stay on the line.
    lines_[6] = Rec(7, 100, "000100000000", "0.0", kEquator);
    SetRecords(lines_);
    // One stored marker, which M7 then shows, so the run has a visible marker to take off.
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\n");
    MapTabModel& map = Map();
    map.trajectory.sButtonM7Click();
    surface_.ClearLog();
    map.RunStage();
    // The run first takes the last line off, then hides and releases what it had drawn, then
    // frames the map twice before it creates the one new line; the list pins this order.
    EXPECT_EQ(surface_.calls,
              (std::vector<std::string>{"SetPolylineOnMap", "SetMarkerVisible", "Release",
                                        "Release", "SetZoom", "SetCentre", "SetZoom", "SetCentre",
                                        "CreatePolyline"}));
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    const auto lines = surface_.PolylinesOnMap();
    ASSERT_EQ(lines.size(), 1u);
    // The record without a fix is left out; the one on the equator stays on the line.
    EXPECT_EQ(lines[0].path.size(), 9u);
    // Records 1 to 3, 5, 6 and 7 make the first six points, so record 7 is at index 5.
    EXPECT_EQ(lines[0].path[5], (LatLng{0, -99.125}));
    EXPECT_EQ(surface_.zoom, 4);  // over 2000 km north-south
    // The equator record does not pull the centre's latitude.
    EXPECT_NEAR(surface_.centre.lat, 19.4326, 1e-9);
}

TEST_F(MapTrajectoryTest, RefillMarkers) {
    Records(5);
    MapTabModel& map = Map();
    const DateTime at = EncodeDateTime(2012, 3, 15, 8, 3, 0);
    // One refill with a real position; the model frames the single point at zoom 13, centred on
    // it.
    data_.result.refills = {FuelEvent{3, at, 120, 0, 19.5, -99.2}};
    map.trajectory.sButtonM6Click();
    auto markers = surface_.VisibleMarkers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].options.iconUrl, "http://web.test/gazstation.png");
    EXPECT_EQ(markers[0].options.title, "carga");
    EXPECT_TRUE(markers[0].options.clickable);
    EXPECT_EQ(surface_.zoom, 13);
    EXPECT_EQ(surface_.centre, (LatLng{19.5, -99.2}));

    // Positions without a fix: the sentinels cancel out in the centre, the extent is the world.
    data_.result.refills = {FuelEvent{3, at, 120, 0, 0, 0}, FuelEvent{9, at, 90, 0, 0, 0}};
    // Markers from the last press are not removed, so one earlier plus two new gives three.
    map.trajectory.sButtonM6Click();
    EXPECT_EQ(surface_.VisibleMarkers().size(), 3u);  // earlier markers stay
    EXPECT_EQ(surface_.zoom, 0);
    EXPECT_EQ(surface_.centre, (LatLng{0, 0}));

    // Two refills 0.27 degrees apart in latitude give zoom 11 and a centre halfway between them:
    // (19 + 19.27) / 2 = 19.135.
    data_.result.refills = {FuelEvent{3, at, 120, 0, 19, -99}, FuelEvent{9, at, 90, 0, 19.27, -99}};
    map.trajectory.sButtonM6Click();
    EXPECT_EQ(surface_.zoom, 11);
    EXPECT_NEAR(surface_.centre.lat, 19.135, 1e-9);
}

TEST_F(MapTrajectoryTest, HideShowClear) {
    Records(5);
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\n");
    Geo("[Planta]\nname=Planta\nla=19.4\nlo=-99.1\nrad=100\n");
    MapTabModel& map = Map();
    // Puts the geofence's circle on the map, so the checks below can show that the trajectory
    // buttons leave it alone.
    map.geofences.sListBoxM1Click(0);
    // Shows the one stored marker and the route.
    map.trajectory.sButtonM7Click();
    map.trajectory.sButtonM8Click();  // "Esconder"
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_TRUE(surface_.PolylinesOnMap().empty());
    EXPECT_EQ(surface_.CirclesOnMap().size(), 1u);  // geofence circles are not touched
    map.trajectory.sButtonM9Click();                // "Mostrar"
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);
    EXPECT_EQ(surface_.PolylinesOnMap().size(), 1u);
    map.trajectory.sButtonM10Click();  // "Clear"
    // After Clear, Show has nothing left to bring back.
    map.trajectory.sButtonM9Click();
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_TRUE(surface_.PolylinesOnMap().empty());
    EXPECT_EQ(surface_.CirclesOnMap().size(), 1u);
}

TEST_F(MapTrajectoryTest, AnimationFrame) {
    // Ten records, with record 2 (index 1) without a fix.
    Records(10, {2});
    // The trail runs through the records that have a fix only: a line to 0, 0 would cross
    // half the world.
    auto fixes = [this](size_t from, size_t to) {
        std::vector<LatLng> out;
        for (const LatLng& p : Positions(from, to))
            if (p.lat + p.lng != 0) out.push_back(p);
        return out;
    };
    MapTabModel& map = Map();
    map.trajectory.sButtonM7Click();
    // With the trail option, each frame draws the route up to that frame.
    Check(ui::kMapAnimationTrailCheck, true);
    // Frame 5 is record 6: the trail runs over indices 0 to 4 minus index 1, and the map centres
    // on index 5 at zoom 12.
    map.trajectory.sTrackBarM1Change(5);
    const auto lines = surface_.PolylinesOnMap();
    ASSERT_EQ(lines.size(), 1u);                // the trajectory line is taken off
    EXPECT_EQ(lines[0].path, fixes(0, 5));
    EXPECT_EQ(surface_.zoom, 12);
    const LatLng at = Positions(5, 6)[0];
    EXPECT_EQ(surface_.centre, at);
    const auto markers = surface_.VisibleMarkers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].options.iconUrl, "http://web.test/icons/truck.png");
    EXPECT_EQ(markers[0].options.position, at);
    // The records' speed of 10.0 knots shows as 10 × 1.852 ≈ 18.5 km/h.
    EXPECT_DOUBLE_EQ(B().Get(ui::kMapAnimationSpeedGauge).value, 18.5);
    EXPECT_EQ(B().Get(ui::kMapIgnitionLampShape).fontColor, kRed);  // ignition on
    EXPECT_EQ(B().Get(ui::kMapEngineLampShape).fontColor, kGreen);  // engine running
    EXPECT_EQ(B().Text(ui::kMapAnimationTimeLabel), "Tiempo: 15/03/12 08:07");
    // Level 100 + 6 of record 6.
    EXPECT_EQ(B().Text(ui::kMapAnimationLitresLabel), "Litros en tanques: 106 litros");
    EXPECT_EQ(B().Get(ui::kMapAnimationSlider).value, 5);

    // Moving on appends to the line; moving back draws it anew.
    surface_.ClearLog();
    map.trajectory.sTrackBarM1Change(8);
    EXPECT_EQ(surface_.Count("CreatePolyline"), 0u);
    // Going forward from 5 to 8 extends the line already on the map.
    EXPECT_EQ(surface_.Count("ExtendPolyline"), 1u);
    ASSERT_EQ(surface_.PolylinesOnMap().size(), 1u);
    EXPECT_EQ(surface_.PolylinesOnMap()[0].path, fixes(0, 8));
    // Going back to 3 draws the line anew over the records before frame 3.
    map.trajectory.sTrackBarM1Change(3);
    ASSERT_EQ(surface_.PolylinesOnMap().size(), 1u);
    EXPECT_EQ(surface_.PolylinesOnMap()[0].path, fixes(0, 3));
    // Each frame leaves one more hidden truck marker until "Clear".
    EXPECT_EQ(map.script().Markers().size(), 3u);
    // The script keeps earlier truck markers but hides them; only the current frame's marker is
    // visible.
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);

    Check(ui::kMapAnimationTrailCheck, false);
    // With the trail off, the next frame removes the line from the surface and from the script's
    // list too.
    map.trajectory.sTrackBarM1Change(4);
    EXPECT_TRUE(surface_.PolylinesOnMap().empty());
    EXPECT_TRUE(map.script().Polylines().empty());

    // A frame in the GPS outage keeps the truck where it was last seen, never at 0, 0.
    map.trajectory.sTrackBarM1Change(1);
    const LatLng lastSeen = Positions(0, 1)[0];
    EXPECT_EQ(surface_.centre, lastSeen);
    ASSERT_EQ(surface_.VisibleMarkers().size(), 1u);
    EXPECT_EQ(surface_.VisibleMarkers()[0].options.position, lastSeen);
}

TEST_F(MapTrajectoryTest, AFrameBeforeTheFirstFixPutsNoTruckOnTheMap) {
    // Records 1 and 2 have no fix, so frame 1 comes before any place to show.
    Records(4, {1, 2});
    MapTabModel& map = Map();
    map.trajectory.sButtonM7Click();
    const LatLng before = surface_.centre;
    map.trajectory.sTrackBarM1Change(1);
    EXPECT_TRUE(surface_.VisibleMarkers().empty());
    EXPECT_EQ(surface_.centre, before);
    // rfind from position 0 returns 0 only when the text starts with the caption, so the label is
    // still written with its caption.
    EXPECT_EQ(B().Text(ui::kMapAnimationLitresLabel).rfind("Litros en tanques: ", 0), 0u);
}

TEST_F(MapTrajectoryTest, TimerStepsAndStopsRedrawingAtTheEnd) {
    // 30 records give the slider a max of 29.
    Records(30);
    MapTabModel& map = Map();
    map.trajectory.sButtonM12Click();
    EXPECT_TRUE(timer_.Enabled());
    // At speed 10, each tick moves 11 positions and the timer interval becomes 400.
    map.trajectory.sTrackBarM2Change(10);
    map.trajectory.Timer1Timer();
    EXPECT_EQ(timer_.Interval(), 400);
    EXPECT_EQ(B().Get(ui::kMapAnimationSlider).value, 11);
    map.trajectory.Timer1Timer();
    EXPECT_EQ(B().Get(ui::kMapAnimationSlider).value, 22);
    map.trajectory.Timer1Timer();
    // 0, 11, 22; the next step, 33, would pass the max, so the position stops at 29.
    EXPECT_EQ(B().Get(ui::kMapAnimationSlider).value, 29);  // the last record
    // Markers drawn so far, to prove that the tick at the end draws no new frame.
    const size_t frames = surface_.Count("CreateMarker");
    map.trajectory.Timer1Timer();
    EXPECT_EQ(surface_.Count("CreateMarker"), frames);
    EXPECT_TRUE(timer_.Enabled());  // until "Stop"
    map.trajectory.sButtonM11Click();
    EXPECT_FALSE(timer_.Enabled());
}

TEST_F(MapTrajectoryTest, ZoomTextThatIsNotANumberStopsTheAnimationOnce) {
    Records(30);
    MapTabModel& map = Map();
    Check(ui::kMapAnimationTrailCheck, true);
    // The zoom edit is read while a frame is drawn; this text is not a number.
    B().SetText(ui::kMapAnimationZoomEdit, "doce");
    map.trajectory.sButtonM12Click();
    map.trajectory.Timer1Timer();
    // One message for the bad zoom, and the timer is stopped so later ticks cannot repeat it.
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_FALSE(timer_.Enabled());
    // The frame stopped after the line: no truck marker.
    EXPECT_EQ(surface_.PolylinesOnMap().size(), 1u);
    EXPECT_TRUE(surface_.markers.empty());
}

TEST_F(MapTrajectoryTest, PositionsBeyondTheRecordsAreIgnored) {
    Records(30);
    MapTabModel& map = Map();
    lines_.resize(10);  // a later, shorter choice whose run hid the sub-tab
    // The slider still reaches 29 from the longer list, but only 10 records are loaded now.
    SetRecords(lines_);
    map.trajectory.sTrackBarM1Change(20);
    EXPECT_TRUE(surface_.markers.empty());
    // A position past the table is dropped without a message.
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(MapTrajectoryTest, SpeedText) {
    MapTabModel& map = Map();
    // The speed label and the slider follow the new step together.
    map.trajectory.sTrackBarM2Change(3);
    EXPECT_EQ(B().Text(ui::kMapAnimationSpeedLabel), "1 hora real = 2.667 segundos aprox");
    EXPECT_EQ(B().Get(ui::kMapAnimationSpeedSlider).value, 3);
}

TEST_F(MapTrajectoryTest, NothingIsDrawnBeforeTheMapExists) {
    Records(5);
    // Built directly instead of through Map(), so no map exists on the surface yet.
    map_ = std::make_unique<MapTabModel>(ctx_, voltage_, surface_, timer_);
    map_->RunStage();
    map_->trajectory.sButtonM8Click();
    // Neither the run nor Hide reaches the surface before the map exists.
    EXPECT_TRUE(surface_.calls.empty());
}

}  // namespace
}  // namespace talvero
