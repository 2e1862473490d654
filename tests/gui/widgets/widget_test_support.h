// Helpers of the widget tests: pixel counts, the tank chart as a run fills it, mouse gestures
// as a user makes them, and the pictures kept for review (TALVERO_SHOT_DIR).
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <cmath>

#include "../element_names.h"
#include "pages/chart_model.h"
#include "pages/main_window_charts.h"
#include "text/date_time.h"

namespace talvero::gui::test {

using namespace talvero;

inline const QColor kRedLine(255, 0, 0), kBlackLine(0, 0, 0), kTank1(0, 128, 192);

inline bool Near(QRgb px, const QColor& c, int tolerance = 40) {
    return std::abs(qRed(px) - c.red()) <= tolerance &&
           std::abs(qGreen(px) - c.green()) <= tolerance &&
           std::abs(qBlue(px) - c.blue()) <= tolerance;
}

inline int CountColour(const QImage& image, const QColor& c, QRect area = {}, int tolerance = 40) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    if (area.isNull()) area = img.rect();
    area = area.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += Near(img.pixel(x, y), c, tolerance);
    return n;
}

inline int CountNonWhite(const QImage& image) {
    return image.width() * image.height() - CountColour(image, Qt::white, {}, 8);
}

inline void Keep(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("TALVERO_SHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

inline const talvero::DateTime kStart = EncodeDateTime(2012, 3, 10, 22, 0, 0);

// Chart1 as the analysis run fills it: every record at 90 s, the total red where the engine
// ran (the second half), the auxiliary series on the top axis in seconds since 1970.
inline talvero::ChartSet TankCharts(size_t records) {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& c = set.Edit(ui::kGraphChart);
    c.leftAxisTitle = "litros";
    c.rightAxisTitle = "km/h";
    Series& t1 = c.Get(ui::kGraphTank1Series);
    Series& t2 = c.Get(ui::kGraphTank2Series);
    Series& t3 = c.Get(ui::kGraphTank3Series);
    Series& total = c.Get(ui::kGraphTotalSeries);
    Series& speed = c.Get(ui::kGraphSpeedSeries);
    Series& aux = c.Get(ui::kGraphZoomTimeSeries);
    for (Series* s : {&t1, &t2, &t3, &total, &speed, &aux}) s->points.reserve(records);
    for (size_t i = 0; i < records; ++i) {
        const DateTime x = AddSeconds(kStart, static_cast<long long>(90 * i));
        const double f = double(i) / double(records);
        t1.Add(x, 300 - 120 * f);
        t2.Add(x, 200 - 80 * f);
        t3.Add(x, 100 - 40 * f);
        speed.Add(x, 60 + 40 * std::sin(double(i) / 7));
        aux.Add(static_cast<double>(DateTimeToUnixValue(x)), 0);
        total.Add(x, 600 - 240 * f, i >= records / 2 ? kRed : kBlack);
    }
    return set;
}

inline void Drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), button, button, {});
    QApplication::sendEvent(w, &press);
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = from + (to - from) * i / 4;
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, button, {});
        QApplication::sendEvent(w, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), button, Qt::NoButton,
                        {});
    QApplication::sendEvent(w, &release);
}

// What a real double click delivers (QTest's widget double click leaves out the first release).
inline void DoubleClick(QWidget* w, QPoint at) {
    const QPoint global = w->mapToGlobal(at);
    const Qt::MouseButton b = Qt::LeftButton;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent e(type, at, global, b, down ? b : Qt::NoButton, {});
        QApplication::sendEvent(w, &e);
    }
}

inline QByteArray FileStart(const QString& file, int n) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// Fusion with its own light palette, as the program runs.
inline int RunTests(QObject& tests, int argc, char** argv) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    app.setPalette(QApplication::style()->standardPalette());
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace talvero::gui::test
