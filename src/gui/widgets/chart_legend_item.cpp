/*
 * Draws one legend entry as a checkbox, a sample of the series' look and its title. The size hint
 * repeats the same horizontal layout, so both must change together.
 */
#include "widgets/chart_legend_item.h"

#include <QFontMetrics>
#include <QPainterPath>

#include "widgets/widget_support.h"

namespace talvero::gui {

LegendCheckItem::LegendCheckItem(QCPLegend* legend, QString seriesName, QString title,
                                 QColor colour, SeriesKind kind, bool checked)
    : QCPAbstractLegendItem(legend),
      seriesName_(std::move(seriesName)),
      title_(std::move(title)),
      colour_(colour),
      kind_(kind),
      checked_(checked) {
    // Takes the legend's font at construction; both draw and the size hint measure with mFont.
    setFont(legend->font());
}

void LegendCheckItem::draw(QCPPainter* painter) {
    const QRect r = mRect;
    const int cy = r.center().y();
    painter->setRenderHint(QPainter::Antialiasing, true);

    // The half-pixel offset puts the 1-pixel outline on whole pixels.
    const QRectF box(r.left() + 0.5, cy - kBox / 2 + 0.5, kBox, kBox);
    if (checked_) {
        painter->setPen(QPen(kAccentColour, 1));
        painter->setBrush(kAccentColour);
        painter->drawRoundedRect(box, 2.5, 2.5);
        QPainterPath tick;
        tick.moveTo(box.left() + 2.8, box.top() + 6.2);
        tick.lineTo(box.left() + 5.2, box.top() + 8.8);
        tick.lineTo(box.left() + 9.4, box.top() + 3.4);
        painter->setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    } else {
        painter->setPen(QPen(QColor(150, 150, 158), 1));
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(box, 2.5, 2.5);
    }

    // The sample begins one gap past the box. Unchecked, each channel moves two thirds of the way
    // to white: a red of 30 becomes (30 + 510) / 3 = 180.
    const int sx = r.left() + kBox + kGap;
    // A switched-off series keeps its colour, faded towards the background.
    const QColor c = checked_
                         ? colour_
                         : QColor((colour_.red() + 2 * 255) / 3, (colour_.green() + 2 * 255) / 3,
                                  (colour_.blue() + 2 * 255) / 3);
    if (kind_ == SeriesKind::Area) {
        QColor fill = c;
        // The area sample is a 9-pixel rectangle at 45 % opacity with a slightly darker outline.
        fill.setAlphaF(0.45f);
        painter->setPen(QPen(c.darker(115), 1));
        painter->setBrush(fill);
        painter->drawRect(QRectF(sx, cy - 4.5, kSample, 9));
    } else if (kind_ == SeriesKind::Point) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawEllipse(QPointF(sx + kSample / 2.0, cy), 3.5, 3.5);
    } else {
        painter->setPen(QPen(c, 3, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(sx, cy + 0.5), QPointF(sx + kSample, cy + 0.5));
    }

    painter->setFont(mFont);
    painter->setPen(checked_ ? kTextColour : QColor(140, 140, 148));
    // The title takes the rest of the item's rectangle after the box, the sample and two gaps.
    const QRect textRect(sx + kSample + kGap, r.top(), r.right() - (sx + kSample + kGap),
                         r.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, title_);
}

QSize LegendCheckItem::minimumOuterSizeHint() const {
    const QFontMetrics fm(mFont);
    // The width is the drawn layout plus 2 pixels of slack. The height fits the font, or the box
    // with a pixel on each side, whichever is taller.
    QSize s(kBox + kGap + kSample + kGap + fm.horizontalAdvance(title_) + 2,
            std::max(fm.height(), kBox + 2));
    s.rwidth() += mMargins.left() + mMargins.right();
    s.rheight() += mMargins.top() + mMargins.bottom();
    return s;
}

}  // namespace talvero::gui
