// Qt Test of the small widgets, offscreen: pie charts, the dial, the time line and the
// calendar draw their models, and the user's gestures reach their signals.
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include "widget_test_support.h"
#include "widgets/dial_gauge.h"
#include "widgets/pie_chart_view.h"
#include "widgets/talvero_calendar.h"
#include "widgets/time_line.h"

using namespace talvero;
using namespace talvero::gui;
using namespace talvero::gui::test;

// Qt Test runs each private slot below as one test, in the order declared. Each builds its own
// widgets and chart set, so the only state they share is the constant kStart.
class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void pieSharesFollowTheChartFormat();
    void pieLegendCanBeLeftOutOfTheImage();
    void dialShowsValueInThreeDigits();
    void timeLineSectionMovesAndResizes();
    void calendarPaintsFirstAndLastDay();
};

// Both kinds of format digit are checked: a '#' decimal drops trailing zeros and a '0' keeps them.
// So 12.3456 under "0.###%" rounds to 12.346%, 10 shows as 10%, and 100 under "0.0%" keeps 100.0%.
void WidgetsTest::pieSharesFollowTheChartFormat() {
    const struct {
        double percent;
        const char* format;
        const char* text;
    } cases[] = {
        {12.3456, "0.###%", "12.346%"},
        {10, "0.###%", "10%"},
        {12.5, "0.###%", "12.5%"},
        {66.66666, "0.0%", "66.7%"},
        {0.25, "0.0%", "0.3%"},
        {100, "0.0%", "100.0%"},
        {0, "0.###%", "0%"},
        {33.3333333, "0.###%", "33.333%"},
    };
    for (const auto& c : cases)
        QCOMPARE(PieChartView::FormatShare(c.percent, QLatin1String(c.format)),
                 QLatin1String(c.text));

    // The main window's charts are declared first, so that Edit and Get below work on the usage
    // chart and series as the program lays them out.
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& usage = set.Edit(ui::kUsageChart);
    Series& pie = usage.Get(ui::kUsageSeries);
    pie.Add(0, 50, std::nullopt, "Motor encendido y en movimiento");
    pie.Add(1, 30, std::nullopt, "Motor apagado");
    pie.Add(2, 20, std::nullopt, "Motor encendido y detenido");
    usage.legendVisible = true;
    PieChartView view;
    view.SetChart(usage);
    // The view reads the format from the chart it is given. The three values add up to 100, so
    // each share equals its value and shows with no decimals.
    QCOMPARE(view.valueFormat(), QStringLiteral("0.###%"));
    QCOMPARE(view.ShareTexts(), (QStringList{"50%", "30%", "20%"}));

    // The speed pie: counts become shares with one decimal; a slice of nothing draws nothing.
    Chart& speed = set.Edit(ui::kSpeedBandChart);
    // Shares come from counts: 7 + 2 + 0 = 9, so 7/9 = 77.78 shows as 77.8%, and 2/9 = 22.22 shows
    // as 22.2%. The zero slice gets an empty text.
    speed.title = "Velocidades de mas de 50 km/h";
    Series& bands = speed.Get(ui::kSpeedBandSeries);
    bands.kind = SeriesKind::Pie;
    bands.Add(0, 7, std::nullopt, "Menos de 70 km/h.");
    bands.Add(1, 2, std::nullopt, "70 - 80 km/h");
    bands.Add(2, 0, std::nullopt, "80 - 90 km/h");
    view.SetChart(speed);
    QCOMPARE(view.ShareTexts(), (QStringList{"77.8%", "22.2%", ""}));
    // The widget must be shown and exposed before grab returns a painted picture.
    view.resize(460, 340);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.grab().toImage();
    Keep(image, QStringLiteral("chart3_speed_pie"));
    // CountNonWhite counts pixels more than 8 levels from white on any channel. More than 20000 of
    // the 460 × 340 = 156400 pixels means about 13% of the widget is drawn.
    QVERIFY(CountNonWhite(image) > 20000);
}

