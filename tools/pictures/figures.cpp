// Figures: an armoured knight, a stone golem and a floating spirit.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "painters.h"

namespace vk2::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

// Rays of light fanning out from behind the subject.
void Radiance(QPainter& p, const QSizeF& size, QPointF centre, const QColor& colour, int rays) {
    // The diagonal is used as the ray length, so from any centre inside the picture each wedge
    // reaches past every edge.
    const double reach = std::hypot(size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < rays; ++i) {
        // Rays start every 2π/rays and each covers half of that step, so wedges and gaps are
        // equal. With 14 rays, a wedge starts every 0.449 rad and is 0.224 rad wide.
        const double a0 = 2 * kPi * i / rays;
        const double a1 = a0 + kPi / rays;
        const QPointF ray[] = {centre, centre + QPointF(std::cos(a0), std::sin(a0)) * reach,
                               centre + QPointF(std::cos(a1), std::sin(a1)) * reach};
        p.drawPolygon(ray, 3);
    }
}

// The dots have a fixed 0.9 radius in the painter's current coordinates, so after
// EnterDesignSquare they scale with the figure.
void Rivets(QPainter& p, std::initializer_list<QPointF> points, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& at : points) p.drawEllipse(at, 0.9, 0.9);
}

} // namespace

// The steps before EnterDesignSquare are sized from the pixel size; every later shape uses fixed
// coordinates that rely on the transform it sets. Shapes are painted back to front.
void PaintKnight(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.88);
    const QPointF centre(size.width() / 2, size.height() * 0.4);
    // At alpha 40 the rays stay faint under the stronger glow that follows, whose radius is 0.4 of
    // the shorter side.
    Radiance(p, size, centre, WithAlpha(Hex(c.glow), 40), 14);
    Glow(p, centre, std::min(size.width(), size.height()) * 0.4, WithAlpha(Hex(c.glow), 170));
    EnterDesignSquare(p, size);
    p.setPen(Qt::NoPen);

    // The cape comes first so that the chest, shoulder plates and shield cover its upper part.
    QPainterPath cape(QPointF(22, 70));
    cape.quadTo(10, 90, 4, 106);
    cape.lineTo(96, 106);
    cape.quadTo(90, 90, 78, 70);
    cape.closeSubpath();
    p.setBrush(Lit(cape.boundingRect(), Hex(c.accent), Darker(c.accent, 0.55)));
    p.drawPath(cape);

    QPainterPath chest(QPointF(28, 72));
    chest.quadTo(50, 64, 72, 72);
    chest.lineTo(77, 106);
    chest.lineTo(23, 106);
    chest.closeSubpath();
    p.setBrush(Lit(chest.boundingRect(), Lighter(c.body, 0.25), Hex(c.shade)));
    p.drawPath(chest);
    p.setPen(QPen(Lighter(c.body, 0.5), 1.2));
    p.drawLine(QPointF(50, 68), QPointF(50, 106));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. Each band spans 200° to 340°, the lower part of
    // its rect, and the three rects sit at y 80, 88 and 96.
    for (int band = 0; band < 3; ++band) p.drawArc(QRectF(26, 80 + band * 8, 48, 10), 200 * 16, 140 * 16);

    p.setPen(Qt::NoPen);
    p.setBrush(Hex(c.shade));
    p.drawRect(QRectF(40, 58, 20, 14));
    for (const double x : {25.0, 75.0}) {
        const QRectF plate(x - 16, 64, 32, 22);
        p.setBrush(Rounded(plate, Lighter(c.body, 0.3), Hex(c.shade)));
        p.drawEllipse(plate);
        // The pen is set inside the loop because each pass ends with NoPen, so the next plate's
        // ellipse is filled without an outline.
        p.setPen(QPen(Lighter(c.body, 0.55), 1));
        p.setBrush(Qt::NoBrush);
        // adjusted(3, 4, -3, 4) insets the rect 3 on each side and shifts it down 4 without
        // changing its height; 20° to 160° is its upper arc.
        p.drawArc(plate.adjusted(3, 4, -3, 4), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
    }

    // The plume comes before the helmet so that the helmet covers its root at (50, 21).
    QPainterPath plume(QPointF(50, 21));
    plume.cubicTo(56, 3, 82, 2, 95, 22);
    plume.cubicTo(82, 13, 66, 16, 57, 26);
    plume.closeSubpath();
    p.setBrush(Lit(plume.boundingRect(), Lighter(c.accent, 0.35), Hex(c.accent)));
    p.drawPath(plume);
    p.setPen(QPen(WithAlpha(Darker(c.accent, 0.4), 150), 0.6));
    // Five feather strokes stepping 6 to the right: k 0 runs from (56, 12) to (60, 18), and k 4
    // from (80, 14) to (84, 20.4).
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(56 + k * 6, 12 + k * 0.5), QPointF(60 + k * 6, 18 + k * 0.6));
    p.setPen(Qt::NoPen);

    // The last curve ends back at (32, 62), so the outline closes without closeSubpath.
    QPainterPath helmet(QPointF(32, 62));
    helmet.lineTo(32, 37);
    helmet.cubicTo(32, 15, 68, 15, 68, 37);
    helmet.lineTo(68, 62);
    helmet.quadTo(50, 71, 32, 62);
    p.setBrush(Rounded(helmet.boundingRect(), Lighter(c.body, 0.45), Hex(c.shade)));
    p.drawPath(helmet);
    p.setPen(QPen(Lighter(c.body, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 20), QPointF(50, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 14, 20));
    p.drawRoundedRect(QRectF(35, 40, 30, 5), 2, 2);
    p.drawRoundedRect(QRectF(48, 40, 4, 17), 1.5, 1.5);
    Glow(p, QPointF(42, 42.5), 4, Hex(c.glow));
    Glow(p, QPointF(58, 42.5), 4, Hex(c.glow));
    Rivets(p, {{35, 52}, {35, 57}, {65, 52}, {65, 57}, {40, 62}, {60, 62}}, Darker(c.shade, 0.3));

    // Painted last, the shield lies over the cape, chest and left shoulder, with its point at (25,
    // 107).
    QPainterPath shield(QPointF(8, 68));
    shield.quadTo(25, 63, 42, 68);
    shield.lineTo(42, 85);
    shield.quadTo(40, 99, 25, 107);
    shield.quadTo(10, 99, 8, 85);
    shield.closeSubpath();
    p.setBrush(Lit(shield.boundingRect(), Lighter(c.accent, 0.2), Darker(c.accent, 0.35)));
    p.setPen(QPen(Lighter(c.body, 0.3), 2.2));
    p.drawPath(shield);
    Star(p, QPointF(25, 83), 9, Hex(c.glow));
}

