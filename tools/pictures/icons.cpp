/*
 * Draws two kinds of image onto transparent canvases: a vertical strip of status badges and the
 * application icon. The strip gives each entry of kStatusIcons one row, painting a shaded badge
 * and then that entry's symbol function at the row's offset. No scaling is applied there, so the
 * symbols' fixed coordinates are pixels of the tile. Symbols are built as paths and painted
 * through Outlined (a dark rim under a fill) or Stroked (a dark wide line under a lighter narrow
 * one). The app icon is laid out on a 256-unit square scaled to the requested side: card, framed
 * landscape, sword, then stars.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

#include "paint_kit.h"

namespace vk2::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

const QColor kInk(22, 18, 26);
const QColor kPaper(250, 248, 240);

// A symbol is filled over a dark rim, so it stays readable on any badge and any picture.
void Outlined(QPainter& p, const QPainterPath& shape, const QBrush& fill, double rim = 2.2) {
    p.setPen(QPen(kInk, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
}

// A line symbol: a dark stroke under a lighter, narrower one.
void Stroked(QPainter& p, const QPainterPath& line, const QColor& colour, double width) {
    p.setBrush(Qt::NoBrush);
    // The dark stroke is 2 wider than the coloured one, leaving a dark edge 1 wide on each side of
    // the line.
    p.setPen(QPen(kInk, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

void Badge(QPainter& p, std::uint32_t colour) {
    // A 23-unit face at (1, 1), lighter at the top and darker at the bottom. The inner translucent
    // white line, inset 1.2 with its corner radius cut from 5 to 4, gives a bevel.
    const QRectF face(1, 1, 23, 23);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, Lighter(colour, 0.25));
    fill.setColorAt(1, Darker(colour, 0.3));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(face, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(1.2, 1.2, -1.2, -1.2), 4, 4);
}

void DrawHidden(QPainter& p) {
    // A ghostly figure with a broken outline, half lost in mist.
    QPainterPath figure;
    figure.addEllipse(QPointF(12.5, 8), 3.6, 3.6);
    figure.moveTo(5.5, 21);
    figure.quadTo(6, 12.5, 12.5, 12.5);
    figure.quadTo(19, 12.5, 19.5, 21);
    figure.closeSubpath();
    // Alpha 90 lets the badge colour show through the figure.
    p.setBrush(QColor(250, 248, 240, 90));
    QPen dashed(kPaper, 1.3);
    // Qt counts dash lengths in pen widths, so at width 1.3 the dashes are about 2.1 on and 1.8
    // off.
    dashed.setDashPattern({1.6, 1.4});
    p.setPen(dashed);
    p.drawPath(figure);
    QPainterPath mist;
    // Two wavy mist lines at y 16.5 and 20, each made of two S-curves running from x 4 to 21.
    for (const double y : {16.5, 20.0}) {
        mist.moveTo(4, y);
        mist.cubicTo(8, y - 2, 10, y + 2, 13, y);
        mist.cubicTo(16, y - 2, 18, y + 2, 21, y);
    }
    Stroked(p, mist, QColor(200, 220, 240), 1.1);
}

void DrawTimeBomb(QPainter& p) {
    // The fuse is drawn first so the bomb covers its base. The point (14, 10) lies about 5.8 from
    // the bomb's centre, inside its 6.8 radius.
    QPainterPath fuse(QPointF(14, 10));
    fuse.quadTo(15, 5, 19, 5.5);
    Stroked(p, fuse, QColor(220, 200, 160), 1.4);
    QPainterPath bomb;
    bomb.addEllipse(QPointF(11, 15), 6.8, 6.8);
    Outlined(p, bomb, QColor(40, 40, 48));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(8.6, 12.6), 1.8, 1.4);
    // The spark star sits on the fuse's free end.
    Star(p, QPointF(19.5, 5.2), 3.4, QColor(255, 236, 90));
}

void DrawElectrified(QPainter& p) {
    QPainterPath bolt(QPointF(14.5, 3));
    bolt.lineTo(6.5, 14);
    bolt.lineTo(11.5, 14);
    bolt.lineTo(9.5, 22);
    bolt.lineTo(18.5, 10.5);
    bolt.lineTo(13.5, 10.5);
    bolt.closeSubpath();
    Outlined(p, bolt, QColor(255, 232, 60));
}

void DrawMadness(QPainter& p) {
    // A furious face: brows slanting down to the middle, staring eyes, bared teeth.
    QPainterPath brows(QPointF(4.5, 6.5));
    brows.lineTo(11, 10);
    brows.moveTo(20.5, 6.5);
    brows.lineTo(14, 10);
    Stroked(p, brows, kPaper, 2.2);
    for (const double x : {8.5, 16.5}) {
        QPainterPath eye;
        eye.addEllipse(QPointF(x, 13.5), 2.3, 2.3);
        Outlined(p, eye, kPaper, 1.6);
        p.setBrush(kInk);
        // Each pupil sits 0.3 below its eye's centre, which gives the staring look.
        p.drawEllipse(QPointF(x, 13.8), 1, 1);
    }
    QPainterPath teeth(QPointF(6, 19.5));
    // A zigzag from (6, 19.5): i 1 to 6 steps 2.2 to the right, with odd points raised to 17.5 and
    // even ones back at 19.5, ending at x 19.2.
    for (int i = 1; i <= 6; ++i) teeth.lineTo(6 + i * 2.2, i % 2 == 1 ? 17.5 : 19.5);
    Stroked(p, teeth, kPaper, 1.3);
}

void DrawParalysis(QPainter& p) {
    // The shackle is stroked before the body, so the lock body, whose top is at y 11.5, hides the
    // shackle's ends at y 12.
    QPainterPath shackle(QPointF(8.5, 12));
    shackle.lineTo(8.5, 9);
    shackle.quadTo(8.5, 4.5, 12.5, 4.5);
    shackle.quadTo(16.5, 4.5, 16.5, 9);
    shackle.lineTo(16.5, 12);
    Stroked(p, shackle, QColor(210, 210, 220), 1.8);
    QPainterPath body;
    body.addRoundedRect(QRectF(5.5, 11.5, 14, 10), 2, 2);
    Outlined(p, body, QColor(255, 214, 70));
    // Keyhole: a dot with a slot hanging below it.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12.5, 15.5), 1.5, 1.5);
    p.drawRect(QRectF(11.9, 15.5, 1.2, 3.5));
}

void DrawBlindness(QPainter& p) {
    QPainterPath eye(QPointF(3.5, 12.5));
    eye.quadTo(12.5, 3.5, 21.5, 12.5);
    eye.quadTo(12.5, 21.5, 3.5, 12.5);
    Outlined(p, eye, kPaper, 1.8);
    p.setBrush(QColor(60, 60, 90));
    p.drawEllipse(QPointF(12.5, 12.5), 3.2, 3.2);
    // The red slash is stroked last so it crosses over the eye and pupil.
    QPainterPath slash(QPointF(5, 20));
    slash.lineTo(20, 5);
    Stroked(p, slash, QColor(240, 60, 60), 2);
}

void DrawPoison(QPainter& p) {
    QPainterPath flask;
    flask.addEllipse(QPointF(12.5, 15.5), 6.5, 6.5);
    flask.addRect(QRectF(10.3, 4, 4.4, 7));
    // WindingFill followed by simplified() merges the circle and the neck into one outline, so the
    // rim does not run across the join.
    flask.setFillRule(Qt::WindingFill);
    // The gradient runs from y 4 to 22, pale glass up to 0.5 and liquid from 0.52, so the surface
    // line falls near y 13.
    QLinearGradient liquid(QPointF(0, 4), QPointF(0, 22));
    liquid.setColorAt(0, QColor(235, 235, 240));
    liquid.setColorAt(0.5, QColor(235, 235, 240));
    liquid.setColorAt(0.52, QColor(110, 230, 80));
    liquid.setColorAt(1, QColor(40, 150, 40));
    Outlined(p, flask.simplified(), liquid, 1.8);
    p.setBrush(QColor(200, 255, 170));
    p.drawEllipse(QPointF(10.5, 17), 1.2, 1.2);
    p.drawEllipse(QPointF(14.5, 19), 0.9, 0.9);
}

void DrawOil(QPainter& p) {
    QPainterPath drop(QPointF(12.5, 3));
    drop.cubicTo(15, 9, 19.5, 12, 19.5, 15.5);
    drop.cubicTo(19.5, 19.5, 16, 22, 12.5, 22);
    drop.cubicTo(9, 22, 5.5, 19.5, 5.5, 15.5);
    drop.cubicTo(5.5, 12, 10, 9, 12.5, 3);
    QLinearGradient gloss(QPointF(6, 6), QPointF(19, 22));
    gloss.setColorAt(0, QColor(110, 90, 60));
    gloss.setColorAt(1, QColor(25, 20, 16));
    Outlined(p, drop, gloss);
    p.setBrush(QColor(255, 240, 200, 200));
    p.drawEllipse(QPointF(9.6, 15.5), 1.3, 2.6);
}

void DrawSleep(QPainter& p) {
    QPainterPath moon;
    moon.addEllipse(QPointF(10.5, 14), 7, 7);
    QPainterPath bite;
    bite.addEllipse(QPointF(14, 11.5), 6, 6);
    // Subtracting the offset circle leaves a crescent that opens to the upper right.
    Outlined(p, moon.subtracted(bite), QColor(255, 230, 120), 1.8);
    QPainterPath z(QPointF(15, 4));
    z.lineTo(20.5, 4);
    z.lineTo(15, 9.5);
    z.lineTo(20.5, 9.5);
    Stroked(p, z, kPaper, 1.4);
}

void DrawConfusion(QPainter& p) {
    QPainterPath spiral(QPointF(12.5, 12.5));
    // Sixty points over 2.25 turns, with the radius growing 8/60 per step from 0.75. The last
    // point has radius 8.75 at angle 4.5π and lands at (12.5, 21.25).
    for (int step = 1; step <= 60; ++step) {
        const double a = step * (2.25 * 2 * kPi) / 60;
        const double r = 0.75 + step * 8.0 / 60;
        spiral.lineTo(12.5 + r * std::cos(a), 12.5 + r * std::sin(a));
    }
    Stroked(p, spiral, kPaper, 1.7);
}

void DrawAgeing(QPainter& p) {
    QPainterPath glass(QPointF(7.5, 5));
    glass.lineTo(17.5, 5);
    glass.quadTo(17.5, 10, 12.5, 12.5);
    glass.quadTo(17.5, 15, 17.5, 20);
    glass.lineTo(7.5, 20);
    glass.quadTo(7.5, 15, 12.5, 12.5);
    glass.quadTo(7.5, 10, 7.5, 5);
    Outlined(p, glass, QColor(220, 236, 245), 1.8);
    const QPointF top[] = {{9.5, 7.5}, {15.5, 7.5}, {12.5, 11.5}};
    const QPointF heap[] = {{8.6, 19}, {12.5, 15}, {16.4, 19}};
    p.setBrush(QColor(230, 180, 70));
    p.drawPolygon(top, 3);
    p.drawPolygon(heap, 3);
    // The frame bars are stroked last so they lie across the glass's top and bottom ends.
    QPainterPath frame(QPointF(5, 4));
    frame.lineTo(20, 4);
    frame.moveTo(5, 21);
    frame.lineTo(20, 21);
    Stroked(p, frame, QColor(170, 120, 70), 1.6);
}

void DrawSureHit(QPainter& p) {
    QPainterPath sight;
    sight.addEllipse(QPointF(12.5, 12.5), 6.5, 6.5);
    // The ticks run 2.5 to 8 and 17 to 22.5, overlapping the ring (6 to 19) and keeping the middle
    // clear for the red dot.
    sight.moveTo(12.5, 2.5);
    sight.lineTo(12.5, 8);
    sight.moveTo(12.5, 17);
    sight.lineTo(12.5, 22.5);
    sight.moveTo(2.5, 12.5);
    sight.lineTo(8, 12.5);
    sight.moveTo(17, 12.5);
    sight.lineTo(22.5, 12.5);
    Stroked(p, sight, kPaper, 1.5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 70, 60));
    p.drawEllipse(QPointF(12.5, 12.5), 2, 2);
}

// One row of the strip: the badge colour and the function that paints the symbol over it.
struct StatusIcon {
    std::uint32_t badge;
    void (*draw)(QPainter& p);
};

// badge colour, symbol; row i stands for counter 15 + i
constexpr std::array<StatusIcon, kStatusIconCount> kStatusIcons{{
    {0x56627e, DrawHidden},      // hidden
    {0xd86a1e, DrawTimeBomb},    // time bomb
    {0x2c3c9c, DrawElectrified}, // electrified
    {0xb01828, DrawMadness},     // madness
    {0x8c8a2a, DrawParalysis},   // paralysis
    {0x3e3e48, DrawBlindness},   // blindness
    {0x7a2c9c, DrawPoison},      // poison
    {0xc89a3a, DrawOil},         // oil
    {0x283a7a, DrawSleep},       // sleep
    {0xc0448e, DrawConfusion},   // confusion
    {0x7a6a5a, DrawAgeing},      // ageing
    {0x2a8a4a, DrawSureHit},     // sure hit
}};

QImage Transparent(int width, int height) {
    // A premultiplied ARGB image filled with transparent, so everything outside the painted shapes
    // stays see-through.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The card behind the emblem: a deep night-blue tile.
void IconCard(QPainter& p) {
    // The card spans 12 to 244 of the 256 units. The inner line is inset 8 and its corner radius
    // cut by 8 (44 to 36), so both sets of corners stay concentric.
    const QRectF card(12, 12, 232, 232);
    QRadialGradient night(QPointF(110, 90), 200);
    night.setColorAt(0, QColor(74, 58, 140));
    night.setColorAt(1, QColor(20, 16, 48));
    p.setPen(QPen(QColor(12, 10, 30), 6));
    p.setBrush(night);
    p.drawRoundedRect(card, 44, 44);
    p.setPen(QPen(QColor(255, 255, 255, 50), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(8, 8, -8, -8), 36, 36);
}

// A framed little landscape: the picture every fighter starts as.
void FramedPicture(QPainter& p) {
    // The translate and the -8° rotation tilt the frame. The matching restore at the end keeps the
    // tilt from reaching the sword.
    p.save();
    p.translate(112, 118);
    p.rotate(-8);
    const QRectF frame(-70, -60, 140, 120);
    const QRectF canvas = frame.adjusted(14, 14, -14, -14);
    p.setPen(QPen(QColor(90, 56, 16), 4));
    p.setBrush(Lit(frame, QColor(255, 222, 120), QColor(176, 112, 30)));
    p.drawRoundedRect(frame, 8, 8);
    // The inner save and clip keep the sky, sun and hills inside the canvas (±56 by ±46).
    // Restoring before the border keeps the border itself from being clipped.
    p.save();
    p.setClipRect(canvas);
    FillVertical(p, canvas, QColor(255, 170, 110), QColor(255, 230, 170));
    Glow(p, QPointF(20, -14), 30, QColor(255, 255, 220, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 230));
    p.drawEllipse(QPointF(20, -14), 10, 10);
    const QPointF far[] = {{-56, 46}, {-30, 0}, {-8, 24}, {14, 2}, {56, 40}, {56, 46}};
    p.setBrush(QColor(120, 90, 160));
    p.drawPolygon(far, 6);
    const QPointF near[] = {{-56, 46}, {-56, 26}, {-20, 14}, {30, 30}, {56, 20}, {56, 46}};
    p.setBrush(QColor(60, 120, 90));
    p.drawPolygon(near, 6);
    p.restore();
    p.setPen(QPen(QColor(90, 56, 16), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(canvas);
    p.restore();
}

// A sword crossing the frame from the lower left: the picture steps into battle.
void Sword(QPainter& p) {
    p.save();
    p.translate(128, 128);
    // The blade is built pointing up, with its tip at y -100. rotate(45) turns it clockwise on
    // screen about the icon's centre, so the tip points to the upper right.
    p.rotate(45);
    QPainterPath blade(QPointF(-9, 30));
    blade.lineTo(-9, -78);
    blade.lineTo(0, -100);
    blade.lineTo(9, -78);
    blade.lineTo(9, 30);
    blade.closeSubpath();
    QLinearGradient steel(QPointF(-9, 0), QPointF(9, 0));
    steel.setColorAt(0, QColor(250, 252, 255));
    steel.setColorAt(0.5, QColor(200, 210, 228));
    // The jump between stops 0.5 and 0.51 splits the blade into a bright half and a dark half,
    // like a ground edge.
    steel.setColorAt(0.51, QColor(150, 162, 186));
    steel.setColorAt(1, QColor(110, 120, 150));
    p.setPen(QPen(QColor(20, 22, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(blade);
    const QRectF guard(-32, 28, 64, 12);
    p.setBrush(Lit(guard, QColor(255, 226, 120), QColor(170, 110, 20)));
    p.drawRoundedRect(guard, 6, 6);
    const QRectF grip(-6, 40, 12, 36);
    p.setBrush(Lit(grip, QColor(150, 60, 60), QColor(70, 20, 30)));
    p.drawRoundedRect(grip, 4, 4);
    p.setBrush(Lit(QRectF(-11, 74, 22, 22), QColor(255, 226, 120), QColor(170, 110, 20)));
    p.drawEllipse(QPointF(0, 84), 10, 10);
    p.restore();
}

} // namespace

QImage StatusIconStrip() {
    QImage strip = Transparent(kStatusIconSide, kStatusIconSide * kStatusIconCount);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    // save/restore around each row keeps the translations from adding up. The loop bound equals
    // the table's size, so every row has an entry.
    for (int i = 0; i < kStatusIconCount; ++i) {
        p.save();
        p.translate(0, kStatusIconSide * i);
        Badge(p, kStatusIcons[static_cast<std::size_t>(i)].badge);
        kStatusIcons[static_cast<std::size_t>(i)].draw(p);
        p.restore();
    }
    return strip;
}

QImage AppIcon(int side) {
    QImage icon = Transparent(side, side);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // A single scale maps the 256-unit layout to the requested side; for side 64, each unit
    // becomes 0.25 pixels.
    p.scale(side / 256.0, side / 256.0);
    // Painting order matters: the card, then the picture, then the sword across it, then the stars
    // on top.
    IconCard(p);
    FramedPicture(p);
    Sword(p);
    Star(p, QPointF(196, 62), 14, QColor(255, 248, 200));
    Star(p, QPointF(60, 200), 8, QColor(200, 220, 255));
    return icon;
}

} // namespace vk2::pictures
