/*
 * A horizontal time bar with a draggable, resizable section between min_ and max_, tick marks with
 * date and time labels, and two indicator triangles with annotation boxes. ToX and ToValue map
 * values to pixels linearly across barRect, both clamped to the range. A press picks a Drag mode
 * from HitTest; each move that changes the section repaints and emits sectionChanging, and a
 * release emits sectionChanged once if anything changed. Painting draws the marks, the track and
 * section, then the indicators and their annotations, moving the second annotation to a lower row
 * when the two collide.
 */
#include "widgets/time_line.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "text/date_time.h"
#include "widgets/widget_support.h"

namespace talvero::gui {

namespace {

// Vertical layout, top to bottom: mark labels, ticks, start indicator, bar, end indicator,
// annotations (a second row when the two would overlap).
constexpr int kSideMargin = 18;
constexpr int kLabelTop = 3, kTickTop = 20, kBarTop = 38, kBarHeight = 20;
constexpr int kAnnotationTop = 72, kAnnotationHeight = 20;
constexpr int kMarks = 10;    // one division cut into ten by nine subdivision marks
constexpr int kEdgeGrab = 5;  // pixels either side of an edge that resize the section

QString FormatMark(const QString& pattern, double t) {
    return QString::fromStdString(FormatDateTime(pattern.toStdString(), t));
}

}  // namespace

TimeLine::TimeLine(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimeLine::setRange(double minimum, double maximum) {
    // Reversed arguments are swapped. The section is left unchanged, and ToX clamps it to the new
    // range when drawn.
    min_ = std::min(minimum, maximum);
    max_ = std::max(minimum, maximum);
    update();
}

void TimeLine::setSection(double start, double end) {
    start_ = std::min(start, end);
    end_ = std::max(start, end);
    update();
}

void TimeLine::setIndicator(int index, double position, const QString& annotation) {
    // Only indicators 0 and 1 exist; any other index is ignored.
    if (index < 0 || index > 1) return;
    indicators_[static_cast<size_t>(index)] = {position, annotation};
    update();
}

QString TimeLine::indicatorAnnotation(int index) const {
    return index < 0 || index > 1 ? QString() : indicators_[static_cast<size_t>(index)].annotation;
}

void TimeLine::setSubdivisionFormat(const QString& pattern) {
    subdivisionFormat_ = pattern.isEmpty() ? QStringLiteral("hh:mm") : pattern;
    update();
}

void TimeLine::setAnnotationColour(const QColor& colour) {
    annotationColour_ = colour;
    update();
}

QRect TimeLine::barRect() const {
    // The width is at least 1, so ToValue never divides by zero.
    return QRect(kSideMargin, kBarTop, std::max(1, width() - 2 * kSideMargin), kBarHeight);
}

double TimeLine::ToX(double value) const {
    const QRect bar = barRect();
    // An empty or inverted range maps every value to the bar's left edge.
    if (max_ <= min_) return bar.left();
    const double f = std::clamp((value - min_) / (max_ - min_), 0.0, 1.0);
    return bar.left() + f * bar.width();
}

double TimeLine::ToValue(double x) const {
    const QRect bar = barRect();
    const double f = std::clamp((x - bar.left()) / bar.width(), 0.0, 1.0);
    return min_ + f * (max_ - min_);
}

QRect TimeLine::sectionRect() const {
    const QRect bar = barRect();
    const int left = static_cast<int>(std::lround(ToX(start_)));
    const int right = static_cast<int>(std::lround(ToX(end_)));
    // The section is at least 1 px wide, so a zero-length section stays visible.
    return QRect(left, bar.top(), std::max(1, right - left), bar.height());
}

TimeLine::Drag TimeLine::HitTest(const QPoint& pos) const {
    const QRect bar = barRect();
    // Hits are accepted up to 10 px above and below the bar, and never when the range is empty.
    if (pos.y() < bar.top() - 10 || pos.y() > bar.bottom() + 10 || max_ <= min_) return Drag::None;
    const double x = pos.x(), sx = ToX(start_), ex = ToX(end_);
    const double ds = std::abs(x - sx), de = std::abs(x - ex);
    const bool inside = x >= sx && x <= ex;
    // A narrow section is moved from inside and resized from just outside.
    if ((ex - sx >= 4 * kEdgeGrab || !inside) && (ds <= kEdgeGrab || de <= kEdgeGrab))
        return ds < de || (ds == de && x < sx) ? Drag::Start : Drag::End;
    return inside ? Drag::Move : Drag::None;
}

void TimeLine::UpdateCursor(Drag hit) {
    if (hit == Drag::Start || hit == Drag::End)
        setCursor(Qt::SizeHorCursor);
    else if (hit == Drag::Move)
        setCursor(drag_ == Drag::Move ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        unsetCursor();
}

void TimeLine::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    drag_ = HitTest(pos);
    // grabOffset_ holds the pointer's value minus the start, so a move keeps the same point of the
    // section under the pointer.
    grabOffset_ = ToValue(pos.x()) - start_;
    changed_ = false;
    UpdateCursor(drag_);
}

void TimeLine::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (drag_ == Drag::None) return UpdateCursor(HitTest(pos));
    const double v = ToValue(pos.x());
    double start = start_, end = end_;
    if (drag_ == Drag::Move) {
        const double span = end_ - start_;
        // The span is kept and the start is clamped so the section stays inside the range. A span
        // longer than the range pins the start to min_.
        start = std::clamp(v - grabOffset_, min_, std::max(min_, max_ - span));
        end = start + span;
    } else if (drag_ == Drag::Start) {
        // Each edge stops at the other one, so dragging past it collapses the section to zero
        // length instead of swapping the edges.
        start = std::clamp(v, min_, end_);
    } else {
        end = std::clamp(v, start_, max_);
    }
    // Nothing is emitted when the clamped values did not change.
    if (start == start_ && end == end_) return;
    start_ = start;
    end_ = end;
    changed_ = true;
    update();
    emit sectionChanging(start_, end_);
}

void TimeLine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ == Drag::None)
        return QWidget::mouseReleaseEvent(event);
    drag_ = Drag::None;
    UpdateCursor(HitTest(event->position().toPoint()));
    // A press and release without any movement emits nothing.
    if (changed_) emit sectionChanged(start_, end_);
    changed_ = false;
}

