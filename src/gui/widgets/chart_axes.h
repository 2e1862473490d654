// Axis helpers of ChartView: the common look of an axis and the tickers for date-time and
// "#,###" axes.
#pragma once

#include <qcustomplot.h>

namespace talvero::gui {

void StyleAxis(QCPAxis* axis);

// Seconds since 1970 shown as the day and time they stand for (UTC: day counts carry no
// time zone); the format follows the span shown.
QSharedPointer<QCPAxisTickerDateTime> MakeDateTimeTicker();
void AdaptDateTimeFormat(QCPAxisTickerDateTime& ticker, const QCPRange& range);

// Whole numbers with thousands grouped, 0 left blank, as the "#,###" format writes them.
class GroupedTicker : public QCPAxisTickerFixed {
  public:
    GroupedTicker();

  protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
};

}  // namespace talvero::gui
