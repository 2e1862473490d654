// Inside the icon painter: the pictogram table and the small drawing kit its glyphs share.
// A glyph draws in white on a 20 x 20 box; "holes" are drawn in the badge's own colour.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>
#include <span>

namespace talvero::gui::icons {

// The pen and brush a glyph draws with: white strokes and fills, holes in the badge colour.
class Glyph {
  public:
    Glyph(QPainter& p, QColor hole) : p_(p), hole_(hole) {}

    void Line(double x1, double y1, double x2, double y2, double width);
    void Polyline(std::initializer_list<QPointF> points, double width);
    void Stroke(const QPainterPath& path, double width);
    void Fill(const QPainterPath& path);
    void Fill(std::initializer_list<QPointF> polygon);
    void Rect(double x, double y, double w, double h, double radius = 0);
    void Circle(double cx, double cy, double r);
    void Ring(double cx, double cy, double r, double width);
    // The same shapes in the badge colour, to cut openings into white parts.
    void HoleLine(double x1, double y1, double x2, double y2, double width);
    void HoleRect(double x, double y, double w, double h, double radius = 0);
    void HoleCircle(double cx, double cy, double r);
    void HoleFill(std::initializer_list<QPointF> polygon);
    void HoleFill(const QPainterPath& path);
    void HoleStroke(const QPainterPath& path, double width);
    // A fill in a colour of its own (the lamps of the traffic light).
    void Tint(double cx, double cy, double r, QColor colour);

    QPainter& painter() { return p_; }

  private:
    void Pen(const QColor& c, double width);
    void Brush(const QColor& c);

    QPainter& p_;
    QColor hole_;
};

// A star of five points or a regular polygon of `corners` corners (the first at `turn`
// degrees), centred on (cx, cy).
QPainterPath Star(double cx, double cy, double outer, double inner);
QPainterPath RegularPolygon(double cx, double cy, double r, int corners, double turn);

// Badge colours by kind of place.
inline constexpr QRgb kFuel = 0xFF2E8B3E;       // fuel and energy
inline constexpr QRgb kTransport = 0xFF2F6FB5;  // vehicles and travel
inline constexpr QRgb kBuilding = 0xFF8A5A2B;   // buildings and sites
inline constexpr QRgb kWarning = 0xFFE07B00;    // warnings and works
inline constexpr QRgb kDanger = 0xFFC62828;     // prohibitions, emergencies
inline constexpr QRgb kService = 0xFF00897B;    // services
inline constexpr QRgb kNature = 0xFF558B2F;     // nature
inline constexpr QRgb kSign = 0xFF6A4C9C;       // signs and symbols
inline constexpr QRgb kThing = 0xFF546E7A;      // objects and goods

using GlyphFunction = void (*)(Glyph&);

struct Pictogram {
    const char* name;
    QRgb badge;
    GlyphFunction draw;
};

// The table of the various icons in two halves: 0 … 34 places, services and vehicles;
// 35 … 69 signs and objects.
inline constexpr int kPlacePictograms = 35;
std::span<const Pictogram> PlacePictograms();
std::span<const Pictogram> SignPictograms();
// Pictogram n of the various icons, 0 … kPictograms - 1.
const Pictogram& PictogramAt(int n);
// The sensor-cut sign of the diagnostic pages (scissors), not one of the various icons.
const Pictogram& CutPictogram();

// Digits in our own stroke figures (no font: the pictures are the same on every machine),
// centred on `centre`, each `height` tall.
void DrawDigits(QPainter& p, const QString& digits, QPointF centre, double height,
                double strokeWidth, const QColor& colour);

}  // namespace talvero::gui::icons
