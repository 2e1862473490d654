/*
 * Draws a speed dial with QPainter: a bezel, amber and red bands over the top 40 % of the scale,
 * round-numbered ticks, a caption, a boxed value and a needle. AngleOf maps a value onto the
 * 270-degree sweep, and every painted element uses it, so the needle, bands and ticks share one
 * geometry. MakeScale picks the tick spacing from the current range. Setters only store their
 * value and call update(), so all drawing happens in paintEvent.
 */
#include "widgets/dial_gauge.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "widgets/widget_support.h"

namespace talvero::gui {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStartAngle =
    225;                        // the scale's minimum, degrees counter-clockwise from 3 o'clock
constexpr double kSweep = 270;  // clockwise to the maximum

// Angles run counter-clockwise from 3 o'clock, so y is subtracted because screen y grows downward:
// 90 degrees lands straight above c.
QPointF Polar(const QPointF& c, double radius, double degrees) {
    const double r = degrees * kPi / 180;
    return {c.x() + radius * std::cos(r), c.y() - radius * std::sin(r)};
}

struct Scale {
    double step;     // between two major ticks
    int steps;       // major ticks after the first
    int labelEvery;  // numbers on every n-th major tick
};

// Major ticks on round values that end exactly on the maximum (0..150: every 10, numbers
// every 30); a round step of about a tenth of the span otherwise.
Scale MakeScale(double span) {
    // Starts the search one decade below a twentieth of the span, so 150 gives base 1 and then
    // tries steps 1, 2, 2.5, 5, 10, 20, … until one divides the span into 8 to 20 whole steps.
    const double base = std::pow(10.0, std::floor(std::log10(span / 20)));
    for (double power : {base, base * 10, base * 100}) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double n = span / (m * power);
            const double whole = std::round(n);
            // A step that leaves a remainder would put the last tick short of the maximum, so only
            // exact divisions are kept.
            if (std::abs(n - whole) > 1e-9 || whole < 8 || whole > 20) continue;
            const int steps = static_cast<int>(whole);
            int every = 1;
            while (steps / every > 8 || steps % every != 0) ++every;
            return {m * power, steps, every};
        }
    }
    // The fallback is reached only when no round step divides the span. For example, 0..7.3 gives
    // raw 0.73, and since no multiple of 0.1 up to 0.5 is large enough, the step is 1, giving 7
    // steps that stop at 7 with every tick labelled.
    const double raw = span / 10;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (raw <= m * power) {
            step = m * power;
            break;
        }
    // Ticks here may end below the maximum, and the small epsilon keeps a quotient like 6.9999999
    // from losing a step.
    const int steps = static_cast<int>(std::floor(span / step + 1e-9));
    return {step, steps, steps > 8 ? 2 : 1};
}

}  // namespace

DialGauge::DialGauge(QWidget* parent) : QWidget(parent) {}

void DialGauge::setValue(double value) {
    if (value == value_) return;
    value_ = value;
    update();
}

void DialGauge::setRange(double minimum, double maximum) {
    // Rejects equal, inverted and NaN bounds, so AngleOf never divides by zero.
    if (!(maximum > minimum)) return;
    min_ = minimum;
    max_ = maximum;
    update();
}

void DialGauge::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

QString DialGauge::FormatValue(double value) {
    // Returns this fixed text for NaN and infinities.
    if (!std::isfinite(value)) return QStringLiteral("---.-");
    const double scaled = std::abs(value) * 10;
    // Rounds halves away from zero on the magnitude, and the epsilon lifts products that land just
    // under .5. For example, 3.14159 gives 31 tenths and "003.1".
    const auto tenths = static_cast<long long>(std::floor(scaled + 0.5 + 1e-9));
    const QString digits =
        QStringLiteral("%1.%2").arg(tenths / 10, 3, 10, QLatin1Char('0')).arg(tenths % 10);
    // A value that rounds to 0.0, such as -0.04, is printed without a minus sign.
    return (value < 0 && tenths != 0 ? QStringLiteral("-") : QString()) + digits;
}

double DialGauge::AngleOf(double value) const {
    // The minimum maps to 225 degrees, the midpoint to 90 (top) and the maximum to -45. Values
    // outside the range are clamped, which is how the needle stops at the ends.
    const double f = std::clamp((value - min_) / (max_ - min_), 0.0, 1.0);
    return kStartAngle - f * kSweep;
}

void DialGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), palette().window());
    // Subtracting 8 leaves a 4-pixel margin around the bezel.
    const double side = std::min(width(), height()) - 8;
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = side / 2;

    // Face: a light bezel and a white dial.
    QRadialGradient bezel(c, r);
    bezel.setColorAt(0.86, QColor(236, 236, 240));
    bezel.setColorAt(1.0, QColor(176, 176, 184));
    p.setPen(QPen(QColor(150, 150, 158), 1));
    p.setBrush(bezel);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.9, r * 0.9);

    // Bands for high speeds: amber from 60 % of the scale, red from 80 %.
    const double band = r * 0.8;
    auto arc = [&](double from, double to, const QColor& colour) {
        const QRectF box(c.x() - band, c.y() - band, 2 * band, 2 * band);
        p.setPen(QPen(colour, r * 0.05, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        const double a0 = AngleOf(min_ + from * (max_ - min_));
        const double a1 = AngleOf(min_ + to * (max_ - min_));
        // drawArc takes sixteenths of a degree, and a negative span draws clockwise. For the amber
        // band, 63° to 9° gives a start of 1008 and a span of -864.
        p.drawArc(box, static_cast<int>(std::lround(a0 * 16)),
                  static_cast<int>(std::lround((a1 - a0) * 16)));
    };
    arc(0.6, 0.8, QColor(245, 180, 60));
    arc(0.8, 1.0, QColor(215, 70, 60));

    // Ticks and numbers.
    const Scale scale = MakeScale(max_ - min_);
    constexpr int kMinor = 2;  // a minor tick halfway between two major ones
    p.setFont(WidgetFont(std::max(6.0, r / 13.0)));
    const QFontMetricsF fm(p.font());
    // Iterates over half-steps, so even indices are major ticks and odd ones are the minor tick
    // between them.
    for (int i = 0; i <= scale.steps * kMinor; ++i) {
        const double v = min_ + i * scale.step / kMinor;
        const double a = AngleOf(v);
        const bool major = i % kMinor == 0;
        p.setPen(QPen(major ? kTextColour : kAxisColour, major ? 2 : 1));
        p.drawLine(Polar(c, r * 0.86, a), Polar(c, r * (major ? 0.74 : 0.8), a));
        if (!major || (i / kMinor) % scale.labelEvery != 0) continue;
        const QString label = QString::number(v, 'g', 6);
        const QPointF at = Polar(c, r * 0.6, a);
        const QSizeF s(fm.horizontalAdvance(label), fm.height());
        p.setPen(kTextColour);
        p.drawText(QRectF(at.x() - s.width() / 2, at.y() - s.height() / 2, s.width(), s.height()),
                   Qt::AlignCenter, label);
    }

    // Caption under the centre, value in a box below it.
    QStringList lines = caption_.split(QRegularExpression(QStringLiteral("\r?\n")));
    for (QString& l : lines) l = l.trimmed();
    // Lines left empty after trimming are dropped so they take no vertical space.
    lines.removeAll(QString());
    p.setFont(WidgetFont(std::max(6.0, r / 14.0)));
    const QFontMetricsF cm(p.font());
    double y = c.y() + r * 0.2;
    p.setPen(QColor(90, 90, 98));
    for (const QString& l : lines) {
        p.drawText(QRectF(c.x() - r * 0.6, y, r * 1.2, cm.height()), Qt::AlignCenter, l);
        y += cm.height();
    }
    QFont valueFont = WidgetFont(std::max(7.0, r / 10.0), true);
    valueFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    valueFont.setStyleHint(QFont::Monospace);
    p.setFont(valueFont);
    const QFontMetricsF vm(p.font());
    const QString text = valueText();
    const QSizeF box(vm.horizontalAdvance(text) + r * 0.16, vm.height() + r * 0.06);
    const QRectF valueBox(c.x() - box.width() / 2, c.y() + r * 0.56, box.width(), box.height());
    p.setPen(QPen(QColor(200, 200, 208), 1));
    p.setBrush(QColor(246, 247, 250));
    p.drawRoundedRect(valueBox, 4, 4);
    p.setPen(kTextColour);
    p.drawText(valueBox, Qt::AlignCenter, text);

    // Needle and hub.
    const double a = AngleOf(value_);
    const QPointF tip = Polar(c, r * 0.78, a);
    // The tail points opposite the tip, and the two side points are a quarter turn off the
    // needle's angle, forming a kite around the centre.
    const QPointF tail = Polar(c, r * 0.14, a + 180);
    const QPointF left = Polar(c, r * 0.035, a + 90), right = Polar(c, r * 0.035, a - 90);
    QPainterPath needle;
    needle.moveTo(tip);
    needle.lineTo(left);
    needle.lineTo(tail);
    needle.lineTo(right);
    needle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawPath(needle);
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(c, r * 0.07, r * 0.07);
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(c, r * 0.025, r * 0.025);
}

}  // namespace talvero::gui
