#include <gtest/gtest.h>

#include <algorithm>

#include "../analysis/record_builder.h"
#include "app/analysis_settings.h"
#include "map_tab_fixture.h"
#include "maps/geofences.h"

namespace talvero {
namespace {

using test::Rec;

constexpr const char* kThere = "1930.000,N,09910.000,W";  // about 9 km from test::kHere
// 100 m around test::kHere, marked not authorised.
constexpr const char* kPatio = "[Patio]\nname=Patio\nla=19.4326\nlo=-99.125\nrad=100\nauth=1\n";

class MapEventsTest : public test::MapTabTest {
  protected:
    // One record per flag of the voltage-sensor input; `far` lists 0-based indices outside
    // the geofence. Records that keep the last flag make up the fixes the map tab needs,
    // and change no period. Runs the analysis and the voltage stage as the analysis run does.
    void Run(const std::string& flags, std::initializer_list<size_t> far = {}) {
        window_.ini().WriteBool("map", "volt", true);
        RecordList lines;
        for (size_t i = 0; i < std::max<size_t>(flags.size(), kMapTabFixes); ++i) {
            std::string status = "000100000000";
            status[4] = flags[std::min(i, flags.size() - 1)];
            const bool isFar = std::find(far.begin(), far.end(), i) != far.end();
            lines.push_back(
                Rec(static_cast<int>(i) + 1, 100, status, "0.0", isFar ? kThere : test::kHere));
        }
        SetRecords(lines);
        data_.result =
            Analyse(data_.Records(), ReadAnalysisSettings(window_.ini(), root_, test::Header()));
        voltage_.RunStage();
    }
};

TEST_F(MapEventsTest, SelectingAPeriodShowsItAndItsGeofence) {
    Geo(kPatio);
    Mar("[Base]\nname=Base\nla=19.5\nlo=-99.2\n");
    MapTabModel& map = Map();
    map.geofences.sListBoxM1Click(0);  // a stored geofence drawn
    // On from record 10 to record 49, off again at record 50.
    Run(std::string(9, '0') + std::string(40, '1') + std::string(10, '0'));
    ASSERT_EQ(B().Get(ui::kVoltageEventList).items.size(), 1u);
    map.events.sListBoxME1Click(0);
    EXPECT_TRUE(B().Visible(ui::kVoltageEventInfoGroup));
    EXPECT_EQ(B().Text(ui::kVoltageEventStartLabel), "Impieza el 15/03/2012 08:13:30");
    EXPECT_EQ(B().Text(ui::kVoltageEventEndLabel), "Acaba el 15/03/2012 09:13:30");
    EXPECT_EQ(B().Text(ui::kVoltageEventDurationLabel), "Duracion: 01:00");
    EXPECT_EQ(B().Text(ui::kVoltageEventPlaceLabel), "Ubicacion: Patio");

    const auto markers = surface_.VisibleMarkers();  // the stored ones are gone
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].options.iconUrl, "http://web.test/icons/truck.png");
    EXPECT_EQ(markers[0].options.title, "Patio");
    EXPECT_TRUE(markers[0].options.clickable);
    EXPECT_FALSE(markers[0].options.draggable);
    EXPECT_EQ(markers[1].options.iconUrl, "");
    EXPECT_EQ(markers[1].options.position, (LatLng{19.4326, -99.125}));
    const auto circles = surface_.CirclesOnMap();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].options.radius, 100);
    EXPECT_EQ(circles[0].options.fillColour, kGeofenceGreen);  // whatever its auth
    EXPECT_EQ(surface_.zoom, 18);
    EXPECT_EQ(surface_.type, "satellite");
    EXPECT_EQ(surface_.centre, markers[0].options.position);
}

TEST_F(MapEventsTest, OnlyNaListKeepsTheEventNumbers) {
    Geo(kPatio);
    MapTabModel& map = Map();
    // Thirteen periods: period k switches on at index 2k + 1; periods 4 and 12 start outside.
    Run("0" +
            [] {
                std::string s;
                for (int i = 0; i < 13; ++i) s += "10";
                return s;
            }() +
            "0",
        {7, 23});
    const std::vector<std::string> all = B().Get(ui::kVoltageEventList).items;
    ASSERT_EQ(all.size(), 13u);

    Check(ui::kVoltageEventNaOnlyCheck, true);
    map.events.sCheckBoxME1Click();
    const std::vector<std::string> na = {"Evento: 4 Localisacion: NA",
                                         "Evento: 12 Localisacion: NA"};
    EXPECT_EQ(B().Get(ui::kVoltageEventList).items, na);
    EXPECT_EQ(map.events.listvoltboxna(), na);
    map.events.sListBoxME1Click(1);  // event 12, not the second period
    EXPECT_EQ(B().Text(ui::kVoltageEventStartLabel),
              "Impieza el " + DateTimeToText(data_.Records().time[23]));
    EXPECT_EQ(B().Text(ui::kVoltageEventPlaceLabel), "Ubicacion: NA");
    EXPECT_EQ(surface_.VisibleMarkers().size(), 1u);  // no geofence for "NA"
    EXPECT_TRUE(surface_.CirclesOnMap().empty());

    Check(ui::kVoltageEventNaOnlyCheck, false);
    map.events.sCheckBoxME1Click();
    EXPECT_EQ(B().Get(ui::kVoltageEventList).items, all);
}

TEST_F(MapEventsTest, GeofenceRadiusThatIsNotWholeStopsAfterTheStartMarker) {
    Geo("[Patio]\nname=Patio\nla=19.4326\nlo=-99.125\nrad=100.5\nauth=0\n");
    MapTabModel& map = Map();
    Run("0110");
    map.events.sListBoxME1Click(0);
    EXPECT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(B().Text(ui::kVoltageEventPlaceLabel), "Ubicacion: Patio");
    EXPECT_EQ(surface_.VisibleMarkers().size(), 2u);
    EXPECT_TRUE(surface_.CirclesOnMap().empty());
}

}  // namespace
}  // namespace talvero
