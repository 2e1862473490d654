/*
 * Draws one series as a pie on a white background, optionally tilted with a shaded side, with a
 * centred title, a wrapping legend and boxed percentage labels around the rim. SetChart copies the
 * slices and style from a Chart, and each setter changes one field and schedules a repaint. Both
 * paintEvent and RenderImage go through Paint, which takes the title and legend height off the top
 * and bottom before PaintPie gets the rest. Shares come from Total, which sums only positive
 * values, and FormatShare, which turns a pattern of zeros and hashes into rounded text followed by
 * the pattern's suffix.
 */
#include "widgets/pie_chart_view.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "widgets/image_file.h"
#include "widgets/widget_support.h"

namespace talvero::gui {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTilt = 0.62;  // height / width of the pie seen at an angle

}  // namespace

PieChartView::PieChartView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    // Paint fills its whole area white first, so Qt does not need to clear the background before
    // each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PieChartView::SetChart(const Chart& chart) {
    const ChartStyle& style = chart.style;
    valueFormat_ = QString::fromStdString(style.valueFormat);
    legendPercentFirst_ = style.legendPercentFirst;
    threeD_ = style.pie3D;
    legendVisible_ = chart.legendVisible;
    title_ = QString::fromStdString(chart.title);
    slices_.clear();
    for (const Series& s : chart.series) {
        if (s.kind != SeriesKind::Pie) continue;
        for (size_t i = 0; i < s.points.size(); ++i) {
            const ChartPoint pt = s.points[i];
            // n counts the slices already added, so slices without their own colour take palette
            // entries 0, 1, 2… in point order.
            const int n = static_cast<int>(slices_.size());
            slices_.push_back({QString::fromStdString(s.Label(i)), pt.y,
                               pt.colour ? ToQColor(*pt.colour) : PaletteColour(n)});
        }
        // Only the first Pie series is read; any later Pie series in the chart are ignored.
        break;
    }
    update();
}

void PieChartView::SetLegendVisible(bool visible) {
    legendVisible_ = visible;
    update();
}

void PieChartView::SetValueFormat(const QString& format) {
    valueFormat_ = format;
    update();
}

void PieChartView::Set3D(bool on) {
    threeD_ = on;
    update();
}

QString PieChartView::FormatShare(double percent, const QString& format) {
    // Example with "0.###%": the dot is at 1, three hashes give maxDecimals 3 and minDecimals 0,
    // end stops at 5 and the suffix is "%". With "0.#0" the zero sets both counts to 2.
    int minDecimals = 0, maxDecimals = 0;
    const qsizetype dot = format.indexOf(QLatin1Char('.'));
    qsizetype end = dot < 0 ? format.size() : dot + 1;
    if (dot >= 0) {
        for (; end < format.size(); ++end) {
            const QChar c = format.at(end);
            // A zero raises the minimum to every position up to and including itself, so a zero
            // after hashes makes those hashes compulsory too.
            if (c == QLatin1Char('0'))
                minDecimals = ++maxDecimals;
            else if (c == QLatin1Char('#'))
                ++maxDecimals;
            else
                break;
        }
    } else {
        // Without a dot, the leading zeros and hashes are skipped, no decimals are shown and the
        // rest becomes the suffix; for example "0%" gives 0 decimals and suffix "%".
        end = 0;
        while (end < format.size() &&
               (format.at(end) == QLatin1Char('0') || format.at(end) == QLatin1Char('#')))
            ++end;
    }
    // Characters before the dot are never copied; only what follows the last placeholder is
    // appended unchanged.
    const QString suffix = format.mid(end);
    // Halves away from zero, as the format routine of the old charts rounded; the nudge
    // keeps 12.25 (stored as 12.2499...) a half.
    const double scale = std::pow(10.0, maxDecimals);
    const double scaled = percent * scale;
    const double rounded = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9)) / scale;
    // The comparison also matches -0.0, so a small negative share that rounds to zero prints as
    // "0" and not "-0".
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', maxDecimals);
    if (maxDecimals > minDecimals) {
        qsizetype keep = text.size();
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        while (keep > point + 1 + minDecimals && text.at(keep - 1) == QLatin1Char('0')) --keep;
        // When every decimal was trimmed, the point goes too: with "0.###%", 12.0 becomes
        // "12.000", then "12", then "12%".
        if (keep == point + 1) keep = point;
        text.truncate(keep);
    }
    return text + suffix;
}

// Zero and negative values add nothing, so those slices get no arc and no share text.
double PieChartView::Total() const {
    double total = 0;
    for (const Slice& s : slices_)
        if (s.value > 0) total += s.value;
    return total;
}

// Returns one entry per slice, in slices_ order, so PaintPie can index it by Arc::slice. The entry
// is empty when the value or the total is not positive.
QStringList PieChartView::ShareTexts() const {
    QStringList texts;
    const double total = Total();
    for (const Slice& s : slices_)
        texts << (s.value > 0 && total > 0 ? FormatShare(s.value * 100 / total, valueFormat_)
                                           : QString());
    return texts;
}