// Every random value comes from rng in a fixed order (backdrop, pillars, cracks, rubble). Adding
// or removing a draw early changes all later shapes for the same seed.
void PaintGolem(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.82);
    const double w = size.width();
    const double h = size.height();
    p.setPen(Qt::NoPen);
    // Pillars in pixel coordinates: 4% to 7% of the shorter side wide, with tops between 35% and
    // 60% of the height and bases at 84%. Their x may put one partly past the right edge.
    for (int i = 0; i < 5; ++i) {
        const double x = w * rng.uniform();
        const double pillar = std::min(w, h) * rng.range(0.04, 0.07);
        const double top = h * rng.range(0.35, 0.6);
        p.setBrush(WithAlpha(Mix(Hex(c.skyBottom), Hex(c.ground), 0.55), 200));
        p.drawRect(QRectF(x, top, pillar, h * 0.84 - top));
        // The capital is 1.5 widths wide and starts a quarter width to the left, spanning x -
        // 0.25p to x + 1.25p, so it stays centred on the shaft at x + 0.5p.
        p.drawRect(QRectF(x - pillar * 0.25, top - pillar * 0.3, pillar * 1.5, pillar * 0.4));
    }
    EnterDesignSquare(p, size);

    const QColor stoneLight = Hex(c.body);
    const QColor stoneDark = Hex(c.shade);
    const QRectF blocks[] = {
        {32, 84, 15, 18}, {53, 84, 15, 18}, // legs
        {9, 48, 17, 38},  {74, 48, 17, 38}, // arms
        {6, 82, 22, 15},  {72, 82, 22, 15}, // fists
        {25, 44, 50, 44},                   // torso
        {38, 20, 24, 25},                   // head
    };
    // Array order sets the overlaps: the torso covers the tops of the legs, the fists cover the
    // ends of the arms, and the head overlaps the torso's top by 1.
    for (const QRectF& block : blocks) {
        p.setBrush(Lit(block, stoneLight, stoneDark));
        p.setPen(QPen(Darker(c.shade, 0.35), 0.8));
        p.drawRoundedRect(block, 5, 5);
    }
    // Cracks wander from the edges of the torso and head.
    p.setPen(QPen(WithAlpha(Darker(c.shade, 0.55), 200), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Even cracks start at y 45 and run down; odd ones start at y 87 and run up. Each of the
        // four steps moves up to 4 sideways and 2 to 5 along.
        QPointF at(rng.range(28, 72), i % 2 == 0 ? 45 : 87);
        QPainterPath crack(at);
        for (int step = 0; step < 4; ++step) {
            at += QPointF(rng.range(-4, 4), (i % 2 == 0 ? 1 : -1) * rng.range(2, 5));
            crack.lineTo(at);
        }
        // With no brush, the open path is only stroked; a brush would fill the area between its
        // ends.
        p.setBrush(Qt::NoBrush);
        p.drawPath(crack);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        p.setBrush(WithAlpha(Mix(Hex(c.ground), stoneLight, 0.3), 170));
        p.drawEllipse(QPointF(rng.range(12, 88), rng.range(44, 52)), rng.range(2, 4), rng.range(1, 2));
    }
    Glow(p, QPointF(50, 62), 11, WithAlpha(Hex(c.glow), 200));
    p.setPen(QPen(Hex(c.accent), 1.4));
    p.setBrush(Qt::NoBrush);
    // The vertical line runs exactly from ring edge to ring edge (62 ± 6.5); the diagonal stays
    // just inside the ring.
    p.drawEllipse(QPointF(50, 62), 6.5, 6.5);
    p.drawLine(QPointF(50, 55.5), QPointF(50, 68.5));
    p.drawLine(QPointF(44.5, 59), QPointF(55.5, 65));
    for (const double x : {44.0, 56.0}) {
        Glow(p, QPointF(x, 31), 5, Hex(c.glow));
        // NoPen is set after Glow because the core's accent pen is still active on the first pass.
        p.setPen(Qt::NoPen);
        p.setBrush(Hex(c.accent));
        p.drawRoundedRect(QRectF(x - 3, 30, 6, 2.4), 1, 1);
    }
}

