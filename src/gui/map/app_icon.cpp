/*
 * Paints the program's icon at any square size by drawing on a fixed 256-unit canvas that is
 * scaled to the requested size. The drawing goes back to front: a rounded square with a vertical
 * gradient, then a white drop, then a level curve clipped to the drop, then a dot at the curve's
 * fall. Each layer covers the one before it, so the order of the steps sets what shows.
 */
#include "map/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace talvero::gui {

QImage PaintAppIcon(int size) {
    // Premultiplied ARGB is filled with transparent first, so the corners outside the rounded
    // square stay see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256-unit square.
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient background(0, 0, 0, 256);
    background.setColorAt(0, QColor(0x3A, 0x82, 0xA3));
    background.setColorAt(1, QColor(0x1F, 0x4F, 0x66));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    QPainterPath drop;
    drop.moveTo(128, 28);
    drop.cubicTo(146, 66, 204, 112, 204, 160);
    // The rect's centre is (128, 160) and its radius is 76. Starting at 0° puts the arc at (204,
    // 160), where the previous cubic ended, and the -180° sweep runs through the bottom point
    // (128, 236) to (52, 160), where the closing cubic starts.
    drop.arcTo(QRectF(52, 84, 152, 152), 0, -180);
    drop.cubicTo(52, 112, 110, 66, 128, 28);
    drop.closeSubpath();
    p.setBrush(QColor(0xFA, 0xFC, 0xFD));
    p.drawPath(drop);

    // The tank level: used slowly, refilled at once, then a sudden loss.
    p.save();
    // The save/restore pair limits this clip to the level layer, so the dot drawn after restore is
    // not cut off at the drop's edge.
    p.setClipPath(drop);
    QPainterPath level;
    level.moveTo(40, 176);
    level.lineTo(88, 190);
    level.lineTo(96, 140);
    level.lineTo(142, 152);
    level.lineTo(150, 198);
    level.lineTo(216, 212);
    // The copy of the open level line is closed down to y = 256, which gives the filled area under
    // the curve. The line itself is stroked separately, on top.
    QPainterPath below = level;
    below.lineTo(216, 256);
    below.lineTo(40, 256);
    below.closeSubpath();
    p.setBrush(QColor(0xB9, 0xDB, 0xE9));
    p.drawPath(below);
    QPen line(QColor(0x1F, 0x4F, 0x66), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawPath(level);
    p.restore();

    // Where the fuel went: the drop the program finds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x4A, 0x2F));
    // (150, 198) is the vertex where the level line's steep fall from (142, 152) ends.
    p.drawEllipse(QPointF(150, 198), 14, 14);
    // The painter is ended before the image is returned, so all drawing is finished on it.
    p.end();
    return image;
}

}  // namespace talvero::gui