QString PieChartView::LegendText(size_t i) const {
    if (!legendPercentFirst_) return slices_[i].label;
    const double total = Total();
    // A slice without a positive share still gets a formatted zero in the legend, for example
    // "0%".
    const double share = total > 0 && slices_[i].value > 0 ? slices_[i].value * 100 / total : 0;
    return FormatShare(share, valueFormat_) + QStringLiteral("  ") + slices_[i].label;
}

void PieChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, rect(), legendVisible_);
}

QImage PieChartView::RenderImage(bool hideLegend) {
    // The on-screen size is used only while the widget is shown and at least 160×120; otherwise
    // exportSize_ (600×400 unless set) is used.
    const QSize s = isVisible() && width() >= 160 && height() >= 120 ? size() : exportSize_;
    QImage image(s, QImage::Format_RGB32);
    QPainter p(&image);
    Paint(p, QRect(QPoint(0, 0), s), legendVisible_ && !hideLegend);
    return image;
}

bool PieChartView::SaveImage(const QString& file, bool hideLegend) {
    return SaveImageFile(RenderImage(hideLegend), file);
}

void PieChartView::Paint(QPainter& p, const QRect& area, bool withLegend) const {
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Keeps 8 px of padding at the sides and 6 px at the top and bottom.
    QRect rest = area.adjusted(8, 6, -8, -6);
    if (!title_.isEmpty()) {
        p.setFont(WidgetFont(10, true));
        p.setPen(kTextColour);
        const int h = QFontMetrics(p.font()).height() + 6;
        p.drawText(QRect(rest.left(), rest.top(), rest.width(), h), Qt::AlignCenter, title_);
        rest.setTop(rest.top() + h);
    }
    if (withLegend && !slices_.empty()) {
        // The legend is laid out twice with the same width, once to measure its height and once to
        // draw it in a strip of that height at the bottom. The pie gets what is left, less a 4 px
        // gap.
        const int h = PaintLegend(p, rest, true);
        PaintLegend(p, QRect(rest.left(), rest.bottom() - h, rest.width(), h), false);
        rest.setBottom(rest.bottom() - h - 4);
    }
    PaintPie(p, QRectF(rest));
}

int PieChartView::PaintLegend(QPainter& p, const QRect& area, bool measureOnly) const {
    constexpr int kSwatch = 10, kGap = 6, kSpacing = 18;
    p.setFont(WidgetFont(9));
    const QFontMetrics fm(p.font());
    const int rowHeight = fm.height() + 4;
    // Flow the entries into centred rows.
    std::vector<std::vector<size_t>> rows(1);
    std::vector<int> rowWidths(1, 0);
    auto width = [&](size_t i) { return kSwatch + kGap + fm.horizontalAdvance(LegendText(i)); };
    for (size_t i = 0; i < slices_.size(); ++i) {
        const int w = width(i);
        if (!rows.back().empty() && rowWidths.back() + kSpacing + w > area.width()) {
            rows.emplace_back();
            rowWidths.push_back(0);
        }
        rowWidths.back() += (rows.back().empty() ? 0 : kSpacing) + w;
        rows.back().push_back(i);
    }
    const int height = static_cast<int>(rows.size()) * rowHeight + 4;
    if (measureOnly) return height;

    int y = area.top() + 4;
    for (size_t r = 0; r < rows.size(); ++r, y += rowHeight) {
        // Each row is centred. A row wider than the area starts at the left edge.
        int x = area.left() + std::max(0, (area.width() - rowWidths[r]) / 2);
        for (size_t i : rows[r]) {
            const QRectF swatch(x, y + (rowHeight - kSwatch) / 2.0, kSwatch, kSwatch);
            p.setPen(QPen(slices_[i].colour.darker(120), 1));
            p.setBrush(slices_[i].colour);
            p.drawRoundedRect(swatch, 2, 2);
            p.setPen(kTextColour);
            const QRect text(x + kSwatch + kGap, y, width(i) - kSwatch - kGap, rowHeight);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, LegendText(i));
            x += width(i) + kSpacing;
        }
    }
    return height;
}