void TimeLine::leaveEvent(QEvent* event) {
    // During a drag the cursor is kept even after the pointer leaves the widget.
    if (drag_ == Drag::None) unsetCursor();
    QWidget::leaveEvent(event);
}

void TimeLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), Qt::white);
    const QRect bar = barRect();
    const bool hasRange = max_ > min_;

    // Marks: the dates at both ends, the subdivision times between, each label drawn only
    // where it does not run into the previous one.
    const QFont markFont = WidgetFont(8), divisionFont = WidgetFont(8, true);
    const QFontMetrics fm(markFont), bm(divisionFont);
    const QString dateFormat = QStringLiteral("dd/mm/yyyy");
    // This is the left edge the end date would have if set flush right. Time labels that reach
    // within 8 px of it are skipped, so the end date keeps its room.
    const int lastDivisionLeft = width() - bm.horizontalAdvance(FormatMark(dateFormat, max_));
    // Starting far to the left guarantees that the first label is always drawn.
    int lastRight = -1000;
    for (int i = 0; i <= kMarks; ++i) {
        const double t = min_ + (max_ - min_) * i / kMarks;
        const int x = bar.left() + static_cast<int>(std::lround(bar.width() * double(i) / kMarks));
        const bool division = i == 0 || i == kMarks;
        p.setPen(QPen(division ? kTextColour : kAxisColour, 1));
        p.drawLine(x, kTickTop, x, kTickTop + (division ? 8 : 5));
        // Without a range, every tick is still drawn but only the first one gets a label.
        if (!hasRange && i > 0) continue;
        const QString label = FormatMark(division ? dateFormat : subdivisionFormat_, t);
        const int w = (division ? bm : fm).horizontalAdvance(label);
        int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
        // Skips a label that would start less than 8 px after the right edge of the last label
        // drawn.
        if (left < lastRight + 8 || (!division && left + w > lastDivisionLeft - 8)) continue;
        p.setFont(division ? divisionFont : markFont);
        p.setPen(division ? kTextColour : QColor(95, 95, 104));
        p.drawText(QRect(left, kLabelTop, w + 2, fm.height()), Qt::AlignLeft, label);
        lastRight = left + w;
    }
    p.setFont(markFont);

    // Track and section.
    p.setPen(QPen(QColor(200, 200, 208), 1));
    p.setBrush(QColor(241, 242, 246));
    p.drawRoundedRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (hasRange) {
        const QRectF sec = QRectF(sectionRect()).adjusted(0, 2.5, 0, -2.5);
        QLinearGradient g(sec.topLeft(), sec.bottomLeft());
        g.setColorAt(0, kAccentColour.lighter(125));
        g.setColorAt(1, kAccentColour);
        p.setPen(QPen(kAccentColour.darker(120), 1));
        p.setBrush(g);
        p.drawRoundedRect(sec, 3, 3);
        // The two grip lines are drawn only when the section is at least 14 px wide.
        if (sec.width() >= 14) {
            p.setPen(QPen(QColor(255, 255, 255, 200), 1));
            for (double gx : {sec.left() + 4.5, sec.right() - 4.5})
                p.drawLine(QPointF(gx, sec.top() + 4), QPointF(gx, sec.bottom() - 4));
        }
    }

    // Indicators: start pointing down onto the bar, end pointing up from below.
    const QColor border = annotationColour_.darker(140);
    auto triangle = [&](double x, bool down) {
        QPainterPath path;
        // The start triangle points down with its tip 2 px above the bar, and the end triangle
        // points up with its tip 3 px below it.
        const double tip = down ? bar.top() - 2 : bar.bottom() + 3;
        const double base = down ? tip - 8 : tip + 8;
        path.moveTo(x, tip);
        path.lineTo(x - 6, base);
        path.lineTo(x + 6, base);
        path.closeSubpath();
        p.setPen(QPen(border, 1));
        p.setBrush(annotationColour_);
        p.drawPath(path);
    };
    // ToX clamps, so an indicator outside the range sits at the nearer end of the bar.
    const double x0 = ToX(indicators_[0].position), x1 = ToX(indicators_[1].position);
    triangle(x0, true);
    triangle(x1, false);

    auto boxFor = [&](const QString& text, double x, bool alignLeft, int top) {
        const int w = fm.horizontalAdvance(text) + 12;
        // The start box begins 6 px left of its indicator and the end box ends 6 px right of it;
        // both are then kept inside the widget.
        int left = alignLeft ? static_cast<int>(x) - 6 : static_cast<int>(x) - w + 6;
        left = std::clamp(left, 1, std::max(1, width() - w - 1));
        return QRect(left, top, w, kAnnotationHeight);
    };
    QRect a0 = boxFor(indicators_[0].annotation, x0, true, kAnnotationTop);
    QRect a1 = boxFor(indicators_[1].annotation, x1, false, kAnnotationTop);
    // The first box is widened by 6 px for the test, so boxes that nearly touch also count as a
    // clash. The second box then moves to a row 4 px below.
    if (!indicators_[0].annotation.isEmpty() && a1.intersects(a0.adjusted(0, 0, 6, 0)))
        a1.moveTop(kAnnotationTop + kAnnotationHeight + 4);
    for (const auto& [box, i] : {std::pair{a0, 0}, std::pair{a1, 1}}) {
        const QString& text = indicators_[static_cast<size_t>(i)].annotation;
        // An empty annotation draws no box, but its triangle is still drawn.
        if (text.isEmpty()) continue;
        p.setPen(QPen(border, 1));
        p.setBrush(annotationColour_);
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(kTextColour);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

}  // namespace talvero::gui
