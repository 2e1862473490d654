/*
 * Tests usage counting over record rows, which covers speed state changes, stopped and moving
 * counts, mean and maximum speed with their text, ignition and engine changes read from status
 * characters, engine-on time split into still and moving by comparing each record's position with
 * the one before, distance, usage hours and track length. The speed tests fix three ranges: up to
 * 0.2 km/h is stopped, above 0.2 counts for the mean and the state changes, and only above 3
 * counts as moving time, so a record between them is neither stopped nor moving.
 */
#include "analysis/usage.h"

#include <gtest/gtest.h>

#include "record_builder.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

using test::Rec;

// Knots whose km/h (x 1.852, one decimal) land on the thresholds.
constexpr const char* k0 = "0.0";    // 0
constexpr const char* k02 = "0.12";  // 0.2: still stopped
constexpr const char* k03 = "0.14";  // 0.3: moving for the mean and the state changes
constexpr const char* k2 = "1.08";   // 2.0
constexpr const char* k3 = "1.62";   // 3.0: not yet moving time
constexpr const char* k31 = "1.65";  // 3.1
constexpr const char* k5 = "2.7";    // 5.0
constexpr const char* k50 = "27";    // 50.0

// Each knot string becomes one engine-on record at the builder's position, 90 seconds after the
// one before.
RecordTable Speeds(const std::vector<const char*>& knots) {
    RecordList list;
    for (size_t i = 0; i < knots.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, 100, "000100000000", knots[i]));
    return testing::TableOf(list);
}

TEST(CountUsage, SpeedStateChanges) {
    // The stopped-to-moving count starts at 1 even with no records, so the starts at records 2 and
    // 5 give 3, and the mean 5 is taken over the moving records only, ignoring the two zeros.
    UsageCounts c = CountUsage(Speeds({k0, k5, k5, k0, k5}));
    EXPECT_EQ(c.records, 5);
    EXPECT_EQ(c.stoppedToMoving, 3);  // two starts, plus one
    EXPECT_EQ(c.movingToStopped, 1);
    EXPECT_EQ(c.stopped, 2);
    EXPECT_EQ(c.moving, 3);
    EXPECT_DOUBLE_EQ(c.averageSpeed, 5);
    EXPECT_DOUBLE_EQ(c.maxSpeed, 5);
    EXPECT_EQ(SpeedText(c.averageSpeed), "5");
    EXPECT_EQ(MaxSpeedText(c.maxSpeed), "5 km/h");
}

TEST(CountUsage, AllStill) {
    UsageCounts c = CountUsage(Speeds({k0, k0, k0, k0}));
    EXPECT_EQ(c.moving, 0);
    EXPECT_EQ(c.stopped, 4);
    EXPECT_DOUBLE_EQ(c.averageSpeed, 0);
    EXPECT_DOUBLE_EQ(c.maxSpeed, 0);
    EXPECT_EQ(SpeedText(c.averageSpeed), "0");
    EXPECT_EQ(MaxSpeedText(c.maxSpeed), "0 km/h");
    EXPECT_EQ(c.stoppedToMoving, 1);
    EXPECT_EQ(c.movingToStopped, 0);
    EXPECT_EQ(c.Distance(), 0);
}

TEST(CountUsage, NoRecords) {
    UsageCounts c = CountUsage(RecordRows{});
    EXPECT_EQ(c.records, 0);
    EXPECT_EQ(c.stoppedToMoving, 1);
}

TEST(CountUsage, SpeedThresholds) {
    struct Case {
        const char* knots;
        int stopped, moving, stoppedToMoving;
        double avg;
    } cases[] = {
        {k02, 1, 0, 1, 0},    // 0.2 is stopped
        {k03, 0, 0, 2, 0.3},  // above 0.2: moves for the mean and the changes only
        {k2, 0, 0, 2, 2},     {k3, 0, 0, 2, 3},  // 3 is not moving time
        {k31, 0, 1, 2, 3.1},
    };
    for (const auto& c : cases) {
        // Every case starts with a zero record, hence the 1 + c.stopped and a stoppedToMoving of 2
        // when the second speed counts as a change.
        const RecordTable table = Speeds({k0, c.knots});
        UsageCounts u = CountUsage(table);
        EXPECT_EQ(u.stopped, 1 + c.stopped) << c.knots;
        EXPECT_EQ(u.moving, c.moving) << c.knots;
        EXPECT_EQ(u.stoppedToMoving, c.stoppedToMoving) << c.knots;
        EXPECT_DOUBLE_EQ(u.averageSpeed, c.avg) << c.knots;
        EXPECT_DOUBLE_EQ(AverageSpeed(table), c.avg) << c.knots;
    }
}

