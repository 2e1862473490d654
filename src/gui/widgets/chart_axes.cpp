/*
 * Gives every ChartView axis the same pens, tick lengths, fonts and grid. It also builds the
 * tickers that label date-time axes in UTC, with a format chosen by the visible span, and grouped
 * whole-number axes.
 */
#include "widgets/chart_axes.h"

#include <cmath>

#include "widgets/widget_support.h"

namespace talvero::gui {

void StyleAxis(QCPAxis* axis) {
    const QPen axisPen(kAxisColour, 1);
    axis->setBasePen(axisPen);
    axis->setTickPen(axisPen);
    axis->setSubTickPen(axisPen);
    axis->setTickLengthIn(0);
    axis->setTickLengthOut(4);
    axis->setSubTickLengthIn(0);
    axis->setSubTickLengthOut(2);
    axis->setTickLabelColor(kTextColour);
    axis->setLabelColor(kTextColour);
    axis->setTickLabelFont(WidgetFont(8));
    axis->setLabelFont(WidgetFont(9));
    axis->setLabelPadding(6);
    axis->grid()->setPen(QPen(kGridColour, 1));
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->grid()->setSubGridVisible(false);
}

QSharedPointer<QCPAxisTickerDateTime> MakeDateTimeTicker() {
    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeSpec(Qt::UTC);
    ticker->setTickCount(6);
    ticker->setDateTimeFormat(QStringLiteral("hh:mm\ndd/MM/yyyy"));
    return ticker;
}

// Over four days shows only dates, over 120 seconds adds hours and minutes, and below that adds
// seconds: a 90-second range gets "hh:mm:ss".
void AdaptDateTimeFormat(QCPAxisTickerDateTime& ticker, const QCPRange& range) {
    constexpr double kDay = 86400;
    const double span = range.size();
    if (span > 4 * kDay)
        ticker.setDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
    else if (span > 120)
        ticker.setDateTimeFormat(QStringLiteral("hh:mm\ndd/MM/yyyy"));
    else
        ticker.setDateTimeFormat(QStringLiteral("hh:mm:ss\ndd/MM/yyyy"));
}

GroupedTicker::GroupedTicker() {
    setTickStep(1);
    // A step of 1 scaled by multiples keeps every tick on a whole number.
    setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
}

// Ignores the passed locale so grouping is always commas: 12345.4 rounds to 12345 and reads
// "12,345".
QString GroupedTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    const double rounded = std::round(tick);
    if (rounded == 0) return {};
    static const QLocale kGrouped(QLocale::English, QLocale::UnitedStates);
    return kGrouped.toString(static_cast<qlonglong>(rounded));
}

}  // namespace talvero::gui
