#include "analysis/speed.h"

#include <gtest/gtest.h>

#include "record_builder.h"

namespace talvero {
namespace {

using test::Rec;

// Speeds are knots x 1.852 rounded to one decimal; these knots give the km/h in comments.
RecordList SpeedList(const std::vector<std::string>& knots, const std::string& pos = test::kHere) {
    RecordList list;
    for (size_t i = 0; i < knots.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, 100, "000100000100", knots[i], pos));
    return list;
}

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
        CountSpeedBands(SpeedList({"26.9", "27.0", "32.3", "32.4", "64.7", "64.8", "64.9", "0.0"}));
    const std::array<int, kSpeedBandCount> expected = {2, 1, 0, 0, 0, 0, 1, 2};
    EXPECT_EQ(b.counts, expected);
}

TEST(SpeedBands, NoFastRecordGivesNoCounts) {
    EXPECT_EQ(CountSpeedBands(SpeedList({"0.0", "26.9", "10.0"})).counts,
              (std::array<int, kSpeedBandCount>{}));
}

TEST(SpeedBands, BadSpeedNamesTheRecord) {
    RecordList list = SpeedList({"10.0", "10.0", "x.0"});
    try {
        CountSpeedBands(list);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_EQ(e.source(), "record");
    }
}

TEST(CountAboveSpeed, RoundsToWholeKmhHalvesToEven) {
    // 98.5 -> 98, 99.5 -> 100, 100.6 -> 101, 101.5 -> 102
    const RecordList list = SpeedList({"53.2", "53.7", "54.3", "54.8"});
    EXPECT_EQ(CountAboveSpeed(list, 98), 3);  // half-up would count 98.5 as 99
    EXPECT_EQ(CountAboveSpeed(list, 99), 3);
    EXPECT_EQ(CountAboveSpeed(list, 100), 2);
    EXPECT_EQ(CountAboveSpeed(list, 101), 1);
    EXPECT_EQ(CountAboveSpeed(list, 102), 0);
    EXPECT_EQ(CountAboveSpeed({}, 100), 0);
}

TEST(FilterAboveSpeed, StrictlyAboveTheThreshold) {
    // 80.0, 80.2, 80.4, 80.6 km/h
    const RecordList list = SpeedList({"43.2", "43.3", "43.4", "43.5"});
    const struct {
        double threshold;
        size_t count;
    } cases[] = {{80, 3}, {80.2, 2}, {80.5, 1}, {80.6, 0}, {-1, 4}};
    for (const auto& c : cases) EXPECT_EQ(FilterAboveSpeed(list, c.threshold).size(), c.count) << c.threshold;

    const std::vector<SpeedHit> hits = FilterAboveSpeed(list, 80);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].time, "15/03/2012 08:01");  // the second record, 08:01:30
    EXPECT_EQ(hits[0].speed, "80.2");
    EXPECT_EQ(hits[0].position, "19.4326,-99.125");
    EXPECT_EQ(hits[2].speed, "80.6");
}

TEST(FilterAboveSpeed, WholeSpeedHasNoDecimals) {
    const std::vector<SpeedHit> hits = FilterAboveSpeed(SpeedList({"27.0"}), 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].speed, "50");
}

TEST(FilterItems, ReadSpeedAndPositionBack) {
    const std::string blanks(25, ' ');
    const struct {
        std::string line;
        double speed;
        std::string position;
    } cases[] = {
        {"15/03/2012 08:01  Velocidad: 80.2 km/h" + blanks + "GPS:19.4326,-99.125", 80.2,
         "19.4326,-99.125"},
        {"15/03/2012 08:01  Speed: 120 km/h" + blanks + "GPS:0,0", 120, "0,0"},
        {"15/03/2012 08:01  Vitesse: 55.5 km/h" + blanks + "GPS:-33.5,151.25", 55.5, "-33.5,151.25"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ItemSpeed(c.line), c.speed) << c.line;
        EXPECT_EQ(ItemLatLng(c.line), c.position) << c.line;
    }
    EXPECT_THROW(ItemSpeed("no speed here"), ConversionError);
    EXPECT_THROW(ItemSpeed("Velocidad: fast km/h GPS:0,0"), ConversionError);
}

}  // namespace
}  // namespace talvero