TEST(CountUsage, AverageSpeedRoundsItsMeanHalfToEven) {
    // 5.0 and 5.1 average 5.05 -> 5; 5.1 and 5.2 average 5.15 -> 5.2.
    EXPECT_DOUBLE_EQ(CountUsage(Speeds({"2.7", "2.75"})).averageSpeed, 5);
    EXPECT_DOUBLE_EQ(CountUsage(Speeds({"2.75", "2.81"})).averageSpeed, 5.2);
    EXPECT_DOUBLE_EQ(CountUsage(Speeds({"2.75", "2.81", k0})).maxSpeed, 5.2);
    // 99.9 knots is 185.0148 km/h, which is 185.0 at one decimal and is written without decimals.
    EXPECT_DOUBLE_EQ(MaxSpeed(Speeds({k5, "99.9", k0})), 185);  // 185.0148
    EXPECT_EQ(MaxSpeedText(MaxSpeed(Speeds({k5, "99.9", k0}))), "185 km/h");
    EXPECT_EQ(SpeedText(AverageSpeed(Speeds({"2.75", "2.81"}))), "5.2");
    EXPECT_DOUBLE_EQ(MaxSpeed(RecordRows{}), 0);
    EXPECT_DOUBLE_EQ(AverageSpeed(RecordRows{}), 0);
}

TEST(CountUsage, IgnitionAndEngineChanges) {
    // Ignition is status character 2, the engine character 4.
    UsageCounts c = CountUsage(testing::TableOf(
        {Rec(1, 100, "010100000000"), Rec(2, 100, "010100000000"), Rec(3, 100, "000000000000"),
         Rec(4, 100, "000200000000"), Rec(5, 100, "010100000000")}));
    EXPECT_EQ(c.ignitionOnToOff, 1);
    EXPECT_EQ(c.ignitionOffToOn, 1);
    EXPECT_EQ(c.engineOnToOff, 1);
    EXPECT_EQ(c.engineOffToOn, 0);  // 2 -> 1 is no change from off
    // engineOn counts only the character '1', so record 4 with '2' counts as running but not as
    // on.
    EXPECT_EQ(c.engineOff, 1);
    EXPECT_EQ(c.engineOn, 3);
    EXPECT_EQ(c.engineRunning, 4);  // every character but 0
}

TEST(CountUsage, EngineOnStillComparesPositionsWithTheRecordBefore) {
    const char* other = "1926.000,N,09907.500,W";
    RecordList list = {Rec(1, 100, "000100000000", k0, test::kHere),
                       Rec(2, 100, "000100000000", k50, test::kHere),  // still, whatever the speed
                       Rec(3, 100, "000100000000", k0, other),
                       Rec(4, 100, "000000000000", k0, other),  // engine off
                       Rec(5, 100, "000100000000", k0, other),
                       Rec(6, 100, "000100000000", k0, test::kHere)};
    UsageCounts c = CountUsage(testing::TableOf(list));
    // Records 2 and 5 are still because each sits where the record before it was; for record 5
    // that earlier record had its engine off. Record 1, with nothing before it, counts as moving.
    EXPECT_EQ(c.engineOnStill, 2);
    EXPECT_EQ(c.engineRunning, 5);
    EXPECT_EQ(c.engineOnMoving, 3);

    // Written differently, the same position "0,0".
    RecordList zero = {Rec(1, 100, "000100000000", k0, "0000.000,N,00000.000,E"),
                       Rec(2, 100, "000100000000", k0, "0000.000,S,00000.000,W")};
    // The positions are compared as parsed points, not as text, so both spellings of 0,0 match.
    EXPECT_EQ(CountUsage(testing::TableOf(zero)).engineOnStill, 1);
}

TEST(CountUsage, StretchOfRowsCountsAsItsRecordsAlone) {
    // Engine on, off and neither; ignition changes; still, slow and moving; the same place
    // written alike, written differently (no hemisphere letter), and a new place.
    const char* status[] = {"000100000000", "010100000000", "010000000000", "000200000000",
                            "010100000000", "000000000000", "010100000000"};
    const char* knots[] = {k0, k5, k02, k50, k3, k31, k0, k03};
    const char* places[] = {test::kHere, test::kHere, "1925.956, ,09907.500,W",
                            "1926.000,N,09907.500,W", "1926.000,N,09907.500,W", test::kHere};
    RecordList list;
    for (int n = 1; n <= 40; ++n)
        list.push_back(Rec(n, 100, status[n * 5 % 7], knots[n * 3 % 8], places[n * n % 6]));
    const RecordTable table = testing::TableOf(list);
    const UsageCounts whole = CountUsage(table);
    EXPECT_GT(whole.engineOnStill, 0);
    EXPECT_GT(whole.ignitionOnToOff, 0);
    // The first row of a stretch has no record before it, whatever stands before it in the
    // table.
    for (size_t a = 0; a < list.size(); ++a)
        for (size_t b = a; b <= list.size(); ++b) {
            const RecordList part(list.begin() + static_cast<long>(a),
                                  list.begin() + static_cast<long>(b));
            // Sub takes a start and a length; when b equals a the empty stretch must match an
            // empty table.
            EXPECT_EQ(CountUsage(RecordRows(table).Sub(a, b - a)),
                      CountUsage(testing::TableOf(part)))
                << "records " << a + 1 << " to " << b;
        }
}

