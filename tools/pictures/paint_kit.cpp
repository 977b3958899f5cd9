/*
 * Implements the shared brushes: hash-based value noise layered into fractal noise, a splitmix64
 * generator, colour arithmetic and gradient shapes drawn through a caller's QPainter. Randomness
 * comes only from hashes and Rng state, so a seed always yields the same pixels. Several helpers
 * leave the pen and brush set, and EnterDesignSquare changes the transform.
 */
#include "paint_kit.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace vk2::pictures {
namespace {

std::uint64_t Hash(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    // Negative coordinates wrap through the unsigned cast and still hash.
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL) ^
                      (static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    return h ^ (h >> 33);
}

double Lattice(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    // The top 53 bits fit a double exactly, and dividing by 2^53 gives a value in [0, 1).
    return static_cast<double>(Hash(x, y, seed) >> 11) / static_cast<double>(1ULL << 53);
}

double SmoothStep(double t) {
    // Zero slope at both ends, so cell edges show no crease: 0.25 gives 0.15625 and 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

double ValueNoise(double x, double y, std::uint64_t seed) {
    // floor, not truncation: x = -0.25 gives ix = -1 and tx = SmoothStep(0.75) = 0.84375.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = SmoothStep(x - fx);
    const double ty = SmoothStep(y - fy);
    const double top = Lattice(ix, iy, seed) * (1 - tx) + Lattice(ix + 1, iy, seed) * tx;
    const double bottom = Lattice(ix, iy + 1, seed) * (1 - tx) + Lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

int ClampByte(double v) {
    // Clamps before rounding, so 300 becomes 255 and -4 becomes 0 instead of wrapping.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

} // namespace

QColor Hex(std::uint32_t rgb, int alpha) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF), alpha);
}

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Alpha is blended too: red 200 towards 100 at t = 0.25 gives 175.
    const auto blend = [t](int x, int y) { return ClampByte(x + (y - x) * t); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

QColor Lighter(std::uint32_t rgb, double t) {
    return Mix(Hex(rgb), Qt::white, t);
}

QColor Darker(std::uint32_t rgb, double t) {
    return Mix(Hex(rgb), Qt::black, t);
}

std::uint64_t Rng::next() {
    // An odd step walks through all 2^64 states before repeating, and the state alone decides the
    // sequence.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    return static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53);
}

double Rng::range(double low, double high) {
    return low + (high - low) * uniform();
}

double Fbm(double x, double y, std::uint64_t seed, int octaves) {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed; four octaves weigh 0.5, 0.25, 0.125 and 0.0625.
        sum += weight * ValueNoise(x, y, seed + static_cast<std::uint64_t>(o) * 7919);
        total += weight;
        x *= 2;
        y *= 2;
        weight *= 0.5;
    }
    // Dividing by the total, 0.9375 for four octaves, keeps the result in [0, 1].
    return sum / total;
}

void AddGrain(QImage& image, double strength, double scale, std::uint64_t seed) {
    // A 200 x 100 image at scale 0.1 gets 10-pixel noise features.
    const double feature = scale * std::min(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Scan lines are read as QRgb, so the image needs 32 bits per pixel; written pixels come
        // out opaque.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Strength 0.1 with noise 0.75 scales each channel by 1.05.
            const double f = 1 + strength * (2 * Fbm(x / feature, y / feature, seed) - 1);
            const QRgb c = line[x];
            line[x] = qRgb(ClampByte(qRed(c) * f), ClampByte(qGreen(c) * f), ClampByte(qBlue(c) * f));
        }
    }
}

void AddVignette(QPainter& p, const QSizeF& size, double strength) {
    if (strength <= 0) return;
    const QPointF centre(size.width() / 2, size.height() / 2);
    // Half the diagonal reaches the corners. The shade is clear inside 55 % of it and has alpha
    // 255 * strength at the rim, which is 102 at strength 0.4.
    QRadialGradient shade(centre, std::hypot(size.width(), size.height()) / 2);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, ClampByte(255 * strength)));
    p.fillRect(QRectF(QPointF(0, 0), size), shade);
}

void FillVertical(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    QRadialGradient light(centre, radius);
    light.setColorAt(0, colour);
    light.setColorAt(0.35, WithAlpha(colour, colour.alpha() / 2));
    light.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(centre, radius, radius);
}

