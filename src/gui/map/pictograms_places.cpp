// The various pictograms 0 … 34 (codes "0x" … "34x"): places, services and vehicles, each a
// few white shapes on a 20 x 20 box. Simple on purpose: they must read at 32 x 37 pixels.
#include <QPainterPath>

#include <array>

#include "map/icon_glyphs.h"

namespace talvero::gui::icons {

namespace {

using P = QPointF;

// The hole circle is 0.9 wider than the wheel, so a ring of badge colour separates the wheel from
// the body drawn before it. Wheels therefore come after the body.
void Wheel(Glyph& g, double cx, double cy, double r) {
    g.HoleCircle(cx, cy, r + 0.9);
    g.Circle(cx, cy, r);
}

// Entry n is pictogram n and code "nx". WebIconFiles takes entries 0 and 2 by index. The lambdas
// capture nothing, so each one converts to a GlyphFunction pointer inside the constexpr table.
constexpr std::array<Pictogram, kPlacePictograms> kPlaces = {{
    {"fuel pump", kFuel,
     [](Glyph& g) {
         // The pump has a body with a window cut in it, a base line, and a hose that goes from the
         // body's side up to the nozzle at the top right.
         g.Rect(2.5, 2.5, 9, 15, 1.2);
         g.HoleRect(4.2, 4.5, 5.6, 4.2, 0.6);
         g.Line(1, 18.5, 13, 18.5, 2);
         g.Polyline(
             {P(11.5, 9.5), P(15.5, 9.5), P(15.5, 15.5), P(17.5, 15.5), P(17.5, 6.5), P(14.5, 3.5)},
             1.6);
     }},
    {"flag", kSign,
     [](Glyph& g) {
         g.Line(5, 2, 5, 19, 2);
         g.Fill({P(5.5, 2.5), P(17, 5.8), P(5.5, 10.5)});
     }},
    {"truck", kTransport,
     [](Glyph& g) {
         // The cargo box and the cab polygon come first, then the windshield hole. The wheels come
         // last so that their gap rings cut the body's lower edge.
         g.Rect(0.5, 4, 11.5, 10, 0.8);
         g.Fill({P(12.8, 7), P(16.5, 7), P(19.5, 10.5), P(19.5, 14), P(12.8, 14)});
         g.HoleFill({P(14, 8.2), P(16, 8.2), P(17.8, 10.5), P(14, 10.5)});
         Wheel(g, 4.5, 15.5, 2.4);
         Wheel(g, 15.5, 15.5, 2.4);
     }},
    {"warehouse", kBuilding,
     [](Glyph& g) {
         // The roof triangle reaches y = 8 and overlaps the wall's top at 7.5, so no gap shows.
         // The door hole is drawn before the three white slats that cross it.
         g.Fill({P(0.5, 8), P(10, 1.5), P(19.5, 8)});
         g.Rect(2.5, 7.5, 15, 11);
         g.HoleRect(5.5, 10.5, 9, 8);
         for (double y : {12.2, 14.4, 16.6}) g.Line(5.8, y, 14.2, y, 1);
     }},
    {"warning", kWarning,
     [](Glyph& g) {
         // The round-joined stroke is drawn under the fill to give the triangle rounded corners.
         // The exclamation mark is then cut out of the filled triangle.
         QPainterPath t;
         t.moveTo(10, 1.5);
         t.lineTo(19.5, 18.5);
         t.lineTo(0.5, 18.5);
         t.closeSubpath();
         g.Stroke(t, 1.2);
         g.Fill(t);
         g.HoleLine(10, 7.5, 10, 12.5, 2.2);
         g.HoleCircle(10, 15.6, 1.3);
     }},
    {"house", kBuilding,
     [](Glyph& g) {
         // The chimney is drawn after the roof line, so it sits on top of it.
         g.Polyline({P(1, 10), P(10, 2), P(19, 10)}, 2.2);
         g.Rect(4, 9.5, 12, 9);
         g.HoleRect(8.5, 12.5, 3.2, 6);
         g.Rect(14, 3, 2.3, 5);
     }},
    {"factory", kBuilding,
     [](Glyph& g) {
         // A sawtooth roof of three teeth ends in the chimney rising to y = 2. Three window holes
         // follow, at x = 2.5, 7 and 11.5.
         g.Fill({P(0.5, 18.5), P(0.5, 9), P(5.5, 12), P(5.5, 9), P(10.5, 12), P(10.5, 9), P(15, 12),
                 P(15, 2), P(18.5, 2), P(18.5, 18.5)});
         for (double x : {2.5, 7.0, 11.5}) g.HoleRect(x, 14, 2.5, 2.5);
     }},
    {"parking", kTransport,
     [](Glyph& g) {
         // One thick stroke draws the P. The stem goes up, and the bowl curves out and back to
         // (11, 11), then returns to the stem.
         QPainterPath p;
         p.moveTo(6, 18.5);
         p.lineTo(6, 2);
         p.lineTo(11, 2);
         p.cubicTo(16.5, 2, 16.5, 11, 11, 11);
         p.lineTo(6, 11);
         g.Stroke(p, 3);
     }},
    {"tools", kThing,
     [](Glyph& g) {
         // The hole offset toward the upper right opens the jaw of the wrench head. The small hole
         // marks the end of the handle.
         g.Line(3.5, 16.5, 12, 8, 3.2);
         g.Circle(13.8, 6.2, 4.6);
         g.HoleCircle(15.6, 4.4, 2.3);
         g.HoleCircle(3.5, 16.5, 0.8);
     }},
    {"car", kTransport,
     [](Glyph& g) {
         g.Rect(0.5, 8.5, 19, 6.5, 2);
         g.Fill({P(3.5, 9), P(6, 3.5), P(14, 3.5), P(16.5, 9)});
         // There are two window holes with white left between them, which forms the pillar.
         g.HoleFill({P(6.8, 5), P(9.4, 5), P(9.4, 8.5), P(5.4, 8.5)});
         g.HoleFill({P(10.6, 5), P(13.2, 5), P(14.6, 8.5), P(10.6, 8.5)});
         Wheel(g, 5, 15.5, 2.3);
         Wheel(g, 15, 15.5, 2.3);
     }},
    {"bus", kTransport,
     [](Glyph& g) {
         g.Rect(2, 1.5, 16, 15.5, 2);
         g.HoleRect(3.6, 3.6, 12.8, 5.6, 0.8);
         // This white pillar is drawn after the window hole, so it splits the window in two.
         g.Line(10, 3.6, 10, 9.2, 1.2);
         g.HoleCircle(5.5, 13, 1.2);
         g.HoleCircle(14.5, 13, 1.2);
         g.Rect(3.5, 16.5, 3, 2.5, 0.8);
         g.Rect(13.5, 16.5, 3, 2.5, 0.8);
     }},
    {"tractor", kFuel,
     [](Glyph& g) {
         // The cab gets a window hole. The big rear wheel gets a hub hole only after Wheel,
         // because Wheel fills its whole disc white.
         g.Rect(4, 2.5, 6.5, 6.5, 0.8);
         g.HoleRect(5.5, 4, 3.5, 3.5);
         g.Rect(8, 8, 10, 5, 1);
         g.Line(15, 8, 15, 3.5, 1.6);
         Wheel(g, 6, 13.5, 5);
         g.HoleCircle(6, 13.5, 1.8);
         Wheel(g, 16, 15.5, 3);
     }},
    {"restaurant", kService,
     [](Glyph& g) {
         // On the left, a fork with three tines bends into its stem. On the right, a knife blade
         // is drawn as a polygon on its own handle line.
         g.Line(6, 9, 6, 18.5, 2);
         QPainterPath fork;
         fork.moveTo(3.5, 2);
         fork.lineTo(3.5, 7);
         fork.quadTo(3.5, 9.5, 6, 9.5);
         fork.quadTo(8.5, 9.5, 8.5, 7);
         fork.lineTo(8.5, 2);
         g.Stroke(fork, 1.5);
         g.Line(6, 2, 6, 7, 1.5);
         g.Line(14, 9, 14, 18.5, 2);
         g.Fill({P(13, 10.5), P(13, 4), P(15.5, 1.5), P(16.5, 1.5), P(16.5, 10.5)});
     }},
    {"hotel", kService,
     [](Glyph& g) {
         // The bed is a headboard post, a mattress bar, a foot post, a pillow and a blanket.
         g.Line(1.5, 4, 1.5, 18, 2.2);
         g.Rect(1.5, 11, 17.5, 4);
         g.Line(18, 14, 18, 18, 2.2);
         g.Rect(3.5, 7, 5, 3.2, 1.4);
         g.Rect(9.5, 6.5, 9.5, 3.8, 1.2);
     }},
    {"coffee", kService,
     [](Glyph& g) {
         // The cup is a tapered body with a stroked handle, a saucer line, and two S-shaped steam
         // strokes.
         g.Fill({P(2.5, 7), P(14.5, 7), P(13.5, 16), P(3.5, 16)});
         QPainterPath handle;
         handle.moveTo(14, 9);
         handle.cubicTo(18.5, 9, 18.5, 14, 13.5, 14);
         g.Stroke(handle, 1.6);
         g.Line(1.5, 18.2, 15.5, 18.2, 1.6);
         for (double x : {6.5, 10.5}) {
             QPainterPath steam;
             steam.moveTo(x, 5);
             steam.cubicTo(x - 1.5, 3.5, x + 1.5, 2.5, x, 1);
             g.Stroke(steam, 1.2);
         }
     }},
    {"hospital", kDanger,
     [](Glyph& g) {
         // Two bars 5.4 thick are centred on 10, since 7.3 + 2.7 = 10, which gives a symmetric
         // cross.
         g.Rect(7.3, 2, 5.4, 16);
         g.Rect(2, 7.3, 16, 5.4);
     }},
    {"police", kTransport,
     [](Glyph& g) {
         QPainterPath shield;
         shield.moveTo(10, 1);
         shield.lineTo(17.5, 3.8);
         shield.cubicTo(17.5, 11, 15, 16, 10, 19);
         shield.cubicTo(5, 16, 2.5, 11, 2.5, 3.8);
         shield.closeSubpath();
         g.Fill(shield);
         // The star is cut out of the shield in the badge colour.
         g.HoleFill(Star(10, 8.8, 4.6, 1.9));
     }},
    {"fire", kDanger,
     [](Glyph& g) {
         // A flame outline with a notch on its left side is drawn first, then a smaller core shape
         // is cut into its lower middle.
         QPainterPath flame;
         flame.moveTo(10, 1);
         flame.cubicTo(12, 5, 17, 8, 16, 13.5);
         flame.cubicTo(15.5, 17, 13, 19, 10, 19);
         flame.cubicTo(6, 19, 3.5, 16.5, 4, 12.5);
         flame.cubicTo(4.3, 10, 6, 8.5, 6.5, 6);
         flame.cubicTo(8, 8, 8, 9, 8.2, 10);
         flame.cubicTo(9.5, 7, 10.5, 4.5, 10, 1);
         g.Fill(flame);
         QPainterPath core;
         core.moveTo(10, 10.5);
         core.cubicTo(11, 12.5, 13.2, 14, 12.6, 16);
         core.cubicTo(12.2, 17.3, 11, 17.8, 10, 17.8);
         core.cubicTo(8.5, 17.8, 7.3, 16.8, 7.5, 15.2);
         core.cubicTo(7.7, 13.5, 9.5, 12.5, 10, 10.5);
         g.HoleFill(core);
     }},
    {"water", kService,
     [](Glyph& g) {
         QPainterPath drop;
         drop.moveTo(10, 1);
         drop.cubicTo(12, 5, 16, 9, 16, 13);
         drop.cubicTo(16, 16.5, 13.3, 19, 10, 19);
         drop.cubicTo(6.7, 19, 4, 16.5, 4, 13);
         drop.cubicTo(4, 9, 8, 5, 10, 1);
         g.Fill(drop);
         QPainterPath shine;
         shine.moveTo(7, 13);
         shine.cubicTo(7, 15, 8, 16.3, 9.8, 16.5);
         // The shine is a curved hole stroke in the drop's lower left.
         g.HoleStroke(shine, 1.4);
     }},
    {"electricity", kWarning,
     [](Glyph& g) {
         g.Fill({P(11.5, 0.5), P(3.5, 11), P(9.2, 11), P(7.5, 19.5), P(16.5, 8), P(10.8, 8),
                 P(13, 0.5)});
     }},
    {"telephone", kService,
     [](Glyph& g) {
         // The handset arc sits above a trapezoid base. The dial is a hole with a white centre put
         // back in.
         QPainterPath handset;
         handset.moveTo(2.5, 8.5);
         handset.cubicTo(4.5, 2, 15.5, 2, 17.5, 8.5);
         g.Stroke(handset, 3.2);
         g.Fill({P(5.5, 8), P(14.5, 8), P(17.5, 18), P(2.5, 18)});
         g.HoleCircle(10, 13.3, 2.4);
         g.Circle(10, 13.3, 1);
     }},
    {"toilets", kService,
     [](Glyph& g) {
         // A figure sits on each side of a thin centre divider: on the left, a body with two legs;
         // on the right, a triangle dress with legs.
         g.Circle(5, 3, 1.9);
         g.Rect(3, 5.8, 4, 7, 1);
         g.Rect(3.2, 12, 1.5, 6.5);
         g.Rect(5.3, 12, 1.5, 6.5);
         g.Line(10, 1.5, 10, 18.5, 1);
         g.Circle(15, 3, 1.9);
         g.Fill({P(15, 5.6), P(18.5, 14), P(11.5, 14)});
         g.Rect(13.2, 13.5, 1.5, 5);
         g.Rect(15.3, 13.5, 1.5, 5);
     }},
    {"shop", kService,
     [](Glyph& g) {
         // One polyline is the handle and the frame. The basket and the two wheels are drawn on
         // it.
         g.Polyline({P(0.5, 2), P(3.2, 2), P(6, 13.5), P(16.5, 13.5)}, 1.6);
         g.Fill({P(4.2, 4.5), P(19, 4.5), P(17, 11.5), P(5.8, 11.5)});
         g.Circle(7.5, 16.8, 1.8);
         g.Circle(15, 16.8, 1.8);
     }},
    {"bank", kFuel,
     [](Glyph& g) {
         // A ring around an S stroke is crossed by a vertical bar, which forms a currency sign.
         g.Ring(10, 10, 8.6, 1.8);
         QPainterPath s;
         s.moveTo(13, 6.5);
         s.cubicTo(12, 5, 7, 4.8, 7, 7.8);
         s.cubicTo(7, 10.5, 13.2, 9.3, 13.2, 12.3);
         s.cubicTo(13.2, 15.3, 8, 15.2, 6.8, 13.5);
         g.Stroke(s, 1.8);
         g.Line(10, 3.5, 10, 16.5, 1.4);
     }},
    {"office", kBuilding,
     [](Glyph& g) {
         g.Rect(3.5, 1, 13, 18);
         // A 3 × 3 grid of window holes is cut, then the door hole is cut at the bottom centre.
         for (double y : {3.0, 6.5, 10.0})
             for (double x : {5.3, 8.8, 12.3}) g.HoleRect(x, y, 2.4, 2.2);
         g.HoleRect(8.5, 14, 3, 5);
     }},
    {"school", kSign,
     [](Glyph& g) {
         // A mortarboard diamond sits over a cap body. The tassel cord and its end hang at the
         // right.
         g.Fill({P(10, 2.5), P(19.5, 7.5), P(10, 12.5), P(0.5, 7.5)});
         QPainterPath cap;
         cap.moveTo(4.5, 10);
         cap.lineTo(4.5, 14);
         cap.quadTo(10, 18.5, 15.5, 14);
         cap.lineTo(15.5, 10);
         cap.lineTo(10, 13);
         cap.closeSubpath();
         g.Fill(cap);
         g.Line(18, 8, 18, 14.5, 1.3);
         g.Circle(18, 15.5, 1.2);
     }},
    {"church", kBuilding,
     [](Glyph& g) {
         g.Line(10, 0.5, 10, 5, 1.5);
         g.Line(8, 2.3, 12, 2.3, 1.5);
         g.Fill({P(4.5, 10), P(10, 5), P(15.5, 10)});
         g.Rect(5, 9.5, 10, 9.5);
         QPainterPath door;
         door.moveTo(8.5, 19);
         door.lineTo(8.5, 14.5);
         // The rect's centre is (10, 14.5) and its radius is 1.5. The arc starts at (8.5, 14.5),
         // where the line ended, and sweeps over the top to (11.5, 14.5), which gives a
         // round-topped door.
         door.arcTo(QRectF(8.5, 13, 3, 3), 180, -180);
         door.lineTo(11.5, 19);
         door.closeSubpath();
         g.HoleFill(door);
     }},
    {"tree", kNature,
     [](Glyph& g) {
         // The trunk is drawn first, and three overlapping circles make the crown over it.
         g.Rect(8.7, 11, 2.6, 8);
         g.Circle(10, 7, 5.6);
         g.Circle(6.2, 10, 3.6);
         g.Circle(13.8, 10, 3.6);
     }},
    {"mountain", kNature,
     [](Glyph& g) {
         g.Fill({P(0.5, 18), P(7.5, 4), P(11, 10), P(13.5, 6.5), P(19.5, 18)});
         // A snow-cap hole is cut at the higher peak, with a jagged lower edge.
         g.HoleFill({P(7.5, 6.2), P(9.4, 9.8), P(8.2, 9.2), P(7.2, 10.2), P(6, 9.2)});
     }},
    {"port", kTransport,
     [](Glyph& g) {
         // The anchor has a ring at the top, a shank and a stock. Its curved arms end in two arrow
         // tips.
         g.Ring(10, 3.2, 1.8, 1.6);
         g.Line(10, 5, 10, 18.5, 2);
         g.Line(6, 8, 14, 8, 1.8);
         QPainterPath arc;
         arc.moveTo(2.5, 11.5);
         arc.quadTo(3.5, 18.5, 10, 18.5);
         arc.quadTo(16.5, 18.5, 17.5, 11.5);
         g.Stroke(arc, 1.8);
         g.Fill({P(1, 13), P(2.5, 10), P(4.5, 12.5)});
         g.Fill({P(19, 13), P(17.5, 10), P(15.5, 12.5)});
     }},
    {"airport", kTransport,
     [](Glyph& g) {
         // The fuselage line has swept wings and a small tail triangle at the bottom.
         g.Line(10, 1.5, 10, 17.5, 2.8);
         g.Fill(
             {P(10, 6.5), P(19.5, 11.5), P(19.5, 13.2), P(10, 10.8), P(0.5, 13.2), P(0.5, 11.5)});
         g.Fill({P(10, 14.5), P(14, 18.5), P(6, 18.5)});
     }},
    {"train", kTransport,
     [](Glyph& g) {
         // The body gets a window hole and two lamp holes, and two rails slant out below it.
         g.Rect(4, 1.5, 12, 14, 3);
         g.HoleRect(6, 4, 8, 4.8, 0.8);
         g.HoleCircle(7, 12, 1.1);
         g.HoleCircle(13, 12, 1.1);
         g.Line(6, 16, 3.5, 19, 1.6);
         g.Line(14, 16, 16.5, 19, 1.6);
     }},
    {"ship", kTransport,
     [](Glyph& g) {
         // The hull is a trapezoid, with a cabin with two portholes and a funnel above it.
         g.Fill({P(0.5, 11.5), P(19.5, 11.5), P(16, 17.5), P(4, 17.5)});
         g.Rect(5.5, 7, 9, 4.5, 0.5);
         g.HoleRect(7, 8.2, 1.8, 1.8);
         g.HoleRect(10.6, 8.2, 1.8, 1.8);
         g.Rect(9, 2.5, 2.8, 4.5);
     }},
    {"bicycle", kNature,
     [](Glyph& g) {
         // Two wheel rings are joined by the frame polylines, with a saddle and handlebars on top.
         g.Ring(4.5, 13.5, 4, 1.5);
         g.Ring(15.5, 13.5, 4, 1.5);
         g.Polyline({P(4.5, 13.5), P(8, 6.5), P(14, 6.5), P(15.5, 13.5)}, 1.5);
         g.Polyline({P(8, 6.5), P(10, 13.5), P(14, 6.5)}, 1.5);
         g.Line(6.5, 4.5, 9.5, 4.5, 1.8);
         g.Polyline({P(13, 3.5), P(15, 3.5), P(14, 6.5)}, 1.5);
     }},
    {"pedestrian", kSign,
     [](Glyph& g) {
         // The walker has a head, a slanted torso, two legs and two arms, the rear leg bent at the
         // knee.
         g.Circle(11, 2.8, 2.1);
         g.Line(10.5, 6.3, 9, 12, 2.4);
         g.Polyline({P(9, 12), P(6, 18.5)}, 2.1);
         g.Polyline({P(9, 12), P(12.5, 14.8), P(12.2, 18.8)}, 2.1);
         g.Polyline({P(6, 10.5), P(7.5, 7.5), P(10.3, 7)}, 1.8);
         g.Polyline({P(10.3, 7), P(12.5, 10), P(14.8, 10.8)}, 1.8);
     }},
}};
// Entries missing from the braced list would be value-initialised with a null draw pointer.
// Checking the last entry catches a table shorter than kPlacePictograms.
static_assert(kPlaces.back().draw != nullptr, "a glyph for each of the place pictograms");

}  // namespace

// The span views a static table, so it stays valid for the whole program.
std::span<const Pictogram> PlacePictograms() {
    return kPlaces;
}

}  // namespace talvero::gui::icons
