// Charts as data: series of points with colours and labels, filled by the analysis run and
// the click handlers, drawn by the shell and saved as the report's images.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

enum class SeriesKind { Line, Area, Bar, Pie, Point };
enum class AxisSide { LeftBottom, RightBottom, LeftTop };

// Kept small: the graph page holds several series of a point per record (350 000 on a
// year's file). Labels live beside the points, only in series that have them (pies, bars).
struct ChartPoint {
    double x = 0, y = 0;
    std::optional<uint32_t> colour;  // 0xBBGGRR; none = the series colour
};

struct Series {
    std::string name;   // component name: Series1, PieSeries1 ...
    std::string title;  // legend text
    SeriesKind kind = SeriesKind::Line;
    std::vector<ChartPoint> points;
    std::vector<std::string> labels;  // empty, or one per point
    bool active = true;    // drawn (the legend check box)
    bool inLegend = true;
    AxisSide axis = AxisSide::LeftBottom;
    std::optional<uint32_t> colour;
    bool xIsDateTime = false;  // x is a day count

    void Add(double x, double y, std::optional<uint32_t> pointColour = std::nullopt);
    void Add(double x, double y, std::optional<uint32_t> pointColour, std::string label);
    void Clear() {
        points.clear();
        labels.clear();
    }
    const std::string& Label(size_t i) const;
};

// Colours as the charts name them (0xBBGGRR).
inline constexpr uint32_t RgbColour(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }
inline constexpr uint32_t kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x008000, kSilver = 0xC0C0C0;

struct Chart {
    std::string name;  // Chart1, Chart4 ...
    std::string title;
    std::string leftAxisTitle, bottomAxisTitle, rightAxisTitle;
    bool legendVisible = true;
    bool visible = true;
    std::vector<Series> series;

    Series& Get(std::string_view seriesName);  // declared series; created when missing
    const Series* Find(std::string_view seriesName) const;
    void Clear(std::string_view seriesName) { Get(seriesName).Clear(); }
};

// The charts of one window by name, with a version that grows with every change so the
// shell redraws only what changed.
class ChartSet {
public:
    Chart& Edit(std::string_view name);
    const Chart* Find(std::string_view name) const;
    const Chart& Get(std::string_view name) const;
    const std::map<std::string, Chart, std::less<>>& charts() const { return charts_; }
    uint64_t Version(std::string_view name) const;
    // Puts back the charts of an earlier copy; each gets a new version (never an old one,
    // which the shell may take for a picture it already shows).
    void Restore(ChartSet saved);

private:
    std::map<std::string, Chart, std::less<>> charts_;
    std::map<std::string, uint64_t, std::less<>> versions_;
    uint64_t counter_ = 0;
};

}  // namespace talvero