void FillRidge(QPainter& p, const QSizeF& size, double baseline, double amplitude, double roughness,
               const QColor& top, const QColor& bottom, std::uint64_t seed) {
    const double w = size.width();
    const double h = size.height();
    const double unit = std::min(w, h);
    QPainterPath ridge(QPointF(0, h));
    constexpr int kSteps = 96;
    double highest = h;
    // The 97 samples include both edges. Scaling x by the shorter side keeps the roughness the
    // same whatever the aspect.
    for (int i = 0; i <= kSteps; ++i) {
        const double x = w * i / kSteps;
        // Baseline 0.7, amplitude 0.1 and h 200 keep y between 120 and 160.
        const double lift = (Fbm(x / unit * roughness, 0.5, seed, 5) - 0.5) * 2 * amplitude * h;
        const double y = baseline * h - lift;
        highest = std::min(highest, y);
        ridge.lineTo(x, y);
    }
    ridge.lineTo(w, h);
    ridge.closeSubpath();
    // Starting the gradient at the crest, not the picture's top, puts `top` on the ridge whatever
    // the baseline.
    QLinearGradient fill(QPointF(0, highest), QPointF(0, h));
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(ridge);
}

void Star(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    // The halo is drawn first so the star sits on top of it.
    Glow(p, centre, radius * 1.6, WithAlpha(colour, colour.alpha() / 2));
    QPainterPath star;
    // Control points 18 % of the radius out give concave sides between the four tips.
    const double waist = radius * 0.18;
    star.moveTo(centre + QPointF(0, -radius));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

void Sparkles(QPainter& p, const QRectF& area, int count, const QColor& colour, Rng& rng) {
    const double unit = std::min(area.width(), area.height());
    for (int i = 0; i < count; ++i) {
        // Each sparkle takes four rng numbers in this order; changing count or order shifts every
        // later value.
        const QPointF at(area.left() + rng.uniform() * area.width(),
                         area.top() + rng.uniform() * area.height());
        const double radius = unit * rng.range(0.008, 0.03);
        Star(p, at, radius, WithAlpha(colour, static_cast<int>(rng.range(120, 255))));
    }
}

void Clouds(QPainter& p, const QSizeF& size, double top, double bottom, int count, const QColor& colour,
            Rng& rng) {
    const double unit = std::min(size.width(), size.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(rng.uniform() * size.width(), rng.range(top, bottom) * size.height());
        const double width = unit * rng.range(0.25, 0.5);
        // Puffs heaped higher in the middle over a flat underside.
        for (int puff = 0; puff < 9; ++puff) {
            const double along = rng.range(-0.5, 0.5);
            // A puff at along 0 gets a factor of 1.2, and one at along ±0.5 gets 0.7.
            const double r = width * rng.range(0.1, 0.2) * (1.2 - std::abs(along));
            const QPointF at = centre + QPointF(along * width, -r * rng.range(0.2, 0.8));
            QRadialGradient soft(at, r * 1.6);
            soft.setColorAt(0, colour);
            soft.setColorAt(0.6, WithAlpha(colour, colour.alpha() / 2));
            soft.setColorAt(1, WithAlpha(colour, 0));
            p.setBrush(soft);
            p.drawEllipse(at, r * 1.6, r * 1.6);
        }
    }
}

QLinearGradient Lit(const QRectF& area, const QColor& light, const QColor& dark) {
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

QRadialGradient Rounded(const QRectF& area, const QColor& light, const QColor& dark) {
    // The offset focal point puts the light spot towards the upper left.
    const QPointF highlight(area.left() + area.width() * 0.35, area.top() + area.height() * 0.3);
    QRadialGradient gradient(area.center(), std::max(area.width(), area.height()) * 0.62, highlight);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

void EnterDesignSquare(QPainter& p, const QSizeF& size, double fill) {
    // A 300 x 200 picture at fill 0.92 gives side 184, a shift of (58, 8) and scale 1.84, so
    // design point (50, 50) lands at (150, 100). The change composes with p's existing transform.
    const double side = std::min(size.width(), size.height()) * fill;
    p.translate((size.width() - side) / 2, (size.height() - side) / 2);
    p.scale(side / 100, side / 100);
}

} // namespace vk2::pictures
