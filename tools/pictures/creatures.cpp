// Creatures: a dragon, a fox, a bird of prey, a fish and a slime, each on its own backdrop.
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "painters.h"

namespace vk2::pictures {
namespace {

// Converts degrees to radians. Qt's path angles and rotate() work in degrees, while std's
// trigonometry works in radians.
constexpr double kDegree = std::numbers::pi / 180;

// Draws three layers: an iris circle of the given radius, a dark pupil 0.5 by 0.62 of it, and a
// near-white catchlight 0.26 of it, set up and to the left by about a third of the radius. It
// leaves the pen off and the catchlight colour as the brush, for the caller to reset.
void Eye(QPainter& p, QPointF at, double radius, const QColor& iris) {
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(at, radius, radius);
    p.setBrush(QColor(20, 16, 24));
    p.drawEllipse(at, radius * 0.5, radius * 0.62);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(at + QPointF(-radius * 0.32, -radius * 0.36), radius * 0.26, radius * 0.26);
}

// A membrane wing with its finger bones, spread up and to the right of the shoulder.
void DragonWing(QPainter& p, const Palette& c) {
    // The coordinates are in the design space the caller entered with EnterDesignSquare.
    const QPointF shoulder(52, 50);
    const QPointF elbow(70, 30);
    const QPointF tip(95, 10);
    const QPointF fingers[] = {{93, 36}, {86, 52}};
    // The outline runs shoulder, elbow, tip, then curves back through both finger ends to a point
    // below the shoulder; closeSubpath joins that point to the shoulder.
    QPainterPath wing(shoulder);
    wing.lineTo(elbow);
    wing.lineTo(tip);
    wing.quadTo(QPointF(86, 26), fingers[0]);
    wing.quadTo(QPointF(80, 42), fingers[1]);
    wing.quadTo(QPointF(70, 50), QPointF(56, 60));
    wing.closeSubpath();
    p.setPen(QPen(Darker(c.shade, 0.3), 1.2));
    p.setBrush(Lit(wing.boundingRect(), WithAlpha(Lighter(c.accent, 0.2), 235), Hex(c.shade)));
    p.drawPath(wing);
    // The bones are drawn after the membrane so they lie on top of it: elbow to each finger end,
    // then shoulder to elbow and elbow to tip.
    p.setPen(QPen(Hex(c.body), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& finger : fingers) p.drawLine(elbow, finger);
    p.drawLine(shoulder, elbow);
    p.drawLine(elbow, tip);
}

} // namespace

void PaintDragon(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.84);
    // unit is the shorter side, so the glow's radius of 0.4 unit fits a wide picture or a tall one
    // alike.
    const double unit = std::min(size.width(), size.height());
    Glow(p, QPointF(size.width() * 0.7, size.height() * 0.3), unit * 0.4, WithAlpha(Hex(c.glow), 160));
    // Everything before this call is drawn in the picture's pixels; everything after it, in design
    // coordinates.
    EnterDesignSquare(p, size);

    // Both wings are drawn before the body, so the body covers their roots.
    DragonWing(p, c);
    p.save();
    // Mirrors the wing: leaving the 8° tilt aside, x maps to 96 - x, so the shoulder at 52 lands
    // at 44 and the tip at 95 lands at 1. save and restore keep the mirror off the body.
    p.translate(96, 4);
    p.scale(-1, 1);
    p.rotate(8);
    DragonWing(p, c);
    p.restore();

