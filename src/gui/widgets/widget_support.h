// Conversions shared by the custom widgets: model colours (0xBBGGRR) and day-count
// date-times to Qt types, and the look they share. Used by every widget of this folder.
#pragma once

#include <QColor>
#include <QDate>
#include <QFont>

#include <cmath>
#include <cstdint>
#include <iterator>

#include "text/date_time.h"

namespace talvero::gui {

// Only the three colour bytes count: the model's "none" and system colours carry a high byte.
inline QColor ToQColor(uint32_t bgr, int alpha = 255) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF), alpha);
}

// Seconds since 1970 as QCustomPlot's date-time axis counts them, unrounded (the points of
// a line must not snap to whole seconds).
inline double DayCountToUnixSeconds(double t) {
    return (t - 25569.0) * 86400.0;
}
inline double UnixSecondsToDayCount(double s) {
    return s / 86400.0 + 25569.0;
}

inline QDate ToQDate(DateTime t) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(t)));
}
inline DateTime FromQDate(QDate d) {
    return static_cast<DateTime>(QDate(1899, 12, 30).daysTo(d));
}

// The widgets' own text sizes, relative to the application font so a larger system font
// scales them all.
inline QFont WidgetFont(double pointSize, bool bold = false) {
    QFont f;
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// Neutral tones of the fleet-tool look.
inline const QColor kTextColour(45, 45, 48);
inline const QColor kAxisColour(120, 120, 128);
inline const QColor kGridColour(228, 228, 232);
inline const QColor kAccentColour(38, 110, 180);

// Colours for series and slices the model leaves uncoloured.
inline QColor PaletteColour(int index) {
    static const QColor kPalette[] = {
        QColor(38, 110, 180), QColor(230, 126, 34), QColor(46, 160, 67),  QColor(200, 60, 60),
        QColor(130, 90, 180), QColor(23, 162, 184), QColor(150, 110, 70), QColor(110, 110, 118),
    };
    constexpr int n = static_cast<int>(std::size(kPalette));
    return kPalette[((index % n) + n) % n];
}

}  // namespace talvero::gui
