// Pictures compared as a person sees them, for the shell's and the icon files' tests. Raster
// code rounds antialiased edges differently from one processor to another (one level on a
// channel of a partly transparent pixel), so byte equality fails for the wrong reason; a
// changed glyph, colour or size still changes many pixels by far more than that.
#pragma once

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace talvero::testing {

struct PictureTolerance {
    int maxChannelDelta = 3;       // per channel, on premultiplied values
    double maxShareChanged = 0.1;  // of the pixels, changed at all
};

// "" when `actual` looks like `expected`, else why not.
inline QString PictureDifference(const QImage& actual, const QImage& expected,
                                 PictureTolerance tolerance = {}) {
    if (actual.isNull() || expected.isNull())
        return actual.isNull() == expected.isNull() ? QString() : QStringLiteral("one is empty");
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    // Premultiplied, a faint edge pixel weighs what it shows: rounding there cannot look like
    // a large change of colour.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long changed = 0;
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pe = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pe[x]) continue;
            ++changed;
            const int delta = std::max(
                {std::abs(qRed(pa[x]) - qRed(pe[x])), std::abs(qGreen(pa[x]) - qGreen(pe[x])),
                 std::abs(qBlue(pa[x]) - qBlue(pe[x])), std::abs(qAlpha(pa[x]) - qAlpha(pe[x]))});
            if (delta > worst) {
                worst = delta;
                worstX = x;
                worstY = y;
            }
        }
    }
    const double share =
        static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
    if (worst > tolerance.maxChannelDelta)
        return QStringLiteral("pixel (%1, %2) differs by %3 levels (at most %4 allowed)")
            .arg(worstX)
            .arg(worstY)
            .arg(worst)
            .arg(tolerance.maxChannelDelta);
    if (share > tolerance.maxShareChanged)
        return QStringLiteral("%1 % of the pixels differ (at most %2 % allowed)")
            .arg(share * 100, 0, 'f', 1)
            .arg(tolerance.maxShareChanged * 100, 0, 'f', 1);
    return {};
}

}  // namespace talvero::testing