    // The body tapers from the neck to the tail: an outline offset either side of the spine,
    // with a band of sheen along its back and spikes standing out of it.
    QPainterPath spine(QPointF(94, 92));
    // The spine runs from the tail tip at (94, 92) to the neck at (55, 36), so percent 0 is the
    // tail and 1 the neck. Percent measures length along the path.
    spine.cubicTo(QPointF(60, 102), QPointF(14, 88), QPointF(32, 68));
    spine.cubicTo(QPointF(46, 54), QPointF(64, 54), QPointF(55, 36));
    // The half-width grows in a straight line, from 1.2 at the tail tip to 10 at the neck; halfway
    // it is 5.6.
    const auto radiusAt = [](double t) { return 1.2 + 8.8 * t; };
    // angleAtPercent gives degrees counter-clockwise in a y-up sense, so the sine is negated to
    // give a unit tangent in the painter's y-down space.
    const auto alongAt = [&spine](double t) {
        const double a = spine.angleAtPercent(t) * kDegree;
        return QPointF(std::cos(a), -std::sin(a));
    };
    // Builds a closed ring between two offsets measured in half-widths. It takes 81 points from
    // tail to neck at outer, then 81 back at inner, so band(-1, 1) is the whole body and
    // band(0.15, 0.65) a strip along one side. (along.y, -along.x) is the tangent turned a quarter
    // turn.
    const auto band = [&](double inner, double outer) {
        constexpr int kSteps = 80;
        QPolygonF outline;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            const QPointF along = alongAt(t);
            outline << spine.pointAtPercent(t) + QPointF(along.y(), -along.x()) * radiusAt(t) * outer;
        }
        for (int i = kSteps; i >= 0; --i) {
            const double t = static_cast<double>(i) / kSteps;
            const QPointF along = alongAt(t);
            outline << spine.pointAtPercent(t) + QPointF(along.y(), -along.x()) * radiusAt(t) * inner;
        }
        return outline;
    };
    const QPolygonF body = band(-1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Lit(body.boundingRect(), Hex(c.body), Hex(c.shade)));
    p.drawPolygon(body);
    // The sheen is translucent, at alpha 120, so the body's shading shows through the strip.
    p.setBrush(WithAlpha(Lighter(c.body, 0.35), 120));
    p.drawPolygon(band(0.15, 0.65));
    p.setBrush(Lighter(c.accent, 0.3));
    // Nine spikes stand at t = 0.1 to 0.9 on the sheen's side. Each base reaches 1.8 either way
    // along the spine, one unit inside the edge, and its tip stands r + 3 + 2t out, so the spikes
    // grow toward the neck. At t = 0.5, for example, r is 5.6 and the tip is 9.6 from the spine.
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        const QPointF at = spine.pointAtPercent(t);
        const QPointF along = alongAt(t);
        const QPointF out(along.y(), -along.x());
        const double r = radiusAt(t);
        const QPointF spike[] = {at + along * 1.8 + out * (r - 1), at + out * (r + 3 + 2 * t),
                                 at - along * 1.8 + out * (r - 1)};
        p.drawPolygon(spike, 3);
    }

    // Head: skull, snout, horns swept back, a burning eye.
    QPainterPath horns;
    horns.moveTo(50, 24);
    horns.quadTo(44, 12, 34, 6);
    horns.quadTo(46, 12, 56, 21);
    horns.moveTo(55, 22);
    horns.quadTo(52, 10, 46, 2);
    horns.quadTo(56, 10, 60, 21);
    // The pen is still off from the body, so the horns and the head are drawn without outlines.
    p.setBrush(Lit(horns.boundingRect(), Lighter(c.accent, 0.6), Hex(c.accent)));
    p.drawPath(horns);
    QPainterPath head;
    head.moveTo(46, 30);
    head.cubicTo(46, 18, 62, 16, 66, 22);
    head.quadTo(74, 22, 80, 26);
    head.quadTo(82, 31, 77, 33);
    head.quadTo(68, 36, 60, 39);
    head.cubicTo(52, 41, 46, 38, 46, 30);
    p.setBrush(Rounded(head.boundingRect(), Lighter(c.body, 0.15), Hex(c.shade)));
    p.drawPath(head);
    // The mouth line and the nostril are drawn over the head, in darker shades of the shade
    // colour.
    p.setPen(QPen(Darker(c.shade, 0.4), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 33), QPointF(78, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(Darker(c.shade, 0.5));
    p.drawEllipse(QPointF(77.5, 27), 0.9, 0.7);
    // The glow is painted first, so the eye sits on top of it.
    Glow(p, QPointF(60, 26), 6, WithAlpha(Hex(c.glow), 200));
    Eye(p, QPointF(60, 26), 2.4, Hex(c.accent));
}

void PaintFox(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.78);
    // The sparkles are placed before EnterDesignSquare, so they scatter over the whole picture in
    // pixels.
    Sparkles(p, QRectF(QPointF(0, 0), size), 14, Hex(c.glow), rng);
    EnterDesignSquare(p, size);

    // The tail is drawn first, so the body and head cover its root.
    QPainterPath tail(QPointF(62, 98));
    tail.cubicTo(QPointF(100, 100), QPointF(104, 62), QPointF(86, 42));
    QPainterPathStroker thick;
    thick.setWidth(15);
    thick.setCapStyle(Qt::RoundCap);
    // The stroker turns the curve into a filled outline 15 units wide with round ends, so it can
    // take a gradient brush.
    const QPainterPath tailShape = thick.createStroke(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(Lit(tailShape.boundingRect(), Hex(c.body), Hex(c.shade)));
    p.drawPath(tailShape);
    // A lighter tuft sits near the curve's end at (86, 42).
    p.setBrush(Lighter(c.body, 0.75));
    p.drawEllipse(QPointF(86, 43), 7, 7);

    // The gradient's rectangle matches the ellipse's bounds, 18 to 82 across and from 74 down, so
    // the shading spans the body.
    p.setBrush(Rounded(QRectF(18, 74, 64, 50), Hex(c.body), Hex(c.shade)));
    p.drawEllipse(QPointF(50, 98), 32, 24);
    // The ruff is a lens between two curves bulging to 102 and to 84 below the chin.
    QPainterPath ruff(QPointF(34, 74));
    ruff.quadTo(50, 102, 66, 74);
    ruff.quadTo(50, 84, 34, 74);
    p.setBrush(Lighter(c.body, 0.8));
    p.drawPath(ruff);

    // side -1 or 1 mirrors each shape about x = 50. x(dx) gives 50 + side × dx, so one pass draws
    // the left ear and the other the right. The inner ear is drawn darker over each ear.
    for (const double side : {-1.0, 1.0}) {
        const auto x = [side](double dx) { return 50 + side * dx; };
        QPainterPath ear(QPointF(x(8), 34));
        ear.quadTo(x(20), 14, x(27), 4);
        ear.quadTo(x(32), 24, x(28), 46);
        ear.closeSubpath();
        p.setBrush(Lit(ear.boundingRect(), Hex(c.body), Hex(c.shade)));
        p.drawPath(ear);
        QPainterPath inner(QPointF(x(13), 34));
        inner.quadTo(x(21), 20, x(26), 12);
        inner.quadTo(x(28), 26, x(25), 40);
        inner.closeSubpath();
        p.setBrush(Darker(c.shade, 0.35));
        p.drawPath(inner);
    }

    // The head outline is symmetric about x = 50, with its cheek points at (12, 60) and (88, 60).
    QPainterPath head(QPointF(50, 28));
    head.cubicTo(64, 27, 76, 36, 78, 48);
    head.lineTo(88, 60);
    head.quadTo(76, 62, 70, 67);
    head.quadTo(60, 77, 50, 80);
    head.quadTo(40, 77, 30, 67);
    head.quadTo(24, 62, 12, 60);
    head.lineTo(22, 48);
    head.cubicTo(24, 36, 36, 27, 50, 28);
    p.setBrush(Rounded(head.boundingRect(), Lighter(c.body, 0.12), Hex(c.shade)));
    p.drawPath(head);

    // The lighter muzzle covers the lower head, from the bridge at 50 down to the chin at 80.
    QPainterPath muzzle(QPointF(50, 50));
    muzzle.quadTo(66, 54, 72, 64);
    muzzle.quadTo(60, 78, 50, 80);
    muzzle.quadTo(40, 78, 28, 64);
    muzzle.quadTo(34, 54, 50, 50);
    p.setBrush(Lighter(c.body, 0.82));
    p.drawPath(muzzle);

    QPainterPath mark(QPointF(50, 31));
    mark.quadTo(54, 37, 50, 44);
    mark.quadTo(46, 37, 50, 31);
    p.setBrush(Hex(c.accent));
    p.drawPath(mark);

    // Each eye is an almond in the accent colour, with a vertical slit pupil 1.2 by 2.6 and a
    // small catchlight.
    for (const double side : {-1.0, 1.0}) {
        const auto x = [side](double dx) { return 50 + side * dx; };
        QPainterPath eye(QPointF(x(5), 49));
        eye.quadTo(x(11), 42, x(18), 46);
        eye.quadTo(x(12), 52, x(5), 49);
        p.setBrush(Hex(c.accent));
        p.drawPath(eye);
        p.setBrush(QColor(24, 18, 20));
        p.drawEllipse(QPointF(x(11.5), 47.5), 1.2, 2.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x(10.5), 46.2), 0.7, 0.7);
    }
    QPainterPath nose(QPointF(46, 62));
    nose.quadTo(50, 60.5, 54, 62);
    nose.quadTo(52, 66, 50, 66.5);
    nose.quadTo(48, 66, 46, 62);
    p.setBrush(QColor(34, 26, 28));
    p.drawPath(nose);
    // The mouth is an open path, so the brush is cleared. Filled, it would close itself; only the
    // strokes are drawn.
    p.setPen(QPen(QColor(60, 44, 44), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth(QPointF(50, 66.5));
    mouth.lineTo(50, 69);
    mouth.moveTo(45, 70);
    mouth.quadTo(47.5, 72, 50, 69);
    mouth.quadTo(52.5, 72, 55, 70);
    p.drawPath(mouth);
}

void PaintBird(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.9);
    const double unit = std::min(size.width(), size.height());
    Glow(p, QPointF(size.width() * 0.5, size.height() * 0.42), unit * 0.45, WithAlpha(Hex(c.glow), 150));
    EnterDesignSquare(p, size);

    // Two layers of feathers fanned from each shoulder: long dark flight feathers, then the
    // lighter coverts over their roots.
    p.setPen(QPen(WithAlpha(Darker(c.shade, 0.5), 160), 0.5));
    for (const double side : {-1.0, 1.0}) {
        for (int layer = 0; layer < 2; ++layer) {
            const int feathers = layer == 0 ? 9 : 7;
            for (int k = 0; k < feathers; ++k) {
                // spread goes from 0 to 1 across a layer, and the angle falls from 25° above the
                // horizontal to 50° below. Flight feathers shorten from 44 to 32, coverts from 26
                // to 18.
                const double spread = static_cast<double>(k) / (feathers - 1);
                const double angle = (25 - 75 * spread) * kDegree;
                const double length = layer == 0 ? 44 - 12 * spread : 26 - 8 * spread;
                const QPointF root(50 + side * 8, 52);
                const QPointF dir(side * std::cos(angle), -std::sin(angle));
                p.save();
                // The painter moves to the feather's midpoint and turns along its direction, so
                // the ellipse reaches from the root to the root plus length. For the first
                // right-hand flight feather, at 25° and length 44, the centre lands near (77.9,
                // 42.7).
                p.translate(root + dir * length * 0.5);
                p.rotate(std::atan2(dir.y(), dir.x()) / kDegree);
                const QRectF feather(-length / 2, -3.4, length, 6.8);
                p.setBrush(layer == 0 ? Lit(feather, Hex(c.shade), Darker(c.shade, 0.35))
                                      : Lit(feather, Lighter(c.body, 0.2), Hex(c.body)));
                p.drawEllipse(feather);
                p.restore();
            }
        }
    }
    p.setPen(Qt::NoPen);
    // Five tail feathers, each 22 long, fan from (50, 70) at 70° to 110°. On the y-down painter,
    // 90° points straight down. They are drawn before the body, which covers their roots.
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(50, 70);
        p.rotate(70 + k * 10);
        const QRectF feather(0, -3, 22, 6);
        p.setBrush(Lit(feather, Hex(c.body), Hex(c.shade)));
        p.drawEllipse(feather);
        p.restore();
    }
    // Each gradient's rectangle matches its ellipse's bounds: the body spans 38 to 62 across and
    // 36 to 78 down; the head spans 41 to 59 and 25 to 43.
    p.setBrush(Rounded(QRectF(38, 36, 24, 42), Hex(c.body), Hex(c.shade)));
    p.drawEllipse(QPointF(50, 57), 12, 21);
    p.setBrush(WithAlpha(Lighter(c.body, 0.45), 170));
    p.drawEllipse(QPointF(50, 61), 7, 13);
    p.setBrush(Rounded(QRectF(41, 25, 18, 18), Lighter(c.body, 0.7), Lighter(c.body, 0.25)));
    p.drawEllipse(QPointF(50, 34), 9, 9);
    QPainterPath beak(QPointF(46.5, 36.5));
    beak.quadTo(50, 34.5, 53.5, 36.5);
    beak.quadTo(53, 43, 50, 46);
    beak.quadTo(47, 43, 46.5, 36.5);
    p.setBrush(Lit(beak.boundingRect(), Lighter(c.accent, 0.3), Hex(c.accent)));
    p.drawPath(beak);
    // The eyes sit symmetric about x = 50, at 45.5 and 54.5.
    Eye(p, QPointF(45.5, 32.5), 1.8, Hex(c.accent));
    Eye(p, QPointF(54.5, 32.5), 1.8, Hex(c.accent));
    // The brow lines slope down toward the beak.
    p.setPen(QPen(Darker(c.body, 0.5), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(43, 30), QPointF(47.5, 31));
    p.drawLine(QPointF(57, 30), QPointF(52.5, 31));
}

void PaintFish(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    // The fish paints its own water rather than calling Backdrop.
    FillVertical(p, QRectF(0, 0, w, h), Hex(c.skyTop), Hex(c.skyBottom));
    p.setPen(Qt::NoPen);
    // Five light shafts. Each is 0.6 × spread wide at the top and 4 × spread at the bottom,
    // slanting 0.2 w to the left. Every draw from rng comes in a fixed order, so reordering draws
    // changes the picture made from a given rng.
    for (int i = 0; i < 5; ++i) {
        const double x = w * rng.range(0.05, 0.95);
        const double spread = w * rng.range(0.04, 0.1);
        const QPointF ray[] = {{x - spread * 0.3, 0},
                               {x + spread * 0.3, 0},
                               {x + spread * 2 - w * 0.2, h},
                               {x - spread * 2 - w * 0.2, h}};
        p.setBrush(WithAlpha(Hex(c.glow), 34));
        p.drawPolygon(ray, 4);
    }
    // The ridge takes its own number from rng, after the shafts have drawn theirs.
    FillRidge(p, size, 0.9, 0.04, 3, Hex(c.ground), Darker(c.ground, 0.4), rng.next());
    const double unit = std::min(w, h);
    // Nine weeds, each an S-curve rising from the bottom edge to between 15% and 35% of the
    // height, stroked 1.8% of unit wide.
    for (int i = 0; i < 9; ++i) {
        const double x = w * rng.uniform();
        const double height = h * rng.range(0.15, 0.35);
        QPainterPath weed(QPointF(x, h));
        weed.cubicTo(x - unit * 0.05, h - height * 0.4, x + unit * 0.05, h - height * 0.7, x, h - height);
        p.setPen(QPen(Lighter(c.ground, 0.2), unit * 0.018, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(weed);
    }
    // Fourteen bubbles with radii from 0.8% to 2.5% of unit. Their outline is at least one pixel
    // wide however small the picture.
    for (int i = 0; i < 14; ++i) {
        const QPointF at(w * rng.uniform(), h * rng.range(0.05, 0.8));
        const double r = unit * rng.range(0.008, 0.025);
        p.setPen(QPen(WithAlpha(Hex(c.glow), 150), std::max(1.0, unit * 0.004)));
        p.setBrush(WithAlpha(Hex(c.glow), 40));
        p.drawEllipse(at, r, r);
    }
    EnterDesignSquare(p, size);

    p.setPen(Qt::NoPen);
    // The tail and the dorsal fin are drawn before the body so it covers their roots. The dorsal
    // fin keeps the tail's brush, so its gradient is laid over the tail's bounds.
    QPainterPath tail(QPointF(72, 50));
    tail.lineTo(95, 32);
    tail.quadTo(88, 50, 95, 68);
    tail.closeSubpath();
    p.setBrush(Lit(tail.boundingRect(), Hex(c.accent), Hex(c.shade)));
    p.drawPath(tail);
    QPainterPath dorsal(QPointF(32, 33));
    dorsal.quadTo(44, 12, 66, 36);
    dorsal.closeSubpath();
    p.drawPath(dorsal);

    QPainterPath body(QPointF(12, 50));
    body.cubicTo(22, 27, 58, 24, 78, 49);
    body.cubicTo(58, 75, 24, 73, 12, 50);
    // The belly gradient runs down the body in design coordinates: shade at the top, the body
    // colour just above the middle, and a light belly at the bottom.
    QLinearGradient belly(QPointF(0, 28), QPointF(0, 72));
    belly.setColorAt(0, Hex(c.shade));
    belly.setColorAt(0.45, Hex(c.body));
    belly.setColorAt(1, Lighter(c.body, 0.6));
    p.setBrush(belly);
    p.drawPath(body);

    // The clip keeps the stripes and scales inside the body; restore removes the clip again.
    p.save();
    p.setClipPath(body);
    p.setBrush(WithAlpha(Hex(c.accent), 200));
    p.drawEllipse(QPointF(40, 50), 3.2, 30);
    p.drawEllipse(QPointF(56, 50), 3.2, 30);
    p.setPen(QPen(WithAlpha(Qt::white, 70), 0.6));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 9; ++col) {
            // Ten rows of nine scales, each row set half a step (2.75) off the one before. drawArc
            // counts in sixteenths of a degree, so each scale is the left half of a 6-unit circle,
            // from top through left to bottom.
            const double x = 30 + col * 5.5 + (row % 2) * 2.75;
            const double y = 28 + row * 4.8;
            p.drawArc(QRectF(x - 3, y - 3, 6, 6), 90 * 16, 180 * 16);
        }
    }
    p.restore();

    QPainterPath fin(QPointF(34, 56));
    fin.quadTo(40, 68, 48, 62);
    fin.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Hex(c.accent), 210));
    p.drawPath(fin);
    p.setPen(QPen(Darker(c.shade, 0.3), 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath gill(QPointF(30, 40));
    gill.quadTo(34, 50, 30, 60);
    p.drawPath(gill);
    // A white ring under the eye, then the eye itself.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(22, 46), 4.2, 4.2);
    Eye(p, QPointF(22.5, 46), 2.5, QColor(40, 40, 60));
}

void PaintSlime(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.7);
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    p.setPen(Qt::NoPen);
    // Forty specks in the bottom quarter of the picture, each with a random alpha from 120 to 220
    // and a radius of 0.8% of unit.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(w * rng.uniform(), h * rng.range(0.76, 1.0));
        p.setBrush(WithAlpha(Hex(c.accent), static_cast<int>(rng.range(120, 220))));
        p.drawEllipse(at, unit * 0.008, unit * 0.008);
    }
    EnterDesignSquare(p, size);

    // The shadow is drawn first and centred on the body's flat base at y = 88.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(50, 88), 36, 6);
    QPainterPath body(QPointF(50, 18));
    body.cubicTo(60, 32, 90, 52, 86, 74);
    body.quadTo(84, 88, 50, 88);
    body.quadTo(16, 88, 14, 74);
    body.cubicTo(10, 52, 40, 32, 50, 18);
    // The focal point sits up and to the left of the centre, so the light spot falls there, with
    // the body colour from 0.55 and the shade at the rim.
    QRadialGradient jelly(QPointF(48, 58), 46, QPointF(38, 44));
    jelly.setColorAt(0, Lighter(c.body, 0.45));
    jelly.setColorAt(0.55, Hex(c.body));
    jelly.setColorAt(1, Hex(c.shade));
    p.setBrush(jelly);
    p.drawPath(body);
    // Six bubbles inside the lower body. They take their numbers from rng after the specks have
    // taken theirs.
    for (int i = 0; i < 6; ++i) {
        const QPointF at(rng.range(28, 74), rng.range(50, 82));
        const double r = rng.range(1, 2.6);
        p.setBrush(WithAlpha(Lighter(c.body, 0.5), 120));
        p.drawEllipse(at, r, r);
    }
    p.save();
    // The highlight is an ellipse turned 30° about (33, 44).
    p.translate(33, 44);
    p.rotate(30);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(0, 0), 4.5, 10);
    p.restore();

    for (const double x : {40.0, 60.0}) {
        p.setBrush(QColor(26, 24, 38));
        p.drawEllipse(QPointF(x, 62), 4, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 1.3, 59.5), 1.6, 1.6);
    }
    // The cheeks are translucent accent ovals below and outside the eyes.
    p.setBrush(WithAlpha(Hex(c.accent), 130));
    p.drawEllipse(QPointF(30, 71), 4.5, 2.6);
    p.drawEllipse(QPointF(70, 71), 4.5, 2.6);
    QPainterPath mouth(QPointF(45, 72));
    mouth.quadTo(50, 78, 55, 72);
    // The mouth is an open curve, stroked with no brush so it is not closed and filled.
    p.setPen(QPen(QColor(26, 24, 38), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

} // namespace vk2::pictures