// Builds its own backdrop from a gradient, glows, a ridge and sparkles instead of calling
// Backdrop. These use rng in that order before the figure is drawn.
void PaintSpirit(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    FillVertical(p, QRectF(0, 0, w, h), Hex(c.skyTop), Hex(c.skyBottom));
    for (int i = 0; i < 4; ++i)
        Glow(p, QPointF(w * rng.uniform(), h * rng.uniform()), unit * rng.range(0.2, 0.4),
             WithAlpha(Hex(c.glow), 60));
    FillRidge(p, size, 0.9, 0.03, 2, Hex(c.ground), Darker(c.ground, 0.3), rng.next());
    Sparkles(p, QRectF(0, 0, w, h), 22, Hex(c.glow), rng);
    EnterDesignSquare(p, size);

    // Trailing wisps: each drawn as widening, fading strokes so it blurs into the air.
    for (int wisp = 0; wisp < 4; ++wisp) {
        // The wisps alternate left and right with reaches 18, 26, 34 and 42; wisp 3 ends at x 50 +
        // 46.2 = 96.2.
        const double side = wisp % 2 == 0 ? -1 : 1;
        const double reach = 18 + 8 * wisp;
        QPainterPath trail(QPointF(50, 64));
        trail.cubicTo(50 + side * reach * 0.2, 82, 50 + side * reach, 78, 50 + side * reach * 1.1, 96);
        p.setBrush(Qt::NoBrush);
        // Width falls from 9 to 2.2 while alpha rises from 40 to 160, so the wide faint strokes
        // lie under the narrow bright ones.
        for (int layer = 0; layer < 5; ++layer) {
            const QColor colour = Mix(Hex(c.body), Hex(c.glow), layer / 4.0);
            p.setPen(QPen(WithAlpha(colour, 40 + layer * 30), 9 - layer * 1.7, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(trail);
        }
    }
    Glow(p, QPointF(50, 46), 34, WithAlpha(Hex(c.glow), 150));
    QPainterPath body(QPointF(50, 20));
    body.cubicTo(68, 20, 76, 38, 70, 52);
    body.cubicTo(64, 66, 56, 72, 52, 90);
    body.cubicTo(46, 74, 30, 64, 30, 48);
    body.cubicTo(30, 32, 38, 20, 50, 20);
    // The focal point (46, 38) sits up and to the left of the centre (50, 44), moving the
    // brightest spot off centre.
    QRadialGradient light(QPointF(50, 44), 34, QPointF(46, 38));
    light.setColorAt(0, Lighter(c.glow, 0.5));
    light.setColorAt(0.45, Hex(c.body));
    light.setColorAt(1, WithAlpha(Hex(c.shade), 200));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(body);

    p.setPen(QPen(Darker(c.shade, 0.45), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const double x : {43.0, 57.0}) {
        // The control point lies below both ends, so each lid sags into a closed eye.
        QPainterPath lid(QPointF(x - 3.5, 43));
        lid.quadTo(x, 46.5, x + 3.5, 43);
        p.drawPath(lid);
    }
    QPainterPath smile(QPointF(47, 51));
    smile.quadTo(50, 53.5, 53, 51);
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Hex(c.accent), 120));
    p.drawEllipse(QPointF(39, 49), 3, 1.8);
    p.drawEllipse(QPointF(61, 49), 3, 1.8);

    p.setPen(QPen(WithAlpha(Hex(c.glow), 90), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 30), 26, 6);
    for (int mote = 0; mote < 5; ++mote) {
        // Five motes 72° apart, offset by 0.4 rad, placed on the ring's ellipse; mote 0 lands near
        // (73.9, 32.3).
        const double a = mote * 2 * kPi / 5 + 0.4;
        Star(p, QPointF(50 + 26 * std::cos(a), 30 + 6 * std::sin(a)), 2.6, Hex(c.glow));
    }
}

} // namespace vk2::pictures
