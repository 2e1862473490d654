/*
 * A QCalendarWidget that paints every day cell itself, remembers where each cell went and shows
 * its own hint pop-up for the day under the pointer. Fills and hints come from the callbacks given
 * to SetFillFunction and SetHintFunction, called with each day as a DateTime. paintCell records
 * each cell's rectangle and date in cells_, which DateAt and DayCellRect search, so hit tests
 * follow the last paint. An event filter on the day table's viewport turns Qt's tooltip events
 * into hintLabel_, and clicks and activations are emitted again as FromQDate days.
 */
#include "widgets/talvero_calendar.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QTableView>

#include "widgets/widget_support.h"

namespace talvero::gui {

TalveroCalendar::TalveroCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setFirstDayOfWeek(Qt::Monday);
    // This is the object name of the table inside QCalendarWidget. If it is not found, table_
    // stays null, no filter is installed and no hints appear.
    table_ = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (table_) table_->viewport()->installEventFilter(this);

    // The Qt::ToolTip flag makes the label a floating top-level window. It stays hidden until a
    // day has a hint.
    hintLabel_ = new QLabel(this, Qt::ToolTip);
    hintLabel_->setObjectName(QStringLiteral("talveroCalendarHint"));
    hintLabel_->setMargin(5);
    hintLabel_->hide();

    connect(this, &QCalendarWidget::clicked, this,
            [this](QDate d) { emit dayClicked(FromQDate(d)); });
    // A double click or Enter on a day.
    connect(this, &QCalendarWidget::activated, this,
            [this](QDate d) { emit dayDoubleClicked(FromQDate(d)); });
}

void TalveroCalendar::SetFillFunction(FillFunction fill) {
    fill_ = std::move(fill);
    // updateCells repaints the days so the new fill shows at once. Setting a hint function needs
    // no repaint, because hints are requested only when shown.
    updateCells();
}

void TalveroCalendar::SetHintFunction(HintFunction hint) {
    hint_ = std::move(hint);
}

void TalveroCalendar::SetRange(DateTime first, DateTime last) {
    setDateRange(ToQDate(first), ToQDate(last));
    setSelectedDate(ToQDate(last));
    updateCells();
}

void TalveroCalendar::SetSelectedDay(DateTime day) {
    setSelectedDate(ToQDate(day));
}

