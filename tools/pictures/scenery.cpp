// Places and things: mountains, a volcano, dunes, a castle on a lake, a great tree and a crystal
// cluster, and the backdrop the creatures and figures stand in front of.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painters.h"

namespace vk2::pictures {
namespace {

// Used only for the random angles around the tree crown.
constexpr double kPi = std::numbers::pi;

// Blends the two sky stops by t; callers pass 1, 0.7 or 0 to pick where on the gradient a haze or
// cloud tint comes from.
QColor Sky(const Palette& c, double t) {
    return Mix(Hex(c.skyTop), Hex(c.skyBottom), t);
}

// Fills the whole picture, so painters call it before anything else and later shapes cover it.
void SkyGradient(QPainter& p, const QSizeF& size, const Palette& c) {
    FillVertical(p, QRectF(QPointF(0, 0), size), Hex(c.skyTop), Hex(c.skyBottom));
}

// A sun or moon: a bright disc in a wide halo.
void Orb(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    // The halo, four times the disc radius at alpha 120, goes down first so the disc, mixed
    // halfway to white, sits on top.
    Glow(p, centre, radius * 4, WithAlpha(colour, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(colour, Qt::white, 0.5));
    p.drawEllipse(centre, radius, radius);
}

// Pines along the bottom edge, darkest in front.
void TreeLine(QPainter& p, const QSizeF& size, const QColor& colour, int count, Rng& rng) {
    // Pines scale with the shorter side. Each is a triangle 8–18% of that side tall and 0.56 of
    // its own height wide, with its foot in the bottom 7% of the picture; with unit 200 and a draw
    // of 0.1 a pine is 20 tall and 11.2 wide.
    const double unit = std::min(size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const double x = size.width() * rng.uniform();
        const double height = unit * rng.range(0.08, 0.18);
        const double half = height * 0.28;
        const double foot = size.height() * rng.range(0.93, 1.0);
        const QPointF pine[] = {{x, foot - height}, {x + half, foot}, {x - half, foot}};
        p.drawPolygon(pine, 3);
    }
}

// Draws one prism in a local frame with its origin at the base centre and its length along
// negative y after rotating by angle degrees; save and restore keep that frame from leaking to the
// caller. The ridge sits 8% of the width left of centre, so the right face is wider, and the
// shoulders at 72% of the height sit below the ridge top at 77%. For height 68 and width 22 that
// gives shoulders at y −48.96, a ridge top at (−1.76, −52.36) and the apex at −68.
void Crystal(QPainter& p, QPointF base, double height, double width, double angle, const Palette& c) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    const double half = width / 2;
    const QPointF left(-half, 0), leftTop(-half, -height * 0.72), apex(0, -height);
    const QPointF ridge(-width * 0.08, 0), ridgeTop(-width * 0.08, -height * 0.77);
    const QPointF right(half, 0), rightTop(half, -height * 0.72);
    const QPointF leftFace[] = {left, leftTop, ridgeTop, ridge};
    const QPointF rightFace[] = {ridge, ridgeTop, rightTop, right};
    const QPointF leftTip[] = {leftTop, apex, ridgeTop};
    const QPointF rightTip[] = {ridgeTop, apex, rightTop};
    const QRectF box(-half, -height, width, height);
    p.setPen(QPen(WithAlpha(Darker(c.shade, 0.25), 200), 0.6));
    p.setBrush(Lit(box, Lighter(c.body, 0.35), Hex(c.body)));
    p.drawPolygon(leftFace, 4);
    p.setBrush(Lit(box, Hex(c.body), Hex(c.shade)));
    p.drawPolygon(rightFace, 4);
    p.setBrush(Lighter(c.body, 0.6));
    p.drawPolygon(leftTip, 3);
    p.setBrush(Lighter(c.body, 0.15));
    p.drawPolygon(rightTip, 3);
    p.setPen(QPen(WithAlpha(Qt::white, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-half * 0.6, -height * 0.1), QPointF(-half * 0.6, -height * 0.6));
    p.restore();
}

// Draws in design units; the three lower towers, the curtain wall and the gate all end at y = 75,
// the line PaintCastle turns into its waterline and mirrors about. lit adds window halos and
// lighter panes; the reflection passes false.
void CastleShape(QPainter& p, const Palette& c, bool lit) {
    const QColor wall = Hex(c.body);
    const QColor dark = Hex(c.shade);
    p.setPen(QPen(Darker(c.shade, 0.3), 0.5));
    const QRectF towers[] = {{20, 42, 13, 33}, {67, 42, 13, 33}, {38, 32, 24, 43}, {45, 16, 10, 20}};
    for (const QRectF& tower : towers) {
        p.setBrush(Lit(tower, wall, dark));
        p.drawRect(tower);
        // Each roof overhangs its tower by 2 units a side and rises 1.2 tower widths; its gradient
        // box spans the eaves and one tower width above them.
        const QPointF roof[] = {{tower.left() - 2, tower.top()},
                                {tower.center().x(), tower.top() - tower.width() * 1.2},
                                {tower.right() + 2, tower.top()}};
        p.setBrush(Lit(QRectF(roof[0], roof[2]).adjusted(0, -tower.width(), 0, 0), Hex(c.accent),
                       Darker(c.accent, 0.45)));
        p.drawPolygon(roof, 3);
    }
    const QRectF curtain(12, 58, 76, 17);
    p.setBrush(Lit(curtain, wall, dark));
    // Sixteen merlons at x = 12, 17 … 87 use the wall brush set just before, and the curtain is
    // drawn over their lower edge.
    for (double x = 12; x < 88; x += 5) p.drawRect(QRectF(x, 55.5, 2.6, 2.6));
    p.drawRect(curtain);
    p.setPen(Qt::NoPen);
    QPainterPath gate(QPointF(45, 75));
    gate.lineTo(45, 66);
    gate.quadTo(50, 60, 55, 66);
    gate.lineTo(55, 75);
    p.setBrush(Darker(c.shade, 0.6));
    p.drawPath(gate);
    const QPointF windows[] = {{26.5, 50}, {73.5, 50}, {44, 42}, {56, 42}, {50, 26}, {44, 52}, {56, 52}};
    for (const QPointF& at : windows) {
        if (lit) Glow(p, at, 4, WithAlpha(Hex(c.glow), 200));
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? Lighter(c.glow, 0.4) : Hex(c.glow));
        p.drawRoundedRect(QRectF(at.x() - 1.2, at.y() - 2, 2.4, 4), 1, 1);
    }
    // Flag and pole hang from y 4, the top tower's roof apex (top 16 minus 1.2 × width 10).
    const QPointF flag[] = {{50, 4}, {58, 6.5}, {50, 9}};
    p.setBrush(Hex(c.accent));
    p.drawPolygon(flag, 3);
    p.setPen(QPen(Darker(c.shade, 0.4), 0.6));
    p.drawLine(QPointF(50, 4), QPointF(50, 11));
}

} // namespace

void Backdrop(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng, double horizon) {
    SkyGradient(p, size, c);
    Clouds(p, size, 0.08, horizon * 0.55, 4, WithAlpha(Mix(Sky(c, 0.7), Qt::white, 0.35), 130), rng);
    FillRidge(p, size, horizon, 0.03, 2.5, Hex(c.ground), Darker(c.ground, 0.35), rng.next());
}

// Layers go back to front: sun, clouds, ridges at 0.56, 0.7 and 0.84, then 22 pines. The farthest
// ridge is mixed halfway toward the sky and the nearest uses the ground colours, so distance reads
// as haze.
void PaintMountains(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    SkyGradient(p, size, c);
    const double unit = std::min(size.width(), size.height());
    Orb(p, QPointF(size.width() * 0.72, size.height() * 0.26), unit * 0.06, Hex(c.glow));
    Clouds(p, size, 0.1, 0.4, 5, WithAlpha(Lighter(c.skyBottom, 0.4), 140), rng);
    FillRidge(p, size, 0.56, 0.2, 3.2, Lighter(c.body, 0.55), Mix(Hex(c.body), Sky(c, 1), 0.5), rng.next());
    FillRidge(p, size, 0.7, 0.12, 2.6, Hex(c.body), Hex(c.shade), rng.next());
    FillRidge(p, size, 0.84, 0.05, 2, Hex(c.ground), Darker(c.ground, 0.4), rng.next());
    TreeLine(p, size, Darker(c.ground, 0.45), 22, rng);
}

// Order sets the layering: a wide faint glow behind the cone, then a far ridge, the cone and the
// lava. A smaller full-strength glow lands on the crater, followed by smoke, sparks and a
// foreground ridge. The cone spans 8–92% of the width at the bottom edge and narrows to a flat top
// between 42% and 58% at 36% of the height.
void PaintVolcano(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    SkyGradient(p, size, c);
    const QPointF crater(w * 0.5, h * 0.36);
    Glow(p, crater, unit * 0.55, WithAlpha(Hex(c.glow), 140));
    FillRidge(p, size, 0.66, 0.08, 2.4, Mix(Hex(c.shade), Sky(c, 1), 0.45), Hex(c.shade), rng.next());

    QPainterPath cone(QPointF(w * 0.08, h));
    cone.quadTo(w * 0.34, h * 0.72, w * 0.42, crater.y());
    cone.lineTo(w * 0.58, crater.y());
    cone.quadTo(w * 0.66, h * 0.72, w * 0.92, h);
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Lit(cone.boundingRect(), Hex(c.body), Hex(c.shade)));
    p.drawPath(cone);
    // Lava runs down the slopes: a wide soft stroke under a narrow bright one.
    for (int i = 0; i < 4; ++i) {
        // Runs start on the flat top and drift up to 22% of the width sideways by 95% of the
        // height; on a 480-wide picture a run starting at 240 with drift −60 ends at x 180.
        const double start = w * rng.range(0.44, 0.56);
        const double drift = w * rng.range(-0.22, 0.22);
        QPainterPath lava(QPointF(start, crater.y()));
        lava.cubicTo(start + drift * 0.2, h * 0.55, start + drift * 0.8, h * 0.7, start + drift, h * 0.95);
        // The lava path is open; clearing the brush keeps the cone's brush from filling it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(Hex(c.glow), 90), unit * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lava);
        p.setPen(QPen(Hex(c.accent), unit * 0.012, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lava);
    }
    Glow(p, crater, unit * 0.14, Hex(c.glow));
    for (int puff = 0; puff < 7; ++puff) {
        // Each puff sits 5% of unit above the last and grows by 1.5%. The last (puff 6) is 0.38
        // unit above the crater with radius 0.15 unit, drawn 1.4 times as wide as tall.
        const QPointF at = crater + QPointF(unit * rng.range(-0.12, 0.2), -unit * (0.08 + puff * 0.05));
        const double r = unit * (0.06 + puff * 0.015);
        QRadialGradient smoke(at, r);
        smoke.setColorAt(0, WithAlpha(Darker(c.shade, 0.2), 170));
        smoke.setColorAt(1, WithAlpha(Darker(c.shade, 0.2), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(smoke);
        p.drawEllipse(at, r * 1.4, r);
    }
    Sparkles(p, QRectF(0, 0, w, h * 0.6), 18, Hex(c.accent), rng);
    FillRidge(p, size, 0.92, 0.03, 3, Hex(c.ground), Darker(c.ground, 0.5), rng.next());
}

void PaintDunes(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    SkyGradient(p, size, c);
    Orb(p, QPointF(w * 0.3, h * 0.3), unit * 0.08, Hex(c.glow));
    Clouds(p, size, 0.12, 0.35, 3, WithAlpha(Lighter(c.skyBottom, 0.5), 120), rng);
    FillRidge(p, size, 0.6, 0.06, 1.3, Hex(c.body), Hex(c.shade), rng.next());
    // Pyramids in the haze, one face lit and one in shadow.
    for (int i = 0; i < 2; ++i) {
        const double x = w * (0.58 + 0.17 * i);
        const double base = h * 0.6;
        const double half = unit * (0.24 - 0.08 * i);
        const QPointF lit[] = {{x - half, base}, {x, base - half * 0.9}, {x + half * 0.15, base}};
        const QPointF dark[] = {{x + half * 0.15, base}, {x, base - half * 0.9}, {x + half, base}};
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(Hex(c.accent), Sky(c, 1), 0.3));
        p.drawPolygon(lit, 3);
        p.setBrush(Mix(Darker(c.accent, 0.4), Sky(c, 1), 0.3));
        p.drawPolygon(dark, 3);
    }
    FillRidge(p, size, 0.72, 0.07, 1.1, Lighter(c.body, 0.2), Hex(c.shade), rng.next());
    FillRidge(p, size, 0.88, 0.06, 0.9, Hex(c.ground), Darker(c.ground, 0.35), rng.next());
    // Ripples the wind leaves on the nearest dune.
    p.setBrush(Qt::NoBrush);
    // Ripples lie in the bottom 10% of the height, 10–25% of unit long, bowing up by 1.5% of unit;
    // the pen never drops below 1 wide.
    for (int i = 0; i < 14; ++i) {
        const QPointF from(w * rng.uniform(), h * rng.range(0.9, 0.99));
        const double length = unit * rng.range(0.1, 0.25);
        QPainterPath ripple(from);
        ripple.quadTo(from + QPointF(length / 2, -unit * 0.015), from + QPointF(length, 0));
        p.setPen(QPen(WithAlpha(Lighter(c.ground, 0.35), 150), std::max(1.0, unit * 0.006)));
        p.drawPath(ripple);
    }
}

// Bolts are drawn before the clouds and the two nearer ridges, so those are painted over them.
// Each bolt starts at 12% of the height and takes eight steps of 5%, ending at 52%, jittering
// sideways up to 5% of unit per step.
void PaintStorm(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    SkyGradient(p, size, c);
    FillRidge(p, size, 0.6, 0.16, 3, Lighter(c.body, 0.4), Hex(c.body), rng.next());
    // Bolts fork down from the cloud bank to the peaks: a wide glow under a bright core.
    for (int bolt = 0; bolt < 3; ++bolt) {
        QPointF at(w * (0.2 + 0.3 * bolt + rng.range(-0.05, 0.05)), h * 0.12);
        QPainterPath path(at);
        QPainterPath fork;
        for (int step = 0; step < 8; ++step) {
            at += QPointF(unit * rng.range(-0.05, 0.05), h * 0.05);
            path.lineTo(at);
            // After the fourth step, at 32% of the height, a fork branches right, ending 0.1 unit
            // across and 13% of the height lower.
            if (step == 3) {
                fork.moveTo(at);
                fork.lineTo(at + QPointF(unit * 0.08, h * 0.06));
                fork.lineTo(at + QPointF(unit * 0.1, h * 0.13));
            }
        }
        // Folding the fork into the bolt path lets the glow stroke and the core stroke each cover
        // both in one call.
        path.addPath(fork);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(Hex(c.glow), 140), unit * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(Hex(c.accent), unit * 0.014, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    Clouds(p, size, 0.02, 0.2, 9, WithAlpha(Mix(Hex(c.shade), Sky(c, 0), 0.45), 230), rng);
    FillRidge(p, size, 0.74, 0.08, 2.4, Hex(c.shade), Darker(c.shade, 0.2), rng.next());
    FillRidge(p, size, 0.88, 0.04, 2, Hex(c.ground), Darker(c.ground, 0.4), rng.next());
    TreeLine(p, size, Darker(c.ground, 0.45), 16, rng);
}

void PaintCastle(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    SkyGradient(p, size, c);
    Sparkles(p, QRectF(0, 0, w, h * 0.45), 24, Lighter(c.glow, 0.5), rng);
    Orb(p, QPointF(w * 0.8, h * 0.2), unit * 0.07, Lighter(c.glow, 0.3));
    FillRidge(p, size, 0.62, 0.06, 2.2, Mix(Hex(c.ground), Sky(c, 1), 0.5), Hex(c.ground), rng.next());

    p.save();
    EnterDesignSquare(p, size);
    // Maps the castle's base y = 75 from design units to a pixel row, then restores so the water
    // fills in picture coordinates from there down.
    const double waterline = p.transform().map(QPointF(0, 75)).y();
    p.restore();
    FillVertical(p, QRectF(0, waterline, w, h - waterline), Mix(Sky(c, 1), Hex(c.ground), 0.5),
                 Darker(c.ground, 0.3));

    p.save();
    EnterDesignSquare(p, size);
    p.save();
    // Translating by 150 and flipping y sends each design y to 150 − y, so the base at 75 stays
    // put and the flag top at 4 lands at 146. The inner save confines the flip and the 0.35
    // opacity to the reflection.
    p.translate(0, 150);
    p.scale(1, -1);
    p.setOpacity(0.35);
    CastleShape(p, c, false);
    p.restore();
    CastleShape(p, c, true);
    p.restore();

    p.setPen(QPen(WithAlpha(Lighter(c.glow, 0.5), 90), std::max(1.0, unit * 0.004)));
    // Sixteen glints fall between the waterline and the bottom, each 3–10% of unit long.
    for (int i = 0; i < 16; ++i) {
        const double y = waterline + (h - waterline) * rng.uniform();
        const double x = w * rng.uniform();
        p.drawLine(QPointF(x, y), QPointF(x + unit * rng.range(0.03, 0.1), y));
    }
}

// The glow near the upper left matches the light direction of the crown's shading.
// EnterDesignSquare is not undone, so the trunk, crown and ground lights are all in design units.
void PaintTree(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    Backdrop(p, size, c, rng, 0.8);
    const double unit = std::min(size.width(), size.height());
    Glow(p, QPointF(size.width() * 0.25, size.height() * 0.2), unit * 0.35, WithAlpha(Hex(c.glow), 130));
    EnterDesignSquare(p, size);

    const QColor bark = Mix(Hex(c.ground), QColor(70, 45, 30), 0.6);
    // The trunk flares from 30–72 at the bottom to 40–60 at y 46, where the crown begins.
    QPainterPath trunk(QPointF(30, 96));
    trunk.quadTo(42, 90, 43, 70);
    trunk.quadTo(44, 56, 40, 46);
    trunk.lineTo(60, 46);
    trunk.quadTo(56, 56, 57, 70);
    trunk.quadTo(58, 90, 72, 96);
    trunk.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Lit(trunk.boundingRect(), Mix(bark, Qt::white, 0.2), Mix(bark, Qt::black, 0.4)));
    p.drawPath(trunk);
    p.setPen(QPen(bark, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 52), QPointF(28, 34));
    p.drawLine(QPointF(54, 50), QPointF(73, 32));
    p.drawLine(QPointF(50, 48), QPointF(50, 26));

    // The crown: leaf clusters lit from the upper left, darker ones behind.
    struct Cluster {
        QPointF at;
        double r;
        double light;
    };
    std::vector<Cluster> clusters;
    // Centres fall inside an ellipse around (50, 32) with radii 40 and 22; the square root of a
    // uniform draw spreads them evenly over the area instead of bunching at the middle. Light
    // rises toward the upper left: at (10, 20) the base value is 0.5 + 0.4 + 0.2 = 1.1, clamped to
    // 1 whatever the noise.
    for (int i = 0; i < 46; ++i) {
        const double a = rng.range(0, 2 * kPi);
        const double d = std::sqrt(rng.uniform());
        const QPointF at(50 + 40 * d * std::cos(a), 32 + 22 * d * std::sin(a));
        const double light =
            std::clamp(0.5 - (at.x() - 50) / 100 - (at.y() - 32) / 60 + rng.range(-0.15, 0.15), 0.0, 1.0);
        clusters.push_back({at, rng.range(7, 12), light});
    }
    // Dark clusters are drawn first, so the lit ones overlap them.
    std::sort(clusters.begin(), clusters.end(),
              [](const Cluster& a, const Cluster& b) { return a.light < b.light; });
    p.setPen(Qt::NoPen);
    for (const Cluster& k : clusters) {
        const QColor base = Mix(Hex(c.shade), Hex(c.body), k.light);
        p.setBrush(Rounded(QRectF(k.at.x() - k.r, k.at.y() - k.r, 2 * k.r, 2 * k.r),
                           Mix(base, Qt::white, 0.2), Mix(base, Qt::black, 0.2)));
        p.drawEllipse(k.at, k.r, k.r);
    }
    // Blossoms use a smaller ellipse, 38 by 20, so they land within the crown.
    for (int i = 0; i < 16; ++i) {
        const double a = rng.range(0, 2 * kPi);
        const double d = std::sqrt(rng.uniform());
        p.setBrush(Hex(c.accent));
        p.drawEllipse(QPointF(50 + 38 * d * std::cos(a), 32 + 20 * d * std::sin(a)), 1.6, 1.6);
    }
    for (int i = 0; i < 8; ++i) Glow(p, QPointF(rng.range(5, 95), rng.range(55, 92)), 3, Hex(c.glow));
}

// The radial backdrop, centred at 45% of the height with a radius of 0.6 of the diagonal, reaches
// past every corner. Crystals go from the small outer pair inward to the upright centre one, so
// each taller crystal covers its neighbours, and the stars go on last.
void PaintGem(QPainter& p, const QSizeF& size, const Palette& c, Rng& rng) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    QRadialGradient backdrop(QPointF(w / 2, h * 0.45), std::hypot(w, h) * 0.6);
    backdrop.setColorAt(0, Hex(c.skyTop));
    backdrop.setColorAt(1, Hex(c.skyBottom));
    p.fillRect(QRectF(0, 0, w, h), backdrop);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const double r = unit * rng.range(0.03, 0.09);
        p.setBrush(WithAlpha(Hex(c.glow), static_cast<int>(rng.range(25, 60))));
        p.drawEllipse(QPointF(w * rng.uniform(), h * rng.uniform()), r, r);
    }
    FillRidge(p, size, 0.85, 0.02, 2, Hex(c.ground), Darker(c.ground, 0.4), rng.next());
    EnterDesignSquare(p, size);
    Glow(p, QPointF(50, 55), 40, WithAlpha(Hex(c.glow), 150));
    Crystal(p, QPointF(22, 92), 20, 9, -42, c);
    Crystal(p, QPointF(79, 92), 18, 9, 40, c);
    Crystal(p, QPointF(35, 90), 42, 15, -22, c);
    Crystal(p, QPointF(66, 90), 46, 16, 20, c);
    Crystal(p, QPointF(50, 90), 68, 22, 0, c);
    Star(p, QPointF(46, 26), 6, Hex(c.glow));
    Star(p, QPointF(70, 52), 3.5, Hex(c.glow));
    Star(p, QPointF(27, 60), 3, Hex(c.glow));
}

} // namespace vk2::pictures