void WidgetsTest::pieLegendCanBeLeftOutOfTheImage() {
    ChartSet set;
    DeclareMainWindowCharts(set);
    Chart& usage = set.Edit(ui::kUsageChart);
    Series& pie = usage.Get(ui::kUsageSeries);
    // Each slice has its own colour. The pure blue of the third slice is what the legend check
    // below looks for.
    pie.Add(0, 61, kRed, "Moving");
    pie.Add(1, 25, kGreen, "Engine off");
    pie.Add(2, 14, RgbColour(0, 0, 255), "Engine on, still");
    PieChartView view;
    view.SetChart(usage);
    QVERIFY(!view.LegendVisible());  // hidden until a run shows it
    view.SetLegendVisible(true);
    // QTemporaryDir deletes the directory and both images when the test returns.
    QTemporaryDir dir;
    const QString withLegend = dir.filePath(QStringLiteral("use_pie.bmp"));
    const QString without = dir.filePath(QStringLiteral("use_pie_nolegend.bmp"));
    // The same view is saved twice, once with the second argument false and once with it true.
    // Only that flag differs between the two files.
    QVERIFY(view.SaveImage(withLegend, false));
    QVERIFY(view.SaveImage(without, true));
    // "BM" is the signature a BMP file starts with.
    QCOMPARE(FileStart(withLegend, 2), QByteArray("BM"));
    const QImage a(withLegend), b(without);
    Keep(a, QStringLiteral("chart2_pie"));
    Keep(b, QStringLiteral("chart2_pie_nolegend"));
    // The legend is looked for in the bottom 30 rows. A tolerance of 10 keeps antialiased edges of
    // other colours out of the count.
    const QRect bottom(0, a.height() - 30, a.width(), 30);
    QVERIFY(CountColour(a, QColor(0, 0, 255), bottom, 10) > 30);  // the legend swatch
    QCOMPARE(CountColour(b, QColor(0, 0, 255), bottom, 10), 0);
    QVERIFY(CountColour(b, QColor(255, 0, 0), {}, 10) > 2000);  // the slice itself
}

void WidgetsTest::dialShowsValueInThreeDigits() {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "000.0"},      {5, "005.0"},   {87.35, "087.4"}, {7.25, "007.3"},
                 {123.44, "123.4"}, {150, "150.0"}, {212.96, "213.0"}};
    // Values are padded to three digits before the point and rounded to one after it. For example,
    // 5 becomes 005.0, 87.35 becomes 087.4, and 212.96 rounds up to 213.0.
    for (const auto& c : cases) QCOMPARE(DialGauge::FormatValue(c.value), QLatin1String(c.text));

    DialGauge gauge;
    gauge.setCaption(QStringLiteral("Velocidad\r\n   km/h"));
    gauge.setValue(118.2);
    QCOMPARE(gauge.valueText(), QStringLiteral("118.2"));
    gauge.resize(240, 240);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    const QImage image = gauge.grab().toImage();
    Keep(image, QStringLiteral("gauge"));
    // The tolerance of 12 matches only the needle's own red, not the grey or black of the dial.
    QVERIFY(CountColour(image, QColor(200, 40, 40), {}, 12) > 100);  // the needle
}

void WidgetsTest::timeLineSectionMovesAndResizes() {
    // The range and the section both start as the whole 32 hours, from 10 March 22:00 to 12 March
    // 06:00.
    const DateTime t0 = kStart, t1 = EncodeDateTime(2012, 3, 12, 6, 0, 0);
    TimeLine line;
    line.resize(700, 118);
    line.setRange(t0, t1);
    line.setSection(t0, t1);
    line.setSubdivisionFormat(QStringLiteral("dd/mm hh:mm"));
    line.setIndicator(0, t0, QStringLiteral("Inica a las: 10/03/2012 22:00"));
    line.setIndicator(1, t1, QStringLiteral("Acaba a las: 12/03/2012 06:00"));
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));
    // sectionChanging may fire on every move of a drag. sectionChanged is expected once per drag.
    QSignalSpy changing(&line, &TimeLine::sectionChanging);
    QSignalSpy changed(&line, &TimeLine::sectionChanged);

    // Resize from the start edge: the end stays.
    QRect sec = line.sectionRect();
    // Pressing on the section's left edge grabs the start. Drag sends four moves before the
    // release, so changing fires at least once.
    Drag(&line, QPoint(sec.left(), sec.center().y()), QPoint(sec.left() + 140, sec.center().y()));
    QVERIFY(changing.count() >= 1);
    QCOMPARE(changed.count(), 1);
    double start = changing.last().at(0).toDouble(), end = changing.last().at(1).toDouble();
    // perPixel is the time one pixel of the bar stands for. Allowing two pixels of it absorbs the
    // rounding of the drop point.
    const double perPixel = (t1 - t0) / line.barRect().width();
    QVERIFY(std::abs(start - (t0 + 140 * perPixel)) < 2 * perPixel);
    QCOMPARE(end, t1);
    // Resize from the end edge.
    sec = line.sectionRect();
    // QRect::right() is one pixel left of the true edge, so +1 presses on the end edge itself.
    Drag(&line, QPoint(sec.right() + 1, sec.center().y()),
         QPoint(sec.right() - 200, sec.center().y()));
    end = changing.last().at(1).toDouble();
    QCOMPARE(changing.last().at(0).toDouble(), start);
    QVERIFY(end < t1 - 0.4);
    // Move as a whole: the width stays; the range stops it.
    const double width = end - start;
    sec = line.sectionRect();
    Drag(&line, sec.center(), sec.center() + QPoint(60, 0));
    QVERIFY(changing.last().at(0).toDouble() > start);
    QVERIFY(std::abs(changing.last().at(1).toDouble() - changing.last().at(0).toDouble() - width) <
            1e-9);
    sec = line.sectionRect();
    // 900 px overshoots the 700 px widget. The section stops at t1 and keeps its width instead of
    // shrinking.
    Drag(&line, sec.center(), sec.center() + QPoint(900, 0));
    QCOMPARE(line.sectionEnd(), t1);
    QVERIFY(std::abs(line.sectionEnd() - line.sectionStart() - width) < 1e-9);
    Keep(line.grab().toImage(), QStringLiteral("time_line"));

    // Set by the model: no signal.
    const qsizetype before = changing.count();
    // Setting the section from code must send no sectionChanging, and it must leave indicator 1's
    // annotation as it was.
    line.setSection(t0, t1);
    QCOMPARE(changing.count(), before);
    QCOMPARE(line.indicatorAnnotation(1), QStringLiteral("Acaba a las: 12/03/2012 06:00"));
}

