/*
 * Tests the speed analysis of record tables: mapping a km/h value to a band, counting records per
 * band, and counting or listing the records above a threshold. Every table comes from SpeedTable,
 * so the records are 90 seconds apart, hold level 100 and sit at the builder's fixed position, and
 * only the knots change. The km/h in the comments follow the rule knots x 1.852 rounded to one
 * decimal.
 */
#include "analysis/speed.h"

#include <gtest/gtest.h>

#include "record_builder.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

using test::Rec;

// Speeds are knots x 1.852 rounded to one decimal; these knots give the km/h in comments.
RecordTable SpeedTable(const std::vector<std::string>& knots, const std::string& pos = test::kHere) {
    RecordList list;
    for (size_t i = 0; i < knots.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, 100, "000100000000", knots[i], pos));
    return testing::TableOf(list);
}

// Bands are 10 km/h wide from 50: below 50 there is no band, 100.0 falls in band 5, 119.9 in band
// 6, and everything from 120 on shares the last band 7.
TEST(SpeedBand, EdgesBelongToTheHigherBand) {
    const struct {
        double kmh;
        std::optional<int> band;
    } cases[] = {
        {0, std::nullopt},  {49.9, std::nullopt}, {50.0, 0}, {59.9, 0}, {60.0, 1},
        {69.9, 1},          {70.0, 2},            {99.9, 4}, {100.0, 5}, {119.9, 6},
        {120.0, 7},         {185.2, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(SpeedBand(c.kmh), c.band) << c.kmh;
}

TEST(SpeedBands, CountsEachRecordInAtMostOneBand) {
    // 49.8, 50.0, 59.8, 60.0, 119.8, 120.0, 120.2, 0 km/h
    const SpeedBands b =
        CountSpeedBands(SpeedTable({"26.9", "27.0", "32.3", "32.4", "64.7", "64.8", "64.9", "0.0"}));
    // 50.0 and 59.8 fall in band 0, 60.0 in band 1, 119.8 in band 6, and 120.0 and 120.2 in band
    // 7; 49.8 and 0 are counted nowhere.
    const std::array<int, kSpeedBandCount> expected = {2, 1, 0, 0, 0, 0, 1, 2};
    EXPECT_EQ(b.counts, expected);
}

TEST(SpeedBands, NoFastRecordGivesNoCounts) {
    EXPECT_EQ(CountSpeedBands(SpeedTable({"0.0", "26.9", "10.0"})).counts,
              (std::array<int, kSpeedBandCount>{}));
}

// The rounded whole km/h must be strictly above the threshold, so a threshold of 99 still counts
// 3, because 99.5 becomes 100.
TEST(CountAboveSpeed, RoundsToWholeKmhHalvesToEven) {
    // 98.5 -> 98, 99.5 -> 100, 100.6 -> 101, 101.5 -> 102
    const RecordTable table = SpeedTable({"53.2", "53.7", "54.3", "54.8"});
    EXPECT_EQ(CountAboveSpeed(table, 98), 3);  // half-up would count 98.5 as 99
    EXPECT_EQ(CountAboveSpeed(table, 99), 3);
    EXPECT_EQ(CountAboveSpeed(table, 100), 2);
    EXPECT_EQ(CountAboveSpeed(table, 101), 1);
    EXPECT_EQ(CountAboveSpeed(table, 102), 0);
    EXPECT_EQ(CountAboveSpeed(RecordRows{}, 100), 0);
}

TEST(FilterAboveSpeed, StrictlyAboveTheThreshold) {
    // 80.0, 80.2, 80.4, 80.6 km/h
    const RecordTable table = SpeedTable({"43.2", "43.3", "43.4", "43.5"});
    const struct {
        double threshold;
        size_t count;
    } cases[] = {{80, 3}, {80.2, 2}, {80.5, 1}, {80.6, 0}, {-1, 4}};
    for (const auto& c : cases) EXPECT_EQ(FilterAboveSpeed(table, c.threshold).size(), c.count) << c.threshold;

    const std::vector<SpeedHit> hits = FilterAboveSpeed(table, 80);
    ASSERT_EQ(hits.size(), 3u);
    // Converting the table to RecordRows gives the text accessors that the hits point into by
    // index.
    const RecordRows rows = table;
    EXPECT_EQ(hits[0].index, 1u);  // the second record, 08:01:30
    EXPECT_EQ(hits[0].time, table.time[1]);
    // The minute text drops the seconds of 08:01:30 rather than rounding them up.
    EXPECT_EQ(rows.MinuteText(hits[0].index), "15/03/2012 08:01");
    EXPECT_DOUBLE_EQ(hits[0].speed, 80.2);
    EXPECT_EQ(rows.SpeedText(hits[0].index), "80.2");
    EXPECT_EQ(hits[0].position, (GeoPoint{19.4326, -99.125}));
    EXPECT_EQ(hits[0].position.Text(), "19.4326,-99.125");
    EXPECT_EQ(hits[2].index, 3u);
    EXPECT_DOUBLE_EQ(hits[2].speed, 80.6);
}

TEST(FilterAboveSpeed, WholeSpeedHasNoDecimals) {
    const RecordTable table = SpeedTable({"27.0"});
    const std::vector<SpeedHit> hits = FilterAboveSpeed(table, 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_DOUBLE_EQ(hits[0].speed, 50);
    // 27 knots is 50.004 km/h, which becomes 50.0 and is written without its ".0".
    EXPECT_EQ(RecordRows(table).SpeedText(hits[0].index), "50");
}

}  // namespace
}  // namespace talvero
