// The PDF report as one description: pages of texts, boxes, images and a trajectory plot,
// placed in centimetres from the top-left corner of the page. Built by the report layout,
// drawn item by item, in order, by the shell's PDF painter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pages/chart_model.h"

namespace talvero {

struct ReportPoint {
    double x = 0, y = 0;  // cm
};

struct ReportRect {
    double left = 0, top = 0, right = 0, bottom = 0;  // cm
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

struct ReportFont {
    std::string family = "Arial";
    double sizePt = 10;
    bool bold = false;
    bool italic = false;
};

enum class ReportAlign { Left, Center, Right };

// One line of text. `y` is the top of the line: the baseline lies one font ascent below it.
// `x` is the left edge, the centre or the right edge of the text, after `align`.
struct ReportText {
    std::string text;
    ReportFont font;
    uint32_t colour = 0x000000;  // 0xBBGGRR
    double x = 0, y = 0;
    ReportAlign align = ReportAlign::Left;
};

// A rectangle outlined with the pen, filled with `fill` when it has one.
struct ReportBox {
    ReportRect rect;
    double lineWidthCm = 0.02;
    uint32_t lineColour = 0x000000;
    bool filled = true;
    uint32_t fill = 0xFFFFFF;
};

// A picture drawn with its top-left corner at (x, y): a bitmap file, or a chart of the window
// (ReportDocument::charts) drawn when the report is made. Scale 1.0 prints the picture at its
// screen size: one pixel is 1/ReportDocument::imageDpi inch (see ImageRect).
struct ReportImage {
    std::filesystem::path file;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    std::optional<ElementId> chart;  // none for a file
    bool hideLegend = false;
};

struct PlotGridLine {
    ReportPoint from, to;
    std::string label;  // the degree value the line stands for
    bool vertical = false;  // a meridian (longitude); else a parallel (latitude)
};

// The route of the analysed records drawn by our own code when no map picture exists: a light
// grid of round degree values, the track as one polyline and a dot at each refill, all
// already scaled into `frame` (same scale both ways, so the shape is true).
struct TrajectoryPlot {
    ReportRect frame;
    std::vector<PlotGridLine> grid;
    std::vector<ReportPoint> track;
    std::vector<ReportPoint> refills;
    uint32_t frameColour = 0x000000;
    uint32_t gridColour = 0xD3D3D3;
    uint32_t trackColour = 0xC00000;   // dark blue
    uint32_t refillColour = 0x0000FF;  // red
    double frameWidthCm = 0.02;
    double gridWidthCm = 0.01;
    double trackWidthCm = 0.05;
    double refillRadiusCm = 0.15;
    double labelSizePt = 6;  // grid labels, drawn just inside the frame
};

using ReportItem = std::variant<ReportText, ReportBox, ReportImage, TrajectoryPlot>;

struct ReportPage {
    std::vector<ReportItem> items;  // in drawing order: a later item covers an earlier one
};

struct ReportDocument {
    std::vector<ReportPage> pages;
    std::string creator = "Talvero";
    std::string producer = "Talvero Analyse";
    std::string title = "Reporte Talvero";
    // A4 without margins: the layout needs 21 x 25 cm; its boxes end at the paper's right
    // edge (x = 21.0 cm), and the painter keeps their outline on the paper.
    double pageWidthCm = 21.0, pageHeightCm = 29.7;
    double imageDpi = 96;
    // The window's charts that chart pictures are drawn from; they must outlive the painting.
    const ChartSet* charts = nullptr;
};

// Height of one line of a font: 1.2 times its size.
inline double LineHeightCm(double sizePt) { return sizePt * 1.2 / 72.0 * 2.54; }

// Where an image of widthPx x heightPx pixels lands on the page: its scaled size from (x, y),
// shrunk (keeping its proportions) to end 0.5 cm before the page's right and bottom edges
// when it would run off the paper. An empty rectangle for an empty picture.
ReportRect ImageRect(const ReportImage& image, int widthPx, int heightPx,
                     const ReportDocument& doc);

}  // namespace talvero
