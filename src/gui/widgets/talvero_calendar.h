// The calendar of the start page (cal1): offers the days of the loaded file, paints the
// first and last day with the fill the window model gives (cal1DateFill), shows its hint
// (cal1DateStatus) and reports clicks and double clicks as day counts.
#pragma once

#include <QCalendarWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "pages/calendar_day.h"
#include "text/date_time.h"

class QLabel;
class QTableView;

namespace talvero::gui {

class TalveroCalendar : public QCalendarWidget {
    Q_OBJECT

  public:
    using FillFunction = std::function<std::optional<CalendarDayFill>(DateTime)>;
    using HintFunction = std::function<std::optional<CalendarDayHint>(DateTime)>;

    explicit TalveroCalendar(QWidget* parent = nullptr);

    void SetFillFunction(FillFunction fill);
    void SetHintFunction(HintFunction hint);
    // The selectable days (times of day dropped); the last one becomes the selected day.
    void SetRange(DateTime first, DateTime last);
    void SetSelectedDay(DateTime day);

    // Where a day of the shown month was painted last, in the day table's viewport.
    QRect DayCellRect(QDate date) const;
    QTableView* dayTable() const { return table_; }
    // The hint of the day under a point of the day table's viewport; empty for none.
    QString HintAt(const QPoint& viewportPos) const;
    // The hint pop-up while it shows (for the shell's tests).
    QLabel* hintLabel() const { return hintLabel_; }

  signals:
    void dayClicked(double day);
    void dayDoubleClicked(double day);

  protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<QDate> DateAt(const QPoint& viewportPos) const;
    void ShowHint(const QPoint& viewportPos);

    FillFunction fill_;
    HintFunction hint_;
    QTableView* table_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    // Cell rectangles of the last paint keyed by their place, so a month change overwrites them.
    mutable std::map<std::pair<int, int>, std::pair<QRect, QDate>> cells_;
};

}  // namespace talvero::gui