TEST(CountUsage, MachineryAtOnePlaceStandsStillFromTheSecondRecord) {
    RecordList list;
    for (int n = 1; n <= 40; ++n) list.push_back(Rec(n, 100, "000100000000", k5));
    UsageCounts c = CountUsage(testing::TableOf(list));
    EXPECT_EQ(c.engineRunning, 40);
    // Speed does not decide still time: every record after the first repeats the same position, so
    // 39 are still even at 5 km/h.
    EXPECT_EQ(c.engineOnStill, 39);
    EXPECT_EQ(c.engineOnMoving, 1);
    // 40 records of 90 seconds make one hour.
    EXPECT_EQ(UsageHours(c.records), "1");
}

TEST(CountUsage, DistanceFromMovingRecordsAndTheMeanSpeed) {
    RecordList list;
    for (int n = 1; n <= 800; ++n) list.push_back(Rec(n, 100, "000100000000", k50));
    UsageCounts c = CountUsage(testing::TableOf(list));
    EXPECT_EQ(c.moving, 800);
    EXPECT_DOUBLE_EQ(c.averageSpeed, 50);
    EXPECT_EQ(SpeedText(c.averageSpeed), "50");
    // The distance is moving records x 0.025 h x mean speed: 800 x 0.025 x 50 = 1000 km.
    EXPECT_DOUBLE_EQ(c.Distance(), 1000);
}

// Each record is 0.025 h, rounded to two decimals half to even with trailing zeros dropped: 3
// gives 0.075, which becomes 0.08; 5 gives 0.125, which becomes 0.12; and -5 becomes -0.12.
TEST(UsageHours, QuarterHundredthsRoundHalfToEven) {
    struct Case {
        long long n;
        const char* text;
    } cases[] = {
        {0, "0"},  {1, "0.02"},  {3, "0.08"},  {5, "0.12"},      {7, "0.18"},
        {40, "1"}, {41, "1.02"}, {1040, "26"}, {350000, "8750"}, {-5, "-0.12"},
    };
    for (const auto& c : cases) EXPECT_EQ(UsageHours(c.n), c.text) << c.n;
}

TEST(TrackLength, LegsBetweenConsecutiveRecords) {
    const char* north1 = "0100.000,N,00000.000,E";
    const char* north2 = "0200.000,N,00000.000,E";
    // A position of 0,0 is taken as no fix.
    const char* nofix = "0000.000,N,00000.000,E";
    auto length = [](std::vector<const char*> pos) {
        RecordList list;
        for (size_t i = 0; i < pos.size(); ++i)
            list.push_back(Rec(static_cast<int>(i) + 1, 100, "000100000000", k0, pos[i]));
        return TrackLength(testing::TableOf(list));
    };
    EXPECT_DOUBLE_EQ(TrackLength(RecordRows{}), 0);
    EXPECT_DOUBLE_EQ(length({north1}), 0);
    EXPECT_DOUBLE_EQ(length({north1, north1}), 0);
    EXPECT_DOUBLE_EQ(length({north1, north2}), 111.19);  // one degree of meridian
    EXPECT_DOUBLE_EQ(length({north1, north1, north2, north2}), 111.19);
    // Legs to and from a record without a fix count nothing (they would run to 0, 0).
    EXPECT_DOUBLE_EQ(length({north2, nofix, north1}), 0);
    // The only legs that count are north1 to north2 and north2 to north1; the sum is rounded after
    // adding, so it is 222.39 rather than twice 111.19.
    EXPECT_DOUBLE_EQ(length({north1, north2, nofix, nofix, north2, north1}), 222.39);
    EXPECT_DOUBLE_EQ(length({nofix, north1}), 0);
    // The text appends " km" and drops trailing zeros, as UsageHours does.
    EXPECT_EQ(TrackLengthText(0), "0 km");
    EXPECT_EQ(TrackLengthText(length({north1, north2})), "111.19 km");
}

}  // namespace
}  // namespace talvero
