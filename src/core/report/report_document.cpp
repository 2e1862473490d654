/*
 * Converts an image's pixel size and scale into centimetres on the page, shrinking it to fit.
 */
#include "report/report_document.h"

#include <algorithm>

namespace talvero {

ReportRect ImageRect(const ReportImage& image, int widthPx, int heightPx, const ReportDocument& doc) {
    if (widthPx <= 0 || heightPx <= 0 || doc.imageDpi <= 0) return {image.x, image.y, image.x, image.y};
    // Pixels divided by dpi give inches, times 2.54 gives cm: 960 px at 96 dpi and scale 1 is 25.4
    // cm.
    double w = widthPx / doc.imageDpi * 2.54 * image.scaleX;
    double h = heightPx / doc.imageDpi * 2.54 * image.scaleY;
    constexpr double kEdge = 0.5;
    double roomW = doc.pageWidthCm - kEdge - image.x;
    double roomH = doc.pageHeightCm - kEdge - image.y;
    // One factor for both sides keeps the proportions. It is clamped to 0 when the image starts
    // beyond the margin.
    double f = 1;
    if (w > roomW) f = std::min(f, roomW / w);
    if (h > roomH) f = std::min(f, roomH / h);
    f = std::max(f, 0.0);
    return {image.x, image.y, image.x + w * f, image.y + h * f};
}

}  // namespace talvero
