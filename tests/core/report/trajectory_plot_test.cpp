#include "report/trajectory_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "../test_support.h"
#include "records/fgr_load.h"
#include "records/record_table.h"

namespace talvero {
namespace {

using test::Header;
using test::Join;
using test::Raw;

// "19mm.mmm,N,099mm.mmm,W" from minutes past 19° N and 99° W; (0, 0) stands for no fix.
std::string Pos(double latMin, double lonMin) {
    if (latMin < 0) return "0000.000,N,00000.000,W";
    char buf[64];
    std::snprintf(buf, sizeof buf, "19%06.3f,N,099%06.3f,W", latMin, lonMin);
    return buf;
}

// The records of a file whose samples stand at the given positions, one every 90 s.
RecordTable Records(const std::vector<std::pair<double, double>>& positions) {
    auto lines = Header();
    for (size_t i = 0; i < positions.size(); ++i) {
        int s = static_cast<int>(i) * 90;
        char t[16];
        std::snprintf(t, sizeof t, "%02d:%02d:%02d", 8 + s / 3600, s / 60 % 60, s % 60);
        lines.push_back(Raw(static_cast<int>(i), "15/03/2012", t, "123.4,0.0,56.7", "000100000000",
                            "10.5", Pos(positions[i].first, positions[i].second)));
    }
    LoadResult r = LoadFgr(Join(lines), "/t/plot.fgr");
    return std::get<LoadedFile>(r).table;
}

std::vector<std::pair<double, double>> Padded(std::vector<std::pair<double, double>> p) {
    // A file needs some lines; repeat the last position.
    while (p.size() < 10) p.push_back(p.back());
    return p;
}

constexpr ReportRect kFrame{0.7, 0.7, 20.7, 25.0};

TEST(TrajectoryPlot, TrackFitsTheFrameWithTrueShapeAndNorthUp) {
    // West 10 minutes of longitude, then north 20 minutes of latitude.
    RecordTable list = Records(Padded({{20, 0}, {20, 10}, {40, 10}}));
    TrajectoryPlot plot = PlotTrajectory(list, {}, kFrame);
    ASSERT_EQ(plot.track.size(), 3u);  // repeated last positions fold into the last point
    const ReportPoint a = plot.track[0], b = plot.track[1], c = plot.track[2];
    EXPECT_LT(b.x, a.x);                // west is left
    EXPECT_NEAR(b.y, a.y, 1e-9);
    EXPECT_LT(c.y, b.y);                // north is up
    EXPECT_NEAR(c.x, b.x, 1e-9);
    // A minute of longitude is cos(latitude) of a minute of latitude.
    double lat = 19 + 25.0 / 60;
    EXPECT_NEAR((a.x - b.x) / (b.y - c.y) * 2, std::cos(lat * 3.14159265358979 / 180), 1e-3);
    // The taller side fills the frame less its margins and the drawing is centred.
    EXPECT_NEAR(b.y - c.y, kFrame.Height() - 2 * 0.8, 1e-9);
    EXPECT_NEAR((a.x + b.x) / 2, (kFrame.left + kFrame.right) / 2, 1e-9);
    for (const ReportPoint& p : plot.track) {
        EXPECT_GE(p.x, kFrame.left + 0.8 - 1e-9);
        EXPECT_LE(p.x, kFrame.right - 0.8 + 1e-9);
    }
}

TEST(TrajectoryPlot, RecordsWithoutFixAndCloseNeighboursAreSkipped) {
    std::vector<std::pair<double, double>> p = {{20, 0}, {-1, -1}, {20, 10}};
    for (int i = 0; i < 500; ++i) p.push_back({20, 10 + i * 1e-4});  // within 0.2 mm of each other
    p.push_back({40, 10});
    TrajectoryPlot plot = PlotTrajectory(Records(p), {}, kFrame);
    ASSERT_LT(plot.track.size(), 10u);
    EXPECT_NEAR(plot.track.back().y, plot.track.front().y - (kFrame.Height() - 1.6), 1e-9);
    for (const ReportPoint& q : plot.track) EXPECT_GE(q.y, kFrame.top);  // no jump to 0,0
}

TEST(TrajectoryPlot, RefillsAreDotsAtTheirPositions) {
    RecordTable list = Records(Padded({{20, 0}, {30, 10}}));
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const GeoPoint positions[] = {
        {19.45, -99.1},
        {0, 0},             // no fix
        {std::nan(""), 0},  // unreadable
        {1e308, -99.1},     // off the globe: would flatten the route
        {19.45, -1e308},
        {95, 10},
        {19.45, 181},
        {kInf, 0},
    };
    std::vector<FuelEvent> refills;
    for (const GeoPoint& p : positions) {
        refills.push_back(FuelEvent{});
        refills.back().latitude = p.latitude;
        refills.back().longitude = p.longitude;
    }
    TrajectoryPlot plot = PlotTrajectory(list, refills, kFrame);
    ASSERT_EQ(plot.refills.size(), 1u);
    for (const PlotGridLine& g : plot.grid) EXPECT_TRUE(std::isfinite(g.from.x) && std::isfinite(g.to.y));
    // 19.45° N lies between 19°20' and 19°30', -99.1 between 99°0' and 99°10' W.
    EXPECT_GT(plot.refills[0].y, plot.track.back().y);
    EXPECT_LT(plot.refills[0].y, plot.track.front().y);
}

TEST(TrajectoryPlot, GridAtRoundDegreesInsideTheFrame) {
    RecordTable list = Records(Padded({{0, 0}, {59, 59}}));  // 19°0' to 19°59' N, 99°0' to 99°59' W
    TrajectoryPlot plot = PlotTrajectory(list, {}, kFrame);
    ASSERT_FALSE(plot.grid.empty());
    bool hasMeridian = false, hasParallel = false;
    for (const PlotGridLine& g : plot.grid) {
        double v = std::stod(g.label);
        EXPECT_NEAR(v * 5, std::round(v * 5), 1e-9) << g.label;  // multiples of 0.2 or coarser
        if (g.vertical) {
            hasMeridian = true;
            EXPECT_GE(g.from.x, kFrame.left);
            EXPECT_LE(g.from.x, kFrame.right);
            EXPECT_EQ(g.from.y, kFrame.top);
            EXPECT_EQ(g.to.y, kFrame.bottom);
        } else {
            hasParallel = true;
            EXPECT_GE(g.from.y, kFrame.top);
            EXPECT_LE(g.from.y, kFrame.bottom);
        }
    }
    EXPECT_TRUE(hasMeridian);
    EXPECT_TRUE(hasParallel);
}

TEST(TrajectoryPlot, NoPositionNoDrawing) {
    RecordTable list = Records(Padded({{-1, -1}}));
    TrajectoryPlot plot = PlotTrajectory(list, {}, kFrame);
    EXPECT_TRUE(plot.track.empty());
    EXPECT_TRUE(plot.grid.empty());
    EXPECT_EQ(plot.frame.right, kFrame.right);
    // One place only: a point in the middle.
    plot = PlotTrajectory(Records(Padded({{20, 0}})), {}, kFrame);
    ASSERT_EQ(plot.track.size(), 1u);
    EXPECT_NEAR(plot.track[0].x, (kFrame.left + kFrame.right) / 2, 1e-9);
    EXPECT_NEAR(plot.track[0].y, (kFrame.top + kFrame.bottom) / 2, 1e-9);
}

TEST(TrajectoryPlot, RoundGridSteps) {
    struct Case {
        double span;
        double step;
    } cases[] = {{1.0, 0.2}, {0.6, 0.1}, {3, 0.5}, {10, 2}, {0.01, 0.002}, {45, 10}, {0, 1}};
    for (const Case& c : cases) EXPECT_NEAR(RoundGridStep(c.span, 6), c.step, 1e-12) << c.span;
}

}  // namespace
}  // namespace talvero
