/*
 * Tests how map tracks are zoomed and centred, and how the route animation's speed text and frames
 * are worked out. A position at exactly 0,0 counts as no fix and is left out of extents and paths.
 * For centres, each axis averages only its own nonzero values. The overloads that take a record
 * table must give the same results as the ones that take a list of positions read from that table.
 */
#include "maps/trajectory.h"

#include <gtest/gtest.h>

#include "../analysis/record_builder.h"
#include "records/record_table.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

using test::Rec;

// InteractiveZoom maps a span in kilometres to a zoom through fixed rungs, and returns its second
// argument, -7 here, for 4000 km and more. Each pair of cases gives the two edges of one rung, so
// 3999 gives 4 and 1999 gives 5.
TEST(InteractiveZoom, Ladder) {
    struct Case {
        double km;
        int zoom;
    };
    // No rung gives 10.
    const Case cases[] = {{5000, -7}, {4000, -7}, {3999, 4}, {2000, 4}, {1999, 5},  {1000, 5},
                          {999, 6},   {500, 6},   {499, 7},  {200, 7},  {199, 8},   {100, 8},
                          {99, 9},    {50, 9},    {49, 11},  {20, 11},  {19.9, 12}, {10, 12},
                          {9.9, 13},  {5, 13},    {4.9, 14}, {2.5, 14}, {2.4, 15},  {1, 15},
                          {0.99, 16}, {0, 16}};
    for (const Case& c : cases) EXPECT_EQ(InteractiveZoom(c.km, -7), c.zoom) << c.km;
}

TEST(TrackZoom, SpanAndFilter) {
    // About 30 km north-south.
    EXPECT_EQ(TrackZoom(std::vector<LatLng>{{19.0, -99.0}, {19.27, -99.0}}), 11);
    // Within 800 m.
    EXPECT_EQ(TrackZoom(std::vector<LatLng>{{19.0, -99.0}, {19.0072, -99.0}}), 16);
    // A position at 0,0 is left out of the extent.
    EXPECT_EQ(TrackZoom(std::vector<LatLng>{{19.0, -99.0}, {0, 0}, {19.0072, -99.0}}), 16);
    // Latitude 0 with a longitude counts: the extent then spans 19 degrees.
    EXPECT_EQ(TrackZoom(std::vector<LatLng>{{19.0, -99.0}, {0, -99.0}}), 4);
}

TEST(TrackZoom, NothingButZeroPositionsGivesTheWorld) {
    const std::vector<LatLng> zeros{{0, 0}, {0, 0}};
    EXPECT_EQ(TrackZoom(zeros), 0);
    EXPECT_EQ(PairListZoom(zeros), 0);
    EXPECT_EQ(PairListCentre(zeros), (LatLng{0, 0}));
}

TEST(TrackCentre, EachAxisOverItsOwnNonZeroValues) {
    // Latitudes 19 and 21 average to 20 once the 0 is skipped, and longitudes -99 and -98 give
    // -98.5.
    const std::vector<LatLng> p{{19.0, -99.0}, {0, -98.0}, {21.0, 0}};
    EXPECT_EQ(TrackCentre(p), (LatLng{20.0, -98.5}));
}

TEST(Trajectory, RecordPositionsAndPath) {
    const RecordTable table =
        testing::TableOf({Rec(1, 100), Rec(2, 100, "000100000000", "0.0", "0000.000,N,00000.000,E"),
                          Rec(3, 100, "000100000000", "0.0", "1930.000,N,09910.000,W")});
    const std::vector<LatLng> all = RecordPositions(table);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], (LatLng{0, 0}));
    EXPECT_EQ(TrajectoryPath(all), (std::vector<LatLng>{all[0], all[2]}));
    EXPECT_EQ(TrackCentreLatitude(table), (all[0].lat + all[2].lat) / 2);
    EXPECT_EQ(TrackZoom(table), TrackZoom(all));
}

TEST(Animation, SpeedText) {
    // For speed p the text gives 8/p seconds, so p = 3 gives 2.667 and p = 7 gives 1.143.
    const char* numbers[] = {"8", "4", "2.667", "2", "1.6", "1.333", "1.143", "1", "0.889", "0.8"};
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(AnimationSpeedText(p),
                  std::string("1 hora real = ") + numbers[p - 1] + " segundos aprox");
}

TEST(Animation, FrameOfARecord) {
    // Ignition on, engine off, 20 knots.
    const RecordTable table = testing::TableOf({Rec(41, 250, "010000000100", "20.0")});
    const AnimationFrame f = ReadAnimationFrame(table, 0);
    EXPECT_EQ(f.timeText, "Tiempo: 15/03/12 09:00");
    EXPECT_EQ(f.litresText, "Litros en tanques: 250 litros");
    // The speed of 20 knots is expected as exactly 37, a whole number and not the raw 20 × 1.852 =
    // 37.04.
    EXPECT_DOUBLE_EQ(f.speed, 37);
    EXPECT_TRUE(f.ignitionOn);
    EXPECT_FALSE(f.engineRunning);
    EXPECT_NEAR(f.position.lat, 19.4326, 1e-4);
}

}  // namespace
}  // namespace talvero
