/*
 * Draws every marker picture in code: the shared white-on-badge drawing kit, the stroke digits,
 * numbered pins in two colour sets, and pictogram badges whose glyphs come from the place and sign
 * tables. The public painters check the index or colour and return a null image when it is out of
 * range, then hand off to DrawPin or DrawBadge on a 32 × 37 transparent canvas. PaintIconCode
 * splits the result of IconImage into a number and a kind letter and sends it to one of the two
 * painters. WebIconFiles walks every pin and pictogram code and adds the named map files, so its
 * list has the same order on every run.
 */
#include "map/icon_painter.h"

#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cmath>
#include <string>

#include "map/icon_glyphs.h"
#include "maps/icon_codes.h"

namespace talvero::gui {

namespace icons {

// Pen clears the brush and Brush clears the pen, and every Glyph call goes through one of the two.
// No fill or outline carries over from the previous shape.
void Glyph::Pen(const QColor& c, double width) {
    p_.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
}

void Glyph::Brush(const QColor& c) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
}

// Ten vertices, 36° apart, alternate between the outer and inner radius, starting at -90°. Because
// y grows downward, -90° is the top: i = 0 gives (cx, cy - outer) and i = 1 gives the inner point
// at -54°.
QPainterPath Star(double cx, double cy, double outer, double inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = qDegreesToRadians(-90.0 + 36 * i);
        const QPointF point(cx + r * std::cos(a), cy + r * std::sin(a));
        // Only the first vertex starts the subpath and the rest extend it, so the closed result is
        // a single outline.
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    return star;
}

// Corner i sits at turn + 360·i/corners degrees. With 8 corners and turn 22.5, the corners fall at
// 22.5°, 67.5° and so on, so two corners share the top y and the octagon gets a flat top edge.
// When corners ≤ 0 the loop does not run and the path stays empty.
QPainterPath RegularPolygon(double cx, double cy, double r, int corners, double turn) {
    QPainterPath polygon;
    for (int i = 0; i < corners; ++i) {
        const double a = qDegreesToRadians(turn + 360.0 * i / corners);
        const QPointF point(cx + r * std::cos(a), cy + r * std::sin(a));
        i ? polygon.lineTo(point) : polygon.moveTo(point);
    }
    polygon.closeSubpath();
    return polygon;
}

// n runs from 0 to kPictograms - 1 with no check here, because callers check the range. n = 40
// maps to SignPictograms()[5].
const Pictogram& PictogramAt(int n) {
    const auto places = PlacePictograms();
    return n < kPlacePictograms ? places[static_cast<size_t>(n)]
                                : SignPictograms()[static_cast<size_t>(n - kPlacePictograms)];
}

// The white drawing calls. Line, Polyline, Stroke and Ring use the round-capped pen; Fill, Rect
// and Circle use the brush with no outline.
void Glyph::Line(double x1, double y1, double x2, double y2, double width) {
    Pen(Qt::white, width);
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Glyph::Polyline(std::initializer_list<QPointF> points, double width) {
    Pen(Qt::white, width);
    p_.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void Glyph::Stroke(const QPainterPath& path, double width) {
    Pen(Qt::white, width);
    p_.drawPath(path);
}

void Glyph::Fill(const QPainterPath& path) {
    Brush(Qt::white);
    p_.drawPath(path);
}

void Glyph::Fill(std::initializer_list<QPointF> polygon) {
    Brush(Qt::white);
    p_.drawPolygon(polygon.begin(), static_cast<int>(polygon.size()));
}

void Glyph::Rect(double x, double y, double w, double h, double radius) {
    Brush(Qt::white);
    p_.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
}

void Glyph::Circle(double cx, double cy, double r) {
    Brush(Qt::white);
    p_.drawEllipse(QPointF(cx, cy), r, r);
}

void Glyph::Ring(double cx, double cy, double r, double width) {
    Pen(Qt::white, width);
    p_.drawEllipse(QPointF(cx, cy), r, r);
}

// The hole calls paint hole_ over white already drawn. A hole must therefore come after the white
// shape it cuts, and any white drawn after it fills it back in.
void Glyph::HoleLine(double x1, double y1, double x2, double y2, double width) {
    Pen(hole_, width);
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Glyph::HoleRect(double x, double y, double w, double h, double radius) {
    Brush(hole_);
    p_.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
}

void Glyph::HoleCircle(double cx, double cy, double r) {
    Brush(hole_);
    p_.drawEllipse(QPointF(cx, cy), r, r);
}

void Glyph::HoleFill(std::initializer_list<QPointF> polygon) {
    Brush(hole_);
    p_.drawPolygon(polygon.begin(), static_cast<int>(polygon.size()));
}

void Glyph::HoleFill(const QPainterPath& path) {
    Brush(hole_);
    p_.drawPath(path);
}

void Glyph::HoleStroke(const QPainterPath& path, double width) {
    Pen(hole_, width);
    p_.drawPath(path);
}

// Tint fills in any given colour with no outline. Like the hole calls, it covers what is below it.
void Glyph::Tint(double cx, double cy, double r, QColor colour) {
    Brush(colour);
    p_.drawEllipse(QPointF(cx, cy), r, r);
}

namespace {

// The figures on a 6 x 10 box, as stroke centre lines.
QPainterPath Figure(QChar c) {
    // Each figure is an open or closed centre line for stroking, never a filled area. '0' and '8'
    // are ellipse loops, and '6' and '9' join a tail to a loop. Characters other than digits give
    // an empty path.
    QPainterPath p;
    switch (c.unicode()) {
        case '0':
            p.addEllipse(QRectF(0.2, 0.2, 5.6, 9.6));
            break;
        case '1':
            p.moveTo(1.0, 2.2);
            p.lineTo(3.6, 0.1);
            p.lineTo(3.6, 10);
            break;
        case '2':
            p.moveTo(0.3, 2.6);
            p.cubicTo(0.6, -0.7, 5.9, -0.7, 5.7, 2.8);
            p.cubicTo(5.6, 4.8, 2.0, 6.8, 0.2, 10);
            p.lineTo(6.0, 10);
            break;
        case '3':
            p.moveTo(0.4, 1.2);
            p.cubicTo(2.0, -0.5, 5.8, 0.0, 5.6, 2.6);
            p.cubicTo(5.4, 4.6, 3.4, 4.8, 2.4, 4.8);
            p.cubicTo(4.2, 4.8, 6.1, 5.6, 5.9, 7.4);
            p.cubicTo(5.8, 10.4, 1.6, 10.6, 0.2, 8.8);
            break;
        case '4':
            p.moveTo(4.5, 10);
            p.lineTo(4.5, 0.1);
            p.lineTo(0.0, 7.0);
            p.lineTo(6.0, 7.0);
            break;
        case '5':
            p.moveTo(5.6, 0.1);
            p.lineTo(1.0, 0.1);
            p.lineTo(0.6, 4.4);
            p.cubicTo(2.8, 3.2, 6.0, 3.8, 6.0, 6.8);
            p.cubicTo(6.0, 10.6, 1.4, 10.6, 0.2, 8.8);
            break;
        case '6':
            p.moveTo(5.2, 0.8);
            p.cubicTo(1.5, -1.0, 0.0, 2.5, 0.1, 6.6);
            p.addEllipse(QRectF(0.1, 4.0, 5.8, 5.9));
            break;
        case '7':
            p.moveTo(0.0, 0.1);
            p.lineTo(6.0, 0.1);
            p.lineTo(2.0, 10);
            break;
        case '8':
            p.addEllipse(QRectF(0.6, 0.1, 4.8, 4.6));
            p.addEllipse(QRectF(0.1, 4.7, 5.8, 5.2));
            break;
        case '9':
            p.addEllipse(QRectF(0.1, 0.1, 5.8, 5.9));
            p.moveTo(5.9, 3.4);
            p.cubicTo(6.0, 7.5, 4.5, 11.0, 0.8, 9.2);
            break;
        default:
            break;
    }
    return p;
}

// These are in figure units: every figure is 6 wide and 10 tall, with 2.2 between figures.
constexpr double kFigureWidth = 6, kFigureHeight = 10, kFigureGap = 2.2;

}  // namespace

// The scale is height / 10. The string's total width, (count·6 + (count−1)·2.2)·scale, is centred
// on centre.x. For "80" at height 7.2, the scale is 0.72, the width is 10.224, the first figure
// starts at centre.x − 5.112 and each figure steps 5.904.
void DrawDigits(QPainter& p, const QString& digits, QPointF centre, double height,
                double strokeWidth, const QColor& colour) {
    const double scale = height / kFigureHeight;
    const double count = static_cast<double>(digits.size());
    const double width = (count * kFigureWidth + (count - 1) * kFigureGap) * scale;
    // The caller's pen and brush come back after restore, so a Glyph can keep drawing after the
    // digits.
    p.save();
    p.setPen(QPen(colour, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    double x = centre.x() - width / 2;
    const double y = centre.y() - height / 2;
    for (QChar c : digits) {
        QTransform t;
        t.translate(x, y);
        t.scale(scale, scale);
        // The path is mapped instead of the painter being scaled, so strokeWidth stays in the
        // caller's units and does not shrink with the figures.
        p.drawPath(t.map(Figure(c)));
        x += (kFigureWidth + kFigureGap) * scale;
    }
    p.restore();
}

}  // namespace icons

namespace {

// The default size is the marker canvas. DrawStartDot passes its own 16 × 16.
QImage Canvas(int width = kIconWidth, int height = kIconHeight) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The pin's head is a circle; two tangents join it to the point at the bottom centre.
QPainterPath PinOutline() {
    // With r = 13.2 and d = 21.5 from the centre to the tip, acos(r/d) ≈ 52.1° gives dx ≈ 10.42
    // and dy ≈ 8.10. The tangent points are about (5.58, 22.6) and (26.42, 22.6), where the lines
    // to the tip just touch the circle.
    const QPointF centre(16, 14.5), tip(16, 36);
    const double r = 13.2;
    const double d = tip.y() - centre.y();
    const double a = std::acos(r / d);
    const double dx = r * std::sin(a), dy = r * std::cos(a);
    QPainterPath head;
    head.addEllipse(centre, r, r);
    QPainterPath point;
    point.moveTo(tip);
    point.lineTo(centre.x() - dx, centre.y() + dy);
    point.lineTo(centre.x() + dx, centre.y() + dy);
    point.closeSubpath();
    // The circle and the triangle are united and simplified into one outline, so the edge pen
    // draws no seam where they overlap.
    return head.united(point).simplified();
}

struct PinColours {
    QColor light, body, edge;
};

// Pin 0 gets a white dot in the head, and any other number is drawn in white stroke digits centred
// on the same head point.
QImage DrawPin(int number, const PinColours& c) {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(QPointF(8, 2), QPointF(22, 30));
    shade.setColorAt(0, c.light);
    shade.setColorAt(1, c.body);
    p.setPen(QPen(c.edge, 1.2));
    p.setBrush(shade);
    p.drawPath(PinOutline());
    const QPointF head(16, 14.5);
    if (number == 0) {
        // The colour sample: a white dot where the number would be.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(head, 5.0, 5.0);
    } else {
        const QString digits = QString::number(number);
        // Three digits get a smaller size. At height 8.6, "104" is (18 + 4.4)·0.86 ≈ 19.3 wide,
        // against 24.6 if it used height 11, inside a head 26.4 across.
        const double height = digits.size() > 2 ? 8.6 : 11;
        const double stroke = digits.size() > 2 ? 1.75 : 2.1;
        icons::DrawDigits(p, digits, head, height, stroke, Qt::white);
    }
    return image;
}

// The badge of a pictogram: a rounded square with a point at its bottom centre, where the map
// anchors the icon.
QImage DrawBadge(const icons::Pictogram& pictogram) {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = QColor::fromRgb(pictogram.badge);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(1.5, 1.5, 29, 27.5), 6, 6);
    QPainterPath point;
    point.moveTo(11.5, 28);
    point.lineTo(16, 35.5);
    point.lineTo(20.5, 28);
    point.closeSubpath();
    QLinearGradient shade(QPointF(0, 1), QPointF(0, 30));
    shade.setColorAt(0, fill.lighter(118));
    shade.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(150), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(badge.united(point).simplified());
    // The glyph's 20 x 20 box, centred on the square.
    p.translate(6, 5.25);
    icons::Glyph glyph(p, fill);
    pictogram.draw(glyph);
    return image;
}

// The start of a track page: a small blue dot with a white ring.
QImage DrawStartDot() {
    QImage image = Canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0x1E, 0x64, 0xC8));
    p.drawEllipse(QPointF(8, 8), 6.2, 6.2);
    return image;
}

// The members are, in order, the gradient's top colour, its bottom colour and the outline colour.
const PinColours kBlue{QColor(0x5A, 0x9B, 0xF0), QColor(0x1B, 0x5F, 0xC4),
                       QColor(0x0C, 0x35, 0x78)};
const PinColours kRed{QColor(0xF2, 0x6D, 0x5F), QColor(0xC9, 0x2A, 0x22), QColor(0x7A, 0x14, 0x10)};

}  // namespace

QImage PaintPin(int number, char colour) {
    // An unknown colour letter or a number outside 0 … kPinImages − 1 gives a null image instead
    // of a picture.
    if (number < 0 || number >= kPinImages || (colour != kBluePin && colour != kRedPin)) return {};
    return DrawPin(number, colour == kBluePin ? kBlue : kRed);
}

QImage PaintPictogram(int n) {
    if (n < 0 || n >= kPictograms) return {};
    return DrawBadge(icons::PictogramAt(n));
}

const char* PictogramName(int n) {
    // An out-of-range n returns an empty string, never a null pointer, so callers can print the
    // result directly.
    return n < 0 || n >= kPictograms ? "" : icons::PictogramAt(n).name;
}

QImage PaintIconCode(std::string_view code) {
    // IconImage's result is read as digits followed by one kind letter. A result such as "12r"
    // gives n = 12 and colour 'r'. An empty result means the code names no picture.
    const std::string image = IconImage(code);
    if (image.empty()) return {};
    const int n = std::stoi(image.substr(0, image.size() - 1));
    const char colour = image.back();
    return colour == kVariousIcon ? PaintPictogram(n) : PaintPin(n, colour);
}

// The order is fixed: all blue pins, then all red pins, then the various pictograms, then the
// named files. MarkerIconUrl with an empty first argument gives the folder-relative path for each
// code.
std::vector<WebIconFile> WebIconFiles() {
    std::vector<WebIconFile> files;
    auto add = [&files](const std::string& code) {
        files.push_back({QString::fromStdString(MarkerIconUrl("", code)), PaintIconCode(code)});
    };
    for (char colour : {kBluePin, kRedPin})
        for (int n = 0; n < kPinImages; ++n) add(IconCode(n, colour));
    for (int n = 0; n < kVariousImages; ++n) add(IconCode(n, kVariousIcon));
    // The map icons the pages and the interactive map name by their own file names.
    const QImage pump = PaintPictogram(0), truck = PaintPictogram(2);
    // The same pump image is written under two paths.
    files.push_back({QStringLiteral("gazstation.png"), pump});
    files.push_back({QStringLiteral("icons/gazstation.png"), pump});
    files.push_back({QStringLiteral("icons/truck.png"), truck});
    files.push_back({QStringLiteral("icons/cut.png"), DrawBadge(icons::CutPictogram())});
    files.push_back({QStringLiteral("blue_dot.png"), DrawStartDot()});
    return files;
}

}  // namespace talvero::gui