void PieChartView::PaintPie(QPainter& p, const QRectF& area) const {
    const double total = Total();
    // Room for the share labels around the pie.
    const double marginX = 62, marginY = 24;
    const double tilt = threeD_ ? kTilt : 1.0;
    // The diameter is limited by the width minus the label margins and by the height divided by
    // the tilt; in 3D an extra 0.1 leaves room for the side. Example with a 400×300 area: flat
    // gives min(276, 252)=252, and 3D gives min(276, 252/0.72=350)=276, with a depth of about
    // 24.8.
    double diameter = std::min(area.width() - 2 * marginX,
                               (area.height() - 2 * marginY) / (tilt + (threeD_ ? 0.1 : 0)));
    // When the margins leave less than 20 px, they are dropped and the smaller side minus 8 is
    // used, but never less than 10.
    if (diameter < 20) diameter = std::max(10.0, std::min(area.width(), area.height()) - 8);
    const double depth = threeD_ ? diameter * 0.09 : 0;
    // The centre moves up by half the depth, so the top face plus its side stays centred in the
    // area.
    const QPointF centre(area.center().x(), area.center().y() - depth / 2);
    const QRectF top(centre.x() - diameter / 2, centre.y() - diameter * tilt / 2, diameter,
                     diameter * tilt);

    // With no positive value there is nothing to divide, so only a dashed outline is drawn.
    if (total <= 0) {
        p.setPen(QPen(QColor(210, 210, 216), 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(top);
        return;
    }

    // Angles as QPainter counts them (degrees, counter-clockwise from 3 o'clock): the first
    // slice starts at 12 o'clock and the slices follow clockwise.
    struct Arc {
        size_t slice;
        double start, span;
    };
    std::vector<Arc> arcs;
    // Spans are negative so the slices run clockwise. Example with values 1 and 3: the first arc
    // starts at 90 with span -90, and the second starts at 0 with span -270.
    double angle = 90;
    for (size_t i = 0; i < slices_.size(); ++i) {
        if (slices_[i].value <= 0) continue;
        const double span = -360.0 * slices_[i].value / total;
        arcs.push_back({i, angle, span});
        angle += span;
    }
    auto drawSlices = [&](const QRectF& r, bool side) {
        for (const Arc& a : arcs) {
            const QColor c = side ? slices_[a.slice].colour.darker(135) : slices_[a.slice].colour;
            p.setPen(side ? QPen(c, 1) : QPen(Qt::white, 1.5));
            p.setBrush(c);
            // A single positive slice is drawn as a whole ellipse instead of a pie segment.
            // QPainter takes pie angles in sixteenths of a degree.
            if (arcs.size() == 1)
                p.drawEllipse(r);
            else
                p.drawPie(r, static_cast<int>(std::lround(a.start * 16)),
                          static_cast<int>(std::lround(a.span * 16)));
        }
    };
    // The side is built from darker copies of the face, shifted down from depth to 1 px so the
    // nearer copies paint over the deeper ones. The face is drawn last. When flat, depth is 0 and
    // this loop does nothing.
    for (int d = static_cast<int>(depth); d >= 1; --d) drawSlices(top.translated(0, d), true);
    drawSlices(top, false);

    // Share labels outside the rim, pushed apart when neighbours would overlap.
    p.setFont(WidgetFont(8));
    const QFontMetrics fm(p.font());
    const QStringList shares = ShareTexts();
    std::vector<QRectF> placed;
    const double rx = top.width() / 2, ry = top.height() / 2;
    for (const Arc& a : arcs) {
        const double mid = (a.start + a.span / 2) * kPi / 180;
        // The sine is negated because screen y grows downward, so sy > 0 means the lower half.
        const double cx = std::cos(mid), sy = -std::sin(mid);
        // On the lower half, the rim point and anchor drop by the depth so the leader starts at
        // the bottom edge of the side.
        const QPointF rim(centre.x() + rx * cx, centre.y() + ry * sy + (sy > 0 ? depth : 0));
        const QPointF anchor(centre.x() + (rx + 14) * cx,
                             centre.y() + (ry + 12) * sy + (sy > 0 ? depth : 0));
        const QString text = shares[static_cast<qsizetype>(a.slice)];
        const QSizeF size(fm.horizontalAdvance(text) + 10, fm.height() + 4);
        // Boxes on the right half extend rightward from the anchor, and boxes on the left half
        // extend leftward, so they never cover the pie's centre line.
        QRectF box(cx >= 0 ? anchor.x() : anchor.x() - size.width(), anchor.y() - size.height() / 2,
                   size.width(), size.height());
        // A clashing box moves by half its height plus 1 px, down on the lower half and up on the
        // upper half, at most 12 times. After that it is kept where it ended up.
        for (int tries = 0; tries < 12; ++tries) {
            bool clash = false;
            for (const QRectF& other : placed) clash = clash || other.intersects(box);
            if (!clash) break;
            box.translate(0, (sy >= 0 ? 1 : -1) * (size.height() / 2 + 1));
        }
        placed.push_back(box);
        // The leader line ends at the side of the box that faces the pie.
        const QPointF joint(cx >= 0 ? box.left() : box.right(), box.center().y());
        p.setPen(QPen(QColor(150, 150, 158), 1));
        p.drawLine(rim, joint);
        p.setBrush(QColor(255, 255, 255, 235));
        p.setPen(QPen(QColor(205, 205, 212), 1));
        p.drawRoundedRect(box, 3, 3);
        p.setPen(kTextColour);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

}  // namespace talvero::gui
