// The various pictograms 35 … 69 (codes "35x" … "69x"): signs and objects, and the sensor-cut
// sign of the diagnostic pages. Each a few white shapes on a 20 x 20 box.
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cmath>

#include "map/icon_glyphs.h"
#include "map/icon_painter.h"
#include "maps/icon_codes.h"

namespace talvero::gui::icons {

namespace {

using P = QPointF;

// With turn 22.5°, corners at 247.5° and 292.5° share the top y, so the sign has flat top and
// bottom edges.
QPainterPath Octagon(double cx, double cy, double r) {
    return RegularPolygon(cx, cy, r, 8, 22.5);
}

// Entry i is pictogram 35 + i and code "(35+i)x". The table has exactly kPictograms −
// kPlacePictograms slots.
constexpr std::array<Pictogram, kPictograms - kPlacePictograms> kSigns = {{
    {"stop", kDanger,
     [](Glyph& g) {
         g.Fill(Octagon(10, 10, 9.5));
         // The inner octagon's hole leaves a white border (9.5 − 7.6)·cos 22.5° ≈ 1.76 thick
         // across the flat sides. The bar drawn after it is white again.
         g.HoleFill(Octagon(10, 10, 7.6));
         g.Rect(4.5, 8.4, 11, 3.2, 0.6);
     }},
    {"no entry", kDanger,
     [](Glyph& g) {
         g.Circle(10, 10, 9);
         g.HoleRect(3.8, 8.2, 12.4, 3.6, 0.8);
     }},
    {"speed limit", kDanger,
     [](Glyph& g) {
         g.Ring(10, 10, 8.3, 2.4);
         // DrawDigits draws straight through the badge's painter. "80" at height 7.2 is about 10.2
         // wide, inside the ring's inner diameter of 2·(8.3 − 1.2) = 14.2.
         DrawDigits(g.painter(), QStringLiteral("80"), P(10, 10), 7.2, 1.5, Qt::white);
     }},
    {"traffic light", kThing,
     [](Glyph& g) {
         g.Rect(5.5, 0.5, 9, 19, 2.5);
         // The three lamps are 5.7 apart, at y = 4.3, 10 and 15.7, in the housing's centre line.
         g.Tint(10, 4.3, 2.2, QColor(0xE5, 0x39, 0x35));
         g.Tint(10, 10, 2.2, QColor(0xFD, 0xB8, 0x13));
         g.Tint(10, 15.7, 2.2, QColor(0x43, 0xA0, 0x47));
     }},
    {"road works", kWarning,
     [](Glyph& g) {
         // A cone with two stripe holes stands on a wider base plate.
         g.Fill({P(8.6, 1.5), P(11.4, 1.5), P(15.8, 16), P(4.2, 16)});
         g.HoleFill({P(7.3, 6.5), P(12.7, 6.5), P(13.3, 8.6), P(6.7, 8.6)});
         g.HoleFill({P(6, 11), P(14, 11), P(14.6, 13), P(5.4, 13)});
         g.Rect(1.5, 16, 17, 2.8, 0.6);
     }},
    {"barrier", kWarning,
     [](Glyph& g) {
         g.Rect(1.5, 4, 3.2, 15);
         g.Rect(4.7, 7, 14.8, 4.4, 0.8);
         for (double x : {7.5, 12.0, 16.5})
             g.HoleFill({P(x, 7.7), P(x + 2, 7.7), P(x, 10.7), P(x - 2, 10.7)});
         g.Line(17.5, 11.4, 17.5, 19, 1.6);
     }},
    {"key", kThing,
     [](Glyph& g) {
         // The ring is the bow, the diagonal is the shaft, and two short cross lines are the
         // teeth.
         g.Ring(5.8, 5.8, 4, 2.4);
         g.Line(8.8, 8.8, 18, 18, 2.4);
         g.Line(13.5, 13.5, 16.2, 10.8, 2.2);
         g.Line(16.2, 16.2, 18.6, 13.8, 2.2);
     }},
    {"lock", kThing,
     [](Glyph& g) {
         QPainterPath shackle;
         shackle.moveTo(5.5, 9.5);
         shackle.lineTo(5.5, 6);
         // The rect's centre is (10, 6) and its radius is 4.5. The arc runs from (5.5, 6) over the
         // top to (14.5, 6). The body drawn next covers the shackle's lower ends.
         shackle.arcTo(QRectF(5.5, 1.5, 9, 9), 180, -180);
         shackle.lineTo(14.5, 9.5);
         g.Stroke(shackle, 2.4);
         g.Rect(3, 9, 14, 10, 1.5);
         g.HoleCircle(10, 12.8, 1.7);
         g.HoleRect(9.2, 13, 1.6, 3.6);
     }},
    {"camera", kThing,
     [](Glyph& g) {
         // The lens is a hole with a white centre put back. A small hole at the top right is the
         // flash.
         g.Rect(0.5, 5.5, 19, 12, 2);
         g.Rect(6, 3, 7, 3.5, 1);
         g.HoleCircle(10, 11.5, 4.3);
         g.Circle(10, 11.5, 2.7);
         g.HoleRect(15, 7.5, 2.5, 1.6);
     }},
    {"clock", kSign,
     [](Glyph& g) {
         // The hands point to twelve and to about four, and a hub dot covers where they join.
         g.Ring(10, 10, 8.4, 1.9);
         g.Line(10, 10, 10, 4.2, 1.9);
         g.Line(10, 10, 14.2, 12.5, 1.9);
         g.Circle(10, 10, 1.3);
     }},
    {"location", kSign,
     [](Glyph& g) {
         QPainterPath pin;
         pin.moveTo(10, 19.5);
         pin.cubicTo(6, 14, 3, 11, 3, 7.5);
         pin.cubicTo(3, 3.4, 6.2, 0.5, 10, 0.5);
         pin.cubicTo(13.8, 0.5, 17, 3.4, 17, 7.5);
         pin.cubicTo(17, 11, 14, 14, 10, 19.5);
         g.Fill(pin);
         g.HoleCircle(10, 7.5, 3);
     }},
    {"finish", kSign,
     [](Glyph& g) {
         // The flag is 15 × 10, split into 5 columns 3 wide and 3 rows 10/3 tall. Cells where row
         // + col is odd become holes, which gives 7 cut squares.
         g.Line(3, 1.5, 3, 19, 1.8);
         g.Rect(3.5, 2.5, 15, 10);
         for (int row = 0; row < 3; ++row)
             for (int col = 0; col < 5; ++col)
                 if ((row + col) % 2) g.HoleRect(3.5 + col * 3, 2.5 + row * 10.0 / 3, 3, 10.0 / 3);
     }},
    {"question", kSign,
     [](Glyph& g) {
         // The hook of the question mark is a single stroke, and the dot is a separate circle.
         QPainterPath q;
         q.moveTo(5.5, 6);
         q.cubicTo(5.5, 0.5, 15, 0.5, 14.5, 6);
         q.cubicTo(14.2, 9, 10, 9.5, 10, 13);
         g.Stroke(q, 2.8);
         g.Circle(10, 17.2, 1.8);
     }},
    {"information", kTransport,
     [](Glyph& g) {
         // The "i" has a dot, a stem, an upper serif at the left and a base serif.
         g.Circle(10, 3.5, 2.2);
         g.Rect(8.3, 7.5, 3.4, 10);
         g.Rect(6.3, 7.5, 5.4, 2);
         g.Rect(6.3, 16.5, 7.4, 2.2);
     }},
    {"attention", kWarning,
     [](Glyph& g) {
         g.Line(10, 2.5, 10, 12.5, 3.6);
         g.Circle(10, 17, 2.1);
     }},
    {"done", kFuel,
     [](Glyph& g) {
         // The check mark is a single thick polyline.
         g.Polyline({P(2.5, 10.5), P(7.8, 15.8), P(17.5, 4.2)}, 3.2);
     }},
    {"cancel", kDanger,
     [](Glyph& g) {
         g.Line(4, 4, 16, 16, 3.2);
         g.Line(16, 4, 4, 16, 3.2);
     }},
    {"first aid", kDanger,
     [](Glyph& g) {
         // The case has a handle stroked above it and a cross cut out as two holes.
         g.Rect(1.5, 5.5, 17, 13, 2);
         QPainterPath handle;
         handle.moveTo(6.5, 6);
         handle.lineTo(6.5, 2.8);
         handle.lineTo(13.5, 2.8);
         handle.lineTo(13.5, 6);
         g.Stroke(handle, 1.6);
         g.HoleRect(8.6, 8.2, 2.8, 7.6);
         g.HoleRect(6.2, 10.6, 7.6, 2.8);
     }},
    {"oil", kThing,
     [](Glyph& g) {
         // The oil can is a body and a cap, with a spout slanting up to the right and a drip drawn
         // under the spout.
         g.Rect(1.5, 8.5, 11.5, 9.5, 1);
         g.Rect(4.5, 6, 4.5, 2.8, 0.6);
         g.Fill({P(12.5, 10), P(19, 6.5), P(19.5, 7.8), P(13, 13)});
         QPainterPath drip;
         drip.moveTo(18.5, 10);
         drip.cubicTo(19.2, 11.5, 20, 12.5, 18.5, 13.5);
         drip.cubicTo(17, 12.5, 17.8, 11.5, 18.5, 10);
         g.Fill(drip);
     }},
    {"battery", kFuel,
     [](Glyph& g) {
         g.Rect(1.5, 6, 17, 11.5, 1.2);
         g.Rect(3.8, 3.8, 3.2, 2.5);
         g.Rect(13, 3.8, 3.2, 2.5);
         // A plus sign is cut under the left terminal and a minus sign under the right one.
         g.HoleLine(3.8, 11.5, 7.6, 11.5, 1.6);
         g.HoleLine(5.7, 9.6, 5.7, 13.4, 1.6);
         g.HoleLine(12.4, 11.5, 16.2, 11.5, 1.6);
     }},
    {"tyre", kThing,
     [](Glyph& g) {
         // Twelve notches, 30° apart, run from radius 7.4 to 9.4, beyond the tyre's radius of 9,
         // so they cut through its rim. At i = 0 the notch runs from (17.4, 10) to (19.4, 10).
         g.Circle(10, 10, 9);
         g.HoleCircle(10, 10, 5);
         g.Circle(10, 10, 2.4);
         for (int i = 0; i < 12; ++i) {
             const double a = qDegreesToRadians(i * 30.0);
             g.HoleLine(10 + 7.4 * std::cos(a), 10 + 7.4 * std::sin(a), 10 + 9.4 * std::cos(a),
                        10 + 9.4 * std::sin(a), 1.1);
         }
     }},
    {"weighbridge", kThing,
     [](Glyph& g) {
         // The scale has a post, a foot, a beam and a pivot. Each end carries a hanger and a pan.
         g.Line(10, 3, 10, 17.5, 1.8);
         g.Line(5, 18.3, 15, 18.3, 2.2);
         g.Line(2.5, 5, 17.5, 5, 1.6);
         g.Circle(10, 3, 1.5);
         for (double x : {3.5, 16.5}) {
             g.Polyline({P(x - 2.5, 11.5), P(x, 5), P(x + 2.5, 11.5)}, 1);
             QPainterPath pan;
             pan.moveTo(x - 3.2, 11.5);
             pan.quadTo(x, 15.5, x + 3.2, 11.5);
             pan.closeSubpath();
             g.Fill(pan);
         }
     }},
    {"parcel", kThing,
     [](Glyph& g) {
         // The cube's three faces leave 1.4-wide gaps between them, which show as the box's edges.
         g.Fill({P(10, 1.5), P(18.5, 5.8), P(10, 10), P(1.5, 5.8)});
         g.Fill({P(1.5, 7.2), P(9.3, 11.2), P(9.3, 19), P(1.5, 15)});
         g.Fill({P(10.7, 11.2), P(18.5, 7.2), P(18.5, 15), P(10.7, 19)});
     }},
    {"container", kThing,
     [](Glyph& g) {
         g.Rect(0.5, 5, 19, 11, 0.8);
         // Five ribs are cut 3.2 apart across the container's side.
         for (double x : {3.5, 6.7, 9.9, 13.1, 16.3}) g.HoleLine(x, 6.8, x, 14.2, 1.1);
     }},
    {"fuel drum", kFuel,
     [](Glyph& g) {
         g.Rect(4, 1.5, 12, 17.5, 2.2);
         // Two hoop lines and a bung hole are cut into the drum.
         g.HoleLine(4.5, 6.5, 15.5, 6.5, 1.2);
         g.HoleLine(4.5, 13.5, 15.5, 13.5, 1.2);
         g.HoleCircle(12.8, 3.8, 0.9);
     }},
    {"speedometer", kSign,
     [](Glyph& g) {
         QPainterPath dial;
         // The dial's centre is (10, 12) and its radius is 8.5. The arc runs clockwise from 200°
         // over the top to −20°.
         dial.arcMoveTo(QRectF(1.5, 3.5, 17, 17), 200);
         dial.arcTo(QRectF(1.5, 3.5, 17, 17), 200, -220);
         g.Stroke(dial, 2.2);
         g.Line(10, 12, 14.8, 6.8, 2);
         g.Circle(10, 12, 2);
         // Five ticks stand at 200°, 145°, 90°, 35° and −20°, between radius 5.3 and 6.4. The sine
         // is subtracted because y grows downward.
         for (int i = 0; i <= 4; ++i) {
             const double a = qDegreesToRadians(200.0 - i * 55);
             g.Line(10 + 5.3 * std::cos(a), 12 - 5.3 * std::sin(a), 10 + 6.4 * std::cos(a),
                    12 - 6.4 * std::sin(a), 1.1);
         }
     }},
    {"road", kThing,
     [](Glyph& g) {
         // The road narrows toward the top. The centre dashes widen from 1.3 to 1.8 going down,
         // for perspective.
         g.Fill({P(7, 1), P(13, 1), P(19.5, 19), P(0.5, 19)});
         g.HoleLine(10, 2.5, 10, 5.5, 1.3);
         g.HoleLine(10, 8, 10, 11.5, 1.5);
         g.HoleLine(10, 14, 10, 18, 1.8);
     }},
    {"bridge", kThing,
     [](Glyph& g) {
         QPainterPath arch;
         arch.moveTo(1.5, 12);
         arch.quadTo(10, 0, 18.5, 12);
         g.Stroke(arch, 1.8);
         g.Line(0.5, 12, 19.5, 12, 2.2);
         // The curve passes about y = 7.3 at x = 6 and 14 and y = 6 at x = 10. Each hanger
         // therefore starts just below it, and the middle one starts higher.
         for (double x : {6.0, 10.0, 14.0}) g.Line(x, x == 10.0 ? 6.2 : 7.5, x, 12, 1.2);
         g.Line(4, 12, 4, 18.5, 2);
         g.Line(16, 12, 16, 18.5, 2);
         g.Line(1, 18.5, 19, 18.5, 1.2);
     }},
    {"tunnel", kThing,
     [](Glyph& g) {
         QPainterPath mouth;
         mouth.moveTo(1, 18.5);
         mouth.lineTo(1, 10);
         // The mouth is a half circle of radius 9 about (10, 10) on straight sides. The opening
         // cut after it has radius 5 about (10, 11).
         mouth.arcTo(QRectF(1, 1, 18, 18), 180, -180);
         mouth.lineTo(19, 18.5);
         mouth.closeSubpath();
         g.Fill(mouth);
         QPainterPath hole;
         hole.moveTo(5, 18.5);
         hole.lineTo(5, 11);
         hole.arcTo(QRectF(5, 6, 10, 10), 180, -180);
         hole.lineTo(15, 18.5);
         hole.closeSubpath();
         g.HoleFill(hole);
         g.Line(10, 13.5, 10, 15.5, 1.2);
     }},
    {"antenna", kSign,
     [](Glyph& g) {
         // The mast is two legs with a crossbar and a brace, and a round top.
         g.Line(10, 5, 4.5, 19, 1.6);
         g.Line(10, 5, 15.5, 19, 1.6);
         g.Line(7.3, 12, 12.7, 12, 1.3);
         g.Polyline({P(5.7, 16), P(12.7, 12)}, 1.1);
         g.Circle(10, 4.5, 1.8);
         for (double r : {4.0, 7.0}) {
             QPainterPath waves;
             // Each radius gets two short arcs, from 140° to 180° on the left and from 0° to 40°
             // on the right, drawn as one path with two subpaths.
             waves.arcMoveTo(QRectF(10 - r, 4.5 - r, 2 * r, 2 * r), 140);
             waves.arcTo(QRectF(10 - r, 4.5 - r, 2 * r, 2 * r), 140, 40);
             waves.arcMoveTo(QRectF(10 - r, 4.5 - r, 2 * r, 2 * r), 0);
             waves.arcTo(QRectF(10 - r, 4.5 - r, 2 * r, 2 * r), 0, 40);
             g.Stroke(waves, 1.4);
         }
     }},
    {"wifi", kSign,
     [](Glyph& g) {
         // Three arcs about (10, 17) run from 48° to 132°. The largest reaches y = 17 − 14 = 3.
         for (double r : {5.0, 9.5, 14.0}) {
             QPainterPath arc;
             arc.arcMoveTo(QRectF(10 - r, 17 - r, 2 * r, 2 * r), 48);
             arc.arcTo(QRectF(10 - r, 17 - r, 2 * r, 2 * r), 48, 84);
             g.Stroke(arc, 2.2);
         }
         g.Circle(10, 17, 1.9);
     }},
    {"favourite", kDanger,
     [](Glyph& g) {
         // Two mirrored halves meet at the top notch (10, 5) and at the bottom point (10, 18.5).
         QPainterPath heart;
         heart.moveTo(10, 18.5);
         heart.cubicTo(4, 13.5, 0.5, 10.5, 0.5, 6.5);
         heart.cubicTo(0.5, 1, 8, 0, 10, 5);
         heart.cubicTo(12, 0, 19.5, 1, 19.5, 6.5);
         heart.cubicTo(19.5, 10.5, 16, 13.5, 10, 18.5);
         g.Fill(heart);
     }},
    {"star", kWarning, [](Glyph& g) { g.Fill(Star(10, 10.6, 9.8, 4)); }},
    {"mail", kTransport,
     [](Glyph& g) {
         g.Rect(1, 4, 18, 12.5, 1);
         // The two flap lines meet at (10, 11.3) below the envelope's centre.
         g.HoleLine(1.8, 5, 10, 11.3, 1.5);
         g.HoleLine(18.2, 5, 10, 11.3, 1.5);
     }},
    {"camping", kNature,
     [](Glyph& g) {
         // The tent has a door hole, a ground line, and two pole ends crossing at the peak.
         g.Fill({P(10, 3), P(19, 17), P(1, 17)});
         g.HoleFill({P(10, 8), P(13.2, 17), P(6.8, 17)});
         g.Line(0.5, 17.8, 19.5, 17.8, 1.4);
         g.Line(10, 3, 8.5, 0.8, 1.2);
         g.Line(10, 3, 11.5, 0.8, 1.2);
     }},
}};

// This pictogram is kept outside kSigns, so it has no index and no code, and WebIconFiles reaches
// it only through CutPictogram.
constexpr Pictogram kCut{"sensor cut", kDanger, [](Glyph& g) {
                             g.Ring(5, 14.5, 3.2, 1.8);
                             g.Ring(15, 14.5, 3.2, 1.8);
                             g.Line(7.2, 12.2, 15.5, 1.5, 1.9);
                             g.Line(12.8, 12.2, 4.5, 1.5, 1.9);
                             g.Circle(10, 8.2, 1.1);
                         }};

// PaintPictogram checks against kPictograms and WebIconFiles loops up to kVariousImages. This
// assertion keeps the two counts equal.
static_assert(kPictograms == kVariousImages, "one pictogram per image of ico1");
// A short list would leave trailing slots with a null draw pointer, which this check on the last
// entry catches.
static_assert(kSigns.back().draw != nullptr, "a glyph for each of the sign pictograms");

}  // namespace

// The span views a static table, so it stays valid for the whole program.
std::span<const Pictogram> SignPictograms() {
    return kSigns;
}

const Pictogram& CutPictogram() {
    return kCut;
}

}  // namespace talvero::gui::icons