namespace {

void PaintFill(QPainter& painter, const QRectF& cell, const CalendarDayFill& fill, bool selected) {
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    // A vertical gradient runs from the fill colour at the top of the cell to the end colour at
    // the bottom.
    g.setColorAt(0, ToQColor(fill.fillColour, fill.fillOpacity));
    g.setColorAt(1, ToQColor(fill.gradientEndColour, fill.gradientEndOpacity));
    painter.setBrush(g);
    painter.drawRoundedRect(cell, 3, 3);
    // A mirror colour with its high byte clear is a real colour: a sheen on the lower half.
    if ((fill.mirrorColour >> 24) == 0) {
        QRectF lower = cell;
        lower.setTop(cell.center().y());
        painter.setBrush(ToQColor(fill.mirrorColour, 70));
        painter.drawRoundedRect(lower, 3, 3);
    }
    if (selected) {
        // The selection outline is drawn over the fill, inset by 1 px, so a filled day still shows
        // that it is selected.
        painter.setPen(QPen(QColor(30, 30, 34), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 3, 3);
    }
}

}  // namespace

// Every day cell is drawn here, so that the look does not depend on the style: the days
// of the file on a light tint, the others greyed, the selected day in the accent colour and
// the days the model fills (first and last) with their gradient.
void TalveroCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    // Cells are keyed by their top-left corner. A new month reuses the same grid places and
    // replaces their dates; the map is mutable because paintCell is const.
    cells_[{rect.x(), rect.y()}] = {rect, date};
    // Without a fill function, no day gets a fill.
    const std::optional<CalendarDayFill> fill = fill_ ? fill_(FromQDate(date)) : std::nullopt;
    const bool selectable = date >= minimumDate() && date <= maximumDate();
    const bool shownMonth = date.month() == monthShown() && date.year() == yearShown();
    const bool selected = date == selectedDate();
    // Qt numbers Saturday 6 and Sunday 7, so this matches both weekend days.
    const bool weekend = date.dayOfWeek() >= Qt::Saturday;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillRect(rect, Qt::white);
    const QRectF cell = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
    QFont font = painter->font();
    // Days of other months come first (lightest grey), then days outside the range (grey), then
    // weekends (red). A fill's own font colour overrides all of these.
    QColor text = !shownMonth   ? QColor(200, 200, 206)
                  : !selectable ? QColor(170, 170, 178)
                  : weekend     ? QColor(190, 50, 50)
                                : kTextColour;
    painter->setPen(Qt::NoPen);
    // A fill takes priority over the accent, so a selected filled day shows only the outline from
    // PaintFill. A selected day outside the range gets no accent.
    if (fill) {
        PaintFill(*painter, cell, *fill, selected);
        font.setPointSize(fill->fontSize);
        font.setBold(true);
        text = ToQColor(fill->fontColour);
    } else if (selected && selectable) {
        painter->setBrush(kAccentColour);
        painter->drawRoundedRect(cell, 3, 3);
        font.setBold(true);
        text = Qt::white;
    } else if (selectable && shownMonth) {
        painter->setBrush(QColor(234, 242, 251));
        painter->drawRoundedRect(cell, 3, 3);
    }
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

QRect TalveroCalendar::DayCellRect(QDate date) const {
    for (const auto& [place, cell] : cells_)
        if (cell.second == date) return cell.first;
    // Returns an empty rectangle for a date that was not in the last paint.
    return {};
}

std::optional<QDate> TalveroCalendar::DateAt(const QPoint& viewportPos) const {
    for (const auto& [place, cell] : cells_)
        if (cell.first.contains(viewportPos)) return cell.second;
    return std::nullopt;
}

QString TalveroCalendar::HintAt(const QPoint& viewportPos) const {
    const std::optional<QDate> date = DateAt(viewportPos);
    // Returns empty text when no cell lies under the point or no hint function is set.
    if (!date || !hint_) return {};
    const std::optional<CalendarDayHint> hint = hint_(FromQDate(*date));
    return hint ? QString::fromStdString(hint->text) : QString();
}

void TalveroCalendar::ShowHint(const QPoint& viewportPos) {
    const std::optional<QDate> date = DateAt(viewportPos);
    const std::optional<CalendarDayHint> hint =
        date && hint_ ? hint_(FromQDate(*date)) : std::nullopt;
    // A hint with empty text hides the pop-up, just like having no hint.
    if (!hint || hint->text.empty()) {
        hintLabel_->hide();
        return;
    }
    const QColor from = ToQColor(hint->fillColour), to = ToQColor(hint->gradientEndColour);
    hintLabel_->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; border: 1px solid %1;"
                       " border-radius: 3px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                       " stop:0 %2, stop:1 %3); }")
            .arg(from.darker(130).name(), from.name(), to.name()));
    hintLabel_->setText(QString::fromStdString(hint->text));
    hintLabel_->adjustSize();
    // The 12/16 px offset keeps the pop-up from sitting under the pointer.
    const QPoint global = table_->viewport()->mapToGlobal(viewportPos + QPoint(12, 16));
    hintLabel_->move(global);
    hintLabel_->show();
}

bool TalveroCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (table_ && watched == table_->viewport()) {
        if (event->type() == QEvent::ToolTip) {
            ShowHint(static_cast<QHelpEvent*>(event)->pos());
            // Returning true consumes the event, so Qt's own tooltip never shows over the custom
            // label.
            return true;
        }
        if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::Wheel)
            hintLabel_->hide();
        // Moving onto a point without a hint hides the label. Moving between two hinted days keeps
        // the old text until the next tooltip event.
        if (event->type() == QEvent::MouseMove && hintLabel_->isVisible() &&
            HintAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isEmpty())
            hintLabel_->hide();
    }
    // All other events, and events of other watched objects, go to the base class.
    return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace talvero::gui