void WidgetsTest::calendarPaintsFirstAndLastDay() {
    const DateTime first = EncodeDateTime(2012, 3, 10, 22, 0, 0);
    const DateTime last = EncodeDateTime(2012, 3, 12, 6, 0, 0);
    TalveroCalendar cal;
    // Only the first and last days get a fill and a hint. The 11th gets neither, so it serves as
    // the counter-check.
    cal.SetFillFunction([&](DateTime day) -> std::optional<CalendarDayFill> {
        if (day == DateOf(first) || day == DateOf(last)) return CalendarDayFill{};
        return std::nullopt;
    });
    cal.SetHintFunction([&](DateTime day) -> std::optional<CalendarDayHint> {
        if (day == DateOf(last)) return CalendarDayHint{"Final"};
        if (day == DateOf(first)) return CalendarDayHint{"Inicio"};
        return std::nullopt;
    });
    cal.SetRange(first, last);
    // SetRange selects the last day and makes the first day the minimum.
    QCOMPARE(cal.selectedDate(), QDate(2012, 3, 12));
    QCOMPARE(cal.minimumDate(), QDate(2012, 3, 10));
    cal.resize(360, 260);
    cal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cal));
    const QImage image = cal.grab().toImage();
    Keep(image, QStringLiteral("calendar"));

    QWidget* days = cal.dayTable()->viewport();
    // DayCellRect is in viewport coordinates. The grab is of the whole calendar, so the cells are
    // shifted by the viewport's offset.
    const QPoint offset = days->mapTo(&cal, QPoint(0, 0));
    const QRect tenth = cal.DayCellRect(QDate(2012, 3, 10));
    const QRect eleventh = cal.DayCellRect(QDate(2012, 3, 11));
    QVERIFY(!tenth.isNull() && !eleventh.isNull());
    const QColor teal(0, 128, 128);  // 0x808000 as blue-green-red
    QVERIFY(CountColour(image, teal, tenth.translated(offset), 25) > 10);
    QVERIFY(CountColour(image, teal, cal.DayCellRect(QDate(2012, 3, 12)).translated(offset), 25) >
            10);
    QCOMPARE(CountColour(image, teal, eleventh.translated(offset), 25), 0);

    // The tooltip event is sent to the viewport at the 10th's centre, so the label shows that
    // day's hint. HintAt takes the same viewport coordinates.
    QHelpEvent tip(QEvent::ToolTip, tenth.center(), days->mapToGlobal(tenth.center()));
    QApplication::sendEvent(days, &tip);
    QVERIFY(cal.hintLabel()->isVisible());
    QCOMPARE(cal.hintLabel()->text(), QStringLiteral("Inicio"));
    QCOMPARE(cal.HintAt(cal.DayCellRect(QDate(2012, 3, 12)).center()), QStringLiteral("Final"));
    QVERIFY(cal.HintAt(eleventh.center()).isEmpty());

    QSignalSpy clicked(&cal, &TalveroCalendar::dayClicked);
    QSignalSpy doubled(&cal, &TalveroCalendar::dayDoubleClicked);
    // Each signal carries the day as a double, equal to what EncodeDate gives for that date.
    QTest::mouseClick(days, Qt::LeftButton, {}, eleventh.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toDouble(), EncodeDate(2012, 3, 11));
    // This is the support helper, which sends the first release that QTest's own double click
    // leaves out.
    DoubleClick(days, tenth.center());
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toDouble(), EncodeDate(2012, 3, 10));
}

// RunTests sets Fusion before QApplication exists, then runs every slot of tests.
int main(int argc, char** argv) {
    WidgetsTest tests;
    return RunTests(tests, argc, argv);
}

#include "widgets_test.moc"
